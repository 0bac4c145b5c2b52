#include "shell/ergebnis_modell_qt.hpp"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QTextDocument>
#include <QTimer>

namespace erg {

namespace {
const QColor kHervorhebung(255, 255, 153);  // light yellow of highlighted cells

bool ist_markup_tag(const std::string& tag)
{
    std::string t;
    for (char c : tag)
        if (c != ' ' && c != '/')
            t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t == "b" || t == "i" || t == "u" || t == "sub" || t == "sup" || t == "br";
}

QString escape(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toHtmlEscaped();
}
}  // namespace

bool HatMarkup(const std::string& text)
{
    size_t i = text.find('<');
    while (i != std::string::npos) {
        const size_t e = text.find('>', i);
        if (e == std::string::npos)
            return false;
        if (ist_markup_tag(text.substr(i + 1, e - i - 1)))
            return true;
        i = text.find('<', i + 1);
    }
    return false;
}

QString MarkupAlsHtml(const std::string& text)
{
    QString out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t lt = text.find('<', i);
        if (lt == std::string::npos) {
            out += escape(text.substr(i));
            break;
        }
        out += escape(text.substr(i, lt - i));
        const size_t gt = text.find('>', lt);
        if (gt == std::string::npos) {
            out += escape(text.substr(lt));
            break;
        }
        const std::string tag = text.substr(lt + 1, gt - lt - 1);
        if (ist_markup_tag(tag))
            out += QString::fromStdString("<" + tag + ">");
        else
            out += escape(text.substr(lt, gt - lt + 1));
        i = gt + 1;
    }
    out.replace(QLatin1String("\n"), QLatin1String("<br>"));
    return out;
}

ErgebnisModell::ErgebnisModell(TErgebnisTabelle& tabelle, QObject* parent)
    : QAbstractTableModel(parent), tabelle_(tabelle)
{
    tabelle_.SetAenderungsMelder([this] {
        if (ausstehend_)
            return;
        ausstehend_ = true;
        QTimer::singleShot(0, this, [this] { Aktualisieren(); });
    });
    Aktualisieren();
}

ErgebnisModell::~ErgebnisModell()
{
    tabelle_.SetAenderungsMelder({});
}

void ErgebnisModell::Aktualisieren()
{
    ausstehend_ = false;
    beginResetModel();
    kopf_ = tabelle_.FixedRows() > 0 ? 1 : 0;
    rows_ = std::max(0, tabelle_.RowCount() - kopf_);
    cols_ = tabelle_.ColCount();
    endResetModel();
    emit neuAufgebaut();
}

int ErgebnisModell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int ErgebnisModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QVariant ErgebnisModell::data(const QModelIndex& index, int role) const
{
    const int c = index.column();
    const int r = index.row() + kopf_;
    const Zelle* z = tabelle_.ZelleAt(c, r);
    if (!z)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::string t = anzeige_ ? anzeige_(c, r) : z->text;
        return QString::fromStdString(OhneAuszeichnung(t));
    }
    case RohtextRolle:
        return QString::fromStdString(anzeige_ ? anzeige_(c, r) : z->text);
    case Qt::BackgroundRole:
        if (z->hervorgehoben)
            return kHervorhebung;
        if (tabelle_.IstFest(c, r))
            return QApplication::palette().color(QPalette::Button);
        return {};
    case Qt::ForegroundRole:
        if (z->hervorgehoben)
            return QColor(Qt::black);
        return {};
    case Qt::FontRole:
        if (z->fett || tabelle_.IstFest(c, r)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        if (tabelle_.AutoNumAlign() && IstZahlText(z->text))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ErgebnisModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return section + kopf_;
        return {};
    }
    if (kopf_ == 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(OhneAuszeichnung(tabelle_.Cell(section, 0)));
    case Qt::FontRole: {
        QFont f;
        f.setBold(true);
        return f;
    }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

void MarkupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::string roh = index.data(RohtextRolle).toString().toStdString();
    if (!HatMarkup(roh)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);

    QTextDocument doc;
    doc.setDefaultFont(opt.font);
    doc.setDocumentMargin(0);
    doc.setHtml(MarkupAlsHtml(roh));
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
    painter->save();
    const int dy = std::max(0, (textRect.height() - static_cast<int>(doc.size().height())) / 2);
    // The same inner margin as the plain cells' text.
    const int rand = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    painter->translate(textRect.left() + rand, textRect.top() + dy);
    painter->setClipRect(QRect(0, 0, textRect.width() - rand, textRect.height()));
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, opt.palette.color(QPalette::Text));
    if (index.data(Qt::BackgroundRole).isValid())
        ctx.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(painter, ctx);
    painter->restore();
}

QSize MarkupDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::string roh = index.data(RohtextRolle).toString().toStdString();
    if (!HatMarkup(roh))
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument doc;
    doc.setDefaultFont(opt.font);
    doc.setDocumentMargin(0);
    doc.setHtml(MarkupAlsHtml(roh));
    return QSize(static_cast<int>(doc.idealWidth()) + 8, static_cast<int>(doc.size().height()) + 4);
}

}  // namespace erg

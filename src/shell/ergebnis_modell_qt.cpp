/*
 * Feeds a result table to Qt's views and draws its cell markup. A change in the table sets off a
 * deferred Aktualisieren, which compares the table with the cached row, column and header counts,
 * informs the views by the usual model signals and ends with neuAufgebaut. data and headerData
 * offer the text stripped for display and raw under RohtextRolle; MarkupKopf and MarkupDelegate
 * fetch the raw form, leave plain text to their Qt base classes and render the rest through
 * MarkupAlsHtml and a QTextDocument. The model holds a reference to the table, so the table must
 * outlive it.
 */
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
        if (ZellenTagLesen(text.substr(i + 1, e - i - 1)).markup)
            return true;
        // Go on right after this "<", not after the ">": in "x<3 <b>y" the first stretch is "3
        // <b", and the real tag lies inside it.
        i = text.find('<', i + 1);
    }
    return false;
}

// Text between tags is escaped, while the HTML of a recognised tag goes in as it is: "a<b>c & d"
// gives "a", the tag's HTML and "c &amp; d".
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
        const ZellenTag tag = ZellenTagLesen(text.substr(lt + 1, gt - lt - 1));
        if (!tag.markup) {
            // not markup: the "<" is text, and what follows may hold a tag
            out += QStringLiteral("&lt;");
            i = lt + 1;
            continue;
        }
        out += QString::fromStdString(tag.html);
        i = gt + 1;
    }
    // HTML treats a line feed as a space, so those in the text become breaks.
    out.replace(QLatin1String("\n"), QLatin1String("<br>"));
    return out;
}

ErgebnisModell::ErgebnisModell(TErgebnisTabelle& tabelle, QObject* parent)
    : QAbstractTableModel(parent), tabelle_(tabelle)
{
    // However many changes come in before the event loop runs again, ausstehend_ lets one timer
    // through. With the model as the timer's context, nothing fires after its destruction.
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
    // The reporter captured this model and must not stay behind in the table, which lives on.
    tabelle_.SetAenderungsMelder({});
}

void ErgebnisModell::Aktualisieren()
{
    // Cleared first, so that a change reported while the views react starts a new refresh.
    ausstehend_ = false;
    const TErgebnisTabelle::Aenderungen a = tabelle_.AenderungenNehmen();
    // A header section cannot span columns: a table whose row 0 holds a
    // merged cell (a title across the columns) shows that row as cells too.
    bool verbunden = false;
    for (int c = 0; c < tabelle_.ColCount() && !verbunden; ++c)
        if (const Zelle* z = tabelle_.ZelleAt(c, 0); z && z->spanne > 1)
            verbunden = true;
    const int kopf = tabelle_.FixedRows() > 0 && !verbunden ? 1 : 0;
    const int rows = std::max(0, tabelle_.RowCount() - kopf);
    const int cols = tabelle_.ColCount();
    // An a.ab_zeile below kopf means the title row itself changed, which the row signals further
    // down cannot express.
    if (!aufgebaut_ || a.alles || kopf != kopf_ || cols != cols_ || a.ab_zeile < kopf) {
        beginResetModel();
        kopf_ = kopf;
        rows_ = rows;
        cols_ = cols;
        aufgebaut_ = true;
        endResetModel();
        emit neuAufgebaut(0);
        return;
    }
    // Only rows from ab_zeile on changed: rows added or removed at the end,
    // the others' contents changed.
    const int alt = rows_;
    if (rows > alt) {
        beginInsertRows({}, alt, rows - 1);
        rows_ = rows;
        endInsertRows();
    } else if (rows < alt) {
        beginRemoveRows({}, rows, alt - 1);
        rows_ = rows;
        endRemoveRows();
    }
    // With one header row, a.ab_zeile 6 and growth from 8 to 10 rows, ab is 5 and bis is 8: rows 5
    // to 7 are reported as changed, 8 and 9 were inserted. After a cut to 4 rows with the same
    // a.ab_zeile, ab is capped at 4 and no dataChanged goes out.
    const int ab = std::min(a.ab_zeile - kopf, rows);
    const int bis = std::min(alt, rows);
    if (ab < bis && cols_ > 0)
        emit dataChanged(index(ab, 0), index(bis - 1, cols_ - 1));
    emit neuAufgebaut(ab);
}

// Answers from rows_, not from the table, which may already have grown or shrunk: views may learn
// of a new count only through the begin and end calls of Aktualisieren. Cells have no children,
// hence 0 for a valid parent.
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
    // The table can be ahead of the model until the refresh runs, so a row the view still knows
    // may have no cell by now.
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
        // The highlight colour is fixed and light, so the text must not follow a dark palette's
        // light text colour.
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
        if (z->spanne > 1 && r < tabelle_.FixedRows())  // a title across columns
            return int(Qt::AlignCenter);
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
        // The numbers are table rows: with a header row the first section shows 1, without one 0.
        if (role == Qt::DisplayRole)
            return section + kopf_;
        return {};
    }
    if (kopf_ == 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(OhneAuszeichnung(tabelle_.Cell(section, 0)));
    case RohtextRolle:
        return QString::fromStdString(tabelle_.Cell(section, 0));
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

void MarkupKopf::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const std::string roh =
        model() ? model()->headerData(logicalIndex, orientation(), RohtextRolle).toString().toStdString() : std::string();
    if (!HatMarkup(roh)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The section without its text, then the text as a small document.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    initStyleOptionForIndex(&opt, logicalIndex);
    opt.rect = rect;
    opt.section = logicalIndex;
    // Has to come after both init calls, as they fill in the title from the model.
    opt.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    QFont f = font();
    f.setBold(true);
    QTextDocument doc;
    doc.setDefaultFont(f);
    doc.setDocumentMargin(0);
    doc.setHtml(MarkupAlsHtml(roh));
    const int rand = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    // Centred, but a document taller than the section starts at its top: a height of 24 with 16 of
    // text gives 4, with 30 of text 0.
    const int dy = std::max(0, (rect.height() - static_cast<int>(doc.size().height())) / 2);
    painter->translate(rect.left() + rand, rect.top() + dy);
    painter->setClipRect(QRect(0, 0, rect.width() - 2 * rand, rect.height()));
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, palette().color(QPalette::ButtonText));
    doc.documentLayout()->draw(painter, ctx);
    painter->restore();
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
    // The style draws the background, selection and focus; with the text left in, the stripped
    // title would show beneath the document.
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

// No text width is set, so the document breaks only where the text does, not at the column's edge.
// An ideal width of 50.6 and a height of 32 give 58 by 36.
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

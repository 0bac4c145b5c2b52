#include "shell/ergebnis_ansicht_widget.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTextDocument>

namespace erg {

ErgebnisAnsicht::ErgebnisAnsicht(TErgebnisTabelle& tabelle, QWidget* parent)
    : QTableView(parent), modell_(new ErgebnisModell(tabelle, this))
{
    setHorizontalHeader(new MarkupKopf(this));
    setModel(modell_);
    setItemDelegate(new MarkupDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(18);
    verticalHeader()->setDefaultSectionSize(Zeilenhoehe());
    horizontalHeader()->setDefaultSectionSize(tabelle.DefaultColWidth());
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    tabelle.SetTextBreite([this](const std::string& t, bool fett) { return textbreite(t, fett); });
    connect(modell_, &ErgebnisModell::neuAufgebaut, this, &ErgebnisAnsicht::anwenden);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (kopfKlick)
            kopfKlick(c);
    });
    // Without a header row the cells of the fixed rows take its clicks.
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (kopfKlick && modell_->Kopfzeilen() == 0 && i.row() < modell_->Tabelle().FixedRows())
            kopfKlick(i.column());
    });
    anwenden();
}

ErgebnisAnsicht::~ErgebnisAnsicht()
{
    modell_->Tabelle().SetTextBreite({});
}

void ErgebnisAnsicht::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());  // the titles use the table's font
        verticalHeader()->setDefaultSectionSize(Zeilenhoehe());
        anwenden();
    }
}

int ErgebnisAnsicht::Zeilenhoehe() const
{
    return std::max(zeilenhoehe_, QFontMetrics(font()).height() + 6);
}

void ErgebnisAnsicht::SetzeZeilenhoehe(int entwurf)
{
    zeilenhoehe_ = entwurf;
    verticalHeader()->setDefaultSectionSize(Zeilenhoehe());
}

int ErgebnisAnsicht::kopfhoehe(int vorgabe) const
{
    // Bold titles; a font taller than the design's leaves them room.
    QFont f = horizontalHeader()->font();
    f.setBold(true);
    return std::max(vorgabe, QFontMetrics(f).height() + 8);
}

int ErgebnisAnsicht::HoeheFuerZeilen(int zeilen) const
{
    return kopfhoehe(TErgebnisTabelle::Titelzeilenhoehe) + zeilen * Zeilenhoehe() + horizontalScrollBar()->sizeHint().height() +
           2 * frameWidth();
}

int ErgebnisAnsicht::textbreite(const std::string& text, bool fett) const
{
    QFont f = font();
    f.setBold(fett);
    if (HatMarkup(text)) {
        QTextDocument doc;
        doc.setDefaultFont(f);
        doc.setDocumentMargin(0);
        doc.setHtml(MarkupAlsHtml(text));
        return static_cast<int>(doc.idealWidth()) + 1;
    }
    const QFontMetrics fm(f);
    int w = 0;
    for (const QString& zeile : QString::fromStdString(text).split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(zeile));
    return w;
}

void ErgebnisAnsicht::anwenden()
{
    const TErgebnisTabelle& t = modell_->Tabelle();
    const int kopf = modell_->Kopfzeilen();
    horizontalHeader()->setVisible(kopf > 0);
    if (kopf > 0)
        horizontalHeader()->setFixedHeight(kopfhoehe(t.HeaderRowHeight()));
    clearSpans();
    for (int c = 0; c < t.ColCount(); ++c) {
        setColumnHidden(c, t.IsColumnHidden(c));
        setColumnWidth(c, t.ColWidth(c));
    }
    for (int r = kopf; r < t.RowCount(); ++r) {
        bool mehrzeilig = false;
        for (int c = 0; c < t.ColCount(); ++c) {
            const Zelle* z = t.ZelleAt(c, r);
            if (z->spanne > 1)
                setSpan(r - kopf, c, 1, z->spanne);
            if (!z->text.empty() && (z->text.find("<br") != std::string::npos ||
                                     z->text.find_first_of("\r\n") != std::string::npos))
                mehrzeilig = true;
        }
        if (mehrzeilig)
            resizeRowToContents(r - kopf);
    }
}

}  // namespace erg

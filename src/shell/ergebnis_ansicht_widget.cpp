#include "shell/ergebnis_ansicht_widget.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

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
    tabelle.SetTextBreite([this](const std::string& t, bool fett) { return messer().Breite(t, fett); },
                          [this](const TErgebnisTabelle& t) { return messer().Spalten(t); });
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
    anwenden(0);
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
        anwenden(0);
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

Textbreiten& ErgebnisAnsicht::messer()
{
    messer_.SetzeSchrift(font());
    return messer_;
}

void ErgebnisAnsicht::anwenden(int ab_zeile)
{
    const TErgebnisTabelle& t = modell_->Tabelle();
    const int kopf = modell_->Kopfzeilen();
    horizontalHeader()->setVisible(kopf > 0);
    if (kopf > 0)
        horizontalHeader()->setFixedHeight(kopfhoehe(t.HeaderRowHeight()));
    for (int c = 0; c < t.ColCount(); ++c) {
        setColumnHidden(c, t.IsColumnHidden(c));
        setColumnWidth(c, t.ColWidth(c));
    }
    // Only the rows that changed: a run writing its rows one by one costs
    // the same for each refresh however long the table grew.
    const int zeilen = modell_->rowCount();
    ab_zeile = std::max(ab_zeile, 0);
    if (ab_zeile == 0) {
        clearSpans();
        spannen_.clear();
    } else {
        // Spans of the changed rows go (those of removed rows went with them).
        for (auto it = spannen_.lower_bound({ab_zeile, 0}); it != spannen_.end(); it = spannen_.erase(it))
            if (it->first < zeilen)
                setSpan(it->first, it->second, 1, 1);
    }
    for (int m = ab_zeile; m < zeilen; ++m) {
        const int r = m + kopf;
        bool mehrzeilig = false;
        for (int c = 0; c < t.ColCount(); ++c) {
            const Zelle* z = t.ZelleAt(c, r);
            if (!z)
                continue;
            if (z->spanne > 1) {
                setSpan(m, c, 1, z->spanne);
                spannen_.emplace(m, c);
            }
            if (!z->text.empty() && (z->text.find("<br") != std::string::npos ||
                                     z->text.find_first_of("\r\n") != std::string::npos))
                mehrzeilig = true;
        }
        if (mehrzeilig)
            resizeRowToContents(m);
        else if (rowHeight(m) != verticalHeader()->defaultSectionSize())
            setRowHeight(m, verticalHeader()->defaultSectionSize());
    }
    // The width bounds of the changed rows for the column fit, worked out
    // now, while a run writing them keeps the window alive, not all at once
    // when it fits the columns at its end.
    Textbreiten& m = messer();
    m.Geaendert(ab_zeile == 0 ? 0 : ab_zeile + kopf);
    m.Vorausschaetzen(t);
}

}  // namespace erg

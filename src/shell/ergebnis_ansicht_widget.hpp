#pragma once
// A table view showing a TErgebnisTabelle: column titles in the header,
// highlighted cells, merged cells, hidden columns and the widths that
// AutoSizeGridColumns worked out. A click on a column title (or, in a table
// shown without a header row, on a cell of a fixed row) is reported through
// `kopfKlick`.

#include <QTableView>
#include <functional>
#include <set>
#include <utility>

#include "shell/ergebnis_modell_qt.hpp"
#include "shell/textbreite_qt.hpp"

namespace erg {

class ErgebnisAnsicht : public QTableView {
    Q_OBJECT
public:
    explicit ErgebnisAnsicht(TErgebnisTabelle& tabelle, QWidget* parent = nullptr);
    ~ErgebnisAnsicht() override;

    ErgebnisModell* Modell() const { return modell_; }
    TErgebnisTabelle& Tabelle() const { return modell_->Tabelle(); }

    // The height that shows `zeilen` rows below a title row of the height a
    // written table's titles get, with the horizontal scroll bar and frame.
    int HoeheFuerZeilen(int zeilen) const;
    // The height of a row: the design's height (22 pixels unless set), more
    // when the font needs it.
    int Zeilenhoehe() const;
    void SetzeZeilenhoehe(int entwurf);

    // Called with the table column of a clicked title cell.
    std::function<void(int spalte)> kopfKlick;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Applies the table's columns, and spans and row heights of the model
    // rows from `ab_zeile` on (all of them from 0).
    void anwenden(int ab_zeile);
    int kopfhoehe(int vorgabe) const;
    Textbreiten& messer();

    ErgebnisModell* modell_;
    int zeilenhoehe_ = 22;
    Textbreiten messer_;
    // The cells (model row, column) that start a span in the view.
    std::set<std::pair<int, int>> spannen_;
};

}  // namespace erg

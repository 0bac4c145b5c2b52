#pragma once
// A table view showing a TErgebnisTabelle: column titles in the header,
// highlighted cells, merged cells, hidden columns and the widths that
// AutoSizeGridColumns worked out. A click on a column title is reported
// through `kopfKlick`.

#include <QTableView>
#include <functional>

#include "shell/ergebnis_modell_qt.hpp"

namespace erg {

class ErgebnisAnsicht : public QTableView {
    Q_OBJECT
public:
    explicit ErgebnisAnsicht(TErgebnisTabelle& tabelle, QWidget* parent = nullptr);
    ~ErgebnisAnsicht() override;

    ErgebnisModell* Modell() const { return modell_; }
    TErgebnisTabelle& Tabelle() const { return modell_->Tabelle(); }

    // Called with the table column of a clicked title cell.
    std::function<void(int spalte)> kopfKlick;

protected:
    void changeEvent(QEvent* event) override;

private:
    void anwenden();
    int textbreite(const std::string& text, bool fett) const;

    ErgebnisModell* modell_;
};

}  // namespace erg

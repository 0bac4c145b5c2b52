/*
 * Fills the tank choice lists with names in table order and copies the density or strength of a
 * chosen row into a number field. The row's position alone leads back to its table entry.
 */
#include "vehicles/stages/tankauswahl_qt.hpp"

#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/tankmodell.hpp"

#include <QComboBox>

namespace stufenbau {

// The range is not checked: it needs 0 <= von and bis <= 13; von >= bis gives an empty list.
std::vector<QString> TankInhaltNamen(int von, int bis)
{
    std::vector<QString> r;
    for (int i = von; i < bis; ++i)
        r.push_back(QString::fromUtf8(kTankInhalte[static_cast<size_t>(i)].Name));
    return r;
}

std::vector<QString> TankWerkstoffNamen()
{
    std::vector<QString> r;
    for (const TankWerkstoff& w : kTankWerkstoffe)
        r.push_back(QString::fromUtf8(w.Name));
    return r;
}

void InhaltFuelltDichte(QComboBox* liste, TZahlenEdit* dichte, int versatz)
{
    // With versatz 6, choosing row 1 reaches entry 7, RP-1, and sets 0.82. The field is also the
    // connection's context, so Qt drops the connection when the field is destroyed.
    QObject::connect(liste, &QComboBox::activated, dichte, [dichte, versatz](int i) {
        if (i >= 0 && versatz + i < static_cast<int>(kTankInhalte.size()))
            dichte->SetValue(kTankInhalte[static_cast<size_t>(versatz + i)].Dichte);
    });
}

void WerkstoffFuelltFestigkeit(QComboBox* liste, TZahlenEdit* festigkeit)
{
    QObject::connect(liste, &QComboBox::activated, festigkeit, [festigkeit](int i) {
        if (i >= 0 && i < static_cast<int>(kTankWerkstoffe.size()))
            festigkeit->SetValue(kTankWerkstoffe[static_cast<size_t>(i)].Zugfestigkeit);
    });
}

}  // namespace stufenbau

#include "vehicles/stages/stages_menu_qt.hpp"

#include "shell/rechner/rechner_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/druckgefoerderte_stufe_dialog.hpp"
#include "vehicles/stages/stufe_strukturfaktor_dialog.hpp"
#include "vehicles/stages/stufenabmessungen_dialog.hpp"
#include "vehicles/stages/stufenkonstruktion_dialog.hpp"
#include "vehicles/stages/tankberechnung_dialog.hpp"
#include "vehicles/stages/tankmodell.hpp"
#include "vehicles/stages/wiederverwendung_dialog.hpp"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

namespace stufenbau {

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

QComboBox* Auswahl(QWidget* eltern, const char* name, const std::vector<QString>& eintraege, int start)
{
    auto* c = new QComboBox(eltern);
    c->setObjectName(QString::fromLatin1(name));
    for (const QString& e : eintraege)
        c->addItem(e);
    c->setCurrentIndex(start);
    return c;
}

void Knopfzeile(QBoxLayout* haupt, std::initializer_list<QPushButton*> knoepfe)
{
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    bool erster = true;
    for (QPushButton* k : knoepfe) {
        k->setDefault(erster);
        k->setAutoDefault(erster);
        erster = false;
        zeile->addWidget(k);
    }
    haupt->addLayout(zeile);
}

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

void RegistriereStufenbauDialoge()
{
    RegistriereRechner<Tstufenkonstruktionsform>("Stufenkonstruktion1Click");
    RegistriereRechner<TStruktuffaktorStufenForm>("Stufeanhandvonstrukturfaktorberechnen1Click");
    RegistriereRechner<TDruckgefoerderteStufeForm>("pressurefed_stageClick");
    RegistriereRechner<TTankForm>("ankberechnungen1Click");
    RegistriereRechner<TStufenabmessungenForm>("Stufenabmessungen1Click");
    RegistriereRechner<TWiederverwendungKostenRechnungForm>("Wiederverwendung1Click");
}

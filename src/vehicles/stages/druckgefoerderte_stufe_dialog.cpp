/*
 * Builds the input form for the quick stage estimate and runs it on a click. Start values and
 * propellant lists come from druckgefoerderte_stufe.hpp, so the form and the formulas share one
 * set of defaults. BerechnenClick reads the number fields, adds the list rows and the tank shape,
 * has the input checked and then calculates into the main window's result table. A refused field
 * or check ends the click before the calculation starts.
 */
#include "vehicles/stages/druckgefoerderte_stufe_dialog.hpp"

#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/stages/druckgefoerderte_stufe.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
template <size_t N>
std::vector<QString> namen(const std::array<DruckStoff, N>& stoffe)
{
    std::vector<QString> r;
    for (const DruckStoff& s : stoffe)
        r.push_back(QString::fromUtf8(s.Name));
    return r;
}
}  // namespace

TDruckgefoerderteStufeForm::TDruckgefoerderteStufeForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("DruckgefoerderteStufeForm"), QStringLiteral("Druckgefoerderte Stufe"))
{
    const DruckgefoerderteStufeEingabe start;
    auto* g = new QGridLayout;
    // The list position is the only link to the density: BerechnenClick hands currentIndex back as
    // the row of the same array, so these entries must keep the array's order.
    oxydator = Auswahl(this, "oxydator", namen(kDruckOxydatoren), start.oxydator);
    masseoxid = Zahlfeld("masseoxid", start.masseoxid);
    treibstoff = Auswahl(this, "treibstoff", namen(kDruckTreibstoffe), start.treibstoff);
    massefuel = Zahlfeld("massefuel", start.massefuel);
    brennkammerdruck = Zahlfeld("brennkammerdruck", start.brennkammerdruck);
    Feldzeile(g, QStringLiteral("Oxydator"), oxydator);
    Feldzeile(g, QStringLiteral("Menge [kg]"), masseoxid);
    Feldzeile(g, QStringLiteral("Treibstoff:"), treibstoff);
    Feldzeile(g, QStringLiteral("Menge [kg]"), massefuel);
    Feldzeile(g, QStringLiteral("Tankdruck: [bar]"), brennkammerdruck);

    Tankform = Radiogruppe(this, "Tankform", QStringLiteral("Tankform"), {"Kugeltank", "Zylindertank"}, 0);
    // The buttons are told apart by position alone, so formen[0] and formen[1] rely on the caption
    // order passed to Radiogruppe above.
    const QList<QRadioButton*> formen = Tankform->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    Kugeltank = formen[0];
    Zylindertank = formen[1];

    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechne"));
    Schliesse = Knopf(this, "Schliesse", QStringLiteral("Schließen"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    haupt->addWidget(Tankform);
    Knopfzeile(haupt, {Berechnen, Schliesse});

    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(Schliesse, &QPushButton::clicked, this, &QWidget::close);
}

bool TDruckgefoerderteStufeForm::BerechnenClick()
{
    DruckgefoerderteStufeEingabe e;
    if (!FelderLesen({{masseoxid, &e.masseoxid}, {massefuel, &e.massefuel}, {brennkammerdruck, &e.brennkammerdruck}}))
        return false;
    // With nothing selected currentIndex is -1, the value the input uses for "none chosen", and
    // the check below reports it.
    e.oxydator = oxydator->currentIndex();
    e.treibstoff = treibstoff->currentIndex();
    e.Tankform = Zylindertank->isChecked() ? 1 : 0;
    if (Meldung(DruckgefoerderteStufePruefen(e)))
        return false;
    return Rechnen([&] { DruckgefoerderteStufeBerechnen(e, erg::ErgTab()); });
}

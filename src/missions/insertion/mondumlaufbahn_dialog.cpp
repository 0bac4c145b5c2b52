/*
 * Lets the user compute a moon orbit in two ways, both starting with lesen, which reads and checks
 * the fields. calcbutClick reports the orbit for the typed approach speed and draws it on request.
 * planetenbahnClick first shows the planet-orbit window, takes over the orbit from there, runs the
 * chain of orbits to the moon and writes the resulting speed back into the approach field.
 */
#include "missions/insertion/mondumlaufbahn_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "core/planetentabelle.hpp"
#include "missions/insertion/planetenumlaufbahn_dialog.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// One name per table row in table order, ring rows included: lesen takes the list index as the row
// in Mondtabelle, so leaving a row out would shift the moons behind it.
std::vector<QString> mondnamen()
{
    std::vector<QString> namen;
    for (const Mondtyp& m : Mondtabelle)
        namen.push_back(QText(std::string(m.Bezeich)));
    return namen;
}

}  // namespace

Tmondumlaufbahnen::Tmondumlaufbahnen(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Mondumlaufbahnen"), QStringLiteral("Mondumlaufbahnen"))
{
    MittigUeberDemBesitzer();
    auto* gruppe = new QGroupBox(QStringLiteral("Bahndaten"), this);
    liste = Auswahl(gruppe, "liste", mondnamen(), 0);
    periapsis = Zahlfeld("periapsis", 100, gruppe);
    apoapsis = Zahlfeld("apoapsis", 100, gruppe);
    annaeherung = Zahlfeld("annaeherung", 2000, gruppe);
    for (TZahlenEdit* f : {periapsis, apoapsis, annaeherung})
        f->SetNachkommastellen(1);
    Grafikanzeigen = new QCheckBox(QStringLiteral("Grafik anzeigen"), gruppe);
    Grafikanzeigen->setObjectName(QStringLiteral("Grafikanzeigen"));
    planetenbahn = Knopf(this, "planetenbahn", QStringLiteral("Planetenbahn"), false);
    calcbut = Knopf(this, "calcbut", QStringLiteral("Berechnen"), false);
    calcbut->setDefault(true);

    auto* felder = new QGridLayout(gruppe);
    Feldzeile(felder, QStringLiteral("Mond:"), liste);
    Feldzeile(felder, QStringLiteral("Periapsis:"), periapsis, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Apoapsis:"), apoapsis, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Annäherungsgeschwindigkeit:"), annaeherung, QStringLiteral("m/s"));
    felder->addWidget(Grafikanzeigen, felder->rowCount(), 0, 1, 3);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(gruppe);
    Knopfzeile(haupt, {planetenbahn, calcbut});
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(calcbut, &QPushButton::clicked, this, [this] { calcbutClick(); });
    connect(planetenbahn, &QPushButton::clicked, this, [this] { planetenbahnClick(); });
}

// The check runs only when the fields could be read. On false e may be partly filled and must not
// be used.
bool Tmondumlaufbahnen::lesen(MondumlaufEingabe& e)
{
    e.Mond = liste->currentIndex();
    return FelderLesen({{periapsis, &e.periapsis}, {apoapsis, &e.apoapsis}, {annaeherung, &e.annaeherung}}) &&
           !Meldung(MondumlaufPruefen(e));
}

bool Tmondumlaufbahnen::calcbutClick()
{
    MondumlaufEingabe e;
    if (!lesen(e) || !Rechnen([&] { MondbahnBerechnenBerichten(e, erg::ErgTab()); }))
        return false;
    // Reached only after a successful report, so a refused input leaves the open charts alone.
    if (Grafikanzeigen->isChecked()) {
        BildfensterAlleSchliessen();
        MondbahnGrafik(e);
        BildfensterGezeichnetNeu();
    }
    return true;
}

bool Tmondumlaufbahnen::planetenbahnClick()
{
    MondumlaufEingabe e;
    if (!lesen(e))
        return false;
    const Mondtyp& m = Mondtabelle[e.Mond];
    ErstePlanetenbahn p;
    {
        // The scope keeps the window alive until its values are copied into p and closes it before
        // the chain is computed.
        TPlanetenUmlaufbahnForm d(this);
        // The stored inputs first, so that the presets below win.
        d.EinstellungenLaden();
        d.liste->setCurrentIndex(static_cast<int>(m.Planet));
        d.nah->SetValue(m.Abstand);
        // The moon's distance counts from the planet's centre, so the distance fields have to
        // count from there as well.
        d.MitRadius->setChecked(false);
        d.exec();
        p.Distanzperi = d.ZentrumPeri();
        p.Distanzapo = d.ZentrumApo();
        p.Vbrems = d.Werte.Vbrems;
        // The chain only prints this speed and computes nothing from it, so an unreadable field
        // need not stop the report.
        if (!d.annaeherung->TryValue(p.annaeherung))
            p.annaeherung = std::nan("");
    }
    double v = 0;
    if (!Rechnen([&] { v = MondketteBerichten(e, p, erg::ErgTab()); }))
        return false;
    // NaN means that the first orbit did not fit the moon; the field then keeps the user's value.
    if (std::isfinite(v))
        annaeherung->SetValue(v);
    return true;
}

/*
 * Connects the input form of the exhaust-velocity finder to the calculations in impulsfinder.hpp.
 * The constructor lays out the fields and binds the button and six menu entries to three commands.
 * Each command reads the fields into a local ImpulsfinderEingabe and passes lambdas for the check
 * and the computation to a shared routine, so nothing computed is kept in the form itself. The
 * results go to the grid of erg::ErgTab() and, except for the two-dimensional tables, into charts.
 */
#include "lowthrust/sizing/impulsfinder_dialog.hpp"

#include <QCheckBox>
#include <QPushButton>

#include "shell/ausgabe/ergebnistabelle.hpp"

TIonImpulsFinder::TIonImpulsFinder(QWidget* parent)
    : TAuslegungsDialog(parent, QStringLiteral("IonImpulsFinder"), QStringLiteral("Spezifischer Impuls finden"))
{
    SetWerteSektion(QStringLiteral("IonSpezForm1"));
    GesamtmasseEdit = Feld("GesamtmasseEdit", QStringLiteral("Gesamtmasse Sonde/Satellit:"), 0);
    TreibstoffStromversorgung = Feld("TreibstoffStromversorgung",
                                     QStringLiteral("Gewicht für Treibstoff + Stromversorgung [kg]"), 0);
    AntriebsFelder();
    DauerEdit = Feld("DauerEdit", QStringLiteral("Betriebsdauer [Tage]"), 0);
    GewichtSchubFeld();
    Button1 = Knopf(this, "Button1", QStringLiteral("Berechnen"), false);
    // Needs Button1 already created, since the pointer is handed over by value and is nullptr
    // until then.
    Aufbauen(Button1, QStringLiteral("Tabellen"));
    Menueintrag(JvArrowButton1, "TabReisezeit", QStringLiteral("Tabelle über Betriebsdauer"),
                [this] { TabelleClick(ImpulsTabelle::Betriebsdauer); });
    Menueintrag(JvArrowButton1, "TabStrom", QStringLiteral("Tabelle über W/kg"),
                [this] { TabelleClick(ImpulsTabelle::Leistung); });
    Menueintrag(JvArrowButton1, "abelleberSystemmasse1", QStringLiteral("Tabelle über Systemmasse"),
                [this] { TabelleClick(ImpulsTabelle::Systemmasse); });
    Menueintrag(JvArrowButton1, "TabGesamtmasse", QStringLiteral("Tabelle über Gesamtmasse"),
                [this] { TabelleClick(ImpulsTabelle::Gesamtmasse); });
    // The two entries differ only in the flag: false fills the cells with the best exhaust
    // velocity, true with the velocity change it gives.
    Menueintrag(JvArrowButton1, "ImpulsTabItem", QStringLiteral("Impuls über Zeit + Strom"),
                [this] { TabelleImpulsZeitStrom(false); });
    Menueintrag(JvArrowButton1, "dVberZeitStrom1", QStringLiteral("dV über Zeit / Strom"),
                [this] { TabelleImpulsZeitStrom(true); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

bool TIonImpulsFinder::EingabenLesen(ImpulsfinderEingabe& e)
{
    // Read ahead of the number fields, so it is set whatever they contain. If one of the three
    // fields here fails, the drive fields are not read at all.
    e.Grafik = Grafik->isChecked();
    return FelderLesen({{GesamtmasseEdit, &e.GesamtmasseEdit},
                        {TreibstoffStromversorgung, &e.TreibstoffStromversorgung},
                        {DauerEdit, &e.DauerEdit}}) &&
           AntriebLesen(e.StromversrogungEdit, e.WirkungsgradEdit, e.StartImpulsEdit, e.EndImpulsEdit, e.TankanteilEdit,
                        e.GewichtSchub);
}

bool TIonImpulsFinder::Button1Click()
{
    ImpulsfinderEingabe e;
    // Reading comes before the check because the check judges the values just read; the
    // computation uses the same e through its reference.
    return BerechnenAblauf(Button1, [&] { return EingabenLesen(e) && !Meldung(ImpulsfinderPruefen(e)); }, [&] {
        const ImpulsfinderErgebnis r = ImpulsfinderBerechnen(e, erg::ErgTab());
        // The charts start empty and are filled by the two calls below, which need the e that r
        // was computed from.
        Berechnung b{r.Text, {}, {}, r.Abgebrochen};
        ImpulsfinderVerlauf(e, r, b.Verlauf);
        ImpulsfinderAufteilung(e, r, b.Aufteilung);
        return b;
    });
}

bool TIonImpulsFinder::TabelleClick(ImpulsTabelle art)
{
    ImpulsfinderEingabe e;
    // The proposal, the check and the table must all get the same art: it selects the input that
    // the range replaces, and a mismatch would check one field and vary another.
    return TabellenAblauf(
        [&] { return EingabenLesen(e); }, [&] { return ImpulsTabelleVorgabe(e, art); },
        [&](const eingabe::Bereich& b) { return ImpulsTabellePruefen(e, art, b); },
        [&](const eingabe::Bereich& b) { return ImpulsfinderTabelle(e, art, b, erg::ErgTab()); },
        [](const ionen::Tabellenergebnis& t, ChartDaten& c) {
            // The bar chart of a table comes also without "Grafik".
            ionen::MassenaufteilungDiagramm(c, t.Reihen, t.Titel, t.Untertitel,
                                            ionen::FuenfteReihe::GesamtmasseWennPositiv);
            return true;
        });
}

bool TIonImpulsFinder::TabelleImpulsZeitStrom(bool dv)
{
    ImpulsfinderEingabe e;
    // The ranges follow from the inputs: 100 W/kg and 200 days give rows from 50 to 200 W/kg and
    // columns from 100 to 400 days. That is 16 by 16 cells with a full sweep each, so a run can
    // take much longer than a single calculation.
    return ZweidimensionalAblauf([&] { return EingabenLesen(e); }, [&] { return ImpulsZweidimensionalPruefen(e); },
                                 [&] { return ImpulsfinderZweidimensional(e, dv, erg::ErgTab()); });
}

/*
 * Builds the input form and connects its button and menu entries to the payload search. Each
 * command makes a fresh input struct and passes a shared flow function the lambdas that read,
 * check and compute. The lambdas hold that struct by reference, so the fields must be read before
 * the other steps use it. Results go into the table from erg::ErgTab(), charts into the data the
 * flow receives.
 */
#include "lowthrust/sizing/nutzlastanteil_dialog.hpp"

#include <QCheckBox>
#include <QPushButton>

#include "shell/ausgabe/ergebnistabelle.hpp"

TMaximalerNutzlastanteilfindenForm::TMaximalerNutzlastanteilfindenForm(QWidget* parent)
    : TAuslegungsDialog(parent, QStringLiteral("MaximalerNutzlastanteilfindenForm"),
                        QStringLiteral("Maximaler Nutzlastanteil finden"))
{
    gesamtgewichtEdit = Feld("gesamtgewichtEdit", QStringLiteral("Gesamtgewicht:"), 0);
    AntriebsFelder();
    DauerEdit = Feld("DauerEdit", QStringLiteral("Betriebsdauer [Tage]"), 0);
    GewichtSchubFeld();
    Geschwindigkeitsaenderung =
        Feld("Geschwindigkeitsaenderung", QStringLiteral("Geschwindigkeitsänderung:"), 0);
    // Created before Aufbauen, which takes the button as an argument.
    Button1 = Knopf(this, "Button1", QStringLiteral("Berechnen"), false);
    Aufbauen(Button1, QStringLiteral("Tabelle"));
    Menueintrag(JvArrowButton1, "abelleberLeistung1", QStringLiteral("Tabelle über Leistung"),
                [this] { TabelleClick(NutzlastTabelle::Leistung); });
    Menueintrag(JvArrowButton1, "abelleberBetriebsdauer1", QStringLiteral("Tabelle über Betriebsdauer"),
                [this] { TabelleClick(NutzlastTabelle::Betriebsdauer); });
    Menueintrag(JvArrowButton1, "abelleberdV1", QStringLiteral("Tabelle über dV"),
                [this] { TabelleClick(NutzlastTabelle::Geschwindigkeit); });
    // This entry and the next run the same two-dimensional table; the flag selects the cell
    // content, true for the best payload and false for its exhaust velocity.
    Menueintrag(JvArrowButton1, "abelledVDauerMasse1", QStringLiteral("Tabelle dV / Dauer -> Masse"),
                [this] { StromDauerClick(true); });
    Menueintrag(JvArrowButton1, "abelledVDauerImpuls1", QStringLiteral("Tabelle dV / Dauer -> Impuls"),
                [this] { StromDauerClick(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// The && skips the propulsion fields once one of the first three fails, so after false the struct
// may be only partly filled and must not be used.
bool TMaximalerNutzlastanteilfindenForm::EingabenLesen(NutzlastanteilEingabe& e)
{
    e.Grafik = Grafik->isChecked();
    return FelderLesen({{gesamtgewichtEdit, &e.gesamtgewichtEdit},
                        {DauerEdit, &e.DauerEdit},
                        {Geschwindigkeitsaenderung, &e.Geschwindigkeitsaenderung}}) &&
           AntriebLesen(e.StromversrogungEdit, e.WirkungsgradEdit, e.StartImpulsEdit, e.EndImpulsEdit, e.TankanteilEdit,
                        e.GewichtSchub);
}

bool TMaximalerNutzlastanteilfindenForm::Button1Click()
{
    NutzlastanteilEingabe e;
    // The computation needs both a complete reading and a check without a message, in that order.
    return BerechnenAblauf(Button1, [&] { return EingabenLesen(e) && !Meldung(NutzlastanteilPruefen(e)); }, [&] {
        const NutzlastanteilErgebnis r = NutzlastanteilBerechnen(e, erg::ErgTab());
        // The two empty members are the charts, filled by the next two calls; the stop flag
        // travels along with the text.
        Berechnung b{r.Text, {}, {}, r.Abgebrochen};
        NutzlastanteilVerlauf(e, r, b.Verlauf);
        NutzlastanteilAufteilung(e, r, b.Aufteilung);
        return b;
    });
}

bool TMaximalerNutzlastanteilfindenForm::TabelleClick(NutzlastTabelle art)
{
    NutzlastanteilEingabe e;
    // The proposed range is derived from the fields just read, and the check runs on the range
    // that comes back.
    return TabellenAblauf(
        [&] { return EingabenLesen(e); }, [&] { return NutzlastTabelleVorgabe(e, art); },
        [&](const eingabe::Bereich& b) { return NutzlastTabellePruefen(e, art, b); },
        [&](const eingabe::Bereich& b) { return NutzlastanteilTabelle(e, art, b, erg::ErgTab()); },
        [&](const ionen::Tabellenergebnis& t, ChartDaten& c) {
            ionen::MassenaufteilungDiagramm(c, t.Reihen, t.Titel, t.Untertitel, ionen::FuenfteReihe::Nutzlast);
            // The chart data is filled either way; the flow gets the state of the chart check box
            // as the result.
            return e.Grafik;
        });
}

bool TMaximalerNutzlastanteilfindenForm::StromDauerClick(bool masse)
{
    NutzlastanteilEingabe e;
    return ZweidimensionalAblauf([&] { return EingabenLesen(e); }, [&] { return NutzlastanteilPruefen(e); },
                                 [&] { return NutzlastanteilZweidimensional(e, masse, erg::ErgTab()); });
}

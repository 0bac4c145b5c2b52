/*
 * Connects the input form of the operating-time finder to its calculations. The constructor builds
 * the fields, the button and the menu; every command then fills a fresh BetriebsdauerEingabe
 * through EingabenLesen and hands lambdas for reading, checking and computing to a shared routine.
 * No inputs or results are kept in members between commands, so each run starts from what the
 * fields hold at that moment. The single run and the tables all write to the grid of
 * erg::ErgTab().
 */
#include "lowthrust/sizing/betriebsdauer_dialog.hpp"

#include <QCheckBox>
#include <QPushButton>

#include "shell/ausgabe/ergebnistabelle.hpp"

TBetriebszeitBestimmungsForm::TBetriebszeitBestimmungsForm(QWidget* parent)
    : TAuslegungsDialog(parent, QStringLiteral("BetriebszeitBestimmungsForm"),
                        QStringLiteral("BetriebszeitBestimmungsForm"))
{
    // The field values are stored under this section name, so renaming it cuts the form off from
    // values saved earlier.
    SetWerteSektion(QStringLiteral("IonentriebwerkBetriebsdauer"));
    gesamtgewichtEdit = Feld("gesamtgewichtEdit", QStringLiteral("Gesamtgewicht:"), 0);
    IonenantriebEdit = Feld("IonenantriebEdit", QStringLiteral("davon für Ionenantrieb"), 0);
    AntriebsFelder();
    GewichtSchubFeld();
    Geschwindigkeitsaenderung =
        Feld("Geschwindigkeitsaenderung", QStringLiteral("Geschwindigkeitsänderung:"), 0);
    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"), false);
    // Takes the button made just before; called earlier, it would be given the member's initial
    // nullptr.
    Aufbauen(BerechnenButton, QStringLiteral("Tabelle"));
    Menueintrag(JvArrowButton1, "TabelleLeistung", QStringLiteral("Tabelle über Leistung"),
                [this] { TabelleClick(DauerTabelle::Leistung); });
    Menueintrag(JvArrowButton1, "TabelleGewichtsanteil", QStringLiteral("Tabelle über Ionenantriebsanteil"),
                [this] { TabelleClick(DauerTabelle::Ionenantrieb); });
    Menueintrag(JvArrowButton1, "TabelleGesamtgewicht", QStringLiteral("Tabelle über Gesamtgewicht"),
                [this] { TabelleClick(DauerTabelle::Gesamtgewicht); });
    Menueintrag(JvArrowButton1, "TabelleDV", QStringLiteral("Tabelle über dV"),
                [this] { TabelleClick(DauerTabelle::Geschwindigkeit); });
    // This entry and the next share one method: true tabulates the duration, false the exhaust
    // velocity.
    Menueintrag(JvArrowButton1, "TabelleMassen", QStringLiteral("Dauer über Ionenantrieb / dv"),
                [this] { TabelleIonenantriebDV(true); });
    Menueintrag(JvArrowButton1, "abelleberIonenantriebDauer1", QStringLiteral("Impuls über Ionenantrieb / dv"),
                [this] { TabelleIonenantriebDV(false); });
    connect(BerechnenButton, &QPushButton::clicked, this, [this] { BerechnenButtonClick(); });
}

bool TBetriebszeitBestimmungsForm::EingabenLesen(BetriebsdauerEingabe& e)
{
    // Set before the fields are read, so it is valid even if reading fails. The drive fields are
    // read only after the form's own three succeeded; after false, e may be partly filled and must
    // not be used.
    e.Grafik = Grafik->isChecked();
    return FelderLesen({{gesamtgewichtEdit, &e.gesamtgewichtEdit},
                        {IonenantriebEdit, &e.IonenantriebEdit},
                        {Geschwindigkeitsaenderung, &e.Geschwindigkeitsaenderung}}) &&
           AntriebLesen(e.StromversrogungEdit, e.WirkungsgradEdit, e.StartImpulsEdit, e.EndImpulsEdit, e.TankanteilEdit,
                        e.GewichtSchub);
}

bool TBetriebszeitBestimmungsForm::BerechnenButtonClick()
{
    // The lambdas hold e by reference: the first fills it, the second computes from it, so both
    // have to run before this method returns.
    BetriebsdauerEingabe e;
    return BerechnenAblauf(BerechnenButton, [&] { return EingabenLesen(e) && !Meldung(BetriebsdauerPruefen(e)); }, [&] {
        const BetriebsdauerErgebnis r = BetriebsdauerTabelleBerechnen(e, erg::ErgTab());
        Berechnung b{r.Text, {}, {}, r.Abgebrochen};
        // Both charts are filled from r after a stopped run too; the stop travels on in b.
        BetriebsdauerVerlauf(e, r, b.Verlauf);
        BetriebsdauerAufteilung(e, r, b.Aufteilung);
        return b;
    });
}

bool TBetriebszeitBestimmungsForm::TabelleClick(DauerTabelle art)
{
    BetriebsdauerEingabe e;
    return TabellenAblauf(
        [&] { return EingabenLesen(e); }, [&] { return DauerTabelleVorgabe(e, art); },
        [&](const eingabe::Bereich& b) { return DauerTabellePruefen(e, art, b); },
        [&](const eingabe::Bereich& b) { return BetriebsdauerTabelle(e, art, b, erg::ErgTab()); },
        [&](const ionen::Tabellenergebnis& t, ChartDaten& c) {
            // The chart data is filled in either case; the returned value lets the bar chart
            // appear only with the "Grafik" box ticked.
            BetriebsdauerBalken(c, t.Reihen, t.Titel, t.Untertitel);
            return e.Grafik;
        });
}

bool TBetriebszeitBestimmungsForm::TabelleIonenantriebDV(bool dauer)
{
    BetriebsdauerEingabe e;
    // No range is passed here, so the check needs only e.
    return ZweidimensionalAblauf([&] { return EingabenLesen(e); }, [&] { return DauerZweidimensionalPruefen(e); },
                                 [&] { return BetriebsdauerZweidimensional(e, dauer, erg::ErgTab()); });
}

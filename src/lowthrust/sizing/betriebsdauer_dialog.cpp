#include "lowthrust/sizing/betriebsdauer_dialog.hpp"

#include <QCheckBox>
#include <QPushButton>

#include "shell/ausgabe/ergebnistabelle.hpp"

TBetriebszeitBestimmungsForm::TBetriebszeitBestimmungsForm(QWidget* parent)
    : TAuslegungsDialog(parent, QStringLiteral("BetriebszeitBestimmungsForm"),
                        QStringLiteral("BetriebszeitBestimmungsForm"))
{
    SetWerteSektion(QStringLiteral("IonentriebwerkBetriebsdauer"));
    gesamtgewichtEdit = Feld("gesamtgewichtEdit", QStringLiteral("Gesamtgewicht:"), 0);
    IonenantriebEdit = Feld("IonenantriebEdit", QStringLiteral("davon für Ionenantrieb"), 0);
    StromversrogungEdit = Feld("StromversrogungEdit", QStringLiteral("Stromversorgung Watt/kg:"), 0);
    WirkungsgradEdit = Feld("WirkungsgradEdit", QStringLiteral("Ionentriebwerk: Wirkungsgrad (0-1)"), 2);
    StartImpulsEdit =
        Feld("StartImpulsEdit", QStringLiteral("Ionentriebwerk: spezifischer Impuls Start: [m/s]"), 0);
    EndImpulsEdit = Feld("EndImpulsEdit", QStringLiteral("Ionentriebwerk: spezifischer Impuls Ende [m/s]"), 0);
    TankanteilEdit = Feld("TankanteilEdit", QStringLiteral("Treibstoff: Tankanteil (0-1)"), 2);
    GewichtSchub = Feld("GewichtSchub", QStringLiteral("Ionentriebwerk, Gewicht/N Schub:"), 0);
    Geschwindigkeitsaenderung =
        Feld("Geschwindigkeitsaenderung", QStringLiteral("Geschwindigkeitsänderung:"), 0);
    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"), false);
    Aufbauen(BerechnenButton, QStringLiteral("Tabelle"));
    Menueintrag(JvArrowButton1, "TabelleLeistung", QStringLiteral("Tabelle über Leistung"),
                [this] { TabelleClick(DauerTabelle::Leistung); });
    Menueintrag(JvArrowButton1, "TabelleGewichtsanteil", QStringLiteral("Tabelle über Ionenantriebsanteil"),
                [this] { TabelleClick(DauerTabelle::Ionenantrieb); });
    Menueintrag(JvArrowButton1, "TabelleGesamtgewicht", QStringLiteral("Tabelle über Gesamtgewicht"),
                [this] { TabelleClick(DauerTabelle::Gesamtgewicht); });
    Menueintrag(JvArrowButton1, "TabelleDV", QStringLiteral("Tabelle über dV"),
                [this] { TabelleClick(DauerTabelle::Geschwindigkeit); });
    Menueintrag(JvArrowButton1, "TabelleMassen", QStringLiteral("Dauer über Ionenantrieb / dv"),
                [this] { TabelleIonenantriebDV(true); });
    Menueintrag(JvArrowButton1, "abelleberIonenantriebDauer1", QStringLiteral("Impuls über Ionenantrieb / dv"),
                [this] { TabelleIonenantriebDV(false); });
    connect(BerechnenButton, &QPushButton::clicked, this, [this] { BerechnenButtonClick(); });
}

bool TBetriebszeitBestimmungsForm::EingabenLesen(BetriebsdauerEingabe& e)
{
    e.Grafik = Grafik->isChecked();
    return FelderLesen({{gesamtgewichtEdit, &e.gesamtgewichtEdit},
                        {IonenantriebEdit, &e.IonenantriebEdit},
                        {StromversrogungEdit, &e.StromversrogungEdit},
                        {WirkungsgradEdit, &e.WirkungsgradEdit},
                        {StartImpulsEdit, &e.StartImpulsEdit},
                        {EndImpulsEdit, &e.EndImpulsEdit},
                        {TankanteilEdit, &e.TankanteilEdit},
                        {GewichtSchub, &e.GewichtSchub},
                        {Geschwindigkeitsaenderung, &e.Geschwindigkeitsaenderung}}) &&
           !Meldung(BetriebsdauerPruefen(e));
}

bool TBetriebszeitBestimmungsForm::BerechnenButtonClick()
{
    ChartfensterFreigeben();
    BetriebsdauerEingabe e;
    if (!EingabenLesen(e))
        return false;
    BetriebsdauerErgebnis r;
    if (!Lauf(BerechnenButton, [&] { r = BetriebsdauerTabelleBerechnen(e, erg::ErgTab()); }) || r.Abgebrochen)
        return false;
    ErgebnisZeigen(r.Text);
    if (e.Grafik) {
        ChartDaten verlauf, aufteilung;
        BetriebsdauerVerlauf(e, r, verlauf);
        BetriebsdauerAufteilung(e, r, aufteilung);
        LinienfensterZeigen(verlauf);
        BalkenfensterZeigen(aufteilung);
    }
    return true;
}

bool TBetriebszeitBestimmungsForm::TabelleClick(DauerTabelle art)
{
    BetriebsdauerEingabe e;
    if (!EingabenLesen(e))
        return false;
    const std::optional<eingabe::Bereich> b = BereichFragen(DauerTabelleVorgabe(e, art));
    if (!b || Meldung(DauerTabellePruefen(e, art, *b)))
        return false;
    ionen::Tabellenergebnis t;
    if (!Lauf(JvArrowButton1, [&] { t = BetriebsdauerTabelle(e, art, *b, erg::ErgTab()); }) || t.Abgebrochen)
        return false;
    if (e.Grafik) {
        ChartDaten aufteilung;
        BetriebsdauerBalken(aufteilung, t.Reihen, t.Titel, t.Untertitel);
        BalkenfensterZeigen(aufteilung);
    }
    return true;
}

bool TBetriebszeitBestimmungsForm::TabelleIonenantriebDV(bool dauer)
{
    BetriebsdauerEingabe e;
    if (!EingabenLesen(e) || Meldung(DauerZweidimensionalPruefen(e)))
        return false;
    bool fertig = false;
    return Lauf(JvArrowButton1, [&] { fertig = BetriebsdauerZweidimensional(e, dauer, erg::ErgTab()); }) && fertig;
}

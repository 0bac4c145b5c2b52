#include "lowthrust/sizing/nutzlastanteil_dialog.hpp"

#include <QCheckBox>
#include <QPushButton>

#include "shell/ausgabe/ergebnistabelle.hpp"

TMaximalerNutzlastanteilfindenForm::TMaximalerNutzlastanteilfindenForm(QWidget* parent)
    : TAuslegungsDialog(parent, QStringLiteral("MaximalerNutzlastanteilfindenForm"),
                        QStringLiteral("Maximaler Nutzlastanteil finden"))
{
    gesamtgewichtEdit = Feld("gesamtgewichtEdit", QStringLiteral("Gesamtgewicht:"), 0);
    StromversrogungEdit = Feld("StromversrogungEdit", QStringLiteral("Stromversorgung Watt/kg:"), 0);
    WirkungsgradEdit = Feld("WirkungsgradEdit", QStringLiteral("Ionentriebwerk: Wirkungsgrad (0-1)"), 2);
    StartImpulsEdit =
        Feld("StartImpulsEdit", QStringLiteral("Ionentriebwerk: spezifischer Impuls Start: [m/s]"), 0);
    EndImpulsEdit = Feld("EndImpulsEdit", QStringLiteral("Ionentriebwerk: spezifischer Impuls Ende [m/s]"), 0);
    TankanteilEdit = Feld("TankanteilEdit", QStringLiteral("Treibstoff: Tankanteil (0-1)"), 2);
    DauerEdit = Feld("DauerEdit", QStringLiteral("Betriebsdauer [Tage]"), 0);
    GewichtSchub = Feld("GewichtSchub", QStringLiteral("Ionentriebwerk, Gewicht/N Schub:"), 0);
    Geschwindigkeitsaenderung =
        Feld("Geschwindigkeitsaenderung", QStringLiteral("Geschwindigkeitsänderung:"), 0);
    Button1 = Knopf(this, "Button1", QStringLiteral("Berechnen"), false);
    Aufbauen(Button1, QStringLiteral("Tabelle"));
    Menueintrag(JvArrowButton1, "abelleberLeistung1", QStringLiteral("Tabelle über Leistung"),
                [this] { TabelleClick(NutzlastTabelle::Leistung); });
    Menueintrag(JvArrowButton1, "abelleberBetriebsdauer1", QStringLiteral("Tabelle über Betriebsdauer"),
                [this] { TabelleClick(NutzlastTabelle::Betriebsdauer); });
    Menueintrag(JvArrowButton1, "abelleberdV1", QStringLiteral("Tabelle über dV"),
                [this] { TabelleClick(NutzlastTabelle::Geschwindigkeit); });
    Menueintrag(JvArrowButton1, "abelledVDauerMasse1", QStringLiteral("Tabelle dV / Dauer -> Masse"),
                [this] { StromDauerClick(true); });
    Menueintrag(JvArrowButton1, "abelledVDauerImpuls1", QStringLiteral("Tabelle dV / Dauer -> Impuls"),
                [this] { StromDauerClick(false); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

bool TMaximalerNutzlastanteilfindenForm::EingabenLesen(NutzlastanteilEingabe& e)
{
    e.Grafik = Grafik->isChecked();
    return FelderLesen({{gesamtgewichtEdit, &e.gesamtgewichtEdit},
                        {StromversrogungEdit, &e.StromversrogungEdit},
                        {WirkungsgradEdit, &e.WirkungsgradEdit},
                        {StartImpulsEdit, &e.StartImpulsEdit},
                        {EndImpulsEdit, &e.EndImpulsEdit},
                        {TankanteilEdit, &e.TankanteilEdit},
                        {DauerEdit, &e.DauerEdit},
                        {GewichtSchub, &e.GewichtSchub},
                        {Geschwindigkeitsaenderung, &e.Geschwindigkeitsaenderung}}) &&
           !Meldung(NutzlastanteilPruefen(e));
}

bool TMaximalerNutzlastanteilfindenForm::Button1Click()
{
    ChartfensterFreigeben();
    NutzlastanteilEingabe e;
    if (!EingabenLesen(e))
        return false;
    NutzlastanteilErgebnis r;
    if (!Lauf(Button1, [&] { r = NutzlastanteilBerechnen(e, erg::ErgTab()); }) || r.Abgebrochen)
        return false;
    ErgebnisZeigen(r.Text);
    if (e.Grafik) {
        ChartDaten verlauf, aufteilung;
        NutzlastanteilVerlauf(e, r, verlauf);
        NutzlastanteilAufteilung(e, r, aufteilung);
        LinienfensterZeigen(verlauf);
        BalkenfensterZeigen(aufteilung);
    }
    return true;
}

bool TMaximalerNutzlastanteilfindenForm::TabelleClick(NutzlastTabelle art)
{
    NutzlastanteilEingabe e;
    if (!EingabenLesen(e))
        return false;
    const std::optional<eingabe::Bereich> b = BereichFragen(NutzlastTabelleVorgabe(e, art));
    if (!b || Meldung(NutzlastTabellePruefen(e, art, *b)))
        return false;
    ionen::Tabellenergebnis t;
    if (!Lauf(JvArrowButton1, [&] { t = NutzlastanteilTabelle(e, art, *b, erg::ErgTab()); }) || t.Abgebrochen)
        return false;
    if (e.Grafik) {
        ChartDaten aufteilung;
        ionen::MassenaufteilungDiagramm(aufteilung, t.Reihen, t.Titel, t.Untertitel, ionen::FuenfteReihe::Nutzlast);
        BalkenfensterZeigen(aufteilung);
    }
    return true;
}

bool TMaximalerNutzlastanteilfindenForm::StromDauerClick(bool masse)
{
    NutzlastanteilEingabe e;
    if (!EingabenLesen(e))
        return false;
    bool fertig = false;
    return Lauf(JvArrowButton1, [&] { fertig = NutzlastanteilZweidimensional(e, masse, erg::ErgTab()); }) && fertig;
}

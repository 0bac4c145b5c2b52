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
    StromversrogungEdit = Feld("StromversrogungEdit", QStringLiteral("Stromversorgung Watt/kg:"), 0);
    WirkungsgradEdit = Feld("WirkungsgradEdit", QStringLiteral("Ionentriebwerk: Wirkungsgrad (0-1)"), 2);
    StartImpulsEdit =
        Feld("StartImpulsEdit", QStringLiteral("Ionentriebwerk: spezifischer Impuls Start: [m/s]"), 0);
    EndImpulsEdit = Feld("EndImpulsEdit", QStringLiteral("Ionentriebwerk: spezifischer Impuls Ende [m/s]"), 0);
    TankanteilEdit = Feld("TankanteilEdit", QStringLiteral("Treibstoff: Tankanteil (0-1)"), 2);
    DauerEdit = Feld("DauerEdit", QStringLiteral("Betriebsdauer [Tage]"), 0);
    GewichtSchub = Feld("GewichtSchub", QStringLiteral("Ionentriebwerk, Gewicht/N Schub:"), 0);
    Button1 = Knopf(this, "Button1", QStringLiteral("Berechnen"), false);
    Aufbauen(Button1, QStringLiteral("Tabellen"));
    Menueintrag(JvArrowButton1, "TabReisezeit", QStringLiteral("Tabelle über Betriebsdauer"),
                [this] { TabelleClick(ImpulsTabelle::Betriebsdauer); });
    Menueintrag(JvArrowButton1, "TabStrom", QStringLiteral("Tabelle über W/kg"),
                [this] { TabelleClick(ImpulsTabelle::Leistung); });
    Menueintrag(JvArrowButton1, "abelleberSystemmasse1", QStringLiteral("Tabelle über Systemmasse"),
                [this] { TabelleClick(ImpulsTabelle::Systemmasse); });
    Menueintrag(JvArrowButton1, "TabGesamtmasse", QStringLiteral("Tabelle über Gesamtmasse"),
                [this] { TabelleClick(ImpulsTabelle::Gesamtmasse); });
    Menueintrag(JvArrowButton1, "ImpulsTabItem", QStringLiteral("Impuls über Zeit + Strom"),
                [this] { TabelleImpulsZeitStrom(false); });
    Menueintrag(JvArrowButton1, "dVberZeitStrom1", QStringLiteral("dV über Zeit / Strom"),
                [this] { TabelleImpulsZeitStrom(true); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

bool TIonImpulsFinder::EingabenLesen(ImpulsfinderEingabe& e)
{
    e.Grafik = Grafik->isChecked();
    return FelderLesen({{GesamtmasseEdit, &e.GesamtmasseEdit},
                        {TreibstoffStromversorgung, &e.TreibstoffStromversorgung},
                        {StromversrogungEdit, &e.StromversrogungEdit},
                        {WirkungsgradEdit, &e.WirkungsgradEdit},
                        {StartImpulsEdit, &e.StartImpulsEdit},
                        {EndImpulsEdit, &e.EndImpulsEdit},
                        {TankanteilEdit, &e.TankanteilEdit},
                        {DauerEdit, &e.DauerEdit},
                        {GewichtSchub, &e.GewichtSchub}}) &&
           !Meldung(ImpulsfinderPruefen(e));
}

bool TIonImpulsFinder::Button1Click()
{
    ChartfensterFreigeben();
    ImpulsfinderEingabe e;
    if (!EingabenLesen(e))
        return false;
    ImpulsfinderErgebnis r;
    if (!Lauf(Button1, [&] { r = ImpulsfinderBerechnen(e, erg::ErgTab()); }) || r.Abgebrochen)
        return false;
    ErgebnisZeigen(r.Text);
    if (e.Grafik) {
        ChartDaten verlauf, aufteilung;
        ImpulsfinderVerlauf(e, r, verlauf);
        ImpulsfinderAufteilung(e, r, aufteilung);
        LinienfensterZeigen(verlauf);
        BalkenfensterZeigen(aufteilung);
    }
    return true;
}

bool TIonImpulsFinder::TabelleClick(ImpulsTabelle art)
{
    ImpulsfinderEingabe e;
    if (!EingabenLesen(e))
        return false;
    const std::optional<eingabe::Bereich> b = BereichFragen(ImpulsTabelleVorgabe(e, art));
    if (!b || Meldung(ImpulsTabellePruefen(e, art, *b)))
        return false;
    ionen::Tabellenergebnis t;
    if (!Lauf(JvArrowButton1, [&] { t = ImpulsfinderTabelle(e, art, *b, erg::ErgTab()); }) || t.Abgebrochen)
        return false;
    // The bar chart of a table comes also without "Grafik".
    ChartDaten aufteilung;
    ionen::MassenaufteilungDiagramm(aufteilung, t.Reihen, t.Titel, t.Untertitel,
                                    ionen::FuenfteReihe::GesamtmasseWennPositiv);
    BalkenfensterZeigen(aufteilung);
    return true;
}

bool TIonImpulsFinder::TabelleImpulsZeitStrom(bool dv)
{
    ImpulsfinderEingabe e;
    if (!EingabenLesen(e))
        return false;
    if (Meldung(ImpulsZweidimensionalPruefen(e)))
        return false;
    bool fertig = false;
    return Lauf(JvArrowButton1, [&] { fertig = ImpulsfinderZweidimensional(e, dv, erg::ErgTab()); }) && fertig;
}

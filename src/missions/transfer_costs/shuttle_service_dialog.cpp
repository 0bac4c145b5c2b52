/*
 * Feeds the seven input fields to the stage calculation, either once through BerechnenClick or
 * over a range through TabelleClick. Both start with lesen and write to the table returned by
 * erg::ErgTab(), so a new result goes where the last one stood. TabelleClick first asks for the
 * range in a modal dialog, filled with the proposal from ShuttleTabellenvorgabe, and afterwards
 * refreshes the picture window and passes on the note about invalid values.
 */
#include "missions/transfer_costs/shuttle_service_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TShuttleServiceForm::TShuttleServiceForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("ShuttleServiceForm"), QStringLiteral("Nutzlast absetzen und zurückkehren"))
{
    SetWerteSektion(QStringLiteral("ShuttleService"));
    Nutzlast = Zahlfeld("Nutzlast", 7000);
    Bergungsmasse = Zahlfeld("Bergungsmasse", 0);
    Geschwindigkeit = Zahlfeld("Geschwindigkeit", 2500);
    SpezifischerImpuls = Zahlfeld("SpezifischerImpuls", 3100);
    Strukturfaktor = Zahlfeld("Strukturfaktor", 10);
    Abwurftanks = Zahlfeld("Abwurftanks", 20);
    for (TZahlenEdit* f : {Strukturfaktor, Abwurftanks})
        f->SetNachkommastellen(1);
    FesterAnteil = Zahlfeld("FesterAnteil", 400);
    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"), false);
    // As the default button it also answers the Enter key; the table buttons need a click of their
    // own.
    Berechnen->setDefault(true);
    MasseTab = Knopf(this, "MasseTab", QStringLiteral("Tabelle Upmass"), false);
    dVTab = Knopf(this, "dVTab", QStringLiteral("Tabelle dv"), false);
    ImpulsTab = Knopf(this, "ImpulsTab", QStringLiteral("Tabelle Impuls"), false);
    VollLeerTab = Knopf(this, "VollLeerTab", QStringLiteral("Tabelle V/L"), false);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Nutzlast in den Orbit;"), Nutzlast, QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("Bergung aus dem Orbit:"), Bergungsmasse, QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("Geschwindigkeitsänderung:"), Geschwindigkeit, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Spezifischer Impuls:"), SpezifischerImpuls, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Voll- / Leermasseverhältnis:"), Strukturfaktor);
    Feldzeile(felder, QStringLiteral("Voll- / Leermasse Abwurftanks"), Abwurftanks);
    felder->addWidget(new QLabel(QStringLiteral("(0 wenn nicht genutzt)"), this), felder->rowCount(), 0);
    Feldzeile(felder, QStringLiteral("Fester Anteil des Antriebs:"), FesterAnteil, QStringLiteral("kg"));
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(Berechnen, 0, 0);
    knoepfe->addWidget(MasseTab, 0, 1);
    knoepfe->addWidget(dVTab, 1, 0);
    knoepfe->addWidget(ImpulsTab, 1, 1);
    knoepfe->addWidget(VollLeerTab, 2, 1);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addLayout(knoepfe);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    // The four table buttons share one handler and differ only in the ShuttleTabelle value passed
    // on.
    connect(MasseTab, &QPushButton::clicked, this, [this] { TabelleClick(ShuttleTabelle::Upmass); });
    connect(dVTab, &QPushButton::clicked, this, [this] { TabelleClick(ShuttleTabelle::Dv); });
    connect(ImpulsTab, &QPushButton::clicked, this, [this] { TabelleClick(ShuttleTabelle::Impuls); });
    connect(VollLeerTab, &QPushButton::clicked, this, [this] { TabelleClick(ShuttleTabelle::VollLeer); });
}

bool TShuttleServiceForm::lesen(ShuttleEingabe& e)
{
    // Both handlers stop when this returns false, so e is used only after a successful read.
    return FelderLesen({{Nutzlast, &e.Nutzlast},
                        {Bergungsmasse, &e.Bergungsmasse},
                        {Geschwindigkeit, &e.Geschwindigkeit},
                        {SpezifischerImpuls, &e.SpezifischerImpuls},
                        {Strukturfaktor, &e.Strukturfaktor},
                        {Abwurftanks, &e.Abwurftanks},
                        {FesterAnteil, &e.FesterAnteil}});
}

bool TShuttleServiceForm::BerechnenClick()
{
    ShuttleEingabe e;
    // Each step runs only if the one before succeeded: read, check, calculate. A reported fault
    // makes Meldung true and ends the chain before the table is touched.
    return lesen(e) && !Meldung(ShuttlePruefen(e)) && Rechnen([&] { ShuttleBerechnen(e, erg::ErgTab()); });
}

bool TShuttleServiceForm::TabelleClick(ShuttleTabelle t)
{
    ShuttleEingabe e;
    // ShuttlePruefen is not called here, since ShuttleTabelleRechnen checks each varied set
    // itself. A specific impulse the check would refuse does not matter in the Impuls table, where
    // the range replaces it in all three series.
    if (!lesen(e))
        return false;
    const ShuttleVorgabe v = ShuttleTabellenvorgabe(e, t);
    eingabe::Bereich b;
    {
        // Lives only in this block: the range is copied to b, and the dialog is gone before the
        // calculation begins.
        anwendung::TTabelleneingabe d(this);
        QLabel* labels[] = {d.Label1, d.Label2, d.Label3};
        for (int i = 0; i < 3; ++i)
            labels[i]->setText(QString::fromUtf8(v.Labels[i]));
        d.start->SetValue(v.start);
        d.ende->SetValue(v.ende);
        d.intervall->SetValue(v.intervall);
        // Only the range of the structure factors asks for 2 decimals; the other three tables have
        // 0.
        if (v.stellen == 2)
            d.Digits_2();
        else
            d.Digits_0();
        // Cancelling ends here, with the result table and chart as they were.
        if (d.exec() != QDialog::Accepted)
            return false;
        b = d.Werte();
    }
    std::string hinweis;
    // The lambda captures by reference, so the note it returns is still available after Rechnen.
    if (!Rechnen([&] { hinweis = ShuttleTabelleRechnen(e, t, b.start, b.ende, b.intervall, erg::ErgTab()); }))
        return false;
    // Reached only after a successful run, when ShuttleTabelleRechnen has already drawn the chart.
    BildfensterGezeichnetNeu(this);
    // The text is empty if no value was invalid.
    Hinweis(this, hinweis);
    return true;
}

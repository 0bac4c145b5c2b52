/*
 * Collects the inputs of the upper-stage search in a modal dialog and runs the search from the
 * main window. TBesteStufeForm turns its fields into a BesteOberstufeEingabe; only a set that
 * passes BesteOberstufePruefen is stored and closes the dialog with OK. BesteOberstufefinden1Click
 * then drives the sequence: choose the vehicle, read the inputs, test the vehicle against them,
 * compute the table, open the plot. A step that yields nothing usable ends the command, so the
 * plot opens only after a finished computation.
 */
#include "vehicles/payload/beste_oberstufe_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/befehlslauf_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/zorbel_daten.hpp"
#include "vehicles/model/zorbel_liste_qt.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

TBesteStufeForm::TBesteStufeForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("BesteStufeForm"), QStringLiteral("Beste Stufe berechnen"))
{
    SetWerteSektion(QStringLiteral("Oberstufefinden"));
    // A default-constructed input supplies the starting values, so the fields and the struct
    // cannot drift apart.
    const BesteOberstufeEingabe start;
    Konstant = Zahlfeld("Konstant", start.Konstant);
    Teiler = Zahlfeld("Teiler", start.Teiler);
    Teiler->SetNachkommastellen(2);
    Start = Zahlfeld("Start", start.Start);
    Ende = Zahlfeld("Ende", start.Ende);
    Step = Zahlfeld("Step", start.Step);
    Zielgeschwindigkeit = Zahlfeld("Zielgeschwindigkeit", start.Zielgeschwindigkeit);
    impuls = Zahlfeld("impuls", start.impuls);
    ChangeLastStage = new QCheckBox(QStringLiteral("Oberstufe ersetzen, nicht anfügen"), this);
    ChangeLastStage->setObjectName(QStringLiteral("ChangeLastStage"));
    Berechnen = Knopf(this, "Berechnen", QStringLiteral("Berechnen"));

    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Konstanter Gewichtsanteil:"), Konstant, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Vollmasse-Teiler:"), Teiler);
    Feldzeile(g, QStringLiteral("Startmasse:"), Start, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Endmasse:"), Ende, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Schrittweite:"), Step, QStringLiteral("kg"));
    Feldzeile(g, QStringLiteral("Zielgeschwindigkeit:"), Zielgeschwindigkeit, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Spezifishder Impuls"), impuls, QStringLiteral("m/s"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    haupt->addWidget(ChangeLastStage);
    Knopfzeile(haupt, {Berechnen});
    connect(Berechnen, &QPushButton::clicked, this, [this] { BerechnenClick(); });
}

bool TBesteStufeForm::BerechnenClick()
{
    // Filled locally so that eingabe_ stays untouched when a field is unreadable or refused; it is
    // written only just before accept().
    BesteOberstufeEingabe e;
    if (!FelderLesen({{Konstant, &e.Konstant},
                      {Teiler, &e.Teiler},
                      {Start, &e.Start},
                      {Ende, &e.Ende},
                      {Step, &e.Step},
                      {Zielgeschwindigkeit, &e.Zielgeschwindigkeit},
                      {impuls, &e.impuls}}))
        return false;
    e.ChangeLastStage = ChangeLastStage->isChecked();
    if (Meldung(BesteOberstufePruefen(e)))
        return false;
    eingabe_ = e;
    accept();
    return true;
}

void BesteOberstufefinden1Click(QWidget* hauptfenster)
{
    const std::optional<std::vector<int>> auswahl = ZorbelnAuswaehlen(hauptfenster);
    if (!auswahl || auswahl->empty())
        return;
    // A copy: the table may change while the search keeps the windows alive.
    const Zorbelntyp zorbel = Zorbelliste[static_cast<std::size_t>(auswahl->front())];
    // Declared outside the block so the inputs outlive the dialog, which is destroyed before the
    // warning or the computation starts.
    BesteOberstufeEingabe e;
    {
        TBesteStufeForm d(hauptfenster);
        if (d.exec() != QDialog::Accepted)
            return;
        e = d.Eingabe();
    }
    // Can only be tested now, since the answer depends on the check box: replacing needs an
    // existing top stage, appending needs room for another.
    if (const std::string f = BesteOberstufeZorbelFehler(zorbel, e.ChangeLastStage); !f.empty()) {
        ZeigeWarnung(hauptfenster, QText(f));
        return;
    }
    std::size_t punkte = 0;
    // The table is computed first, as the argument of the chart call; if that throws, no series is
    // built and punkte stays 0.
    if (!BefehlLauf(hauptfenster, [&] {
            punkte = BesteOberstufeGrafik(zorbel.Name, BesteOberstufeBerechnen(zorbel, e, erg::ErgTab()));
        }))
        return;
    // A single point draws no line; the series must not wait in the chart
    // module for the next chart either.
    if (punkte >= 2)
        BildfensterNeu(false);
    else
        GrafikReset();
}

/*
 * Builds the form for the ion engine sizing charts and runs the chosen sweep. The constructor
 * creates the input fields with the start values of IonendiagrammEingabe and connects the mode
 * choice and the buttons. A click on Erstellen copies the fields into a fresh
 * IonendiagrammEingabe, has it checked, and lets IonendiagrammErstellen fill the shared result
 * table and a local copy of the chart. Only a completed sweep puts that copy into the shared chart
 * window and shows it. The formulas stay outside the form, which handles just widgets, messages
 * and the order of the run.
 */
#include "lowthrust/sizing/ionendiagramm_dialog.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "charts/chartform_window.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {
// A group box with one row "label  field" per entry.
QGroupBox* gruppe(QWidget* eltern, const QString& titel,
                  std::initializer_list<std::pair<const char*, TZahlenEdit*>> zeilen)
{
    auto* box = new QGroupBox(titel, eltern);
    auto* grid = new QGridLayout(box);
    for (const auto& [label, feld] : zeilen)
        TRechnerDialog::Feldzeile(grid, QString::fromUtf8(label), feld);
    // rowCount() is the index just past the last field row, so this empty row takes the spare
    // height. A group with two fields thus keeps them at the top beside its neighbours with four.
    grid->setRowStretch(grid->rowCount(), 1);
    return box;
}
}  // namespace

TIonendiagramm::TIonendiagramm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Ionendiagramm"),
                     QStringLiteral("Ionentriebwerke Nutzlast über spezifischer Impuls"))
{
    // Default-constructed only to supply the start values, so form and calculation share one set
    // of defaults.
    const IonendiagrammEingabe v;
    // The value is given again after the decimals are set, so SetValue works under the final
    // setting.
    auto feld = [this](const char* name, double wert, int stellen) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        f->SetNachkommastellen(stellen);
        f->SetValue(wert);
        return f;
    };
    spez_impuls = feld("spez_impuls", v.spez_impuls, -1);
    Triebwerksanzahl = feld("Triebwerksanzahl", v.Triebwerksanzahl, 0);
    schub = feld("schub", v.schub, 2);
    gewicht = feld("gewicht", v.gewicht, 1);
    tankanteil = feld("tankanteil", v.tankanteil, 2);
    strukturen = feld("strukturen", v.strukturen, -1);
    nutzlast = feld("nutzlast", v.nutzlast, -1);
    gesamtgewicht = feld("gesamtgewicht", v.gesamtgewicht, -1);
    sla = feld("sla", v.sla, -1);
    stromverbrauch = feld("stromverbrauch", v.stromverbrauch, -1);
    sonnenlicht = feld("sonnenlicht", v.sonnenlicht, -1);
    dist = feld("dist", v.dist, -1);
    verde = feld("verde", v.verde, -1);
    reisedauer = feld("reisedauer", v.reisedauer, -1);
    StartTabelle = feld("StartTabelle", v.StartTabelle, -1);
    EndTabelle = feld("EndTabelle", v.EndTabelle, -1);

    // The groups copy the field pointers, so every field must have been created above.
    QGroupBox* gruppen[] = {
        gruppe(this, QStringLiteral("Ionentriebwerk"),
               {{"spezifischer Impuls", spez_impuls}, {"Triebwerkszahl", Triebwerksanzahl}, {"Schub:", schub},
                {"Gewicht / Triebwerk", gewicht}}),
        gruppe(this, QStringLiteral("Strukturen"),
               {{"Tankmassenanteil:", tankanteil}, {"Strukturen", strukturen}, {"Nutzlast [kg]", nutzlast},
                {"Gesamtgewicht:", gesamtgewicht}}),
        gruppe(this, QStringLiteral("Solargenerator"),
               {{"W/kg bei der Erde", sla}, {"Strom / Triebwerk:", stromverbrauch}, {"Sonnenlicht: (%)", sonnenlicht},
                {"Distanz  [Mill km]", dist}}),
        gruppe(this, QStringLiteral("Bahnabschnitt:"),
               {{"Geschwindigkeitsänderung:", verde}, {"Gewünschte Reisedauer [d]", reisedauer}})};

    // The position in this list becomes the mode number through RadioIndex, so the order must
    // match the numbering that the calculation uses.
    QStringList modi;
    for (const char* m : IonendiagrammModi)
        modi.push_back(QString::fromUtf8(m));
    Modus = Radiogruppe(this, "Modus", QStringLiteral("Modus"), modi, -1, 3);
    Startlabel = new QLabel(QStringLiteral("spezifischer Impuls Start:"), this);
    Startlabel->setObjectName(QStringLiteral("Startlabel"));
    Startlabel->setBuddy(StartTabelle);
    Endlabel = new QLabel(QStringLiteral("spezifischer Impuls Ende:"), this);
    Endlabel->setObjectName(QStringLiteral("Endlabel"));
    Endlabel->setBuddy(EndTabelle);
    Button1 = Knopf(this, "Button1", QStringLiteral("Erstellen"), false);
    Button2 = Knopf(this, "Button2", QStringLiteral("Beenden"), false);
    Button1->setDefault(true);

    auto* bereich = new QGridLayout;
    bereich->addWidget(Startlabel, 0, 0);
    bereich->addWidget(StartTabelle, 0, 1);
    bereich->addWidget(Endlabel, 1, 0);
    bereich->addWidget(EndTabelle, 1, 1);
    bereich->setRowStretch(2, 1);
    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Button2);
    knoepfe->addStretch();
    auto* unten = new QHBoxLayout;
    unten->addLayout(bereich);
    unten->addWidget(Modus, 1);
    unten->addLayout(knoepfe);
    auto* oben = new QHBoxLayout;
    for (QGroupBox* g : gruppen)
        oben->addWidget(g);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(unten);
    // Holds the dialog at its size hint: the user cannot resize it, and it adapts when a mode
    // changes the label texts.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // No mode is selected at the start, so the four switchable fields stay enabled until the first
    // choice.
    BeiRadioWahl(Modus, [this](int) { ModusClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

// Enabling is set afresh for each mode, but a null label keeps the text of the mode chosen before.
void TIonendiagramm::ModusClick()
{
    const IonendiagrammModusFelder f = IonendiagrammModusWahl(RadioIndex(Modus));
    spez_impuls->setEnabled(f.spez_impuls);
    nutzlast->setEnabled(f.nutzlast);
    reisedauer->setEnabled(f.reisedauer);
    Triebwerksanzahl->setEnabled(f.Triebwerksanzahl);
    if (f.Startlabel)
        Startlabel->setText(QString::fromUtf8(f.Startlabel));
    if (f.Endlabel)
        Endlabel->setText(QString::fromUtf8(f.Endlabel));
}

// Reads disabled fields too. Returns false if reading fails or the check yields a message; the
// caller then drops `e`.
bool TIonendiagramm::EingabenLesen(IonendiagrammEingabe& e)
{
    if (!FelderLesen({{spez_impuls, &e.spez_impuls},
                      {Triebwerksanzahl, &e.Triebwerksanzahl},
                      {schub, &e.schub},
                      {gewicht, &e.gewicht},
                      {tankanteil, &e.tankanteil},
                      {strukturen, &e.strukturen},
                      {nutzlast, &e.nutzlast},
                      {gesamtgewicht, &e.gesamtgewicht},
                      {sla, &e.sla},
                      {stromverbrauch, &e.stromverbrauch},
                      {sonnenlicht, &e.sonnenlicht},
                      {dist, &e.dist},
                      {verde, &e.verde},
                      {reisedauer, &e.reisedauer},
                      {StartTabelle, &e.StartTabelle},
                      {EndTabelle, &e.EndTabelle}}))
        return false;
    // Must precede the check, which depends on the mode and tests nothing while it is -1.
    e.Modus = RadioIndex(Modus);
    return !Meldung(IonendiagrammPruefen(e));
}

bool TIonendiagramm::Button1Click()
{
    IonendiagrammEingabe e;
    if (!EingabenLesen(e))
        return false;
    // Working on a copy leaves the window's chart untouched if the sweep is stopped, while
    // settings from earlier runs still carry over.
    ChartDaten chart = ChartformHolen()->Chart;
    bool fertig = false;
    // `fertig` starts false and becomes true only when the sweep reaches its end, so both a failed
    // Lauf and a stopped sweep leave here without showing a chart.
    if (!Lauf(Button1, [&] { fertig = IonendiagrammErstellen(e, erg::ErgTab(), chart); }) || !fertig)
        return false;
    // The shared chart window may have been closed and freed meanwhile.
    Tchartform* fenster = ChartformHolen();
    fenster->Chart = std::move(chart);
    fenster->Repaint();
    fenster->ZeigenModal();
    // Tests the global pointer instead of using `fenster`, which may be dangling once the window
    // has been closed. Only the series are emptied; titles, axes and other settings remain for the
    // next run's copy.
    if (Chartform) {
        Chartform->Chart.serien.clear();
        Chartform->Repaint();
    }
    erg::AdjustTableWidth(erg::ErgTab());
    return true;
}

/*
 * Builds the window for the capture-burn search and runs that search. The fields start with the
 * defaults of VerlusteEingabe; a click on "Berechnen" reads them into a new input, adds the mass
 * and radius of the current central body, has the whole checked and searches inside Lauf. The
 * central body is shared state: the body dialog, the label and the search meet in
 * ZentralkoerperName, ZentralkoerperMasse and ZentralkoerperRadius, and this window keeps no copy
 * between clicks.
 */
#include "missions/insertion/einschwenken_verluste_dialog.hpp"

#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TEinschwenkenUmlaufbahnForm::TEinschwenkenUmlaufbahnForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("EinschwenkenUmlaufbahnForm"),
                     QStringLiteral("Einschwenken in Planetenumlaufbahn"))
{
    MittigUeberDemBesitzer();
    // A default-constructed input supplies the start values, so a changed default in the struct
    // reaches the fields without an edit here.
    const VerlusteEingabe v;
    auto* triebwerk = new QGroupBox(QStringLiteral("Triebwerk"), this);
    VDiff = Zahlfeld("VDiff", v.VDiff);
    Schub = Zahlfeld("Schub", v.Schub, triebwerk);
    Anzahl = Zahlfeld("Anzahl", v.Anzahl, triebwerk);
    spezifischertImpuls = Zahlfeld("spezifischertImpuls", v.spezifischertImpuls, triebwerk);
    simstep = Zahlfeld("simstep", v.simstep);
    simstep->SetNachkommastellen(2);
    ZielPeri = Zahlfeld("ZielPeri", v.ZielPeri);
    ZielApo = Zahlfeld("ZielApo", v.ZielApo);
    for (TZahlenEdit* f : {ZielPeri, ZielApo})
        f->SetNachkommastellen(1);
    Startmasse = Zahlfeld("Startmasse", v.Startmasse);
    Leermasse = Zahlfeld("Leermasse", v.Leermasse);
    Hinflug = new QCheckBox(QStringLiteral("Nur Hinflug"), this);
    Hinflug->setObjectName(QStringLiteral("Hinflug"));
    KoerperLabel = new QLabel(QText(ZentralkoerperName), this);
    KoerperLabel->setObjectName(QStringLiteral("KoerperLabel"));
    KoerperButton = Knopf(this, "KoerperButton", QStringLiteral("Körper"), false);
    Berechnenbut = Knopf(this, "Berechnenbut", QStringLiteral("Berechnen"), false);
    Berechnenbut->setDefault(true);
    Abbrechen = Knopf(this, "Abbrechen", QStringLiteral("Abbrechen"), false);
    // Nothing to stop yet. BerechnenbutClick hands this button to Lauf as the stop control of the
    // running search.
    Abbrechen->setEnabled(false);

    auto* tw = new QGridLayout(triebwerk);
    Feldzeile(tw, QStringLiteral("Schub:"), Schub, QStringLiteral("N"));
    Feldzeile(tw, QStringLiteral("Anzahl:"), Anzahl);
    Feldzeile(tw, QStringLiteral("Spezifischer Impuls:"), spezifischertImpuls, QStringLiteral("m/s"));
    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Annäherungsgeschw."), VDiff, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Schrittweite"), simstep, QStringLiteral("s"));
    Feldzeile(felder, QStringLiteral("Minimaler Abstand:"), ZielPeri, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Zielbahn Apo:"), ZielApo, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Startmasse:"), Startmasse, QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("Endmasse:"), Leermasse, QStringLiteral("kg"));
    // rowCount() is the row after the last one in use, so the box lands below the fields and runs
    // across three columns.
    felder->addWidget(Hinflug, felder->rowCount(), 0, 1, 3);
    auto* koerper = new QHBoxLayout;
    koerper->addWidget(KoerperLabel, 1);
    koerper->addWidget(KoerperButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(koerper);
    haupt->addWidget(triebwerk);
    haupt->addLayout(felder);
    Knopfzeile(haupt, {Berechnenbut, Abbrechen});
    PlatzFuerDenTitel(haupt, this);
    // The window follows its size hint and cannot be resized by hand, so a longer body name in the
    // label widens it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(KoerperButton, &QPushButton::clicked, this, [this] { KoerperButtonClick(); });
    connect(Berechnenbut, &QPushButton::clicked, this, [this] { BerechnenbutClick(); });
    connect(Abbrechen, &QPushButton::clicked, this, [this] { EigenenLaufAnhalten(*this); });
}

void TEinschwenkenUmlaufbahnForm::KoerperButtonClick()
{
    {
        // The result of exec is not looked at: the label is set to whatever name is current
        // afterwards, changed or not.
        THimmelskoerperEingabeForm d(this);
        d.exec();
    }
    KoerperLabel->setText(QText(ZentralkoerperName));
}

// False means that nothing was searched to an end: a field or the check refused the input, or Lauf
// reported a failure. A stopped search and one without a solution both return true, and only then
// is *ergebnis written.
bool TEinschwenkenUmlaufbahnForm::BerechnenbutClick(VerlusteSuche* ergebnis)
{
    VerlusteEingabe e;
    // e is local, so a refused field leaves no half-read input behind.
    if (!FelderLesen({{VDiff, &e.VDiff},
                      {Schub, &e.Schub},
                      {Anzahl, &e.Anzahl},
                      {spezifischertImpuls, &e.spezifischertImpuls},
                      {simstep, &e.simstep},
                      {ZielPeri, &e.ZielPeri},
                      {ZielApo, &e.ZielApo},
                      {Startmasse, &e.Startmasse},
                      {Leermasse, &e.Leermasse}}))
        return false;
    e.Hinflug = Hinflug->isChecked();
    e.KoerperMasse = ZentralkoerperMasse;
    e.KoerperRadius = ZentralkoerperRadius;
    // Meldung yields true when there was an error to show; an accepted input gives an empty error
    // and passes.
    if (Meldung(VerlustePruefen(e)))
        return false;
    // The caption shows the best total burn time before each evaluation
    // while the search runs; the window's title comes back when it ends,
    // found, stopped or refused (the report holds the result).
    const QString titel = windowTitle();
    // The start value counts if the run ends before BrenndauerSuchen has returned: it then reads
    // as stopped, not as found.
    VerlusteSuche r = VerlusteSuche::Angehalten;
    // The hourglass over the program while it searches.
    const bool gelaufen = Lauf({.sperren = {Berechnenbut},
                                .halt = {Abbrechen},
                                .zeiger = Qt::WaitCursor,
                                .zeiger_programmweit = true},
                               [&] {
                                   // r and e are captured by reference and r is read right after
                                   // Lauf, so the work has to be finished when Lauf returns.
                                   r = BrenndauerSuchen(e, erg::ErgTab(), [this](double B) {
                                       setWindowTitle(QText(zahlen::Format("%.1f s Brennzeit", {B})));
                                   });
                               });
    setWindowTitle(titel);
    if (!gelaufen)
        return false;
    // The button's click passes no pointer; other callers get the outcome here, before the notices
    // below.
    if (ergebnis)
        *ergebnis = r;
    // A found solution needs no notice, since the table already holds it.
    if (r == VerlusteSuche::Angehalten)
        Hinweis(this, "Die Suche wurde abgebrochen.");
    else if (r == VerlusteSuche::KeineLoesung)
        Hinweis(this, kVerlusteKeineLoesung);
    return true;
}

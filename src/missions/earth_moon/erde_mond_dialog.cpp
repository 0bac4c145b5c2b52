/*
 * Builds the window for Earth-Moon flights and runs its four commands: a fresh run, its
 * continuation, the search for an offset and a table over one input. A command first fills an
 * ErdeMondEingabe through lesen, then hands its computation to ausfuehren, which returns once the
 * run has ended. Results are shown only if that succeeded. The commands share zustand_, so a
 * continuation depends on what an earlier command left there.
 */
#include "missions/earth_moon/erde_mond_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "core/keepalive.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Names the settings section for both SetWerteSektion and SaveFormValues. With another text,
// inputs stored so far would stay behind under the old name.
const QString kSektion = QStringLiteral("Erde-Mond-Berechnungen");
const QString kTitel = QStringLiteral("Erde - Mond Berechnungen");
}

TErdeMondForm::TErdeMondForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("ErdeMondForm"), kTitel)
{
    SetWerteSektion(kSektion);
    auto feld = [this](const char* name, double wert, int stellen) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        f->SetNachkommastellen(stellen);
        return f;
    };
    StartV = feld("StartV", 11000, 2);
    Startdistanz = feld("Startdistanz", 250, 2);
    Simdauer = feld("Simdauer", 4, 2);
    Zieldistanz = feld("Zieldistanz", 120, 2);
    Monddistanz = feld("Monddistanz", 15000, 2);
    Enddistanz = feld("Enddistanz", 400000, 0);
    Schrittweite = feld("Schrittweite", 1, 2);
    Grafiken = new QCheckBox(QStringLiteral("Grafiken erstellen"), this);
    Grafiken->setObjectName(QStringLiteral("Grafiken"));
    // The order of these texts matters: lesen passes the index of the chosen button on as
    // e.Simtyp, so reordering them changes what a choice means.
    Simtyp = Radiogruppe(this, "Simtyp", QStringLiteral("Simulationsart"),
                         {"Abbruch wenn Zieldistanz erreicht", "Abbruch nach Vorgabezeit", "Simulation ohne Vorbeiflug"},
                         -1);
    Berechnenbut = Knopf(this, "Berechnenbut", QStringLiteral("Berechnen"), false);
    Berechnenbut->setDefault(true);
    Button1 = Knopf(this, "Button1", QStringLiteral("Weiter Rechnen"), false);
    // There is nothing to continue yet; ausfuehren enables the button after the first successful
    // run, whichever command made it.
    Button1->setEnabled(false);
    Tabellenbut = Knopf(this, "Tabellenbut", QStringLiteral("Tabelle"), false);
    Zieldistanzbutton = Knopf(this, "Zieldistanzbutton", QStringLiteral("Zieldistanz"), false);
    Abbrechenbut = Knopf(this, "Abbrechenbut", QStringLiteral("Abbrechen"), false);
    Abbrechenbut->setEnabled(false);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Startgeschwindigkeit:"), StartV, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Perigäum: [km]"), Startdistanz);
    Feldzeile(felder, QStringLiteral("Simulationsdauer: Tage"), Simdauer);
    Feldzeile(felder, QStringLiteral("Zielabstand: [km]"), Zieldistanz);
    Feldzeile(felder, QStringLiteral("Offset: {km]"), Monddistanz);
    Feldzeile(felder, QStringLiteral("Simulationsdiatnz [km]"), Enddistanz);
    Feldzeile(felder, QStringLiteral("Schrittweite [s]"), Schrittweite);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Simtyp);
    rechts->addWidget(Grafiken);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(felder);
    oben->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {Berechnenbut, Button1, Zieldistanzbutton, Tabellenbut, Abbrechenbut})
        knoepfe->addWidget(k);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);
    // Ties the window to the size its layout asks for, so the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Berechnenbut, &QPushButton::clicked, this, [this] { BerechnenbutClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Zieldistanzbutton, &QPushButton::clicked, this, [this] { ZieldistanzbuttonClick(); });
    connect(Tabellenbut, &QPushButton::clicked, this, [this] { TabellenbutClick(); });
    // This click arrives while another command is still inside ausfuehren; that command then sees
    // the result of Lauf and cleans up itself.
    connect(Abbrechenbut, &QPushButton::clicked, this, [this] { EigenenLaufAnhalten(*this); });

    // Has to follow the creation of the fields, which already hold their defaults by now.
    EinstellungenLaden();
    // Created once and reused by every "Tabelle" click; as a child of this window it is deleted
    // with it.
    OptForm = new TIonentriebwerkeOptForm(this);
}

// On false, e may be only partly filled, so callers drop it and return. Meldung yields true when
// there was something to report, hence the negation at the end.
bool TErdeMondForm::lesen(ErdeMondEingabe& e)
{
    if (!FelderLesen({{StartV, &e.StartV},
                      {Startdistanz, &e.Startdistanz},
                      {Simdauer, &e.Simdauer},
                      {Zieldistanz, &e.Zieldistanz},
                      {Monddistanz, &e.Monddistanz},
                      {Enddistanz, &e.Enddistanz},
                      {Schrittweite, &e.Schrittweite}}))
        return false;
    e.Grafiken = Grafiken->isChecked();
    e.Simtyp = RadioIndex(Simtyp);
    return !Meldung(ErdeMondPruefen(e));
}

// Called only after lesen has accepted the inputs, so rejected entries never replace stored ones.
void TErdeMondForm::werte_speichern()
{
    SaveFormValues(this, IniDateiPfadQt(), kSektion);
}

// False means the results the command was to fill must not be used; the callers return at once and
// leave fields and charts as they are.
bool TErdeMondForm::ausfuehren(const std::function<void()>& befehl)
{
    // The window takes no input while it runs: "Zieldistanz" writes the
    // offset it found into its field afterwards. The number of iterations
    // an earlier "Zieldistanz" put into the caption belongs to that result,
    // not to this run's.
    setWindowTitle(kTitel);
    const bool ok = Lauf({.sperren = {Berechnenbut, Button1, Zieldistanzbutton, Tabellenbut},
                          .halt = {Abbrechenbut},
                          .felder = true},
                         befehl);
    // A run was made when the command got past its checks.
    if (ok)
        Button1->setEnabled(true);
    return ok;
}

// Closes the old chart windows before drawing. BildfensterGezeichnetNeu follows each chart drawn;
// the Moon chart can report that it drew nothing, and then the call is left out.
void TErdeMondForm::grafiken_zeigen()
{
    BildfensterAlleSchliessen();
    VorbeiflugKm();
    VorbeiflugGrafikBahnen();
    BildfensterGezeichnetNeu();
    if (VorbeiflugGrafikMond(zustand_.Mondkoerper.Radius))
        BildfensterGezeichnetNeu();
}

bool TErdeMondForm::BerechnenbutClick()
{
    ErdeMondEingabe e;
    // Before the question of the start speed, which asks for the speed that
    // reaches the end distance.
    if (!lesen(e) || Meldung(ErdeMondBerechnenPruefen(e)))
        return false;
    // Saving comes before the question, so the typed speed is stored even if the user declines,
    // and a speed raised below is not stored here.
    werte_speichern();
    const std::string frage = StartgeschwindigkeitFrage(e);
    if (!frage.empty()) {
        // Any answer but Ja ends the command without a run and leaves the field untouched.
        if (FrageBox(this, windowTitle(), QText(frage), false) != FrageAntwort::Ja)
            return false;
        // Goes 1 m/s above the computed speed: a result of 11050.4 gives 11051.4. Both e and the
        // field take it, so the run uses the speed the window shows.
        e.StartV = BenoetigteStartgeschwindigkeit(e.Enddistanz, e.Startdistanz) + 1;
        StartV->SetValue(e.StartV);
    }
    std::string hinweis;
    if (!ausfuehren([&] { hinweis = ErdeMondBerechnen(e, zustand_, erg::ErgTab()); }))
        return false;
    if (e.Grafiken)
        grafiken_zeigen();
    Hinweis(this, hinweis);
    return true;
}

// Continues from zustand_ with the inputs as they now stand in the fields. Unlike "Berechnen" it
// neither saves them nor asks about the start speed.
bool TErdeMondForm::Button1Click()
{
    ErdeMondEingabe e;
    if (!lesen(e))
        return false;
    std::string hinweis;
    if (!ausfuehren([&] { hinweis = ErdeMondWeiter(e, zustand_, erg::ErgTab()); }))
        return false;
    if (e.Grafiken)
        grafiken_zeigen();
    Hinweis(this, hinweis);
    return true;
}

bool TErdeMondForm::ZieldistanzbuttonClick()
{
    ErdeMondEingabe e;
    // The checks stop at the first failure, so the user gets one message at a time.
    if (!lesen(e) || Meldung(ZieldistanzPruefen(e), Meldungsart::Fehler) || Meldung(MondkreisPruefen(e)))
        return false;
    OffsetErgebnis r;
    if (!ausfuehren([&] { r = OffsetIteration(e, zustand_, e.Monddistanz, e.Zieldistanz); }))
        return false;
    // The offset is written even if the search ended without a hit; r.Gefunden only decides the
    // return value.
    Monddistanz->SetValue(r.Offset);
    // Must come after ausfuehren, which resets the caption. With 12 passes it reads "12
    // Iterationen".
    setWindowTitle(QText(zahlen::Format("%d Iterationen", {r.Durchgaenge})));
    Hinweis(this, r.Hinweis);
    return r.Gefunden;
}

bool TErdeMondForm::TabellenbutClick()
{
    ErdeMondEingabe e;
    if (!lesen(e))
        return false;
    werte_speichern();
    // Happens before the option dialog opens, so cancelling the dialog also leaves the table
    // empty.
    erg::ClearGrid(erg::ErgTab());
    OptForm->ListenSetzen(ErdeMondParameter(), ErdeMondAusgaben());
    OptForm->Optimierung(false);
    ErdeMondTabellenwahl w;
    // Closing the option dialog without "&Ok" ends the command, as does
    // leaving the input unchosen.
    const bool ok = OptForm->exec() == QDialog::Accepted;
    // The choices are read even after a cancel, because they refer to the lists set above and must
    // be fetched before ListenZurueck.
    w.Parameter = OptForm->Parameter();
    w.Ausgaben = OptForm->Ausgaben();
    w.Startwert = OptForm->Startwert->Value();
    w.Endwert = OptForm->Endwert->Value();
    w.stepwert = OptForm->stepwert->Value();
    // Stands before the early return so that it runs whether the dialog was accepted or closed.
    OptForm->ListenZurueck();
    if (!ok || w.Parameter < 0)
        return false;
    std::string hinweis;
    const bool lief = ausfuehren([&] {
        hinweis = ErdeMondTabelle(e, zustand_, w, erg::ErgTab(),
                                  [this](const std::string& titel) { setWindowTitle(QText(titel)); });
    });
    // The progress caption ends with the table, however it ends.
    setWindowTitle(kTitel);
    if (!lief)
        return false;
    Hinweis(this, hinweis);
    return true;
}

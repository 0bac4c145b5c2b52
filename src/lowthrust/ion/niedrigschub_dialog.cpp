/*
 * Turns the fields of the low-thrust window into one input record, lets the calculation work on
 * that record and carries the result back. Both commands follow the same path: read and check the
 * fields, make sure no other run is active, save the form, run under a lock, write changed values
 * back, then draw a chart if one is wanted. The record is passed by reference, so swapped apsides,
 * widened thrust windows or a swept value come back in it. Which fields are visible, and what the
 * target field means, follows from the chosen ModusOp.
 */
#include "lowthrust/ion/niedrigschub_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "charts/bildfenster_window.hpp"
#include "core/keepalive.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/frage_box_dialog.hpp"
#include "shell/rechner/ionentriebwerke_opt_dialog.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/settings_store_qt.hpp"

namespace {

const QString kNiedrigschubTitel = QStringLiteral("Gravitationsverluste bei Niedrigschubbahnen");

// A label with an object name, so the window can rename or hide it.
QLabel* benanntesLabel(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    // modus_anzeigen changes these labels later; the parent widget owns them, so nobody has to
    // delete them.
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

TNiedrigschubForm::TNiedrigschubForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("NiedrigschubForm"), kNiedrigschubTitel)
{
    // A default-constructed record supplies the start values, so the window and the calculation
    // share one set: StartApo begins at 35786 km, simstep at 0.1 s. A default changed in the
    // struct also changes the window.
    const NiedrigschubEingabe s;
    StartPeri = Zahlfeld("StartPeri", s.StartPeri);
    StartApo = Zahlfeld("StartApo", s.StartApo);
    ZielPeri = Zahlfeld("ZielPeri", s.ZielPeri);
    ZielApo = Zahlfeld("ZielApo", s.ZielApo);
    Schub = Zahlfeld("Schub", s.Schub);
    spezifischertImpuls = Zahlfeld("spezifischertImpuls", s.spezifischertImpuls);
    Anzahl = Zahlfeld("Anzahl", s.Anzahl);
    Startmasse = Zahlfeld("Startmasse", s.Startmasse);
    Leermasse = Zahlfeld("Leermasse", s.Leermasse);
    Startentfernung = Zahlfeld("Startentfernung", s.Startentfernung);
    Startentfernung->SetNachkommastellen(1);
    Umlaeufe = Zahlfeld("Umlaeufe", s.Umlaeufe);
    simdauer = Zahlfeld("simdauer", s.simdauer);
    simstep = Zahlfeld("simstep", s.simstep);
    Startbetrisbdistanz = Zahlfeld("Startbetrisbdistanz", s.Startbetrisbdistanz);
    EndBetriebsdistanz = Zahlfeld("EndBetriebsdistanz", s.EndBetriebsdistanz);

    // The body's name on the window's background, like a label.
    Bezeichnung = new QLineEdit(this);
    Bezeichnung->setObjectName(QStringLiteral("Bezeichnung"));
    Bezeichnung->setFrame(false);
    Bezeichnung->setReadOnly(true);
    Bezeichnung->setFocusPolicy(Qt::NoFocus);
    Bezeichnung->setStyleSheet(QStringLiteral("background: transparent"));

    const QString km = QStringLiteral("km");
    auto* bahnen = new QGridLayout;
    Feldzeile(bahnen, QStringLiteral("Startbahn Perigäum:"), StartPeri, km);
    Feldzeile(bahnen, QStringLiteral("Startbahn Apogäum:"), StartApo, km);
    ZielPeriLabel = benanntesLabel(this, "ZielPeriLabel", QStringLiteral("Zielbahn Perigäum:"));
    ZielPeriEinheit = benanntesLabel(this, "ZielPeriEinheit", km);
    ZielApoLabel = benanntesLabel(this, "ZielApoLabel", QStringLiteral("Zielbahn Apogäum:"));
    ZielApoEinheit = benanntesLabel(this, "ZielApoEinheit", km);
    // These two rows are placed by hand because modus_anzeigen needs their captions and units as
    // members to hide or rename them. rowCount() gives the next free row.
    int r = bahnen->rowCount();
    bahnen->addWidget(ZielPeriLabel, r, 0);
    bahnen->addWidget(ZielPeri, r, 1);
    bahnen->addWidget(ZielPeriEinheit, r, 2);
    ++r;
    bahnen->addWidget(ZielApoLabel, r, 0);
    bahnen->addWidget(ZielApo, r, 1);
    bahnen->addWidget(ZielApoEinheit, r, 2);
    Feldzeile(bahnen, QStringLiteral("Startentfernung:"), Startentfernung, km);
    UmlaeufeLabel = benanntesLabel(this, "UmlaeufeLabel", QStringLiteral("Zwischenbahnen:"));
    // The count has to be read again: r still points at the ZielApo row, and "Startentfernung:"
    // has been added below it since.
    r = bahnen->rowCount();
    bahnen->addWidget(UmlaeufeLabel, r, 0);
    bahnen->addWidget(Umlaeufe, r, 1);
    Feldzeile(bahnen, QStringLiteral("Simulationsdauer:"), simdauer, QStringLiteral("Stunden"));
    Feldzeile(bahnen, QStringLiteral("Schrittweite"), simstep, QStringLiteral("s"));

    auto* triebwerk = new QGroupBox(QStringLiteral("Triebwerk"), this);
    triebwerk->setObjectName(QStringLiteral("Triebwerk"));
    auto* tw = new QGridLayout(triebwerk);
    Feldzeile(tw, QStringLiteral("Schub:"), Schub, QStringLiteral("N"));
    Feldzeile(tw, QStringLiteral("Spezifischer Impuls:"), spezifischertImpuls, QStringLiteral("m/s"));
    Feldzeile(tw, QStringLiteral("Anzahl:"), Anzahl);
    Feldzeile(tw, QStringLiteral("Startmasse:"), Startmasse, QStringLiteral("kg"));
    Feldzeile(tw, QStringLiteral("Endmasse:"), Leermasse, QStringLiteral("kg"));

    auto* abstaende = new QGroupBox(QStringLiteral("Abstände beim Betrieb"), this);
    abstaende->setObjectName(QStringLiteral("Abstaende"));
    auto* ab = new QGridLayout(abstaende);
    Feldzeile(ab, QStringLiteral("Abstand zum Peri"), Startbetrisbdistanz, km);
    Feldzeile(ab, QStringLiteral("Abstand zum Apo"), EndBetriebsdistanz, km);

    // The position of a caption is the number the run receives, because lesen copies the radio
    // index straight into e.Modus. Reordering the captions would change which thrust pattern is
    // flown.
    Modus = Radiogruppe(this, "Modus", QStringLiteral("Betrieb:"),
                        {"Im Perigäum", "Im Apogäum", "Im Peri und Apo (gleichzeitig)", "Zuerst Peri dann Apo"}, 1);
    // Here too the position is the code: IstC3Modus tests for 1 and 3, IstUmlaufModus for 2 and 3.
    ModusOp = Radiogruppe(this, "ModusOp", QStringLiteral("Modus"),
                          {"Abstand gegeben", "Abstand C3 (nur Peri)", "n Umläufe", "n Umläufe C3 (nur Peri)"}, 0);
    Abbremsen = new QCheckBox(QStringLiteral("Abbremsen"), this);
    Abbremsen->setObjectName(QStringLiteral("Abbremsen"));
    ShowGrafik = new QCheckBox(QStringLiteral("Grafik anzeigen"), this);
    ShowGrafik->setObjectName(QStringLiteral("ShowGrafik"));

    Berechnenbut = Knopf(this, "Berechnenbut", QStringLiteral("Berechnen"));
    Tabellenbut = Knopf(this, "Tabellenbut", QStringLiteral("Tabelle"));
    Koerper = Knopf(this, "Koerper", QStringLiteral("Körper"));
    Abbruchbut = Knopf(this, "Abbruchbut", QStringLiteral("&Abbruch"));
    // There is nothing to stop yet; ausfuehren hands this button to Lauf as the one for halting a
    // run.
    Abbruchbut->setEnabled(false);

    auto* links = new QVBoxLayout;
    links->addLayout(bahnen);
    links->addWidget(triebwerk);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(abstaende);
    rechts->addWidget(Modus);
    rechts->addWidget(ModusOp);
    rechts->addWidget(Abbremsen);
    rechts->addWidget(ShowGrafik);
    rechts->addStretch();
    auto* spalten = new QHBoxLayout;
    spalten->addLayout(links);
    spalten->addLayout(rechts);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(spalten);
    haupt->addWidget(Bezeichnung);
    Knopfzeile(haupt, {Berechnenbut, Tabellenbut, Koerper, Abbruchbut});
    // The window takes its size from the layout, so it shrinks and grows when modus_anzeigen hides
    // or shows rows, and the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Berechnenbut, &QPushButton::clicked, this, [this] { BerechnenbutClick(); });
    connect(Tabellenbut, &QPushButton::clicked, this, [this] { TabellenbutClick(); });
    connect(Koerper, &QPushButton::clicked, this, [this] { KoerperClick(); });
    connect(Abbruchbut, &QPushButton::clicked, this, [this] { EigenenLaufAnhalten(*this); });
    // This handler only refreshes the display, while the click handler may also move the choice in
    // Modus. Keeping them apart means a selection handled here leaves Modus alone.
    BeiRadioWahl(ModusOp, [this](int) { modus_anzeigen(); });
    BeiRadioKlick(ModusOp, [this](int) { ModusOpClick(); });
    // The handlers were connected after the group was built, so the initial choice needs this call
    // to hide the fields it does not use.
    modus_anzeigen();
}

void TNiedrigschubForm::NachDemLaden()
{
    // The stored text gives way to the body the next run computes for.
    Bezeichnung->setText(QText(ZentralkoerperName));
    // The loaded ModusOp can differ from the one the constructor laid the window out for.
    modus_anzeigen();
}

// Fits the target and orbit-count rows to ModusOp. With index 3, for example, the target periapsis
// disappears, "Zwischenbahnen:" appears and ZielApo is captioned as a C3 in km²/s². Only caption
// and unit change; the number in ZielApo stays. With no button checked both tests fail and the
// window looks as for index 0, which is also what lesen assumes.
void TNiedrigschubForm::modus_anzeigen()
{
    const int m = RadioIndex(ModusOp);
    const bool c3 = IstC3Modus(m);
    for (QWidget* w : {static_cast<QWidget*>(ZielPeri), static_cast<QWidget*>(ZielPeriLabel),
                       static_cast<QWidget*>(ZielPeriEinheit)})
        w->setVisible(!c3);
    Umlaeufe->setVisible(IstUmlaufModus(m));
    UmlaeufeLabel->setVisible(IstUmlaufModus(m));
    ZielApoLabel->setText(c3 ? QStringLiteral("Zielbahn C3:") : QStringLiteral("Zielbahn Apogäum:"));
    ZielApoEinheit->setText(c3 ? QStringLiteral("km²/s²") : QStringLiteral("km"));
}

void TNiedrigschubForm::ModusOpClick()
{
    modus_anzeigen();
    if (RadioIndex(ModusOp) == 1)
        RadioSetzen(Modus, 0);
}

// The name is copied for display only. The commands ask NiedrigschubKoerper::Aktuell() for mass
// and radius when they start, so they do not depend on this text.
void TNiedrigschubForm::KoerperClick()
{
    {
        THimmelskoerperEingabeForm d(this);
        d.exec();
        Bezeichnung->setText(d.Bezeichnung->text());
    }
}

// Fills e from the window and returns true only if the fields could be read and the check accepts
// them. On false, e may be partly filled, so both commands drop it and stop.
bool TNiedrigschubForm::lesen(NiedrigschubEingabe& e)
{
    // Must come first, since the condition below uses it to decide whether Umlaeufe is read. No
    // checked button (-1) counts as 0.
    e.ModusOp = std::max(0, RadioIndex(ModusOp));
    // "Zwischenbahnen:" is hidden and unused outside the n-orbits modes, so
    // whatever it holds there is not read.
    if (!FelderLesen({{StartPeri, &e.StartPeri},
                      {StartApo, &e.StartApo},
                      {ZielPeri, &e.ZielPeri},
                      {ZielApo, &e.ZielApo},
                      {Schub, &e.Schub},
                      {spezifischertImpuls, &e.spezifischertImpuls},
                      {Anzahl, &e.Anzahl},
                      {Startmasse, &e.Startmasse},
                      {Leermasse, &e.Leermasse},
                      {Startentfernung, &e.Startentfernung}}) ||
        (IstUmlaufModus(e.ModusOp) && !FelderLesen({{Umlaeufe, &e.Umlaeufe}})) ||
        !FelderLesen({{simdauer, &e.simdauer},
                      {simstep, &e.simstep},
                      {Startbetrisbdistanz, &e.Startbetrisbdistanz},
                      {EndBetriebsdistanz, &e.EndBetriebsdistanz}}))
        return false;
    e.Modus = RadioIndex(Modus);
    // The radio index has overwritten the record's default, so a missing choice is set back to
    // that same default, "Im Apogäum".
    if (e.Modus < 0)
        e.Modus = 1;
    e.Abbremsen = Abbremsen->isChecked();
    e.ShowGrafik = ShowGrafik->isChecked();
    // The check compares fields with each other and with the current body, so it has to wait until
    // the record is complete.
    return !Meldung(NiedrigschubPruefen(e, NiedrigschubKoerper::Aktuell()));
}

// Shows what a command changed in its record. A start orbit entered as periapsis 35786 and
// apoapsis 200 comes back as 200 and 35786, and the n-orbits loop leaves its last thrust windows
// here.
void TNiedrigschubForm::zurueckschreiben(const NiedrigschubEingabe& e)
{
    const std::pair<TZahlenEdit*, double> felder[] = {
        {StartPeri, e.StartPeri},   {StartApo, e.StartApo},
        {ZielPeri, e.ZielPeri},     {ZielApo, e.ZielApo},
        {Anzahl, e.Anzahl},         {Schub, e.Schub},
        {Startbetrisbdistanz, e.Startbetrisbdistanz}, {EndBetriebsdistanz, e.EndBetriebsdistanz}};
    // Only values the command changed: a field keeps the text it was read from.
    for (const auto& [feld, wert] : felder) {
        // Exact comparison is enough: an untouched text parses to the same double that was read
        // from it. A field that no longer parses is overwritten.
        double alt = 0;
        if (!feld->TryValue(alt) || alt != wert)
            feld->SetValue(wert);
    }
}

// Both callers use their record and the returned flag directly afterwards, and the command
// captures their local variables by reference. They therefore rely on Lauf returning only once the
// command has ended.
bool TNiedrigschubForm::ausfuehren(const std::function<void()>& befehl)
{
    // The inputs are locked too: the run writes its values back into the
    // fields afterwards, which would silently replace anything typed meanwhile.
    return Lauf({.sperren = {Berechnenbut, Tabellenbut, Koerper}, .halt = {Abbruchbut}, .felder = true},
                befehl);
}

bool TNiedrigschubForm::BerechnenbutClick()
{
    NiedrigschubEingabe e;
    if (!lesen(e))
        return false;
    // The run records and the result table are shared program-wide, so a second run would
    // overwrite those of the one still going.
    if (!KeinLaufAktiv())
        return false;
    // The magnitude counts: with a start orbit of 200 by 35786 km, both 40000 and -40000 bring up
    // the question. Any answer but Ja ends the command before anything is saved or computed.
    const std::string frage = NiedrigschubStartFrage(e);
    if (!frage.empty() && FrageBox(this, windowTitle(), QText(frage), false) != FrageAntwort::Ja)
        return false;
    // Saved before the run, so the settings keep the inputs as entered, not swapped apsides or
    // widened windows.
    SaveFormValuesIni(this);
    const NiedrigschubKoerper k = NiedrigschubKoerper::Aktuell();
    // The n-orbits loop shows each run's thrust windows while it goes on.
    const auto fenster_zeigen = [this](const NiedrigschubEingabe& lauf) {
        for (const auto& [feld, wert] : {std::pair{Startbetrisbdistanz, lauf.Startbetrisbdistanz},
                                         std::pair{EndBetriebsdistanz, lauf.EndBetriebsdistanz}}) {
            double alt = 0;
            if (!feld->TryValue(alt) || alt != wert)
                feld->SetValue(wert);
        }
    };
    const bool ok = ausfuehren([&] { NiedrigschubBerechnen(e, k, erg::ErgTab(), fenster_zeigen); });
    // Done even when the run failed, because e may already have been changed by then.
    zurueckschreiben(e);
    if (ok && e.ShowGrafik) {
        BildfensterAlleSchliessen();
        NiedrigschubGrafik();
        // NiedrigschubGrafik has already drawn the chart and painted the body's disc on it, unlike
        // the sweep chart, which is handed over undrawn.
        BildfensterGezeichnetNeu();
        activateWindow();
    }
    return ok;
}

bool TNiedrigschubForm::TabellenbutClick()
{
    NiedrigschubEingabe e;
    if (!lesen(e))
        return false;
    if (!KeinLaufAktiv())
        return false;
    // Happens before the option dialog opens, so the old table is gone even if that dialog is
    // cancelled.
    erg::ClearGrid(erg::ErgTab());
    SaveFormValuesIni(this);
    int item = -1;
    std::vector<bool> ausgaben;
    double x0 = 0, x1 = 0, dx = 0;
    {
        TIonentriebwerkeOptForm opt(this);
        opt.Optimierung(false);
        // A step not above 0 or an end below the start: one row at the start value.
        opt.EinzellaufErlauben(true);
        opt.ListenSetzen(NiedrigschubParameterTexte(), NiedrigschubAusgabeTexte());
        // Closing the option dialog without "&Ok" ends the command.
        const bool angenommen = opt.exec() == QDialog::Accepted;
        // The choices are read before ListenZurueck, while the dialog still holds the lists these
        // row numbers refer to.
        item = opt.Parameter();
        ausgaben = opt.Ausgaben();
        x0 = opt.Startwert->Value();
        x1 = opt.Endwert->Value();
        dx = opt.stepwert->Value();
        opt.ListenZurueck();
        if (!angenommen)
            item = -1;
    }
    // Covers both a cancelled dialog and one without a selected input.
    if (item < 0)
        return false;
    const NiedrigschubKoerper k = NiedrigschubKoerper::Aktuell();
    NiedrigschubTabellenSerien serien;
    const bool ok = ausfuehren([&] {
        // With x0 = 100, x1 = 400 and dx = 100 this makes four runs and leaves 400 in e; if Schub
        // was swept, its field then shows 400.
        serien = NiedrigschubTabelle(e, k, item, ausgaben, x0, x1, dx, erg::ErgTab());
    });
    zurueckschreiben(e);
    // Here the old chart windows close even if the sweep failed or no chart is wanted.
    BildfensterAlleSchliessen();
    if (ok && e.ShowGrafik) {
        NiedrigschubTabellenGrafik(serien);
        BildfensterNeu(false);
        activateWindow();
    }
    return ok;
}

#pragma once
// The ascent designer's small dialogs: coast phase, start conditions, the
// parameter search in its thirteen variants, the apoapsis ignition
// distance, the stage fill, the ignition offsets, the stage splitter, and
// the two dialogs over the stage database (delete stages, pick a stage).
// What they compute is stufenteilung.hpp; their values reach the runs
// through Startvorgaben and the designer.

#include <QDialog>

#include <functional>

#include "ascent/designer/stufenteilung.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class TZahlenEdit;

// Coast phase ("Freiflugphase"): start mode and time, end rule and value,
// on or off. Its values are those of Startvorgaben.
class TFreiflugphasenform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TFreiflugphasenform(QWidget* parent = nullptr);

    QGroupBox* OptionStart = nullptr;  // "Modus", 4 items
    QGroupBox* OptionEnde = nullptr;   // "Wiederzündung", 5 items
    QButtonGroup* StartGruppe = nullptr;
    QButtonGroup* EndeGruppe = nullptr;
    TZahlenEdit* WertStart = nullptr;
    TZahlenEdit* WertEnde = nullptr;
    QLabel* Ziellabel = nullptr;
    QCheckBox* aktiv = nullptr;
    QPushButton* OkButton = nullptr;

    // Startvorgaben -> controls (the designer calls it before showing).
    void FormularWerteSetzen();
    // Controls -> Startvorgaben ("&Ok" and every close).
    void WerteSetzen();

private:
    void endeGewaehlt(int art);
};

// Start conditions ("Startbedingungen"): height, speed, azimuth, latitude,
// start angle and its hold, the launch sites and the central body.
class TAufstiegsbahnStartbedingungenForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TAufstiegsbahnStartbedingungenForm(QWidget* parent = nullptr);

    TZahlenEdit* Starthoehe = nullptr;
    TZahlenEdit* Startv = nullptr;
    TZahlenEdit* Inklination = nullptr;
    TZahlenEdit* GeoBreite = nullptr;
    TZahlenEdit* Startwinkel = nullptr;
    TZahlenEdit* Startwinkelkonstant = nullptr;
    QListWidget* SpacEPorts = nullptr;
    QPushButton* KoerperButton = nullptr;
    QPushButton* OkButton = nullptr;

    // The six edits from Startvorgaben (the designer calls it before showing).
    void FormularAktualisieren();
    // Startvorgaben from the six edits; false (nothing taken) after a value
    // that is not a number.
    bool WerteAktualisieren();
    // A launch site: its latitude and height into the edits.
    void SpacePortClick(int k);
    // "Körper": the central-body dialog, then its body into Startvorgaben.
    void KoerperClick();
};

// The parameter search's variants, numbered as the sweeps ask for them.
enum class Suchvariante {
    Booster = 0,
    Freiflug = 1,
    Startwinkel = 2,
    Winkelkonstant = 3,
    Starthoehe = 4,
    StartV = 5,
    GeoBreite = 6,
    Azimut = 7,
    Zeitdauer = 8,
    Winkel = 9,
    Nutzlast = 10,
    BahnPunkte = 11,
    Freiflug2 = 12,
};

// Parameter search ("Freiflugphase einfügen"): range, step, stage or point
// number, the charts to draw, and whether later pitch points move along.
class TFreiflugphaseForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TFreiflugphaseForm(QWidget* parent = nullptr);

    TZahlenEdit* Startsec = nullptr;
    TZahlenEdit* Endsec = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QSpinBox* Stage = nullptr;
    QLabel* Stufenlabel = nullptr;
    QListWidget* Options = nullptr;
    QCheckBox* Zeitpunktadjust = nullptr;

    // Caption, labels, stage selector and chart options of a variant.
    void Einrichten(Suchvariante v);
    // Einrichten, then modal; the dialog's result.
    int Zeigen(Suchvariante v);
    // "OK": end below start swapped, the step made positive, accepted.
    void OkClick();
};

// Apoapsis ignition distance ("Apozünddistanz"): from, to, step in km.
class TApozuenddistanz : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TApozuenddistanz(QWidget* parent = nullptr);
    TZahlenEdit* Start = nullptr;
    TZahlenEdit* Ende = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    void OkClick();
};

// Stage fill ("Stufenfüllung"): from, to, step in percent.
class TStufenFuellungsForm : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TStufenFuellungsForm(QWidget* parent = nullptr);
    TZahlenEdit* Startsec = nullptr;
    TZahlenEdit* Endsec = nullptr;
    TZahlenEdit* Schrittweite = nullptr;
    void OkClick();
};

// Ignition offsets ("Zündzeitpunkt berechnen").
class TZuendzeitpunktformular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TZuendzeitpunktformular(QWidget* parent = nullptr);
    QSpinBox* Stufenzahl = nullptr;  // stages lit with stage 1, 0..6
    QSpinBox* AbStufe = nullptr;     // 1..6
    TZahlenEdit* Zeitversatz = nullptr;
};

// Stage splitter ("Stufe aufteilen"): the designer sets `Teilung`'s whole
// stage and calls InitFields; after "&Ok" it reads Teilung.Teile.
class TStufenteilungsFormular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TStufenteilungsFormular(QWidget* parent = nullptr);

    TStufenteilung Teilung;
    // The edit of a part's value ("Vollmasse1", "Impuls2", ...).
    TZahlenEdit* Feld(const char* name) const;

    // Part 1 the whole stage, part 2 empty (see TStufenteilung).
    void InitFields();
    // The edits into Teilung.Teile; false after a value that is not a number.
    bool FelderLesen();

private:
    void anzeigen();
    // Reads the edits, runs a button's arithmetic, shows its message or the
    // new values.
    void rechnen_knopf(const std::function<Eingabefehler()>& rechnung);
};

// Delete stages of the stage database ("Stufenauswahl"); opened by the
// main window's "Stufen Datenbank - Stufen löschen".
class TStufenauswahlForm : public anwendung::TAuswahlformular {
    Q_OBJECT
public:
    explicit TStufenauswahlForm(QWidget* parent = nullptr);
    // "&Ok": removes the ticked stages.
    void OkClick();
};

// Pick a stage of the stage database ("Stufenauswahl").
class TStufenlistenForm : public QDialog {
    Q_OBJECT
public:
    explicit TStufenlistenForm(QWidget* parent = nullptr);
    QListWidget* Liste = nullptr;
};

// The stage hint of a database stage beside `dialog` for 3 s.
void StufenHinweisZeigen(QWidget* dialog, int index);

// The main window's "Stufen Datenbank - Stufen löschen": sorts the stage
// database by name and opens the delete dialog modally.
void DelStufenfromDatabaseClick(QWidget* parent);

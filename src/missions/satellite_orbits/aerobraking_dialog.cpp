/*
 * Provides the input window for the aerobraking computation and keeps the chosen central body
 * between sessions. The constructor builds the fields, loads the body from the settings and
 * enables the inputs of the current mode; the destructor writes the body back. Masse and Radius
 * are the shared state: KoerperClick changes them, and BerechnenButtonClick copies them into the
 * input structure together with the fields. From there the values are ordered, checked and
 * computed, with the chart drawn only on request.
 */
#include "missions/satellite_orbits/aerobraking_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "core/eingabepruefung.hpp"
#include "platform/ini_datei.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "shell/settings_store.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kKoerperSektion = "Koerperauswahl";

}  // namespace

Taerobrakingform::Taerobrakingform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("aerobrakingform"), QStringLiteral("Aerobraking"))
{
    // A default-constructed input supplies the start values, so the form and the computation share
    // one set of defaults.
    const AerobrakingEingabe v;
    Peristart = Zahlfeld("Peristart", v.Peristart);
    Apostart = Zahlfeld("Apostart", v.Apostart);
    Kreisbahn = Zahlfeld("Kreisbahn", v.Kreisbahn);
    Modus = Radiogruppe(this, "Modus", QStringLiteral("Modus"),
                        {"Geschwindigkeitsdifferenz konstant", "Energie pro Masse konstant",
                         "Erwärmung pru Umlauf konstant"},
                        v.Modus);
    ms = Zahlfeld("ms", v.ms);
    Energie = Zahlfeld("Energie", v.Energie);
    Erwaermung = Zahlfeld("Erwaermung", v.Erwaermung);
    // With -1 no material is preselected, so the Material field keeps its own start value until a
    // choice is made.
    Materialauswahl = Radiogruppe(this, "Materialauswahl", QStringLiteral("Materialkonstante"),
                                  {"CFK", "Alumnium", "Magnesium", "CfK/Alu/Magnesium 50:40:10"}, -1);
    Material = Zahlfeld("Material", v.Material);
    Bezeichnung = new QLineEdit(QStringLiteral("Himmelskörper: "), this);
    Bezeichnung->setObjectName(QStringLiteral("Bezeichnung"));
    Bezeichnung->setReadOnly(true);
    Grafikenzeigen = new QCheckBox(QStringLiteral("Grsfiken anzeigen"), this);
    Grafikenzeigen->setObjectName(QStringLiteral("Grafikenzeigen"));

    auto* bahnen = new QGridLayout;
    Feldzeile(bahnen, QStringLiteral("Periapsis Start:"), Peristart, QStringLiteral("km"));
    Feldzeile(bahnen, QStringLiteral("Apoapsis Start:"), Apostart, QStringLiteral("km"));
    Feldzeile(bahnen, QStringLiteral("Kreisbahnhöhe:"), Kreisbahn, QStringLiteral("km"));
    auto* umlauf = new QGridLayout;
    Feldzeile(umlauf, QStringLiteral("m/s pro Umlauf:"), ms, QStringLiteral("m/s"));
    Feldzeile(umlauf, QStringLiteral("Energie pro kg"), Energie, QStringLiteral("J/kg"));
    Feldzeile(umlauf, QStringLiteral("Erwärmung um K"), Erwaermung, QStringLiteral("K"));
    Feldzeile(umlauf, QStringLiteral("Materialkonstante"), Material, QStringLiteral("J/(kg·K)"));

    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"));
    Koerper = Knopf(this, "Koerper", QStringLiteral("Himmelskörper"), false);
    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"));

    auto* links = new QVBoxLayout;
    links->addWidget(Bezeichnung);
    links->addLayout(bahnen);
    links->addWidget(Modus);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(umlauf);
    rechts->addWidget(Materialauswahl);
    rechts->addWidget(Grafikenzeigen);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Koerper);
    haupt->addLayout(knoepfe);
    Knopfzeile(knoepfe, {BerechnenButton, Button1});
    // A fixed dialog border.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(BerechnenButton, &QPushButton::clicked, this, [this] { BerechnenButtonClick(); });
    connect(Koerper, &QPushButton::clicked, this, &Taerobrakingform::KoerperClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::close);
    BeiRadioWahl(Modus, [this](int) { ModusClick(); });
    BeiRadioKlick(Materialauswahl, [this](int) { MaterialauswahlClick(); });

    const TIniDatei ini(IniDateiPfad());
    // The stored body; "NaN", "INF" or 1E308 in the file, which no body
    // dialog gives, leave the Earth of the defaults (a mass too small for a
    // body still asks for one when computing).
    Radius = ini.ReadFloat(kKoerperSektion, "Radiuskoerperkm", 6378);
    Masse = ini.ReadFloat(kKoerperSektion, "Massekoerperkg", 5.976e24);
    // Written as a negated comparison so that NaN fails it too. One unusable value replaces both,
    // because radius and mass must describe the same body.
    if (!(std::fabs(Radius) <= kGroessterEingabewert && std::fabs(Masse) <= 1e32)) {
        Radius = 6378;
        Masse = 5.976e24;
    }
    // Brings the enabled fields in line with the start mode; needs all input widgets to exist
    // already.
    ModusClick();
}

// Saves the body even if it was never changed, so the defaults also reach the settings file.
Taerobrakingform::~Taerobrakingform()
{
    const std::string pfad = IniDateiPfad();
    std::error_code fehler;
    // The error code form keeps a failed directory creation from throwing out of the destructor.
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), fehler);
    TIniDatei ini(pfad);
    ini.WriteFloat(kKoerperSektion, "Radiuskoerperkm", Radius);
    ini.WriteFloat(kKoerperSektion, "Massekoerperkg", Masse);
    MarkerAmEndeHalten(ini);
    // The Write calls come first because this is the step that puts the collected changes into the
    // file.
    ini.UpdateFile();
}

// Loading may have switched the mode, so the enabled fields are worked out again.
void Taerobrakingform::NachDemLaden() { ModusClick(); }

// Disables all five inputs and then enables those of the selected mode. If no mode is selected,
// they all stay disabled. Materialauswahl goes with Material, since it only fills that field.
void Taerobrakingform::ModusClick()
{
    const int m = RadioIndex(Modus);
    for (QWidget* w : {static_cast<QWidget*>(Erwaermung), static_cast<QWidget*>(Material),
                       static_cast<QWidget*>(ms), static_cast<QWidget*>(Energie),
                       static_cast<QWidget*>(Materialauswahl)})
        w->setEnabled(false);
    ms->setEnabled(m == 0);
    Energie->setEnabled(m == 1);
    Erwaermung->setEnabled(m == 2);
    Material->setEnabled(m == 2);
    Materialauswahl->setEnabled(m == 2);
}

void Taerobrakingform::MaterialauswahlClick()
{
    const double k = Materialkonstante(RadioIndex(Materialauswahl));
    // Materialkonstante returns 0 when nothing is chosen; the typed value then stays as it is.
    if (k > 0)
        Material->SetValue(k);
}

// Cancelling leaves mass, radius and label as they were, so the three keep describing the same
// body.
void Taerobrakingform::KoerperClick()
{
    THimmelskoerperEingabeForm d(this);
    // Only mass and radius are taken over here, so the dialog's distance input is hidden.
    d.AbstandLabel->hide();
    d.Abstand->hide();
    if (d.exec() != QDialog::Accepted)
        return;
    // These globals carry the dialog's result and are read only after it was accepted.
    Masse = ZentralkoerperMasse;
    Radius = ZentralkoerperRadius;
    Bezeichnung->setText(QStringLiteral("Himmelskörper: ") + d.Bezeichnung->text());
}

// Returns true only when the computation ran through; an invalid field, a failed check or an ended
// run returns false before any chart is drawn.
bool Taerobrakingform::BerechnenButtonClick()
{
    AerobrakingEingabe e;
    e.Masse = Masse;
    e.Radius = Radius;
    // Asked before the fields are read, so a missing body is the first thing reported. The negated
    // form also catches NaN.
    if (!(Masse >= 1e10)) {
        Meldung("Bitte zuerst einen Himmelkörper auswählen!", {}, Meldungsart::Fehler);
        return false;
    }
    if (!FelderLesen({{Peristart, &e.Peristart},
                      {Apostart, &e.Apostart},
                      {Kreisbahn, &e.Kreisbahn},
                      {ms, &e.ms},
                      {Energie, &e.Energie},
                      {Erwaermung, &e.Erwaermung},
                      {Material, &e.Material}}))
        return false;
    // Without a selected mode the index is negative and counts as mode 0.
    e.Modus = std::max(0, RadioIndex(Modus));
    const AerobrakingEingabe vorher = e;
    AerobrakingOrdnen(e);
    // Shows the exchanged heights in the form, so that the fields match the orbit computed.
    // Unchanged fields are not rewritten.
    if (e.Peristart != vorher.Peristart || e.Apostart != vorher.Apostart || e.Kreisbahn != vorher.Kreisbahn) {
        Peristart->SetValue(e.Peristart);
        Apostart->SetValue(e.Apostart);
        Kreisbahn->SetValue(e.Kreisbahn);
    }
    if (Meldung(AerobrakingPruefen(e)))
        return false;
    // Shows the energy that the heating stands for: 40 K at 896 J/(kg K) are 35840 J/kg. The
    // computation forms the same product itself and doesn't read this field.
    if (e.Modus == 2)
        Energie->SetValue(e.Erwaermung * e.Material);
    // The result lives outside the lambda because the note and the chart need it after the run.
    AerobrakingErgebnis r;
    if (!Lauf(BerechnenButton, [&] { r = AerobrakingBerechnen(e, erg::ErgTab()); }))
        return false;
    Hinweis(this, r.Hinweis);
    if (Grafikenzeigen->isChecked()) {
        // Earlier plot windows close first, then the program-wide chart is rebuilt, and only then
        // does the new window open to draw it.
        BildfensterAlleSchliessen();
        AerobrakingGrafik(r);
        BildfensterNeu(false);
    }
    return true;
}

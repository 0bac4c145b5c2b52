/*
 * Runs the gun calculator's form: it builds the fields, reads them into a KanonenschussEingabe,
 * has the calculation write to erg::ErgTab() and shows the chart. Each calculating button reads
 * the fields afresh; what lasts between clicks is Zustand, which the calculation functions change.
 * Runs through air pass lesen_mit_luft first, then Lauf, and only after success touch the image
 * windows and show the note. The handlers that calculate return false when reading, checking or
 * calculating fails or the user cancels.
 */
#include "ascent/flights/kanonenschuss_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSchraegerSchussForm::TSchraegerSchussForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("SchraegerSchussForm"), QStringLiteral("Schräger Schuss"))
{
    // The order of the entries is the meaning of RadioGroup1: BerechnenClick and the calculation
    // switch on the index, 0 to 3. The three other groups depend on their order in the same way.
    RadioGroup1 = Radiogruppe(
        this, "RadioGroup1", QStringLiteral("Berechnen"),
        {"Mündungsgeschwindigkeit", "Neigungswinkel Kanonenrohr", "Orbithöhe (km)", "Simulation"});
    MuendungsV = Zahlfeld("MuendungsV", 2500);
    Neigungswinkel = Zahlfeld("Neigungswinkel", 30);
    Neigungswinkel->setText(QStringLiteral("30,0"));
    OrbitHoehe = Zahlfeld("OrbitHoehe", 200);
    dV = Zahlfeld("dV", 5000);
    CW_Wert = Zahlfeld("CW_Wert", 0.25);
    CW_Wert->setText(QStringLiteral("0,250"));
    Durchmesser = Zahlfeld("Durchmesser", 380);
    Durchmesser->setText(QStringLiteral("380,00"));
    Masse = Zahlfeld("Masse", 800);
    Masse->setText(QStringLiteral("800,000"));
    Hoehe = Zahlfeld("Hoehe", 5);
    Hoehe->setText(QStringLiteral("5,00"));
    Normdistanz = Zahlfeld("Normdistanz", 1000);

    Option = Radiogruppe(this, "Option", QStringLiteral("Einzelgrafik"),
                                     {"Höhe über Distanz", "Höhe über Zeit", "Luftwiderstand über Distanz",
                                      "Luftwiderstand über Zeit", "Geschwindigkeit über Distanz",
                                      "Geschwindigkeit über Zeit"});
    OptionX = Radiogruppe(this, "OptionX", QStringLiteral("Vergleichsgrafik X"),
                                      {"Winkel", "Mündungsgeschwindigkeit", "Durchmesser", "cw Wert", "Starthöhe"});
    OptionY = Radiogruppe(
        this, "OptionY", QStringLiteral("Vergleichsgrafik Y"),
        {"Reichweite/Gipfelhöhe", "Geschwindigkeiten", "Flugzeit", "Auftreffwinkel", "Durschschlagskraft"});
    Tabellenausgabe = new QCheckBox(QStringLiteral("Tabellenausgabe"), this);
    Tabellenausgabe->setObjectName(QStringLiteral("Tabellenausgabe"));
    Tabellenausgabe->setChecked(true);
    Grafikausgabe = new QCheckBox(QStringLiteral("Grafik ausgeben"), this);
    Grafikausgabe->setObjectName(QStringLiteral("Grafikausgabe"));
    Winkelsetting = new QCheckBox(QStringLiteral("Winkel für Distanz < 45 Grad"), this);
    Winkelsetting->setObjectName(QStringLiteral("Winkelsetting"));

    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"), false);
    BerechnenButton->setDefault(true);
    Button1 = Knopf(this, "Button1", QStringLiteral("Grafik löschen"), false);
    Winkel_Reichweite = Knopf(this, "Winkel_Reichweite", QStringLiteral("Vergleichsgrafik"), false);
    Winkelcalc = Knopf(this, "Winkelcalc", QStringLiteral("Winkel für Distanz"), false);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Mündungsgeschwindigkeit:"), MuendungsV, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Neigungswinkel:"), Neigungswinkel, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("Orbithöhe:"), OrbitHoehe, QStringLiteral("km"));
    Feldzeile(felder, QStringLiteral("Differenz Orbitgeschwindigkeit:"), dV, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("cw-wert:"), CW_Wert, QStringLiteral("(0.08 - 0.35)"));
    Feldzeile(felder, QStringLiteral("Durchmesser:"), Durchmesser, QStringLiteral("mm"));
    Feldzeile(felder, QStringLiteral("Masse:"), Masse, QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("Höhe über Erdboden"), Hoehe, QStringLiteral("Meter"));
    Feldzeile(felder, QStringLiteral("Wert bei Zieldistanz"), Normdistanz, QStringLiteral("m"));

    // Works on the fields created so far, so it has to come after them.
    for (TZahlenEdit* f : findChildren<TZahlenEdit*>())
        f->setMaximumWidth(130);
    // Three columns: the question and the swept input, the fields with the
    // output switches, the single-run chart and the compared values.
    auto* links = new QVBoxLayout;
    links->addWidget(RadioGroup1);
    links->addWidget(OptionX);
    links->addStretch();
    auto* mitte = new QVBoxLayout;
    mitte->addLayout(felder);
    mitte->addWidget(Tabellenausgabe);
    mitte->addWidget(Grafikausgabe);
    mitte->addWidget(Winkelsetting);
    mitte->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Option);
    rechts->addWidget(OptionY);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(mitte);
    oben->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BerechnenButton);
    knoepfe->addWidget(Button1);
    knoepfe->addWidget(Winkel_Reichweite);
    knoepfe->addWidget(Winkelcalc);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);
    // A fixed dialog: its size is what its fields need, it cannot be
    // resized. It opens beside the main window like every calculator (not
    // centred on it), so it does not cover the table it writes to.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // OptionX and OptionY also call RadioGroup1Click; the handler reads RadioGroup1 alone, so
    // their clicks just set the same fields again.
    for (QGroupBox* g : {RadioGroup1, OptionX, OptionY})
        BeiRadioKlick(g, [this](int) { RadioGroup1Click(); });
    connect(BerechnenButton, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(Button1, &QPushButton::clicked, this, &TSchraegerSchussForm::Button1Click);
    connect(Winkelcalc, &QPushButton::clicked, this, [this] { WinkelcalcClick(); });
    connect(Winkel_Reichweite, &QPushButton::clicked, this, [this] { Winkel_ReichweiteClick(); });
    // The chart of the single runs starts empty, with the form's settings.
    GrafikReset();
}

// Leaves enabled the fields that belong to the chosen question. All are switched off first, so
// each case names just its own, and without a choice all stay off.
void TSchraegerSchussForm::RadioGroup1Click()
{
    const QList<TZahlenEdit*> felder = findChildren<TZahlenEdit*>();
    for (TZahlenEdit* f : felder)
        f->setEnabled(false);
    switch (RadioIndex(RadioGroup1)) {
    case 0:
        OrbitHoehe->setEnabled(true);
        dV->setEnabled(true);
        break;
    case 1:
        MuendungsV->setEnabled(true);
        OrbitHoehe->setEnabled(true);
        break;
    case 2:
        MuendungsV->setEnabled(true);
        Neigungswinkel->setEnabled(true);
        break;
    case 3:
        for (TZahlenEdit* f : felder)
            f->setEnabled(true);
        // KanonenWurfEingabe does not pass dV on, so a drag run takes no notice of it.
        dV->setEnabled(false);
        break;
    default:
        break;
    }
}

// RadioGroup1 keeps a negative index, which BerechnenClick turns down in its default case; the
// other groups fall back to their first entry, so the index can select a chart or preset.
void TSchraegerSchussForm::optionen(KanonenschussEingabe& e) const
{
    e.RadioGroup1 = RadioIndex(RadioGroup1);
    e.Option = std::max(0, RadioIndex(Option));
    e.OptionX = std::max(0, RadioIndex(OptionX));
    e.OptionY = std::max(0, RadioIndex(OptionY));
    e.Tabellenausgabe = Tabellenausgabe->isChecked();
    e.Grafikausgabe = Grafikausgabe->isChecked();
    e.Winkelsetting = Winkelsetting->isChecked();
}

// Fills e for the three actions that fly through air. OrbitHoehe and dV are not read and keep
// their start values 200 and 5000, so the check passes them whatever the fields hold.
bool TSchraegerSchussForm::lesen_mit_luft(KanonenschussEingabe& e)
{
    optionen(e);
    if (!FelderLesen({{MuendungsV, &e.MuendungsV},
                      {Neigungswinkel, &e.Neigungswinkel},
                      {Masse, &e.Masse},
                      {Durchmesser, &e.Durchmesser},
                      {CW_Wert, &e.CW_Wert},
                      {Hoehe, &e.Hoehe},
                      {Normdistanz, &e.Normdistanz}}))
        return false;
    return !Meldung(KanonenschussPruefenMitLuft(e));
}

void TSchraegerSchussForm::grafik_zeigen()
{
    // The plot window belongs to this form (usable while the form is
    // modal, and closed with it).
    GrafikZeichnen();
    // A child of the form, so Qt deletes it with the form. The chart is drawn before BildSetzen
    // gets it, and ShowImageForm then points to the newest window.
    auto* f = new Tshowimageform(this);
    f->BildSetzen(GrafikAktuell());
    ShowImageForm = f;
    f->show();
}

// Each question reads its own set of fields; those left out keep the start values of
// KanonenschussEingabe, which are finite and so pass the check.
bool TSchraegerSchussForm::BerechnenClick()
{
    KanonenschussEingabe e;
    optionen(e);
    bool gelesen = true;
    switch (e.RadioGroup1) {
    case 0:
        gelesen = FelderLesen({{Neigungswinkel, &e.Neigungswinkel}, {dV, &e.dV}, {OrbitHoehe, &e.OrbitHoehe}});
        break;
    case 1:
        gelesen = FelderLesen({{MuendungsV, &e.MuendungsV}, {dV, &e.dV}, {OrbitHoehe, &e.OrbitHoehe}});
        break;
    case 2:
        gelesen = FelderLesen({{MuendungsV, &e.MuendungsV}, {Neigungswinkel, &e.Neigungswinkel}});
        break;
    case 3:
        // The simulation has its own path, with other checks and a run that the user can stop.
        return Button2Click();
    default:
        return false;
    }
    if (!gelesen || Meldung(KanonenschussPruefenOhneLuft(e)))
        return false;
    // Inputs whose results overflow pass the check above and are refused only in here, by a
    // Rechenfehler from the calculation.
    return Rechnen([&] { KanonenschussOhneLuftwiderstand(e, erg::ErgTab()); });
}

// The run for question 3. l lives outside the lambda because the chart flag and the note are
// needed after Lauf has ended.
bool TSchraegerSchussForm::Button2Click()
{
    KanonenschussEingabe e;
    if (!lesen_mit_luft(e))
        return false;
    KanonenLauf l;
    const bool ok = Lauf(BerechnenButton, [&] { l = KanonenschussLauf(e, Zustand, erg::ErgTab()); });
    if (!ok)
        return false;
    // Comes before grafik_zeigen, so the window opened there is not among those it acts on.
    BildfensterAlleFreigeben();
    if (l.Grafik)
        grafik_zeigen();
    Hinweis(this, l.Hinweis);
    return true;
}

// Clears the stored curves and the chart. The table keeps its columns until the next run starts a
// new one.
void TSchraegerSchussForm::Button1Click()
{
    KanonenschussGrafikLoeschen(Zustand);
    BildfensterAlleFreigeben();
}

// Puts the angle found into the Neigungswinkel field, ready for a single run. When the target is
// out of reach, or the search is stopped, the field keeps its value.
bool TSchraegerSchussForm::WinkelcalcClick()
{
    KanonenschussEingabe e;
    if (!lesen_mit_luft(e))
        return false;
    KanonenWinkelsuche s;
    if (!Lauf(Winkelcalc, [&] { s = KanonenschussWinkelFuerDistanz(e, Zustand, erg::ErgTab()); }))
        return false;
    // The reference distance beyond the 45-degree range is an error.
    if (Meldung(s.Fehler, Meldungsart::Fehler))
        return false;
    Neigungswinkel->SetValueAnzeige(s.Winkel, QString::fromStdString(zahlen::FormatFest(s.Winkel, 1, false)));
    Hinweis(this, s.Hinweis);
    return true;
}

// Asks for the range, then sweeps. The form's fields must be valid even for the swept input, whose
// value is replaced by those of the range.
bool TSchraegerSchussForm::Winkel_ReichweiteClick()
{
    KanonenschussEingabe e;
    if (!lesen_mit_luft(e))
        return false;
    const KanonenVergleichVorgabe v = KanonenschussVergleichVorgabe(e.OptionX);
    eingabe::Bereich b;
    {
        // The inner block destroys the dialog before the sweep begins, so its values are copied to
        // b while it exists.
        anwendung::TTabelleneingabe d(this);
        d.start->SetValue(v.Bereich.start);
        d.ende->SetValue(v.Bereich.ende);
        d.intervall->SetValue(v.Bereich.intervall);
        // Three decimals for the diameter and two for the cw value, so that steps of 0.025 and
        // 0.01 can be shown; the other inputs use whole numbers.
        if (v.Stellen == 3)
            d.Digits_3();
        else if (v.Stellen == 2)
            d.Digits_2();
        else
            d.Digits_0();
        if (d.exec() != QDialog::Accepted)
            return false;
        b = d.Werte();
    }
    std::string hinweis;
    if (!Lauf(Winkel_Reichweite, [&] { hinweis = KanonenschussVergleich(e, b, Zustand, erg::ErgTab()); }))
        return false;
    BildfensterAlleFreigeben();
    // The sweep sets up a chart each time, so Grafikausgabe is not asked here.
    grafik_zeigen();
    Hinweis(this, hinweis);
    return true;
}

/*
 * Builds the input form of the pressure-fed stage design and carries values between its widgets
 * and a DruckStufeEingabe. A single design and a table take the same path: Allow must be set,
 * KopierenHin reads the fields into a local input, a check refuses bad values with a message, and
 * the calculation runs inside Lauf. Only a finished design goes back into the fields through
 * KopierenZurueck, while a table leaves them alone. The radio groups steer which tank fields are
 * open, so FelderFreigeben has to run whenever one of them changes.
 */
#include "vehicles/stages/druckstufe_komplex_dialog.hpp"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/fcea_qt.hpp"

namespace {

// Index of the checked button, the first when none is.
int radio_index(const QGroupBox* g) { return std::max(0, RadioIndex(g)); }

// A group box with a check box on top of a grid for its fields.
QGroupBox* haken_gruppe(QWidget* eltern, const char* name, const QString& titel, const char* haken_name,
                        const QString& haken_text, QCheckBox*& haken)
{
    auto* g = new QGroupBox(titel, eltern);
    g->setObjectName(QString::fromLatin1(name));
    // The check box goes back through the reference into the caller's pointer, so the form's
    // member is set as a side effect of building the group. It takes row 0 across three columns,
    // which leaves the rows below for the fields.
    haken = new QCheckBox(haken_text, g);
    haken->setObjectName(QString::fromLatin1(haken_name));
    auto* grid = new QGridLayout(g);
    grid->addWidget(haken, 0, 0, 1, 3);
    return g;
}

// The cast is unchecked and holds only for groups from haken_gruppe, which installs a QGridLayout
// as the group's layout. Do not pass a group built in another way.
QGridLayout* gitter(QGroupBox* g) { return static_cast<QGridLayout*>(g->layout()); }

// A value the design computed, shown with two decimals while the field
// keeps it whole; a field whose value the design left as it was keeps the
// text the user typed.
void zeigen(TZahlenEdit* f, double wert)
{
    // The exact comparison is intended: a value the design did not touch is the same double the
    // field yields. A computed 287.4567 is shown as 287.46, and a field whose text cannot be read
    // is overwritten too.
    double alt = 0;
    if (f->TryValue(alt) && alt == wert)
        return;
    f->SetValueAnzeige(wert, QString::fromStdString(zahlen::FormatFest(wert, 2, false)));
}

}  // namespace

TDruckStufeExtendedForm::TDruckStufeExtendedForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("DruckStufeExtendedForm"), QStringLiteral("Druckgeförderte Stufen berechnen"))
{
    // A default-constructed input supplies the starting values, so the struct stays the one place
    // where they are defined.
    const DruckStufeEingabe v;
    Oxlist = TreibstoffListe(this, "Oxlist", true);
    Fuellist = TreibstoffListe(this, "Fuellist", false);
    Oxidatormenge = Zahlfeld("Oxidatormenge", v.Oxidatormenge);
    Fuelmasse = Zahlfeld("Fuelmasse", v.Fuelmasse);
    // The order of the texts must follow DruckTankform, because the button index is used directly
    // as the shape: 0 sphere, 1 ideal cylinder, 2 given diameter. Swapping two texts would
    // silently calculate another shape.
    const auto formen = {"Kugeltank", "idealer Zylinder", "Durchmesser gegeben"};
    OxChoice = Radiogruppe(this, "OxChoice", QStringLiteral("Oxidatotank"), formen);
    FuelChoice = Radiogruppe(this, "FuelChoice", QStringLiteral("Treibstofftank"), formen);
    Oxdurchmesser = Zahlfeld("Oxdurchmesser", v.Oxdurchmesser);
    Fueldurchmesser = Zahlfeld("Fueldurchmesser", v.Fueldurchmesser);
    oxZylinderlaenge = Zahlfeld("oxZylinderlaenge", v.oxZylinderlaenge);
    FuelZylinderlaenge = Zahlfeld("FuelZylinderlaenge", v.FuelZylinderlaenge);
    Tankdruck = Zahlfeld("Tankdruck", v.Tankdruck);
    Berstdruck = Zahlfeld("Berstdruck", v.Berstdruck);
    Brennkammerdruck = Zahlfeld("Brennkammerdruck", v.Brennkammerdruck);
    Schub = Zahlfeld("Schub", v.Schub);
    Duesendurchmesser = Zahlfeld("Duesendurchmesser", v.Duesendurchmesser);
    Dichte = Zahlfeld("Dichte", v.Dichte);
    Festigkeitskennwert = Zahlfeld("Festigkeitskennwert", v.Festigkeitskennwert);
    // Here too the button order is the enum order: the second button gives 1, which is
    // TankabmessungenBekannt.
    Modus = Radiogruppe(this, "Modus", QStringLiteral("Modus"), {"Treibstoffmenge bekannt", "Tankabmessungen bekannt"});

    // The two tanks side by side.
    auto* tanks = new QHBoxLayout;
    // The rows copy the widget pointers as they are now, so the fields and radio groups must have
    // been created before this table.
    const struct {
        const char* stoff;
        QComboBox* liste;
        TZahlenEdit* menge;
        QGroupBox* form;
        TZahlenEdit *d, *l;
    } seiten[] = {{"Oxydator:", Oxlist, Oxidatormenge, OxChoice, Oxdurchmesser, oxZylinderlaenge},
                  {"Treibstoff:", Fuellist, Fuelmasse, FuelChoice, Fueldurchmesser, FuelZylinderlaenge}};
    for (const auto& s : seiten) {
        auto* spalte = new QVBoxLayout;
        auto* g = new QGridLayout;
        Feldzeile(g, QText(s.stoff), s.liste);
        Feldzeile(g, QString(), s.menge, QStringLiteral("kg"));
        spalte->addLayout(g);
        spalte->addWidget(s.form);
        auto* g2 = new QGridLayout;
        Feldzeile(g2, QStringLiteral("Tankdurchmesser:"), s.d, QStringLiteral("cm"));
        Feldzeile(g2, QStringLiteral("Zylinderlänge:"), s.l, QStringLiteral("cm"));
        spalte->addLayout(g2);
        spalte->addStretch();
        tanks->addLayout(spalte);
    }

    auto* werte = new QGridLayout;
    Feldzeile(werte, QStringLiteral("Tankdruck:"), Tankdruck, QStringLiteral("bar"));
    Feldzeile(werte, QStringLiteral("Berstdruck:"), Berstdruck, QStringLiteral("bar"));
    Feldzeile(werte, QStringLiteral("Brennkammerdruck:"), Brennkammerdruck, QStringLiteral("bar"));
    Feldzeile(werte, QStringLiteral("Schub:"), Schub, QStringLiteral("kN"));
    Feldzeile(werte, QStringLiteral("Düsendurchmesser:"), Duesendurchmesser, QStringLiteral("cm"));
    Feldzeile(werte, QStringLiteral("Dichte Tankwand:"), Dichte, QStringLiteral("g/cm³"));
    Feldzeile(werte, QStringLiteral("Festigkeitskennwert:"), Festigkeitskennwert, QStringLiteral("N/mm²"));

    QGroupBox* ohne = haken_gruppe(this, "OhneHeliumflasche", QStringLiteral("Ohne Heliumflasche"), "Blowdown",
                                   QStringLiteral("Blowdown"), Blowdown);
    // The group is passed along here because these fields belong inside it, unlike the ones above
    // that are created without one.
    Blowdownprozent = Zahlfeld("Blowdownprozent", v.Blowdownprozent, ohne);
    Minschub = Zahlfeld("Minschub", v.Minschub, ohne);
    Feldzeile(gitter(ohne), QStringLiteral("Füllung %"), Blowdownprozent);
    Feldzeile(gitter(ohne), QStringLiteral("Mindestschub"), Minschub, QStringLiteral("kN"));

    QGroupBox* triebwerk = haken_gruppe(this, "Triebwerk", QStringLiteral("Triebwerk"), "Triebwerkcheck",
                                        QStringLiteral("Masse gegben"), Triebwerkcheck);
    Massetriebwerk = Zahlfeld("Massetriebwerk", v.Massetriebwerk, triebwerk);
    Feldzeile(gitter(triebwerk), QStringLiteral("Triebwerksmasse:"), Massetriebwerk, QStringLiteral("kg"));

    auto* rechts = new QVBoxLayout;
    rechts->addLayout(werte);
    rechts->addWidget(Modus);
    rechts->addWidget(ohne);
    rechts->addWidget(triebwerk);
    rechts->addStretch();

    auto* oben = new QHBoxLayout;
    oben->addLayout(tanks, 2);
    oben->addLayout(rechts, 1);

    CalcButton = Knopf(this, "CalcButton", QStringLiteral("Berechnen"));
    Tabellenbut = Knopf(this, "Tabellenbut", QStringLiteral("Tabelle Tankdruck"));
    TabelleSchub = Knopf(this, "TabelleSchub", QStringLiteral("Tabelle Schub"));
    TabelleTreibstoff = Knopf(this, "TabelleTreibstoff", QStringLiteral("Tabelle Treibstoff"));
    TabelleDuese = Knopf(this, "TabelleDuese", QStringLiteral("Tabelle Düse"));
    TabelleDurchmesser = Knopf(this, "TabelleDurchmesser", QStringLiteral("Tabelle Durchmesser"));
    Button1 = Knopf(this, "Button1", QStringLiteral("Tabelle Füllung"));
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(CalcButton, 0, 0, 2, 1);
    knoepfe->addWidget(Tabellenbut, 0, 1);
    knoepfe->addWidget(TabelleSchub, 0, 2);
    knoepfe->addWidget(TabelleTreibstoff, 0, 3);
    knoepfe->addWidget(TabelleDuese, 1, 1);
    knoepfe->addWidget(TabelleDurchmesser, 1, 2);
    knoepfe->addWidget(Button1, 1, 3);
    // The button covers both rows of the table buttons, so it asks for at least twice the
    // preferred height of one of them.
    CalcButton->setMinimumHeight(2 * Tabellenbut->sizeHint().height());

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);

    connect(CalcButton, &QPushButton::clicked, this, [this] { CalcButtonClick(); });
    using Art = DruckStufeTabellenArt;
    // knopf_fuer returns the member pointers, so the six buttons must exist by now. The lambda
    // takes art by value because the loop variable is gone when the click arrives.
    for (Art art : {Art::Tankdruck, Art::Schub, Art::Treibstoff, Art::Duese, Art::Durchmesser, Art::Fuellung})
        connect(knopf_fuer(art), &QPushButton::clicked, this, [this, art] { tabelle_fragen(art); });
    // The handler ignores the index it is given, since FelderFreigeben reads the three groups
    // anew. A change of Modus affects both tanks, not just one group's fields.
    for (QGroupBox* g : {OxChoice, FuelChoice, Modus})
        BeiRadioWahl(g, [this](int) { FelderFreigeben(); });

    // An empty optional means the program was found, so Allow becomes true. Otherwise the message
    // is kept for FehltMeldung, and the dialog is still built completely.
    fehlt_ = FCEA2Pruefen();
    Allow = !fehlt_;
    // The handlers connected above react to later choices, so the state at opening is set here.
    FelderFreigeben();
}

// Works out both tanks by the same two rules. With known dimensions a sphere opens the diameter
// but not the length, and a cylinder opens both. With known masses only the shape with a given
// diameter opens its diameter, and both lengths stay closed.
void TDruckStufeExtendedForm::FelderFreigeben()
{
    const bool abmessungen = radio_index(Modus) == TankabmessungenBekannt;
    const struct {
        QGroupBox* form;
        TZahlenEdit *d, *l;
    } tanks[] = {{OxChoice, Oxdurchmesser, oxZylinderlaenge}, {FuelChoice, Fueldurchmesser, FuelZylinderlaenge}};
    for (const auto& t : tanks) {
        const int form = radio_index(t.form);
        t.d->setEnabled(form == DurchmesserGegeben || abmessungen);
        t.l->setEnabled(abmessungen && (form == IdealerZylinder || form == DurchmesserGegeben));
    }
}

// Returns false when the number fields cannot be read. The lists, radio groups and check boxes are
// not transferred then, so the caller must not use `e`.
bool TDruckStufeExtendedForm::KopierenHin(DruckStufeEingabe& e)
{
    // This list alone ties each number field to its member. A new number field needs an entry
    // here, and one in KopierenZurueck if the design may change it.
    if (!FelderLesen({{Oxidatormenge, &e.Oxidatormenge},
                      {Oxdurchmesser, &e.Oxdurchmesser},
                      {oxZylinderlaenge, &e.oxZylinderlaenge},
                      {Fueldurchmesser, &e.Fueldurchmesser},
                      {FuelZylinderlaenge, &e.FuelZylinderlaenge},
                      {Fuelmasse, &e.Fuelmasse},
                      {Tankdruck, &e.Tankdruck},
                      {Berstdruck, &e.Berstdruck},
                      {Brennkammerdruck, &e.Brennkammerdruck},
                      {Schub, &e.Schub},
                      {Duesendurchmesser, &e.Duesendurchmesser},
                      {Festigkeitskennwert, &e.Festigkeitskennwert},
                      {Dichte, &e.Dichte},
                      {Blowdownprozent, &e.Blowdownprozent},
                      {Massetriebwerk, &e.Massetriebwerk},
                      {Minschub, &e.Minschub}}))
        return false;
    // QComboBox reports -1 when nothing is selected, the same value the input uses for no
    // propellant chosen, so no translation is needed and the later check can refuse it.
    e.Oxlist = Oxlist->currentIndex();
    e.Fuellist = Fuellist->currentIndex();
    e.OxChoice = radio_index(OxChoice);
    e.FuelChoice = radio_index(FuelChoice);
    e.Modus = radio_index(Modus);
    e.Blowdown = Blowdown->isChecked();
    e.Triebwerkcheck = Triebwerkcheck->isChecked();
    return true;
}

// Expects the input of a finished design. The two check boxes, the blowdown filling and the
// minimum thrust are left as the user set them.
void TDruckStufeExtendedForm::KopierenZurueck(const DruckStufeEingabe& e)
{
    zeigen(Oxidatormenge, e.Oxidatormenge);
    Oxlist->setCurrentIndex(e.Oxlist);
    RadioSetzen(OxChoice, e.OxChoice);
    RadioSetzen(FuelChoice, e.FuelChoice);
    zeigen(Oxdurchmesser, e.Oxdurchmesser);
    zeigen(oxZylinderlaenge, e.oxZylinderlaenge);
    zeigen(Fueldurchmesser, e.Fueldurchmesser);
    zeigen(FuelZylinderlaenge, e.FuelZylinderlaenge);
    Fuellist->setCurrentIndex(e.Fuellist);
    zeigen(Fuelmasse, e.Fuelmasse);
    zeigen(Tankdruck, e.Tankdruck);
    zeigen(Berstdruck, e.Berstdruck);
    zeigen(Brennkammerdruck, e.Brennkammerdruck);
    zeigen(Schub, e.Schub);
    zeigen(Duesendurchmesser, e.Duesendurchmesser);
    zeigen(Festigkeitskennwert, e.Festigkeitskennwert);
    zeigen(Dichte, e.Dichte);
    RadioSetzen(Modus, e.Modus);
    zeigen(Massetriebwerk, e.Massetriebwerk);
    // The design may have changed the shapes, so the open fields are worked out again once the
    // shapes and the mode are both set.
    FelderFreigeben();
}

bool TDruckStufeExtendedForm::CalcButtonClick()
{
    DruckStufeEingabe e;
    // The order matters: the check may only see an input that KopierenHin filled completely, and
    // Meldung ends the call when there is an error to show.
    if (!Allow || !KopierenHin(e) || Meldung(DruckStufePruefen(e)))
        return false;
    // Saved after the check and before the run, so the stored values are the ones the user
    // entered, not the write-back, and they are kept even if the design is stopped.
    SaveFormValuesIni(this);
    DruckStufeErgebnis r;
    // Starts as stopped, so a run that never assigns a status cannot pass for a finished one.
    DruckStufeStatus status = DruckStufeStatus::Abgebrochen;
    if (!Lauf(CalcButton, [&] { status = DruckStufeBerechnen(e, r, CEAPunktRechnen); }))
        return false;
    // Only a missing engine result gets a message; a stopped design ends quietly.
    if (status == DruckStufeStatus::NichtBerechenbar)
        Meldung(DruckStufeNichtBerechenbarMeldung());
    if (status != DruckStufeStatus::Fertig)
        return false;
    // Up to here the design worked on the local `e`, so a run that did not finish has left the
    // fields untouched.
    KopierenZurueck(e);
    DruckStufeTabelleSchreiben(e, r, erg::ErgTab());
    return true;
}

void TDruckStufeExtendedForm::tabelle_fragen(DruckStufeTabellenArt art)
{
    // What does not depend on the range is refused before it is asked for.
    DruckStufeEingabe e;
    // This input serves only the early check. TabelleRechnen reads the fields again and checks
    // them together with the range.
    if (!Allow || !KopierenHin(e) || Meldung(DruckStufeTabelleVorpruefen(art, e)))
        return;
    anwendung::TTabelleneingabe bereich(this);
    if (bereich.exec() != QDialog::Accepted)
        return;
    const eingabe::Bereich b = bereich.Werte();
    TabelleRechnen(art, b.start, b.ende, b.intervall);
}

QPushButton* TDruckStufeExtendedForm::knopf_fuer(DruckStufeTabellenArt art) const
{
    switch (art) {
    case DruckStufeTabellenArt::Tankdruck:
        return Tabellenbut;
    case DruckStufeTabellenArt::Schub:
        return TabelleSchub;
    case DruckStufeTabellenArt::Treibstoff:
        return TabelleTreibstoff;
    case DruckStufeTabellenArt::Duese:
        return TabelleDuese;
    case DruckStufeTabellenArt::Durchmesser:
        return TabelleDurchmesser;
    // Stands for Fuellung. A new kind of table without its own case would also land on this
    // button.
    default:
        return Button1;
    }
}

bool TDruckStufeExtendedForm::TabelleRechnen(DruckStufeTabellenArt art, double start, double ende, double schritt)
{
    DruckStufeEingabe e;
    if (!Allow || !KopierenHin(e) || Meldung(DruckStufeTabellePruefen(art, e, start, ende, schritt)))
        return false;
    // The progress text replaces the window title during the run, so the title is kept and put
    // back before the result is examined, for a stopped table as well.
    const QString titel = windowTitle();
    DruckStufeTabellenErgebnis t;
    const bool ok = Lauf(knopf_fuer(art), [&] {
        t = DruckStufeTabelle(art, e, start, ende, schritt, CEAPunktRechnen, erg::ErgTab(),
                              [this](const std::string& s) { setWindowTitle(QString::fromStdString(s)); });
    });
    setWindowTitle(titel);
    if (!ok || t.Abgebrochen)
        return false;
    // Left-out rows do not make the table a failure: the others are written, the user learns how
    // many are missing, and the result is still true.
    if (t.Ausgelassen > 0)
        Meldung(zahlen::Format("%d Zeilen fehlen in der Tabelle: FCEA2 lieferte für ihren Betriebspunkt kein Ergebnis.",
                               {t.Ausgelassen}));
    return true;
}

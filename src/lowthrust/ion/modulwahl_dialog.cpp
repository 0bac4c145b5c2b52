/*
 * Lets the user edit the mass and power budget of an ion-propelled probe and moves its numbers
 * between the input fields, a plain `ModulFelder` and the shared record `Ionentriebwerksmodul`. A
 * computing command first reads the fields, hands the values to a function of modulwahl.hpp and
 * shows the result unless it was refused. The whole-budget modes work on the shared record, so the
 * fields are taken over into it first; the other computations use a local copy and leave the
 * record alone. One table pairs fields and values, which keeps reading and showing in step. The
 * program-wide instance is made on first use and freed explicitly.
 */
#include "lowthrust/ion/modulwahl_dialog.hpp"

#include <QPointer>
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "lowthrust/ion/triebwerkswahl.hpp"
#include "shell/rechner/menueleiste_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

using Form = TIonenantriebaufteilungForm;

// Each numeric field and the value of ModulFelder it shows.
struct Feld {
    // Both are pointers to members, so the table can be a constant: the dialog and the
    // `ModulFelder` are supplied at the point of use, as in `(this->*feld.edit)->Value()` and
    // `f.*feld.wert`.
    TZahlenEdit* Form::*edit;
    double ModulFelder::*wert;
};

// A new numeric value needs a row here as well as a field in the constructor; without the row it
// is neither read nor shown. `lesen` stops at the first bad field, so the row order also decides
// which one is reported. `Powerkonstant` is a bool, does not fit the table and is handled
// separately in the three functions that walk it.
constexpr Feld kFelder[] = {
    {&Form::GewichtStromversorgung, &ModulFelder::GewichtStromversorgung},
    {&Form::Treibstoff, &ModulFelder::Treibstoff},
    {&Form::Resttreibstoff, &ModulFelder::Resttreibstoff},
    {&Form::Tanks, &ModulFelder::Tanks},
    {&Form::Anzahl, &ModulFelder::Anzahl},
    {&Form::GewichtTriebwerke, &ModulFelder::GewichtTriebwerke},
    {&Form::Strukturen, &ModulFelder::Strukturen},
    {&Form::Nutzlast, &ModulFelder::Nutzlast},
    {&Form::Startgewicht, &ModulFelder::Startgewicht},
    {&Form::Aktgewicht, &ModulFelder::Aktgewicht},
    {&Form::Stromversorgung, &ModulFelder::Stromversorgung},
    {&Form::Eigenstromverbauch, &ModulFelder::Eigenstromverbauch},
    {&Form::Maxwatt, &ModulFelder::Maxwatt},
    {&Form::AbnahmeJahr, &ModulFelder::AbnahmeJahr},
    {&Form::WattProKg, &ModulFelder::WattProKg},
    {&Form::VAenderung, &ModulFelder::VAenderung},
    {&Form::Tankanteil, &ModulFelder::Tankanteil},
};

// The constructor casts the index to `Einzelwert`, so the texts must stand in the order of the
// enumerators: entry 3, "Tanks aus Treibstoff", runs `TanksAusTreibstoff`. The count 8 is repeated
// in the menu loop and in the header's action array.
const char* const kEinzelwertTexte[8] = {
    "Gewicht Stromversorgung aus Leistung",
    "Treibstoff aus Leistung / Restgewicht",
    "Treibstoff aus Geschwindigkeitsänderung",
    "Tanks aus Treibstoff",
    "Triebwerkszahl aus Leistung",
    "Leistung aus Triebwerkszahl",
    "Geschwindigkeitsänderung aus Treibstoff",
    "Stromversorgung, Triebwerkszahl aus Startmasse / Geschwindigkeitsänderung",
};

}  // namespace

// The sequence matters: the layout, the connections and the loading of the settings use the field
// pointers, so the fields are created first, and the record is filled last, from the loaded
// values.
TIonenantriebaufteilungForm::TIonenantriebaufteilungForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("IonenantriebaufteilungForm"), QStringLiteral("IonenantriebaufteilungForm"))
{
    SetWerteSektion(QStringLiteral("IonentriebwerkMasseEinstellungen"));
    MittigUeberDemBesitzer();
    // The start values come from the member initialisers of `ModulFelder`, so a changed default
    // needs an edit in modulwahl.hpp alone.
    const ModulFelder start;
    const auto feld = [&](const char* name, double wert, int stellen) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        // A negative count, passed as -1, means that the field keeps the number format it was
        // created with.
        if (stellen >= 0)
            f->SetNachkommastellen(stellen);
        return f;
    };
    GewichtStromversorgung = feld("GewichtStromversorgung", start.GewichtStromversorgung, 1);
    Treibstoff = feld("Treibstoff", start.Treibstoff, 1);
    Resttreibstoff = feld("Resttreibstoff", start.Resttreibstoff, 1);
    Tanks = feld("Tanks", start.Tanks, 1);
    Anzahl = feld("Anzahl", start.Anzahl, 0);
    GewichtTriebwerke = feld("GewichtTriebwerke", start.GewichtTriebwerke, 1);
    Strukturen = feld("Strukturen", start.Strukturen, 1);
    Nutzlast = feld("Nutzlast", start.Nutzlast, -1);
    Startgewicht = feld("Startgewicht", start.Startgewicht, -1);
    Aktgewicht = feld("Aktgewicht", start.Aktgewicht, -1);
    Stromversorgung = feld("Stromversorgung", start.Stromversorgung, -1);
    Eigenstromverbauch = feld("Eigenstromverbauch", start.Eigenstromverbauch, -1);
    Maxwatt = feld("Maxwatt", start.Maxwatt, -1);
    Powerkonstant = new QCheckBox(QStringLiteral("Stromversorgung konstant"), this);
    Powerkonstant->setObjectName(QStringLiteral("Powerkonstant"));
    AbnahmeJahr = feld("AbnahmeJahr", start.AbnahmeJahr, 2);
    WattProKg = feld("WattProKg", start.WattProKg, 2);
    VAenderung = feld("VAenderung", start.VAenderung, 2);
    Tankanteil = feld("Tankanteil", start.Tankanteil, 2);

    auto* massen = new QGroupBox(QStringLiteral("Massen"), this);
    auto* m = new QGridLayout(massen);
    Feldzeile(m, QStringLiteral("Stromversorgung;"), GewichtStromversorgung, QStringLiteral("kg"));
    Feldzeile(m, QStringLiteral("Treibstoff:"), Treibstoff, QStringLiteral("kg"));
    Feldzeile(m, QStringLiteral("Resttreibstoff:"), Resttreibstoff, QStringLiteral("kg"));
    Feldzeile(m, QStringLiteral("Tanks:"), Tanks, QStringLiteral("kg"));
    Feldzeile(m, QStringLiteral("Trieberke"), Anzahl);
    Feldzeile(m, QStringLiteral("Gewicht Trieberke"), GewichtTriebwerke, QStringLiteral("kg"));
    Feldzeile(m, QStringLiteral("Strukturen:"), Strukturen, QStringLiteral("kg"));
    Feldzeile(m, QStringLiteral("Nutzlast:"), Nutzlast, QStringLiteral("kg"));
    Feldzeile(m, QStringLiteral("Startgewicht:"), Startgewicht, QStringLiteral("kg"));
    Feldzeile(m, QStringLiteral("Aktuelles Gewicht:"), Aktgewicht, QStringLiteral("kg"));

    auto* leistung = new QGroupBox(QStringLiteral("Leistung und Antrieb"), this);
    auto* l = new QGridLayout(leistung);
    Feldzeile(l, QStringLiteral("Stromversorgung:"), Stromversorgung, QStringLiteral("W"));
    Feldzeile(l, QStringLiteral("Eigenbedarf:"), Eigenstromverbauch, QStringLiteral("W"));
    Feldzeile(l, QStringLiteral("Maximal nutzbar:"), Maxwatt, QStringLiteral("W"));
    // `rowCount()` is the first row below those used so far, so the check box lands under the
    // usable power and spans the label, field and unit columns.
    l->addWidget(Powerkonstant, l->rowCount(), 0, 1, 3);
    Feldzeile(l, QStringLiteral("Abnahme pro Jahr"), AbnahmeJahr, QStringLiteral("%"));
    Feldzeile(l, QStringLiteral("Solarzellen W/kg"), WattProKg, QStringLiteral("W/kg"));
    Feldzeile(l, QStringLiteral("Geschwindigkeitsänderung:"), VAenderung, QStringLiteral("m/s"));
    Feldzeile(l, QStringLiteral("Tanks Leermasseanteil:"), Tankanteil);
    // This box has eight rows against ten in the box beside it; the empty stretching row takes up
    // the spare height and keeps the rows together at the top.
    l->setRowStretch(l->rowCount(), 1);

    Menue = new QMenuBar(this);
    QMenu* gesamt = Menue->addMenu(QStringLiteral("&Gesamtgewicht"));
    const auto eintrag = [](QMenu* menu, const char* name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    LeistungKonstant =
        eintrag(gesamt, "LeistungKonstant", QStringLiteral("Vorgabe Leistung konstant, Nutzlast variabel"));
    NutzlastKonstant =
        eintrag(gesamt, "NutzlastKonstant", QStringLiteral("Vorgabe Nutzlast konstant, Leistung variabel"));
    StartgewichtBerechnen = eintrag(gesamt, "StartgewichtBerechnen",
                                    QStringLiteral("Startgewicht berechnen, Leistung, Nutzlast konstant"));
    gesamt->addSeparator();
    StartgewichtEingaben = eintrag(gesamt, "StartgewichtEingaben", QStringLiteral("Startgewicht aus Eingabewerten"));
    NutzlastEingaben = eintrag(gesamt, "NutzlastEingaben", QStringLiteral("Nutzlast aus Eingabewerten"));
    gesamt->addSeparator();
    AktuelleWerte = eintrag(gesamt, "AktuelleWerte", QStringLiteral("Aktuelle Werte in Eingabefelder"));
    Ruecksetzen = eintrag(gesamt, "Ruecksetzen", QStringLiteral("Rücksetzen auf Start"));
    QMenu* einzeln = Menue->addMenu(QStringLiteral("Einzelwerte"));
    for (int i = 0; i < 8; ++i) {
        Einzelwerte[i] = einzeln->addAction(QString::fromUtf8(kEinzelwertTexte[i]));
        Einzelwerte[i]->setObjectName(QStringLiteral("Einzelwert%1").arg(i));
        // `i` is captured by value because the loop variable is gone by the time the action is
        // triggered.
        connect(Einzelwerte[i], &QAction::triggered, this, [this, i] { EinzelwertClick(static_cast<Einzelwert>(i)); });
    }

    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"));
    auto* spalten = new QHBoxLayout;
    spalten->addWidget(massen);
    spalten->addWidget(leistung);
    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(Menue);
    MenuekuerzelHabenVorrang(Menue);
    // The layout fixes the dialog at its size hint, so the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    haupt->addLayout(spalten);
    Knopfzeile(haupt, {Button1});

    connect(Button1, &QPushButton::clicked, this, [this] {
        // The dialog stays open when a field holds no number, so the user can correct the entry.
        if (SetzeModulWerte())
            close();
    });
    // `clicked` comes from the user's action alone. With `toggled`, the `setChecked` in `zeigen`
    // would also run the handler and overwrite the usable power just shown.
    connect(Powerkonstant, &QCheckBox::clicked, this, &TIonenantriebaufteilungForm::PowerkonstantClick);
    connect(LeistungKonstant, &QAction::triggered, this, [this] { LeistungKonstantClick(); });
    connect(NutzlastKonstant, &QAction::triggered, this, [this] { NutzlastKonstantClick(); });
    connect(StartgewichtBerechnen, &QAction::triggered, this, [this] { StartgewichtBerechnenClick(); });
    connect(StartgewichtEingaben, &QAction::triggered, this,
            [this] { FelderBefehl(StartgewichtAusEingabewerten); });
    connect(NutzlastEingaben, &QAction::triggered, this, [this] { FelderBefehl(NutzlastAusEingabewerten); });
    connect(AktuelleWerte, &QAction::triggered, this, &TIonenantriebaufteilungForm::SetzeFormWerte);
    connect(Ruecksetzen, &QAction::triggered, this, [this] { FelderBefehl(RuecksetzenAufStart); });

    // Loading comes after the fields exist and carry their start values. The record is then filled
    // from what the fields hold, so it is usable before the user has pressed "&Ok".
    EinstellungenLaden();
    Ionentriebwerksmodul = ModulAusFeldern(ohne_meldung(), Ionentriebwerk);
}

// Counterpart of `lesen` for the constructor: it takes `Value()` of each field as it is and
// reports nothing, so creating the dialog cannot raise a message about an entry.
ModulFelder TIonenantriebaufteilungForm::ohne_meldung() const
{
    ModulFelder f;
    for (const Feld& feld : kFelder)
        f.*feld.wert = (this->*feld.edit)->Value();
    f.Powerkonstant = Powerkonstant->isChecked();
    return f;
}

// Stops at the first field that gives no number. By then `f` may hold some new values beside its
// defaults, so callers pass a local variable and drop it on false.
bool TIonenantriebaufteilungForm::lesen(ModulFelder& f)
{
    for (const Feld& feld : kFelder)
        if (!ZahlAusFeld(this->*feld.edit, f.*feld.wert))
            return false;
    f.Powerkonstant = Powerkonstant->isChecked();
    return true;
}

// Writes the whole set of fields, including those a command did not change; their values came from
// the same `ModulFelder` or from the record.
void TIonenantriebaufteilungForm::zeigen(const ModulFelder& f)
{
    for (const Feld& feld : kFelder)
        (this->*feld.edit)->SetValue(f.*feld.wert);
    Powerkonstant->setChecked(f.Powerkonstant);
}

// Reads into a local first, so a bad entry leaves the record as it was. The engine record enters
// too, since the module's thrust is the engine count times the thrust of one engine; after a
// change of engine the takeover has to run again.
bool TIonenantriebaufteilungForm::SetzeModulWerte()
{
    ModulFelder f;
    if (!lesen(f))
        return false;
    Ionentriebwerksmodul = ModulAusFeldern(f, Ionentriebwerk);
    return true;
}

void TIonenantriebaufteilungForm::SetzeFormWerte() { zeigen(FelderAusModul(Ionentriebwerksmodul)); }

// Path of a whole-budget mode: fields to record, computation on the record, record back to the
// fields. If the computation refuses, the fields keep the user's entries, but the record already
// holds the values taken over from them.
bool TIonenantriebaufteilungForm::modus(Eingabefehler (*modus)(TIonentriebwerksModul&, const TIonentriebwerk&))
{
    if (!SetzeModulWerte())
        return false;
    if (Meldung(modus(Ionentriebwerksmodul, Ionentriebwerk)))
        return false;
    SetzeFormWerte();
    return true;
}

bool TIonenantriebaufteilungForm::LeistungKonstantClick() { return modus(NutzlastAusStartmasse); }

bool TIonenantriebaufteilungForm::NutzlastKonstantClick() { return modus(LeistungAusNutzlast); }

// Differs from `modus` in that the iteration returns the start mass beside the record, whose own
// Startgewicht stays unchanged; going through `SetzeFormWerte` would show that old value.
bool TIonenantriebaufteilungForm::StartgewichtBerechnenClick()
{
    if (!SetzeModulWerte())
        return false;
    const Startmassenergebnis e = StartmasseIterieren(Ionentriebwerksmodul, Ionentriebwerk);
    if (Meldung(e.Fehler))
        return false;
    // Only the start mass is shown; the rest of the budget stays in the
    // record until "Aktuelle Werte in Eingabefelder".
    Startgewicht->SetValue(e.Startmasse);
    return true;
}

// Works on a local copy, so a refusal leaves the fields as they are, and the shared record is not
// touched in either case. It takes effect there with the next takeover.
bool TIonenantriebaufteilungForm::FelderBefehl(Eingabefehler (*befehl)(ModulFelder&))
{
    ModulFelder f;
    if (!lesen(f))
        return false;
    if (Meldung(befehl(f)))
        return false;
    zeigen(f);
    return true;
}

// Same path as `FelderBefehl`, but these commands also need to know which value is wanted and the
// engine in use.
bool TIonenantriebaufteilungForm::EinzelwertClick(Einzelwert was)
{
    ModulFelder f;
    if (!lesen(f))
        return false;
    if (Meldung(EinzelwertBerechnen(f, was, Ionentriebwerk)))
        return false;
    zeigen(f);
    return true;
}

// Ticking the box copies the supply into the usable power: with 20000 W supply and 30000 W usable,
// the latter becomes 20000 W. Unticking does not bring the old value back.
void TIonenantriebaufteilungForm::PowerkonstantClick(bool an)
{
    if (an)
        Maxwatt->SetValue(Stromversorgung->Value());
}

namespace {
// A `QPointer` becomes null when its object is destroyed, whoever deletes it, so the accessor
// never returns a dangling dialog and makes a new one instead.
QPointer<TIonenantriebaufteilungForm>& IonenantriebaufteilungForm_instanz()
{
    static QPointer<TIonenantriebaufteilungForm> i;
    return i;
}
}  // namespace

// The first call also runs the constructor and thereby fills `Ionentriebwerksmodul`; code that
// needs the record must have called this before. The dialog has no parent to delete it, hence the
// separate function that frees it.
TIonenantriebaufteilungForm* IonenantriebaufteilungForm()
{
    if (!IonenantriebaufteilungForm_instanz()) {
        IonenantriebaufteilungForm_instanz() = new TIonenantriebaufteilungForm(nullptr);
        EigenesFenster(IonenantriebaufteilungForm_instanz());
    }
    return IonenantriebaufteilungForm_instanz();
}

// Harmless without an instance, since deleting null does nothing. Afterwards the pointer is null
// and the next access builds a fresh dialog.
void IonenantriebaufteilungFormFreigeben()
{
    delete IonenantriebaufteilungForm_instanz().data();
}

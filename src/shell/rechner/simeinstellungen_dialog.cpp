/*
 * Builds the settings form of the ion engine simulation and turns its fields into the values in
 * Simeinstellungen. The constructor creates the controls, restores the stored field values and
 * fills Simeinstellungen without a message; later the Ok button goes through SimWerteSetzen, which
 * takes the fields over once they are read and checked. Two handlers enable the fields that fit
 * the chosen options. One form is shared: the accessor at the end makes it on first use, and it
 * lives until it is deleted.
 */
#include "shell/rechner/simeinstellungen_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

// A unit label with a start text that Setmasseinheiten replaces. It is kept as a member and placed
// by hand, since a unit given to Feldzeile becomes a label nobody holds a pointer to.
QLabel* einheit(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(QStringLiteral("km"), eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Returns a reference so that the accessor can assign a new form. The QPointer turns null when the
// form is deleted, and it owns nothing: its own end frees no form.
QPointer<TIonentriebwerkSimSettingsForm>& instanz()
{
    static QPointer<TIonentriebwerkSimSettingsForm> i;
    return i;
}

}  // namespace

TIonentriebwerkSimSettingsForm::TIonentriebwerkSimSettingsForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("IonentriebwerkSimSettingsForm"),
                     QStringLiteral("Ionentriebwerk Simulationseinstellungen"))
{
    // Must precede EinstellungenLaden below, which would otherwise read the section derived from
    // the object name.
    SetWerteSektion(QStringLiteral("BahnSimSettings"));
    const SimEinstellungsFelder start;
    const auto feld = [this](const char* name, double wert) {
        TZahlenEdit* f = Zahlfeld(name, wert);
        f->SetNachkommastellen(2);
        return f;
    };
    Betriebsmode = Radiogruppe(this, "Betriebsmode", QStringLiteral("Betrieb des Ionentriebwerks"),
                               {"Dauernd", "Wenn Distanz sinkt", "Wenn Distanz steigt"}, start.Betriebsmode);
    // The position of a text is its meaning: RadioIndex feeds it to AbbruchFreigabeFuer and into
    // the simulation values, so a new or moved entry shifts the ones after it.
    Abbruchmode = Radiogruppe(this, "Abbruchmode", QStringLiteral("Abbruchbedingung"),
                              {"Bahn: Ziel-Peri unterschritten (Abbremsung)",
                               "Bahn: Ziel-Peri überschritten (Beschleunigung)",
                               "Bahn: Ziel-Apo überschritten (Beschleunigung)",
                               "Bahn: Ziel-Apo unterschritten (Abbremsung)", "Simulationsdauer erreicht",
                               "Ziel-V erreicht", "Zieldistanz überschritten (Beschleunigung)", "Resttreibstoff",
                               "Fluchtgeschwindigkeit überschritten", "Ziel-c3 erreicht",
                               "Apogäum und Perigäum (dauert lange)"},
                              start.Abbruchmode);

    Distanzgruppe = new QGroupBox(QStringLiteral("Einschränkungen Betriebsdistanz"), this);
    // Created as a child of the form; adding it to the group's grid makes it a child of the group.
    Minimaldistanz = feld("Minimaldistanz", start.Minimaldistanz);
    Maximaldistanz = feld("Maximaldistanz", start.Maximaldistanz);
    DistanzChecked = new QCheckBox(QStringLiteral("Keine Distanz vorgegeben"), Distanzgruppe);
    DistanzChecked->setObjectName(QStringLiteral("DistanzChecked"));
    DistanzChecked->setChecked(start.DistanzChecked);
    Label2 = einheit(this, "Label2");
    Label4 = einheit(this, "Label4");
    auto* dg = new QGridLayout(Distanzgruppe);
    Feldzeile(dg, QStringLiteral("Kleinste Betriebsdistanz:"), Minimaldistanz);
    // Feldzeile has just filled row 0 of the empty grid, so the unit goes to column 2 of that row
    // and adds none. The next Feldzeile therefore takes row 1 and the check box row 2.
    dg->addWidget(Label2, 0, 2);
    Feldzeile(dg, QStringLiteral("Größte Betriebsdistanz:"), Maximaldistanz);
    dg->addWidget(Label4, 1, 2);
    dg->addWidget(DistanzChecked, 2, 0, 1, 3);

    Zielgruppe = new QGroupBox(QStringLiteral("Vorgaben Zielbahn / Geschwindigkeit"), this);
    Perihel = feld("Perihel", start.Perihel);
    Aphel = feld("Aphel", start.Aphel);
    ZielV = feld("ZielV", start.ZielV);
    FreiflugCheck = new QCheckBox(QStringLiteral("Freiflugphase bis Zielentfernung"), Zielgruppe);
    FreiflugCheck->setObjectName(QStringLiteral("FreiflugCheck"));
    Label6 = einheit(this, "Label6");
    Label8 = einheit(this, "Label8");
    auto* zg = new QGridLayout(Zielgruppe);
    Feldzeile(zg, QStringLiteral("Zielbahn Perihel/Perigäum:"), Perihel);
    zg->addWidget(Label6, 0, 2);
    Feldzeile(zg, QStringLiteral("Zielbahn Aphel/Apogäum"), Aphel);
    zg->addWidget(Label8, 1, 2);
    Feldzeile(zg, QStringLiteral("Zielgeschwindigkeit:"), ZielV, QStringLiteral("m/s"));
    zg->addWidget(FreiflugCheck, zg->rowCount(), 0, 1, 3);

    auto* winkelgruppe = new QGroupBox(QStringLiteral("Winkel zur Richtung"), this);
    Winkel = feld("Winkel", start.Winkel);
    auto* wg = new QGridLayout(winkelgruppe);
    Feldzeile(wg, QStringLiteral("Winkel"), Winkel, QStringLiteral("Grad"));
    auto* restgruppe = new QGroupBox(QStringLiteral("Vorgabe Resttreibstoff"), this);
    Resttreibstoff = feld("Resttreibstoff", start.Resttreibstoff);
    auto* rg = new QGridLayout(restgruppe);
    Feldzeile(rg, QStringLiteral("Resttreibstoff"), Resttreibstoff, QStringLiteral("kg"));
    auto* c3gruppe = new QGroupBox(QStringLiteral("Vorgabe c3"), this);
    Zielc3 = feld("Zielc3", start.Zielc3);
    auto* cg = new QGridLayout(c3gruppe);
    Feldzeile(cg, QStringLiteral("Ziel-c3:"), Zielc3, QStringLiteral("km²/s²"));
    Einfangsimulation = new QCheckBox(QStringLiteral("Einfangsimulation"), this);
    Einfangsimulation->setObjectName(QStringLiteral("Einfangsimulation"));

    CloseButton = Knopf(this, "CloseButton", QStringLiteral("&Ok"));
    CloseButton->setDefault(true);

    auto* links = new QVBoxLayout;
    links->addWidget(Betriebsmode);
    links->addWidget(Abbruchmode);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Distanzgruppe), static_cast<QWidget*>(Zielgruppe),
                       static_cast<QWidget*>(winkelgruppe), static_cast<QWidget*>(restgruppe),
                       static_cast<QWidget*>(c3gruppe), static_cast<QWidget*>(Einfangsimulation)})
        rechts->addWidget(w);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    Knopfzeile(haupt, {CloseButton});
    // The window keeps the size its layout asks for, also when a unit text changes; the user
    // cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    connect(DistanzChecked, &QCheckBox::toggled, this, [this] { DistanzCheckedClick(); });
    BeiRadioWahl(Abbruchmode, [this](int) { AbbruchmodeClick(); });

    // Loaded here and not at the first show, because Simeinstellungen is computed from the
    // restored values below. The first show then finds them loaded and does not read them again.
    EinstellungenLaden();
    // Called directly because toggled comes only with a change: a box restored to the state it
    // already had would leave its fields unadjusted.
    DistanzCheckedClick();
    AbbruchmodeClick();
    // Uses Felder() and not SimWerteSetzen(), so no message box can appear while the form is being
    // built.
    Simeinstellungen = SimWerteAusFeldern(Felder(), ZentralkoerperEinheitFaktor, ZentralkoerperRadiusMeter);
}

// Reads the form silently: a number field whose text cannot be read counts as 0.
SimEinstellungsFelder TIonentriebwerkSimSettingsForm::Felder() const
{
    SimEinstellungsFelder f;
    f.Betriebsmode = RadioIndex(Betriebsmode);
    f.Abbruchmode = RadioIndex(Abbruchmode);
    const auto wert = [](TZahlenEdit* e) {
        double w = 0;
        return e->TryValue(w) ? w : 0.0;
    };
    f.Minimaldistanz = wert(Minimaldistanz);
    f.Maximaldistanz = wert(Maximaldistanz);
    f.DistanzChecked = DistanzChecked->isChecked();
    f.Perihel = wert(Perihel);
    f.Aphel = wert(Aphel);
    f.ZielV = wert(ZielV);
    f.FreiflugCheck = FreiflugCheck->isChecked();
    f.Winkel = wert(Winkel);
    f.Resttreibstoff = wert(Resttreibstoff);
    f.Zielc3 = wert(Zielc3);
    f.Einfangsimulation = Einfangsimulation->isChecked();
    return f;
}

// Felder() supplies the radio and check box states; FelderLesen then reads the numbers again, this
// time with a message and the focus on the first bad one. On false, `f` may be partly filled and
// must not be used.
bool TIonentriebwerkSimSettingsForm::lesen(SimEinstellungsFelder& f)
{
    f = Felder();
    if (!FelderLesen({{Minimaldistanz, &f.Minimaldistanz},
                      {Maximaldistanz, &f.Maximaldistanz},
                      {Perihel, &f.Perihel},
                      {Aphel, &f.Aphel},
                      {ZielV, &f.ZielV},
                      {Winkel, &f.Winkel},
                      {Resttreibstoff, &f.Resttreibstoff},
                      {Zielc3, &f.Zielc3}}))
        return false;
    // Meldung returns true when there was an error to show, hence the negation.
    return !Meldung(SimEinstellungenPruefen(f));
}

// Simeinstellungen changes only after reading and check have passed; on false it keeps its former
// values. The unit factor and radius are those at the time of the call.
bool TIonentriebwerkSimSettingsForm::SimWerteSetzen()
{
    SimEinstellungsFelder f;
    if (!lesen(f))
        return false;
    Simeinstellungen = SimWerteAusFeldern(f, ZentralkoerperEinheitFaktor, ZentralkoerperRadiusMeter);
    return true;
}

// Changes the four distance labels, not the numbers beside them.
void TIonentriebwerkSimSettingsForm::Setmasseinheiten()
{
    const QString e = QText(SimMasseinheit(ZentralkoerperEinheitFaktor, ZentralkoerperArt));
    for (QLabel* l : {Label2, Label4, Label6, Label8})
        l->setText(e);
}

void TIonentriebwerkSimSettingsForm::CloseButtonClick()
{
    if (!SimWerteSetzen())
        return;
    // The close that follows saves too, but finds the settings already saved and skips it.
    EinstellungenSpeichern();
    close();
}

// A checked box means no distance limits, so the fields are enabled when it is unchecked.
void TIonentriebwerkSimSettingsForm::DistanzCheckedClick()
{
    const bool frei = !DistanzChecked->isChecked();
    Minimaldistanz->setEnabled(frei);
    Maximaldistanz->setEnabled(frei);
}

// Reads the choice itself, so the constructor can call it as well as the radio handler.
void TIonentriebwerkSimSettingsForm::AbbruchmodeClick()
{
    const AbbruchFreigabe a = AbbruchFreigabeFuer(RadioIndex(Abbruchmode));
    ZielV->setEnabled(a.ZielV);
    Perihel->setEnabled(a.Perihel);
    Aphel->setEnabled(a.Aphel);
    Resttreibstoff->setEnabled(a.Resttreibstoff);
    Zielc3->setEnabled(a.Zielc3);
    // A disabled group disables its children whatever their own state; an enabled one leaves a
    // field disabled above as it is. FreiflugCheck follows the group alone.
    Zielgruppe->setEnabled(a.Zielgruppe);
}

// The form has no parent that would delete it. If it was deleted in the meantime, the next call
// makes a new one, so callers should not keep the pointer.
TIonentriebwerkSimSettingsForm* IonentriebwerkSimSettingsForm()
{
    if (!instanz()) {
        instanz() = new TIonentriebwerkSimSettingsForm(nullptr);
        EigenesFenster(instanz());
    }
    return instanz();
}

void IonentriebwerkSimSettingsFormFreigeben()
{
    // Does nothing when no form exists; afterwards the QPointer is null.
    delete instanz().data();
}

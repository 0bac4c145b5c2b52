/*
 * Edits the program-wide link settings and shows the rate they give. Data runs in a circle: the
 * constructor loads the file into Datenrateparameter and EingabenAnzeigen puts that into the
 * fields; after a change, Neuberechnung takes the fields back into Datenrateparameter, applies the
 * model and writes the rate to its field. Diameter, gain and beam width of an antenna are tied
 * together only on request, through the small buttons. Unusable input appears as a tooltip on the
 * rate field and leaves the last valid link settings in force. Closing the visible dialog stores
 * the settings, whichever way it is closed.
 */
#include "missions/satellites/datenrate_dialog.hpp"

#include "core/eingabepruefung.hpp"
#include "platform/ini_datei.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

// The small button beside a field: derives the antenna's other two values
// from that field.
QPushButton* ableitknopf(QWidget* eltern, const char* name)
{
    auto* k = Knopf(eltern, name, QStringLiteral("="), false);
    k->setToolTip(QStringLiteral("Die beiden anderen Werte der Antenne aus diesem Wert berechnen"));
    k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("=")) + 24);
    return k;
}

// The grid must already belong to its group box, because the label takes its parent from
// g->parentWidget().
void antennenzeile(QGridLayout* g, const QString& label, TZahlenEdit* feld, QPushButton* knopf)
{
    const int z = g->rowCount();
    auto* l = new QLabel(label, g->parentWidget());
    l->setBuddy(feld);
    g->addWidget(l, z, 0);
    g->addWidget(feld, z, 1);
    g->addWidget(knopf, z, 2);
}

// The fields of one antenna: diameter, gain and beam width with the button
// beside each, and the check box of an omnidirectional antenna, in a grid.
struct Antenne {
    // Diameter (m), gain (dB) and beam width (degrees); kd, kg and kw are their buttons in the
    // same order. The struct only hands the pointers to the constructor, which copies them into
    // the form's members.
    TZahlenEdit *d, *g, *w;
    QPushButton *kd, *kg, *kw;
    QCheckBox* rund;
    QGridLayout* raster;
};

// `namen`: the three fields, the three buttons and the check box.
Antenne antenne_bauen(TRechnerDialog* dialog, QGroupBox* gruppe, double durchmesser,
                      const std::array<const char*, 7>& namen)
{
    // The order of namen is fixed: fields for diameter, gain and width, then their buttons in that
    // order, then the check box. The numbers set here are only start values, which the constructor
    // replaces with the stored settings.
    Antenne a;
    a.d = dialog->Zahlfeld(namen[0], durchmesser, gruppe);
    a.d->SetNachkommastellen(2);
    a.g = dialog->Zahlfeld(namen[1], 20, gruppe);
    a.g->SetNachkommastellen(1);
    a.w = dialog->Zahlfeld(namen[2], 20, gruppe);
    a.w->SetNachkommastellen(1);
    a.kd = ableitknopf(gruppe, namen[3]);
    a.kg = ableitknopf(gruppe, namen[4]);
    a.kw = ableitknopf(gruppe, namen[5]);
    a.rund = new QCheckBox(QStringLiteral("Rundstrahlantenne"), gruppe);
    a.rund->setObjectName(QString::fromLatin1(namen[6]));
    a.rund->setChecked(true);
    a.raster = new QGridLayout(gruppe);
    antennenzeile(a.raster, QStringLiteral("Durchmesser Antenne (m):"), a.d, a.kd);
    antennenzeile(a.raster, QStringLiteral("Antennegewinn (db)"), a.g, a.kg);
    antennenzeile(a.raster, QStringLiteral("Öffnungswinkel (Grad)"), a.w, a.kw);
    a.raster->addWidget(a.rund, a.raster->rowCount(), 0, 1, 3);
    return a;
}

}  // namespace

// Replaces the program-wide link settings with the stored ones, so changes that an open data-rate
// dialog has not yet written are lost from them. The dialog choices read along with them are
// dropped.
void DatenrateEinstellungenLaden()
{
    const TIniDatei ini(IniDateiPfad());
    DatenrateAuswahl a;
    DatenrateEinstellungenLesen(ini, Datenrateparameter, a);
}

// Builds the widgets, connects them, and only then loads the stored settings and fills the fields.
// The signals used for check boxes and the unit list react to the user alone, so restoring these
// does not set off their handlers.
Tdatenrateform::Tdatenrateform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("datenrateform"), QStringLiteral("Datenrate berechnen"),
                     Einstellungen::Keine)
{
    auto* sendegruppe = new QGroupBox(QStringLiteral("Sendeantenne"), this);
    const Antenne sende = antenne_bauen(this, sendegruppe, 3,
                                        {"sendeantenne", "dbi", "oeffnungswinkel", "Sendedurchmesser",
                                         "Antennengewinn", "Oeffnungswinkelbut", "omni"});
    sendeantenne = sende.d;
    dbi = sende.g;
    oeffnungswinkel = sende.w;
    Sendedurchmesser = sende.kd;
    Antennengewinn = sende.kg;
    Oeffnungswinkelbut = sende.kw;
    omni = sende.rund;

    auto* empfangsgruppe = new QGroupBox(QStringLiteral("Empfangsantenne"), this);
    const Antenne empfaenger = antenne_bauen(this, empfangsgruppe, 35,
                                             {"empfangantenne", "dniempfang", "oeffnungempfang", "DurchmesserButton",
                                              "Gewinnbutton", "Oeffnungswinkelbutton", "omniempfang"});
    empfangantenne = empfaenger.d;
    dniempfang = empfaenger.g;
    oeffnungempfang = empfaenger.w;
    DurchmesserButton = empfaenger.kd;
    Gewinnbutton = empfaenger.kg;
    Oeffnungswinkelbutton = empfaenger.kw;
    omniempfang = empfaenger.rund;
    QGridLayout* eg = empfaenger.raster;
    gekuehlt = new QCheckBox(QStringLiteral("gekühlte Empfänger"), empfangsgruppe);
    gekuehlt->setObjectName(QStringLiteral("gekuehlt"));
    gekuehlt->setChecked(true);
    gewinnfaktor = Zahlfeld("gewinnfaktor", 20, empfangsgruppe);
    gewinnfaktor->SetNachkommastellen(2);
    eg->addWidget(gekuehlt, eg->rowCount(), 0, 1, 3);
    {
        const int z = eg->rowCount();
        auto* l = new QLabel(QStringLiteral("Gewinnfaktor:"), empfangsgruppe);
        l->setBuddy(gewinnfaktor);
        eg->addWidget(l, z, 0);
        eg->addWidget(gewinnfaktor, z, 1);
    }

    auto* untere = new QGroupBox(this);
    datenrate = Zahlfeld("datenrate", 0, untere);
    // Wide enough for a rate of 21 digits in the general form.
    datenrate->setMinimumWidth(datenrate->fontMetrics().horizontalAdvance(QStringLiteral("8,88888888888888E888")) + 16);
    distanz = Zahlfeld("distanz", 80000, untere);
    distanz->SetNachkommastellen(2);
    // The order must match the indices of DistanzFaktor, and the index itself is stored in the
    // settings file.
    distcombo = Auswahl(untere, "distcombo", {QStringLiteral("km"), QStringLiteral("1000 km"), QStringLiteral("Mill km")}, 0);
    auto* sender = new QGroupBox(QStringLiteral("Sender"), untere);
    frequenz = Zahlfeld("frequenz", 8418, sender);
    sendeleistung = Zahlfeld("sendeleistung", 20, sender);
    sendeleistung->SetNachkommastellen(1);
    // The order must match BandFrequenz; -1 starts with no band chosen.
    band = Radiogruppe(sender, "band", QStringLiteral("Band"), {"S Band", "X Band", "Ka Band", "L Band"}, -1, 2);
    auto* senderform = new QGridLayout;
    Feldzeile(senderform, QStringLiteral("Frequenz (MHz):"), frequenz);
    Feldzeile(senderform, QStringLiteral("Sendeleistung (W):"), sendeleistung);
    auto* senderlayout = new QHBoxLayout(sender);
    senderlayout->addLayout(senderform);
    senderlayout->addWidget(band);
    auto* ug = new QGridLayout;
    Feldzeile(ug, QStringLiteral("Datenarte (Bit/s)"), datenrate);
    {
        const int z = ug->rowCount();
        auto* l = new QLabel(QStringLiteral("Distanz (Mill km):"), untere);
        l->setBuddy(distanz);
        ug->addWidget(l, z, 0);
        ug->addWidget(distanz, z, 1);
        ug->addWidget(distcombo, z, 2);
    }
    auto* ul = new QVBoxLayout(untere);
    ul->addLayout(ug);
    ul->addWidget(sender);

    okbut = Knopf(this, "okbut", QStringLiteral("OK"));
    calcbut = Knopf(this, "calcbut", QStringLiteral("Neuberechnen"));
    Button1 = Knopf(this, "Button1", QStringLiteral("Distamz"));

    auto* antennen = new QHBoxLayout;
    antennen->addWidget(sendegruppe);
    antennen->addWidget(empfangsgruppe);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(antennen);
    haupt->addWidget(untere);
    Knopfzeile(haupt, {okbut, calcbut, Button1});
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(okbut, &QPushButton::clicked, this, [this] { accept(); });
    // In a modal dialog this button and the next also close the window; a non-modal one stays open
    // with the new values.
    connect(calcbut, &QPushButton::clicked, this, [this] {
        Neuberechnung();
        modalSchliessen();
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        modalSchliessen();
    });
    // The rate field is left out on purpose: it also takes the wanted rate for Button1Click, and
    // recomputing on each key would overwrite it. textEdited reports typing only, not values set
    // by the program.
    for (TZahlenEdit* f : {frequenz, sendeleistung, distanz}) {
        connect(f, &QLineEdit::textEdited, this, [this] { Neuberechnung(); });
        connect(f, &QLineEdit::editingFinished, this, [this] { Neuberechnung(); });
    }
    // Leaving a diameter or the gain factor derives nothing; it recomputes.
    for (TZahlenEdit* f : {sendeantenne, gewinnfaktor})
        connect(f, &QLineEdit::editingFinished, this, [this] { Neuberechnung(); });
    connect(distcombo, &QComboBox::activated, this, [this] { Neuberechnung(); });
    BeiRadioKlick(band, [this](int) { Bandclick(); });
    connect(gekuehlt, &QCheckBox::clicked, this, [this] { GekuehltClick(); });
    connect(omni, &QCheckBox::clicked, this, [this] { Omniclick(); });
    connect(omniempfang, &QCheckBox::clicked, this, [this] { OmniempfangClick(); });
    // The Vorgabe names the field that is taken as given; the other two are derived from it.
    connect(Sendedurchmesser, &QPushButton::clicked, this, [this] { Sendeantenne(Vorgabe::Durchmesser); });
    connect(Antennengewinn, &QPushButton::clicked, this, [this] { Sendeantenne(Vorgabe::Gewinn); });
    connect(Oeffnungswinkelbut, &QPushButton::clicked, this, [this] { Sendeantenne(Vorgabe::Winkel); });
    connect(DurchmesserButton, &QPushButton::clicked, this, [this] { Empfangantenne(Vorgabe::Durchmesser); });
    connect(Gewinnbutton, &QPushButton::clicked, this, [this] { Empfangantenne(Vorgabe::Gewinn); });
    connect(Oeffnungswinkelbutton, &QPushButton::clicked, this, [this] { Empfangantenne(Vorgabe::Winkel); });

    // The stored values, not the design values, end up in the fields.
    const TIniDatei ini(IniDateiPfad());
    DatenrateAuswahl a;
    DatenrateEinstellungenLesen(ini, Datenrateparameter, a);
    gekuehlt->setChecked(a.Gekuehlt);
    RadioSetzen(band, a.Band);
    // An index outside the list falls back to km, as DistanzFaktor does for unknown indices.
    if (a.Entfernungsindex < 0 || a.Entfernungsindex > 2)
        a.Entfernungsindex = 0;
    // The unit has to be set before EingabenAnzeigen, which divides the stored metres by it:
    // 7.8e11 m shows as 780 with "Mill km", but as 780000000 with "km".
    distcombo->setCurrentIndex(a.Entfernungsindex);
    EingabenAnzeigen();
    Neuberechnung();
    // The fields follow the restored check boxes.
    sendeantenne->setEnabled(!omni->isChecked());
    dbi->setEnabled(!omni->isChecked());
    oeffnungswinkel->setEnabled(!omni->isChecked());
    empfangantenne->setEnabled(!omniempfang->isChecked());
    dniempfang->setEnabled(!omniempfang->isChecked());
    oeffnungempfang->setEnabled(!omniempfang->isChecked());
}

// Reports through the tooltip instead of a message box, as Neuberechnung also runs while a number
// is being typed. The rate shown stays as it was.
void Tdatenrateform::ungueltig() { datenrate->setToolTip(QString::fromUtf8(kUngueltigerWert).replace('\r', '\n')); }

bool Tdatenrateform::EingabenUebernehmen()
{
    // Works on a copy, so that one unreadable field leaves the program-wide settings wholly
    // unchanged.
    TDatenrateparameter p = Datenrateparameter;
    double d = 0;
    // Every field must be readable, including the diameter of an omnidirectional antenna and the
    // rate, although the rate is about to be replaced by Neuberechnung.
    if (!distanz->TryValue(d) || !datenrate->TryValue(p.Datenrate) || !sendeantenne->TryValue(p.Sendeantenne) ||
        !empfangantenne->TryValue(p.Empfangsantenne) || !frequenz->TryValue(p.Frequenz) ||
        !sendeleistung->TryValue(p.Sendeleistung) || !gewinnfaktor->TryValue(p.Gewinnfaktor))
        return false;
    // The model expects metres: 80000 with "km" becomes 8e7.
    p.Entfernung = d * DistanzFaktor(distcombo->currentIndex());
    p.OmniEmpfang = omniempfang->isChecked();
    p.OmniSender = omni->isChecked();
    Datenrateparameter = p;
    return true;
}

// Returns false when a field cannot be read or the model gives no rate. In the second case the
// settings have already been taken over from the fields.
bool Tdatenrateform::Neuberechnung()
{
    if (!EingabenUebernehmen()) {
        ungueltig();
        return false;
    }
    const std::optional<double> rate = AktuelleDatenrate();
    if (!rate) {
        ungueltig();
        return false;
    }
    datenrate->SetValue(*rate);
    // Read back from the field, so the settings hold the rate just as the field gives it.
    Datenrateparameter.Datenrate = datenrate->Value();
    datenrate->setToolTip(QText(DatenrateHinweis(Datenrateparameter.Datenrate)));
    return true;
}

// The opposite direction of EingabenUebernehmen. Gain and beam width are not stored, so they are
// derived here from the diameters and the frequency.
void Tdatenrateform::EingabenAnzeigen()
{
    const TDatenrateparameter& p = Datenrateparameter;
    distanz->SetValue(p.Entfernung / DistanzFaktor(distcombo->currentIndex()));
    datenrate->SetValue(p.Datenrate);
    datenrate->setToolTip(QText(DatenrateHinweis(p.Datenrate)));
    sendeantenne->SetValue(p.Sendeantenne);
    empfangantenne->SetValue(p.Empfangsantenne);
    frequenz->SetValue(p.Frequenz);
    sendeleistung->SetValue(p.Sendeleistung);
    gewinnfaktor->SetValue(p.Gewinnfaktor);
    omni->setChecked(p.OmniSender);
    omniempfang->setChecked(p.OmniEmpfang);
    const double lambda = Wellenlaenge(p.Frequenz);
    const double werte[] = {Oeffnungswinkel(p.Sendeantenne, lambda), Oeffnungswinkel(p.Empfangsantenne, lambda),
                            AntennengewinnDb(p.Sendeantenne, lambda), AntennengewinnDb(p.Empfangsantenne, lambda)};
    // The order must match werte.
    TZahlenEdit* felder[] = {oeffnungswinkel, oeffnungempfang, dbi, dniempfang};
    for (int i = 0; i < 4; ++i) {
        // A diameter of 0, for instance, gives an infinite beam width. The loop stops at the first
        // unusable value, and the fields after it keep what they had.
        if (eingabepruefung::Zahl(werte[i], {kUngueltigerWert})) {
            ungueltig();
            return;
        }
        felder[i]->SetValue(werte[i]);
    }
}

void Tdatenrateform::Bandclick()
{
    // Without a chosen band the frequency stays as typed.
    if (const std::optional<double> f = BandFrequenz(RadioIndex(band)))
        frequenz->SetValue(*f);
    // Needed because a frequency set by the program does not emit textEdited.
    Neuberechnung();
}

void Tdatenrateform::GekuehltClick()
{
    gewinnfaktor->SetValue(gekuehlt->isChecked() ? kGewinnGekuehlt : kGewinnUngekuehlt);
    // Set directly as well, so the gain factor takes effect even when Neuberechnung stops at
    // another unreadable field.
    Datenrateparameter.Gewinnfaktor = gewinnfaktor->Value();
    Neuberechnung();
}

// The diameter of an omnidirectional antenna does not enter the rate, so its three fields are
// locked. Their contents stay and count again once the box is cleared.
void Tdatenrateform::Omniclick()
{
    const bool frei = !omni->isChecked();
    sendeantenne->setEnabled(frei);
    oeffnungswinkel->setEnabled(frei);
    dbi->setEnabled(frei);
    Neuberechnung();
}

void Tdatenrateform::OmniempfangClick()
{
    const bool frei = !omniempfang->isChecked();
    empfangantenne->setEnabled(frei);
    oeffnungempfang->setEnabled(frei);
    dniempfang->setEnabled(frei);
    Neuberechnung();
}

// Goes through the diameter in every case: it is read or computed from the given value, then gain
// and beam width follow from it. Example at 8418 MHz: a given gain of 48 dB leads to a diameter of
// about 4 m and a beam width of about 0.67 degrees. An omnidirectional antenna derives nothing and
// only recomputes the rate.
void Tdatenrateform::antenne(Vorgabe v, TZahlenEdit* d, TZahlenEdit* g, TZahlenEdit* w, const QCheckBox* rund)
{
    if (rund->isChecked()) {
        Neuberechnung();
        return;
    }
    double f = 0, durchmesser = 0, gewinn = 0, winkel = 0;
    // The frequency comes from the field, not from Datenrateparameter, which may still hold an
    // older value after refused input.
    if (!frequenz->TryValue(f) || !(f > 0)) {
        ungueltig();
        return;
    }
    const double lambda = Wellenlaenge(f);
    bool ok = false;
    // A failed read only clears ok; the arithmetic still runs, and its results are dropped by the
    // check below.
    switch (v) {
    case Vorgabe::Durchmesser:
        ok = d->TryValue(durchmesser);
        break;
    case Vorgabe::Gewinn:
        ok = g->TryValue(gewinn);
        durchmesser = DurchmesserAusGewinn(gewinn, lambda);
        break;
    case Vorgabe::Winkel:
        ok = w->TryValue(winkel);
        durchmesser = DurchmesserAusWinkel(winkel, lambda);
        break;
    }
    gewinn = AntennengewinnDb(durchmesser, lambda);
    winkel = Oeffnungswinkel(durchmesser, lambda);
    // All three values are checked before any field is written, so the fields never show a
    // half-finished set. A given angle of 0 also ends here, since it makes the diameter infinite.
    if (!ok || eingabepruefung::Zahlen({durchmesser, gewinn, winkel}, durchmesser > 0, {kUngueltigerWert})) {
        ungueltig();
        return;
    }
    // The given field is not rewritten, which keeps the user's number free of rounding.
    if (v != Vorgabe::Durchmesser)
        d->SetValue(durchmesser);
    if (v != Vorgabe::Gewinn)
        g->SetValue(gewinn);
    if (v != Vorgabe::Winkel)
        w->SetValue(winkel);
    Neuberechnung();
}

void Tdatenrateform::Sendeantenne(Vorgabe v) { antenne(v, sendeantenne, dbi, oeffnungswinkel, omni); }

void Tdatenrateform::Empfangantenne(Vorgabe v) { antenne(v, empfangantenne, dniempfang, oeffnungempfang, omniempfang); }

// Finds the distance at which the link carries the rate typed into the rate field. The rate falls
// with the square of the distance, so the present distance is scaled by the root of the ratio:
// 40000 bit/s at 100 and a wanted 10000 bit/s give 100 * sqrt(4) = 200.
void Tdatenrateform::Button1Click()
{
    double gewuenscht = 0, d = 0;
    // The wanted rate must be read first, because Neuberechnung overwrites the field with the rate
    // at the present distance.
    if (!datenrate->TryValue(gewuenscht) || !(gewuenscht > 0)) {
        ungueltig();
        return;
    }
    if (!Neuberechnung())
        return;
    const double rate = Datenrateparameter.Datenrate;
    // The result need not be tested: Neuberechnung has just read this field successfully. The
    // value stays in the chosen unit, as the scaling needs no metres.
    distanz->TryValue(d);
    const double neu = d * std::sqrt(rate / gewuenscht);
    if (eingabepruefung::Zahl(neu, {kUngueltigerWert})) {
        ungueltig();
        return;
    }
    distanz->SetValue(neu);
    // Puts the wanted rate back. Neuberechnung is not called again, as it would replace this
    // number with the model's own, possibly truncated, rate.
    datenrate->SetValue(gewuenscht);
    // The link settings follow the fields.
    EingabenUebernehmen();
}

void Tdatenrateform::modalSchliessen()
{
    if (isModal())
        accept();
}

// Writes the program-wide settings rather than the fields, so after unusable input the last valid
// values are stored. Only the cooling, band and unit choices come straight from the widgets.
void Tdatenrateform::EinstellungenSchreiben()
{
    DatenrateAuswahl a;
    a.Gekuehlt = gekuehlt->isChecked();
    a.Band = RadioIndex(band);
    a.Entfernungsindex = distcombo->currentIndex();
    const std::string pfad = IniDateiPfad();
    std::error_code fehler;
    // The settings directory may not exist yet. With the error_code form a failure is not thrown
    // and the code simply goes on.
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path(), fehler);
    TIniDatei ini(pfad);
    DatenrateEinstellungenSchreiben(ini, Datenrateparameter, a);
    MarkerAmEndeHalten(ini);
    ini.UpdateFile();
}

void Tdatenrateform::done(int r)
{
    // Accepting, rejecting and closing all pass through done, so each of them stores the settings.
    // This has to happen before the base call, which hides the dialog; a further call on a hidden
    // dialog writes nothing.
    if (isVisible()) {
        Neuberechnung();
        EinstellungenSchreiben();
    }
    TRechnerDialog::done(r);
}

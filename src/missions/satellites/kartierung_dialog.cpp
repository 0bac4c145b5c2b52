/*
 * Provides the two dialogs around the mapping computation: one edits camera data, the other
 * describes the fly-by and starts the run. The fly-by dialog owns a hidden camera dialog, loads
 * the stored settings into it once and asks it for the values in bits at each computation. Fields
 * are gathered into plain input structs, checked, and passed on to the computation, whose rows go
 * to the shared result table. After values are loaded, NachDemLaden brings the dependent labels
 * and enabled states back in line.
 */
#include "missions/satellites/kartierung_dialog.hpp"

#include "missions/satellites/datenrate_dialog.hpp"
#include "missions/satellites/koerperlisten.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The index is the radio button's index and the argument of GroessenFaktor, so the three orders
// must agree.
const char* const kGroessen[] = {"Bits", "Bytes", "MBit", "MBytes", "GBit", "GBytes"};

// The label belongs to eltern through Qt's parent ownership. An empty text serves for the unit
// labels, which are filled in later.
QLabel* label(QWidget* eltern, const QString& text, QWidget* buddy = nullptr)
{
    auto* l = new QLabel(text, eltern);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

}  // namespace

// ---- camera data --------------------------------------------------------

Tkartierungsform::Tkartierungsform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("kartierungsform"), QStringLiteral("Kartierungsangaben"))
{
    // These start values and the unit index 3 below repeat the defaults of KameraEingabe; change
    // them together.
    brennweite = Zahlfeld("brennweite", 2000);
    chipx = Zahlfeld("chipx", 12);
    chipy = Zahlfeld("chipy", 12);
    pixelx = Zahlfeld("pixelx", 1024);
    pixely = Zahlfeld("pixely", 1024);
    bpp = Zahlfeld("bpp", 12);
    massenspeicher = Zahlfeld("massenspeicher", 128);
    komprimierung = Zahlfeld("komprimierung", 2);
    datenratespeicher = Zahlfeld("datenratespeicher", 12);
    datenrateerde = Zahlfeld("datenrateerde", 1);
    for (TZahlenEdit* f : {chipx, chipy, massenspeicher, komprimierung, datenratespeicher, datenrateerde})
        f->SetNachkommastellen(2);
    // The computation cuts pixel counts and bits per pixel to whole numbers, so decimals would
    // have no effect there.
    for (TZahlenEdit* f : {brennweite, pixelx, pixely, bpp})
        f->SetNachkommastellen(0);
    groesse = Radiogruppe(this, "groesse", QStringLiteral("Größe"),
                          {kGroessen[0], kGroessen[1], kGroessen[2], kGroessen[3], kGroessen[4], kGroessen[5]}, 3);
    // Must exist before the first Groesseclick() at the end of the constructor, which sets their
    // texts.
    einheit_speicher_ = label(this, {});
    einheit_speicherrate_ = label(this, {});
    einheit_erdrate_ = label(this, {});

    auto* g = new QGridLayout;
    int z = 0;
    g->addWidget(label(this, QStringLiteral("Teleskopbrennweite:"), brennweite), z, 0);
    g->addWidget(brennweite, z, 1);
    g->addWidget(label(this, QStringLiteral("mm")), z, 4);
    ++z;
    g->addWidget(label(this, QStringLiteral("CCD Chip:"), chipx), z, 0);
    g->addWidget(chipx, z, 1);
    g->addWidget(label(this, QStringLiteral("x")), z, 2);
    g->addWidget(chipy, z, 3);
    g->addWidget(label(this, QStringLiteral("mm")), z, 4);
    ++z;
    g->addWidget(pixelx, z, 1);
    g->addWidget(label(this, QStringLiteral("x")), z, 2);
    g->addWidget(pixely, z, 3);
    g->addWidget(label(this, QStringLiteral("Pixel")), z, 4);
    ++z;
    g->addWidget(bpp, z, 1);
    g->addWidget(label(this, QStringLiteral("Bits/Pixel")), z, 4);
    ++z;
    g->addWidget(label(this, QStringLiteral("Massenspeicher:"), massenspeicher), z, 0);
    g->addWidget(massenspeicher, z, 1);
    g->addWidget(einheit_speicher_, z, 4);
    ++z;
    g->addWidget(label(this, QStringLiteral("Komprimerungsfaktor:"), komprimierung), z, 0);
    g->addWidget(komprimierung, z, 1);
    ++z;
    g->addWidget(label(this, QStringLiteral("Datenrate Massenspeicher"), datenratespeicher), z, 0);
    g->addWidget(datenratespeicher, z, 1);
    g->addWidget(einheit_speicherrate_, z, 4);
    ++z;
    g->addWidget(label(this, QStringLiteral("Datenrate zur Erde:"), datenrateerde), z, 0);
    g->addWidget(datenrateerde, z, 1);
    g->addWidget(einheit_erdrate_, z, 4);
    g->setColumnStretch(5, 1);

    rechnenbut = Knopf(this, "rechnenbut", QStringLiteral("Berechnen"));
    speichernbut = Knopf(this, "speichernbut", QStringLiteral("&Speichern"));
    oeffnenbut = Knopf(this, "oeffnenbut", QStringLiteral("Ö&ffnen"));
    BitBtn1 = Knopf(this, "BitBtn1", QStringLiteral("OK"));

    auto* oben = new QHBoxLayout;
    oben->addLayout(g);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(groesse);
    rechts->addStretch();
    oben->addLayout(rechts);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    Knopfzeile(haupt, {BitBtn1, rechnenbut, speichernbut, oeffnenbut});

    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Groesseclick();
        accept();
    });
    connect(rechnenbut, &QPushButton::clicked, this, &Tkartierungsform::Rechnenbutclick);
    connect(speichernbut, &QPushButton::clicked, this, &Tkartierungsform::Speichernbutclick);
    connect(oeffnenbut, &QPushButton::clicked, this, &Tkartierungsform::Oeffnenbutclick);
    // The index passed in is ignored, as Groesseclick reads the selection itself.
    BeiRadioWahl(groesse, [this](int) { Groesseclick(); });
    Groesseclick();
}

// Loaded values may bring another unit than the one the labels show.
void Tkartierungsform::NachDemLaden() { Groesseclick(); }

// Takes the values without checking them; VorbeiflugPruefen does that when a fly-by is computed.
// With no unit selected groesse is -1, which the conversion treats like Bits.
KameraEingabe Tkartierungsform::Eingabe() const
{
    KameraEingabe e;
    e.brennweite = brennweite->Value();
    e.chipx = chipx->Value();
    e.chipy = chipy->Value();
    e.pixelx = pixelx->Value();
    e.pixely = pixely->Value();
    e.bpp = bpp->Value();
    e.massenspeicher = massenspeicher->Value();
    e.komprimierung = komprimierung->Value();
    e.datenratespeicher = datenratespeicher->Value();
    e.datenrateerde = datenrateerde->Value();
    e.groesse = RadioIndex(groesse);
    return e;
}

// Does two jobs: it updates the unit labels and returns the converted values. Callers that need
// just the labels drop the result, while the fly-by dialog uses it as its source of camera data.
KameraWerte Tkartierungsform::Groesseclick()
{
    const int i = RadioIndex(groesse);
    // RadioIndex can be negative, which must not reach the array; the unit then stays empty and
    // the rate labels read "/s".
    const QString einheit = i >= 0 ? QString::fromLatin1(kGroessen[i]) : QString();
    einheit_speicher_->setText(einheit);
    einheit_speicherrate_->setText(einheit + QStringLiteral("/s"));
    einheit_erdrate_->setText(einheit + QStringLiteral("/s"));
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no arguments.
    return ::Groesseclick(Eingabe());
}

// Runs the data-rate dialog modally and takes over its rate if one was computed. Otherwise the
// field keeps its value.
void Tkartierungsform::Rechnenbutclick()
{
    auto* d = new Tdatenrateform(this);
    d->exec();
    // d is asked after exec() has returned, so it must live until here and is deleted at the end.
    // The rate is in bit/s and is converted to the chosen unit: 8388608 bit/s becomes 1 in MBytes.
    if (d->Neuberechnung())
        datenrateerde->SetValue(RateInGroesse(Datenrateparameter.Datenrate, RadioIndex(groesse)));
    delete d;
}

void Tkartierungsform::Speichernbutclick()
{
    const QString pfad = DateiSpeichernWaehlen(this, QStringLiteral("Kameradaten (*.cam)"), QStringLiteral("cam"));
    // An empty path means that no file was chosen, and nothing is written.
    if (!pfad.isEmpty())
        SaveFormValuesFile(this, pfad);
}

void Tkartierungsform::Oeffnenbutclick()
{
    const QString pfad = DateiOeffnenWaehlen(this, QStringLiteral("Kameradaten (*.cam)"));
    if (pfad.isEmpty())
        return;
    LoadFormValuesFile(this, pfad);
    // The file may have changed "Größe", so the unit labels are set again.
    Groesseclick();
}

// ---- fly-by mapping ---------------------------------------------------------

Tvorbeiflugkartierungsform::Tvorbeiflugkartierungsform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("vorbeiflugkartierungsform"), QStringLiteral("Kartieren beim Vorbeiflug"))
{
    // Both lists start without a selection (-1), so the diameter stays at 0 until a body is picked
    // or a number typed. The list positions serve as indices for PlanetWerte and MondWerte.
    planetenliste = Auswahl(this, "planetenliste", QTexte(Planetennamen()), -1);
    mondliste = Auswahl(this, "mondliste", QTexte(Mondbezeichnungen()), -1);
    durchmesser = Zahlfeld("durchmesser", 0);
    geschwindigkeit = Zahlfeld("geschwindigkeit", 16);
    geschwindigkeit->SetNachkommastellen(2);
    distanz = Zahlfeld("distanz", 25000);
    faktor = Zahlfeld("faktor", 1);
    faktor->SetNachkommastellen(2);
    phaseaktiv = new QCheckBox(QStringLiteral("Aktiv"), this);
    phaseaktiv->setObjectName(QStringLiteral("phaseaktiv"));
    phaseaktiv->setChecked(true);
    phase = Zahlfeld("phase", 1);
    phase->SetNachkommastellen(2);
    prozentaktiv = new QCheckBox(QStringLiteral("Aktiv"), this);
    prozentaktiv->setObjectName(QStringLiteral("prozentaktiv"));
    prozentanteil = Zahlfeld("prozentanteil", 20);
    // The order of the texts defines the mode numbers the computation works with.
    datenspeicherung = Radiogruppe(this, "datenspeicherung", QStringLiteral("Modus:"),
                                   {"Nur Massenspeicher", "Direktes Senden", "Erst Massespeicher, dann Senden"}, 0);
    calcbut = Knopf(this, "calcbut", QStringLiteral("Berechnen"));

    auto* g = new QGridLayout;
    g->addWidget(label(this, QStringLiteral("Planet:"), planetenliste), 0, 0);
    g->addWidget(planetenliste, 0, 1);
    g->addWidget(label(this, QStringLiteral("Mond:"), mondliste), 1, 0);
    g->addWidget(mondliste, 1, 1);
    g->addWidget(label(this, QStringLiteral("Objekt:"), durchmesser), 2, 0);
    g->addWidget(durchmesser, 2, 1);
    g->addWidget(label(this, QStringLiteral("km Durchmesser")), 2, 2);
    g->addWidget(label(this, QStringLiteral("Vorbeifluggeschwindigkeit:"), geschwindigkeit), 3, 0);
    g->addWidget(geschwindigkeit, 3, 1);
    g->addWidget(label(this, QStringLiteral("km/s")), 3, 2);
    g->addWidget(label(this, QStringLiteral("Distanz:"), distanz), 4, 0);
    g->addWidget(distanz, 4, 1);
    g->addWidget(label(this, QStringLiteral("km")), 4, 2);
    g->addWidget(label(this, QStringLiteral("Überlappung pro Seite:"), faktor), 5, 0);
    g->addWidget(faktor, 5, 1);
    g->addWidget(label(this, QStringLiteral("x Faktor")), 5, 2);
    g->setColumnStretch(3, 1);

    auto* was = new QGroupBox(QStringLiteral("Was kartieren?"), this);
    auto* wg = new QGridLayout(was);
    wg->addWidget(phaseaktiv, 0, 0);
    wg->addWidget(label(was, QStringLiteral("Ganze Oberfläche Phase:"), phase), 0, 1);
    wg->addWidget(phase, 0, 2);
    wg->addWidget(prozentaktiv, 1, 0);
    wg->addWidget(prozentanteil, 1, 2);
    wg->addWidget(label(was, QStringLiteral("... % der Oberfläche"), prozentanteil), 1, 3);
    wg->setColumnStretch(4, 1);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    haupt->addWidget(was);
    haupt->addWidget(datenspeicherung);
    Knopfzeile(haupt, {calcbut});

    // activated and clicked are sent for user actions, not for changes made by the program.
    // Restoring a list selection thus does not overwrite a typed diameter, and the check box
    // handlers do not call each other.
    connect(planetenliste, &QComboBox::activated, this, &Tvorbeiflugkartierungsform::Planetenlistechange);
    connect(mondliste, &QComboBox::activated, this, &Tvorbeiflugkartierungsform::Mondlisteselect);
    connect(phaseaktiv, &QCheckBox::clicked, this, &Tvorbeiflugkartierungsform::Phaseaktivclick);
    connect(prozentaktiv, &QCheckBox::clicked, this, &Tvorbeiflugkartierungsform::Prozentaktivclick);
    connect(calcbut, &QPushButton::clicked, this, [this] { Calcbutclick(); });

    // The camera data as stored now; a camera dialog opened later changes
    // them for the next fly-by dialog only.
    kamera_ = std::make_unique<Tkartierungsform>();
    // kamera_ is created without a parent widget, so the unique_ptr is its sole owner.
    kamera_->EinstellungenLaden();
    // Also needed when nothing is loaded, since both input fields are created enabled. Inside the
    // constructor the call reaches this class's own version.
    NachDemLaden();
}

Tvorbeiflugkartierungsform::~Tvorbeiflugkartierungsform() = default;

void Tvorbeiflugkartierungsform::NachDemLaden()
{
    // The fields follow the restored check boxes; phase wins when both are set.
    if (phaseaktiv->isChecked())
        Phaseaktivclick();
    else if (prozentaktiv->isChecked())
        Prozentaktivclick();
    else {
        // With neither box set both fields are locked; Calcbutclick goes by phaseaktiv alone and
        // then uses the percentage.
        phase->setEnabled(false);
        prozentanteil->setEnabled(false);
    }
}

// Copies the diameter into the field, where it can still be edited. The computation reads that
// field and not the lists, so the last pick or entry counts, whether planet or moon.
void Tvorbeiflugkartierungsform::Planetenlistechange()
{
    const int i = planetenliste->currentIndex();
    if (i >= 0)
        durchmesser->SetValue(PlanetWerte(i).Durchmesser);
}

void Tvorbeiflugkartierungsform::Mondlisteselect()
{
    const int i = mondliste->currentIndex();
    if (i >= 0)
        durchmesser->SetValue(MondWerte(i).Durchmesser);
}

// Makes the phase the active choice and switches the percentage off. A click that clears the box
// returns early and leaves both fields as they are.
void Tvorbeiflugkartierungsform::Phaseaktivclick()
{
    if (!phaseaktiv->isChecked())
        return;
    phase->setEnabled(true);
    prozentanteil->setEnabled(false);
    prozentaktiv->setChecked(false);
}

// Counterpart of Phaseaktivclick; the two together keep at most one box set after a box has been
// ticked.
void Tvorbeiflugkartierungsform::Prozentaktivclick()
{
    if (!prozentaktiv->isChecked())
        return;
    prozentanteil->setEnabled(true);
    phase->setEnabled(false);
    phaseaktiv->setChecked(false);
}

// Saves the form, reads and checks the inputs, then runs the mapping. Returns false if a step
// fails, true once the run is through, even if it ended early on full storage or at the image
// limit.
bool Tvorbeiflugkartierungsform::Calcbutclick()
{
    SaveFormValuesIni(this);
    VorbeiflugEingabe e;
    // Phase and percentage are both read, whichever is enabled; phaseaktiv decides later which one
    // counts.
    if (!FelderLesen({{durchmesser, &e.durchmesser},
                      {geschwindigkeit, &e.geschwindigkeit},
                      {distanz, &e.distanz},
                      {faktor, &e.faktor},
                      {phase, &e.phase},
                      {prozentanteil, &e.prozentanteil}}))
        return false;
    e.phaseaktiv = phaseaktiv->isChecked();
    // No selection (-1) becomes 0, storage only.
    e.datenspeicherung = std::max(0, RadioIndex(datenspeicherung));
    const KameraWerte k = kamera_->Groesseclick();
    // Vorbeiflugkartierung repeats this check and throws; testing here first stops before the run
    // starts.
    if (Meldung(VorbeiflugPruefen(k, e)))
        return false;
    VorbeiflugErgebnis r;
    // r is filled inside the run, so it is used only after Lauf has reported success.
    if (!Lauf(calcbut, [&] { r = Vorbeiflugkartierung(k, e, erg::ErgTab()); }))
        return false;
    // The text is empty unless a run was cut at kMaxBilder images.
    Hinweis(this, r.Hinweis);
    return true;
}

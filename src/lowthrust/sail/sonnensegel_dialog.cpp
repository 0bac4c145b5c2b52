/*
 * Provides the sail sizing dialog and the option dialog of the sail sweep. TSonnensegelform reads
 * its fields, has SegelGroesseBerechnen do the work and keeps area and table for later use; it
 * also passes solar flux and Ap index on to the global values that sail runs copy.
 * TSonnenSegelOptForm collects a parameter, a range and the wanted outputs. It exists as one
 * shared instance, created on first request by SonnenSegelOptForm() and deleted when the
 * application quits, and it stores its values on acceptance and on destruction.
 */
#include "lowthrust/sail/sonnensegel_dialog.hpp"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "shell/ausgabe/kleine_eingaben.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/rechner/bereichsoptionen_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

TSonnensegelform::TSonnensegelform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Sonnensegelform"), QStringLiteral("Solarsegelberechnung"))
{
    // Set before EinstellungenLaden() below, which loads the stored values.
    SetWerteSektion(QStringLiteral("SonnensegelDaten"));
    MittigUeberDemBesitzer();
    // The defaults of the input struct serve as the fields' starting values, so they are written
    // down in one place.
    const SegelGroesseEingabe start;
    flaechengewicht = Zahlfeld("flaechengewicht", start.flaechengewicht);
    stangengewicht = Zahlfeld("stangengewicht", start.stangengewicht);
    masse = Zahlfeld("masse", start.masse);
    SFU = Zahlfeld("SFU", start.SFU);
    AP = Zahlfeld("AP", start.AP);
    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Masse Sonnensegel in g/m²:"), flaechengewicht);
    Feldzeile(felder, QStringLiteral("Masse Stangen in g/m:"), stangengewicht);
    Feldzeile(felder, QStringLiteral("Gesamtmasse in kg"), masse);
    Feldzeile(felder, QStringLiteral("Solar Flux SFU"), SFU);
    Feldzeile(felder, QStringLiteral("Geomagnetischer AP Index"), AP);
    // Two columns, six rows from the start; "Berechnen" fills them.
    tabelle_.SetColCount(2);
    tabelle_.SetRowCount(6);
    tabelle_.SetFixedRows(1);
    tabelle_.SetFixedCols(0);
    Ergebnis = new erg::ErgebnisAnsicht(tabelle_, this);
    Ergebnis->setObjectName(QStringLiteral("Ergebnis"));
    Ergebnis->setMinimumSize(340, Ergebnis->HoeheFuerZeilen(6));
    Button1 = Knopf(this, "Button1", QStringLiteral("Berechnen"));
    Button2 = Knopf(this, "Button2", QStringLiteral("&ok"));
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(felder);
    haupt->addWidget(Ergebnis, 1);
    Knopfzeile(haupt, {Button1, Button2});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { accept(); });

    // Comes after all fields exist, since loading replaces their defaults. The space weather is
    // taken over afterwards, so the globals get the loaded values and not the defaults.
    EinstellungenLaden();
    weltraumwetter_uebernehmen();
}

// Each value is handled on its own: with 150 in SFU and an unreadable AP, SonnensegelSFU becomes
// 150 and SonnensegelAp keeps its former value. No message appears, as this also runs while the
// dialog is opening or closing.
void TSonnensegelform::weltraumwetter_uebernehmen()
{
    double wert = 0;
    if (SFU->TryValue(wert) && std::isfinite(wert))
        SonnensegelSFU = wert;
    if (AP->TryValue(wert) && std::isfinite(wert))
        SonnensegelAp = wert;
}

bool TSonnensegelform::Button1Click()
{
    SegelGroesseEingabe e;
    if (!FelderLesen({{flaechengewicht, &e.flaechengewicht},
                      {stangengewicht, &e.stangengewicht},
                      {masse, &e.masse},
                      {SFU, &e.SFU},
                      {AP, &e.AP}}))
        return false;
    // Speed and height have no field in this dialog; they come from members of the form.
    e.Startv = Startv;
    e.Starthoehe = Starthoehe;
    if (Meldung(SegelGroessePruefen(e)))
        return false;
    // The members are set after SegelGroesseBerechnen has returned. If it throws, for instance
    // because the area is no finite number, the earlier area, Berechnet and the table stay as they
    // were.
    return Rechnen([&] {
        const SegelGroesseErgebnis r = SegelGroesseBerechnen(e);
        flaeche = r.flaeche;
        Berechnet = true;
        SegelGroesseTabelle(r, tabelle_);
    });
}

void TSonnensegelform::done(int r)
{
    // Also on cancelling: the next sail run uses the last values entered.
    weltraumwetter_uebernehmen();
    TRechnerDialog::done(r);
}

// ---------------------------------------------------------------------------

const QString TSonnenSegelOptForm::Sektion = QStringLiteral("Sonnensegeloptionen");

TSonnenSegelOptForm::TSonnenSegelOptForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("SonnenSegelOptForm"), QStringLiteral("Optionen Sonnensegel"),
                     Einstellungen::Position)
{
    MittigUeberDemBesitzer();
    Selektionsliste = BereichsAuswahlliste(this, SegelParameterTexte());
    Ausgabeparameter = new QListWidget(this);
    Ausgabeparameter->setObjectName(QStringLiteral("Ausgabeparameter"));
    for (const std::string& t : SegelAusgabeTexte()) {
        auto* item = new QListWidgetItem(QText(t), Ausgabeparameter);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // All outputs start ticked; the stored values loaded at the end of the constructor may
        // change that.
        item->setCheckState(Qt::Checked);
    }
    const TBereichsfelder felder = BereichsfelderAnlegen(this);
    Startwert = felder.Startwert;
    Endwert = felder.Endwert;
    stepwert = felder.stepwert;
    Steplabel = felder.Steplabel;
    Okbut = felder.Okbut;

    BereichsLayout(this, Selektionsliste, [this] {
        auto* mitte = new QVBoxLayout;
        auto* aus = new QLabel(QStringLiteral("Ausgabeparameter"), this);
        aus->setBuddy(Ausgabeparameter);
        mitte->addWidget(aus);
        mitte->addWidget(Ausgabeparameter);
        return mitte;
    }, felder);

    connect(Okbut, &QPushButton::clicked, this, &TSonnenSegelOptForm::OkbutClick);
    // Last step, because the values go into widgets that must already exist.
    LoadFormValues(this, IniDateiPfadQt(), Sektion);
}

// The child widgets are still alive here, as the QObject base deletes them after this body, so
// their values can still be read.
TSonnenSegelOptForm::~TSonnenSegelOptForm()
{
    SaveFormValues(this, IniDateiPfadQt(), Sektion);
}

// Checks in order: readable numbers, a chosen parameter, then the range. Each failure leaves the
// dialog open. Values are saved before accept(), so they are stored long before the shared
// instance is destroyed.
void TSonnenSegelOptForm::OkbutClick()
{
    double von = 0, bis = 0, schritt = 0;
    if (!FelderLesen({{Startwert, &von}, {Endwert, &bis}, {stepwert, &schritt}}))
        return;
    if (Parameter() < 0) {
        Meldung("Bitte wählen Sie unter „Was verändern?“ die Eingabe, die verändert werden soll.",
                "Selektionsliste");
        return;
    }
    // A step not above 0 or an end below the start: one run at the start value.
    const bool einzellauf = schritt <= 0 || bis < von;
    if (!einzellauf) {
        if (auto fehler = eingabe::BereichFehler(von, bis, schritt)) {
            Meldung(*fehler, "stepwert");
            return;
        }
    }
    SaveFormValues(this, IniDateiPfadQt(), Sektion);
    accept();
}

int TSonnenSegelOptForm::Parameter() const { return GewaehlteZeile(Selektionsliste); }

// One flag per row, in the order of SegelAusgabeTexte().
std::vector<bool> TSonnenSegelOptForm::Ausgaben() const
{
    std::vector<bool> an;
    for (int i = 0; i < Ausgabeparameter->count(); ++i)
        an.push_back(Ausgabeparameter->item(i)->checkState() == Qt::Checked);
    return an;
}

namespace {
// The QPointer turns null by itself when the dialog is deleted, so SonnenSegelOptForm() notices
// and creates a new one.
QPointer<TSonnenSegelOptForm>& opt_instanz()
{
    static QPointer<TSonnenSegelOptForm> p;
    return p;
}
}  // namespace

TSonnenSegelOptForm* SonnenSegelOptForm()
{
    if (!opt_instanz()) {
        // Without a parent nobody else deletes the dialog, hence the connection to aboutToQuit
        // below. It is destroyed while the application object still exists, which widgets need.
        opt_instanz() = new TSonnenSegelOptForm(nullptr);
        // It lives until the program ends, then saves its values.
        static bool verbunden = false;
        // Connects once even if the dialog is created again later. Without an application object
        // the flag stays false, and the next creation tries again.
        if (!verbunden && QCoreApplication::instance()) {
            verbunden = true;
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             [] { SonnenSegelOptFormFreigeben(); });
        }
    }
    return opt_instanz();
}

// May be called when no dialog exists: deleting a null pointer does nothing. The destructor saves
// the values.
void SonnenSegelOptFormFreigeben() { delete opt_instanz().data(); }

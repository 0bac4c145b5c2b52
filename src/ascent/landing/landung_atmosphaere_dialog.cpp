/*
 * Builds the window for a descent through an atmosphere and connects its fields to the computation
 * and the height table. One set of eight number fields serves all three modes: the constructor
 * creates them, then renames or hides rows, restores the saved settings and finally sets the
 * values the mode prescribes. Berechnen reads the fields, has them checked and runs the descent,
 * which records its points in Zustand. Hoehentabelle lists those recorded points and computes no
 * descent itself, so it depends on an earlier Berechnen.
 */
#include "ascent/landing/landung_atmosphaere_dialog.hpp"

#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The mode's number is part of the section name, so Gleiter gives "LandungAtmosphere2".
// Renumbering Landemodus would make a window look for its settings under another mode's name.
QString sektion(Landemodus m) { return QStringLiteral("LandungAtmosphere%1").arg(static_cast<int>(m)); }

}  // namespace

// The base class is constructed before modus_, so its section name has to come from the parameter
// modus.
TLandungAtmosphereForm::TLandungAtmosphereForm(QWidget* parent, Landemodus modus)
    : TRechnerDialog(parent, sektion(modus), QStringLiteral("Landung auf einem Himmelskörper mit Atmosphäre")),
      modus_(modus)
{
    Koerper = new QListWidget(this);
    Koerper->setObjectName(QStringLiteral("Koerper"));
    // The row number is later used as the index into LandeKoerperTabelle and as the atmosphere
    // model, so the list must keep the table's order and must not be sorted.
    for (const LandeKoerper& k : LandeKoerperTabelle)
        Koerper->addItem(QString::fromUtf8(k.Name));
    Koerper->setCurrentRow(0);
    // Four rows and the frame fit without scrolling. The row height is taken from row 0, so the
    // items must be added first.
    Koerper->setMaximumHeight(Koerper->sizeHintForRow(0) * 4 + 2 * Koerper->frameWidth() + 4);

    // These names are also the ones LandungAtmosphaerePruefen returns for a refused field, so both
    // places have to change together.
    Durchmesser = Zahlfeld("Durchmesser", 3.6);
    Durchmesser->setText(QStringLiteral("3,60"));
    MasseEdit = Zahlfeld("MasseEdit", 22000);
    cwValue = Zahlfeld("cwValue", 0.99);
    SchubKn = Zahlfeld("SchubKn", 845);
    ImpulsEdit = Zahlfeld("ImpulsEdit", 2610);
    Treibstoffmasse = Zahlfeld("Treibstoffmasse", 14000);
    Startheight = Zahlfeld("Startheight", 100000);
    Startv = Zahlfeld("Startv", 0);

    auto* felder = new QGridLayout;
    // Stores the label and the unit in members, because modus_beschriftung changes or hides them
    // later. Rows with the same meaning in every mode use Feldzeile instead.
    auto zeile = [&](QLabel*& label, QLabel*& einheit, const QString& l, TZahlenEdit* f, const QString& e) {
        const int z = felder->rowCount();
        label = new QLabel(l, this);
        label->setBuddy(f);
        einheit = new QLabel(e, this);
        felder->addWidget(label, z, 0);
        felder->addWidget(f, z, 1);
        felder->addWidget(einheit, z, 2);
    };
    zeile(durchmesser_label_, durchmesser_einheit_, QStringLiteral("Durchmesser:"), Durchmesser,
          QStringLiteral("Meter"));
    Feldzeile(felder, QStringLiteral("Masse:"), MasseEdit, QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("cw-Wert:"), cwValue);
    zeile(schub_label_, schub_einheit_, QStringLiteral("Schub:"), SchubKn, QStringLiteral("Kilonewton"));
    zeile(impuls_label_, impuls_einheit_, QStringLiteral("Spez. Impuls:"), ImpulsEdit, QStringLiteral("m/s"));
    zeile(treibstoff_label_, treibstoff_einheit_, QStringLiteral("Treibstoff:"), Treibstoffmasse,
          QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("Starthöhe:"), Startheight, QStringLiteral("Meter"));
    Feldzeile(felder, QStringLiteral("Startgeschwindigkeit:"), Startv, QStringLiteral("m/s"));

    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"), false);
    BerechnenButton->setDefault(true);
    Hoehentabelle = Knopf(this, "Hoehentabelle", QStringLiteral("Hoehentabelle"), false);
    Schliessen = Knopf(this, "Schliessen", QStringLiteral("Schließen"), false);

    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QStringLiteral("Himmelskörper:"), this));
    links->addWidget(Koerper);
    links->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(felder);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BerechnenButton);
    knoepfe->addWidget(Hoehentabelle);
    knoepfe->addWidget(Schliessen);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addStretch();
    haupt->addLayout(knoepfe);

    connect(BerechnenButton, &QPushButton::clicked, this, [this] { BerechnenButtonClick(); });
    connect(Hoehentabelle, &QPushButton::clicked, this, [this] { HoehentabelleClick(); });
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);

    // The mode's labels and hidden rows before the settings are restored, so
    // the window gets the size of the rows it shows (the glider's is lower);
    // the mode's values after them, so they hold whatever was saved.
    modus_beschriftung();
    EinstellungenLaden();
    modus_werte();
}

// Triebwerk largely keeps the constructor's texts, while the other modes give the shared rows a
// new meaning or hide them.
void TLandungAtmosphereForm::modus_beschriftung()
{
    switch (modus_) {
    case Landemodus::Fallschirm:
        schub_label_->setText(QStringLiteral("Auslösehöhe:"));
        schub_einheit_->setText(QStringLiteral("Meter"));
        impuls_label_->setText(QStringLiteral("Durchmesser Kapsel"));
        impuls_einheit_->setText(QStringLiteral("Meter"));
        treibstoff_label_->setText(QStringLiteral("Abwurfhöhe:"));
        treibstoff_einheit_->setText(QStringLiteral("Meter"));
        break;
    case Landemodus::Triebwerk:
        schub_label_->setText(QStringLiteral("Schub:"));
        schub_einheit_->setText(QStringLiteral("Kilonewton"));
        break;
    case Landemodus::Gleiter:
        durchmesser_label_->setText(QStringLiteral("Fläche Gleiter:"));
        durchmesser_einheit_->setText(QStringLiteral("m²"));
        // The list type is spelled out because labels and number fields are different pointer
        // types, from which no common type would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{schub_label_, SchubKn, schub_einheit_, impuls_label_,
                                                          ImpulsEdit, impuls_einheit_, treibstoff_label_,
                                                          Treibstoffmasse, treibstoff_einheit_})
            w->hide();
        break;
    }
}

// Must run after EinstellungenLaden, otherwise saved values would replace the ones set here.
void TLandungAtmosphereForm::modus_werte()
{
    switch (modus_) {
    case Landemodus::Fallschirm:
        if (double d = 0; ImpulsEdit->TryValue(d))
            ImpulsEdit->setText(QString::fromStdString(zahlen::FormatFest(d, 2, false)));
        break;
    case Landemodus::Triebwerk:
        cwValue->SetValue(0.99);
        break;
    case Landemodus::Gleiter:
        // The hidden fields are still read and must hold numbers. The glider skips their range
        // checks, so -1 passes, and werte() sets its propellant to 0 anyway.
        SchubKn->SetValue(-1);
        Treibstoffmasse->SetValue(0);
        break;
    }
}

// Returns true only when the descent has run through; each refusal before that leaves the recorded
// points as they were.
bool TLandungAtmosphereForm::BerechnenButtonClick()
{
    LandungAtmosphaereEingabe e;
    e.Koerper = GewaehlteZeile(Koerper);
    // Without a chosen body, and for refused values, an error box.
    if (e.Koerper < 0) {
        Meldung("Wählen sie einen Körper aus!", "Koerper", Meldungsart::Fehler);
        return false;
    }
    // The numbers are passed on as typed, and werte() interprets them by mode: 845 in SchubKn
    // becomes 845000 N of thrust or an opening height of 845 m.
    if (!FelderLesen({{Durchmesser, &e.Durchmesser},
                      {MasseEdit, &e.MasseEdit},
                      {cwValue, &e.cwValue},
                      {SchubKn, &e.SchubKn},
                      {ImpulsEdit, &e.ImpulsEdit},
                      {Treibstoffmasse, &e.Treibstoffmasse},
                      {Startheight, &e.Startheight},
                      {Startv, &e.Startv}}))
        return false;
    if (Meldung(LandungAtmosphaerePruefen(e, modus_), Meldungsart::Fehler))
        return false;
    LandungAtmosphaereErgebnis r;
    // The descent clears the old points when it starts, so a stopped run leaves only the points it
    // reached.
    if (!Lauf(BerechnenButton, [&] { r = LandungAtmosphaereBerechnen(e, modus_, Zustand, erg::ErgTab()); }))
        return false;
    Hinweis(this, r.Hinweis);
    return true;
}

// The start height field only suggests the range; the rows come from the last descent, even if the
// field has changed since.
bool TLandungAtmosphereForm::HoehentabelleClick()
{
    double start = 0;
    if (!FelderLesen({{Startheight, &start}}))
        return false;
    // Declared outside the block so the range outlives the input window, which is destroyed before
    // the table is written.
    eingabe::Bereich b;
    {
        anwendung::TTabelleneingabe d(this);
        d.start->SetValue(start);
        d.ende->SetValue(0);
        // A start height of 100000 suggests steps of 10000. A start height of 0 suggests 0, which
        // the table refuses if it is kept.
        d.intervall->SetValue(start / 10);
        d.Digits_0();
        if (d.exec() != QDialog::Accepted)
            return false;
        b = d.Werte();
    }
    return Rechnen([&] { LandungAtmosphaereHoehentabelle(Zustand, b.start, b.ende, b.intervall, erg::ErgTab()); });
}

/*
 * Builds the dialog for FCEA2 runs and carries its input through check, computation and display. A
 * button press first reads the fields into an FCEAKurveEingabe and has it checked; only then does
 * Lauf run the computation, which writes the main window's result table and reports progress in
 * the window title. A curve run also replaces the plot windows, while the ratio search fills the
 * table alone. Allow, set once at the end of construction, blocks both paths when the program is
 * missing.
 */
#include "vehicles/engines/fcea_kurve_dialog.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/bildfenster_window.hpp"
#include "charts/xygrafik.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/model/fcea_qt.hpp"

TFCEAFormOneCalc::TFCEAFormOneCalc(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("FCEAFormOneCalc"), QStringLiteral("FCRA Berechnungen Ein Parameter"))
{
    Auswahl = new QComboBox(this);
    Auswahl->setObjectName(QStringLiteral("Auswahl"));
    // The order of the entries matters: the index is compared with the rows of reihen_ and with
    // the Auswahl constants, and goes unchanged into the input record.
    Auswahl->addItems({QStringLiteral("Brennkammerdruck"), QStringLiteral("Exoansionsverhältnis"),
                       QStringLiteral("Mischungsverhältnis")});
    Auswahl->setCurrentIndex(0);

    Darstellung = new QListWidget(this);
    Darstellung->setObjectName(QStringLiteral("Darstellung"));
    // Same order as the flags Darstellung[0] to [2], which FCEAKurveGrafik reads as sea-level
    // impulse, vacuum impulse and exit pressure.
    for (const char* t : {"Spez. Impuls Sealevel", "Spez. Impuls Vakuum", "Düsenmündungsdruck"}) {
        auto* item = new QListWidgetItem(QText(t), Darstellung);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    Darstellung->setMaximumHeight(Darstellung->sizeHintForRow(0) * 3 + 2 * Darstellung->frameWidth() + 4);

    // The start fields have two roles: start of the range for the varied parameter, fixed value
    // for the other two. With these defaults a pressure run goes from 8 to 220 bar at expansion
    // ratio 5 and mixture ratio 1.
    Brennkammerdruckstart = Zahlfeld("Brennkammerdruckstart", 8);
    Brennkammerdruckende = Zahlfeld("Brennkammerdruckende", 220);
    Brennkammerdruckzahl = Zahlfeld("Brennkammerdruckzahl", 10);
    Expansionstart = Zahlfeld("Expansionstart", 5);
    Expansionende = Zahlfeld("Expansionende", 250);
    Expanionszahl = Zahlfeld("Expanionszahl", 10);
    Michungstart = Zahlfeld("Michungstart", 1);
    EndeMischung = Zahlfeld("EndeMischung", 8);
    EndVerhaeltnis = Zahlfeld("EndVerhaeltnis", 10);

    auto* grid = new QGridLayout;
    const struct {
        const char* titel;
        TZahlenEdit *start, *ende, *zahl;
    } zeilen[] = {{"Brennkammerdruck", Brennkammerdruckstart, Brennkammerdruckende, Brennkammerdruckzahl},
                  {"Expansionsverhältnis", Expansionstart, Expansionende, Expanionszahl},
                  {"Mischungsverhältnis", Michungstart, EndeMischung, EndVerhaeltnis}};
    for (int i = 0; i < 3; ++i) {
        const auto& z = zeilen[i];
        auto* titel = new QLabel(QText(z.titel), this);
        titel->setBuddy(z.start);
        grid->addWidget(titel, i, 0);
        grid->addWidget(z.start, i, 1);
        if (i == 0) {
            bar_ = new QLabel(QStringLiteral("bar"), this);
            grid->addWidget(bar_, i, 2);
        }
        auto* bis = new QLabel(QStringLiteral("bis ..."), this);
        auto* anzahl = new QLabel(QStringLiteral("Anzahl Werte"), this);
        grid->addWidget(bis, i, 3);
        grid->addWidget(z.ende, i, 4);
        grid->addWidget(anzahl, i, 5);
        grid->addWidget(z.zahl, i, 6);
        // Only the range part of the row is recorded for hiding. Title and start field stay
        // visible, because the start value is used even when another parameter is varied.
        reihen_[i] = {bis, z.ende, anzahl, z.zahl};
    }

    Brennstoffe = TreibstoffListe(this, "Brennstoffe", false);
    Oxydator = TreibstoffListe(this, "Oxydator", true);
    auto* stoffe = new QGridLayout;
    Feldzeile(stoffe, QStringLiteral("Treibstoff:"), Brennstoffe);
    Feldzeile(stoffe, QStringLiteral("Oxydator:"), Oxydator);

    Berechnenbutton = Knopf(this, "Berechnenbutton", QStringLiteral("Berechnen"));
    Button1 = Knopf(this, "Button1", QStringLiteral("Opt. Verhältnis"));
    Button2 = Knopf(this, "Button2", QStringLiteral("Düsenmündungsdruck"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton* b : {Berechnenbutton, Button1, Button2})
        knoepfe->addWidget(b);

    auto* oben = new QHBoxLayout;
    auto* was = new QVBoxLayout;
    was->addWidget(new QLabel(QStringLiteral("Was verändern?"), this));
    was->addWidget(Auswahl);
    was->addStretch();
    oben->addLayout(was);
    oben->addWidget(Darstellung, 1);
    oben->addLayout(stoffe);

    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(grid);
    haupt->addLayout(knoepfe);

    connect(Berechnenbutton, &QPushButton::clicked, this, [this] { BerechnenbuttonClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Connected after the lists are filled and the first index is set, so building the dialog does
    // not call AuswahlChange before reihen_ and bar_ exist.
    for (QComboBox* c : {Auswahl, Brennstoffe, Oxydator})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { AuswahlChange(); });

    fehlt_ = FCEA2Pruefen();
    // Must be set before the call below, since AuswahlChange returns at once while Allow is false;
    // without the program all rows therefore stay visible.
    Allow = !fehlt_;
    AuswahlChange();
}

void TFCEAFormOneCalc::AuswahlChange()
{
    if (!Allow)
        return;
    const int a = Auswahl->currentIndex();
    for (int i = 0; i < 3; ++i)
        for (QWidget* w : reihen_[i])
            w->setVisible(i == a);
    bar_->setVisible(a == AuswahlDruck);
}

// Reads all nine numbers whatever parameter is selected, so the hidden end and count fields must
// be readable too. On false the record is incomplete and must not be used.
bool TFCEAFormOneCalc::eingabe_lesen(FCEAKurveEingabe& e)
{
    if (!FelderLesen({{Brennkammerdruckstart, &e.Brennkammerdruckstart},
                      {Brennkammerdruckende, &e.Brennkammerdruckende},
                      {Brennkammerdruckzahl, &e.Brennkammerdruckzahl},
                      {Expansionstart, &e.Expansionstart},
                      {Expansionende, &e.Expansionende},
                      {Expanionszahl, &e.Expanionszahl},
                      {Michungstart, &e.Michungstart},
                      {EndeMischung, &e.EndeMischung},
                      {EndVerhaeltnis, &e.EndVerhaeltnis}}))
        return false;
    e.Auswahl = Auswahl->currentIndex();
    for (int i = 0; i < 3; ++i)
        e.Darstellung[i] = Darstellung->item(i)->checkState() == Qt::Checked;
    e.Brennstoffe = Brennstoffe->currentIndex();
    e.Oxydator = Oxydator->currentIndex();
    return true;
}

bool TFCEAFormOneCalc::BerechnenbuttonClick()
{
    FCEAKurveEingabe e;
    // The order counts: the check needs the fields read, and FCEAKurveBerechnen relies on the
    // check, because it divides by the count less one and indexes the propellant tables without
    // testing.
    if (!Allow || !eingabe_lesen(e) || Meldung(FCEAKurvePruefen(e)))
        return false;
    FCEAKurveErgebnis k;
    const bool ok = Lauf(Berechnenbutton, [&] {
        k = FCEAKurveBerechnen(e, CEAPunktRechnen, erg::ErgTab(),
                               [this](const std::string& s) { setWindowTitle(QString::fromStdString(s)); });
        // A stopped run leaves before the chart is touched, so the plot windows already open stay
        // as they are.
        if (k.Abgebrochen)
            return;
        // The series are handed to the chart before the old windows are closed and the new one is
        // opened, as BildfensterNeu gets no data of its own.
        FCEAKurveGrafik(e, k);
        BildfensterAlleSchliessen();
        BildfensterNeu(false);
    });
    if (!ok || k.Abgebrochen)
        return false;
    // Left-out points only cause a notice after the run; the result still counts as computed.
    if (const std::string m = FCEAAusgelassenMeldung(k, e); !m.empty())
        Meldung(m);
    return true;
}

// Common body of Button1Click and Button2Click; the button passed in is only handed on to Lauf.
bool TFCEAFormOneCalc::suche(QPushButton* knopf)
{
    FCEAKurveEingabe e;
    if (!Allow || !eingabe_lesen(e) || Meldung(FCEASuchePruefen(e)))
        return false;
    // Done after the check, so a refused search leaves the selection alone. That e still holds the
    // earlier choice does no harm: the search reads the mixture row directly and ignores
    // e.Auswahl.
    Auswahl->setCurrentIndex(AuswahlMischung);
    bool fertig = false;
    const bool ok = Lauf(knopf, [&] {
        fertig = FCEAOptimalesVerhaeltnis(e, CEAPunktRechnen, erg::ErgTab(), [this](const std::string& s) {
            setWindowTitle(QString::fromStdString(s));
        });
    });
    // Both are needed: fertig stays false when the search was stopped, even if Lauf itself reports
    // success.
    return ok && fertig;
}

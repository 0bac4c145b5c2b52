/*
 * Connects the form for a ballistic flight, and the settings form of its value table, to the
 * calculations. Each button handler of the main form first gathers the widgets into a
 * GipfelhoehenEingabe and has it checked, then hands the work to the base class's Lauf, so a
 * refused input stops before anything is computed. Results go to the shared table erg::ErgTab(),
 * and one of the handlers also opens a chart window. The table handler works in two stages: it
 * computes the flight, then asks for rows, step kind and columns, and writes the points in that
 * layout.
 */
#include "ascent/flights/ballistischer_aufstieg_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "core/zahlenformat.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Tgipfehoehenberechnung::Tgipfehoehenberechnung(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("RocketSuborbital"), QStringLiteral("Gipfelhöhenberechnung"))
{
    // The start values repeat the defaults of GipfelhoehenEingabe by hand, so a change to one set
    // needs the same change in the other.
    Startgewicht = Zahlfeld("Startgewicht", 31250);
    brennzeit = Zahlfeld("brennzeit", 40);
    start = Zahlfeld("start", 2500);
    ende = Zahlfeld("ende", 2600);
    Leergewicht = Zahlfeld("Leergewicht", 1000);
    Winkel = Zahlfeld("Winkel", 45);
    Winkel->setText(QStringLiteral("45,0"));
    Endwinkel = Zahlfeld("Endwinkel", 45);
    Endwinkel->setText(QStringLiteral("45,0"));
    Durchmesser = Zahlfeld("Durchmesser", 2);
    Maxbeschleunigung = Zahlfeld("Maxbeschleunigung", 40);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Startgewicht:"), Startgewicht, QStringLiteral("kg"));
    // This row is built by hand because its label and unit must stay reachable: SchubwahlClick
    // rewrites both.
    BrennzeitLabel = new QLabel(QStringLiteral("Brennzeit:"), this);
    BrennzeitLabel->setBuddy(brennzeit);
    BrennzeitEinheit = new QLabel(QStringLiteral("s"), this);
    // Read once and kept, because adding the label already raises rowCount(); asking again for
    // each widget would put the three on different rows.
    const int z = felder->rowCount();
    felder->addWidget(BrennzeitLabel, z, 0);
    felder->addWidget(brennzeit, z, 1);
    felder->addWidget(BrennzeitEinheit, z, 2);
    Feldzeile(felder, QStringLiteral("Spez Impuls SL:"), start, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Spez Impuls Vac:"), ende, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Leergewicht:"), Leergewicht, QStringLiteral("kg"));
    Feldzeile(felder, QStringLiteral("Startwinkel:"), Winkel, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("Endwinkel:"), Endwinkel, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("Durchmesser:"), Durchmesser, QStringLiteral("m"));
    Feldzeile(felder, QStringLiteral("Max Beschleunigung;"), Maxbeschleunigung);

    Schucbwahl = new QCheckBox(QStringLiteral("Schub anstatt Brenndauer"), this);
    Schucbwahl->setObjectName(QStringLiteral("Schucbwahl"));
    LimitBeschleunigung = new QCheckBox(QStringLiteral("Beschleunigungsbeschränkung"), this);
    LimitBeschleunigung->setObjectName(QStringLiteral("LimitBeschleunigung"));

    // The position of a text is the number that lesen stores, so the order must match the axis
    // codes of BallistikParameter: "Zeit" is 1 on the X axis, "Beschleunigung" is 4 on the Y axis.
    // A text inserted in the middle would shift the codes after it.
    XOpt = Radiogruppe(this, "XOpt", QStringLiteral("Diagramm X-Achse"),
                       {"Distanz", "Zeit", "Distanz mit Erdkrümmung"});
    Yopt = Radiogruppe(this, "Yopt", QStringLiteral("Diagramm Y-Achse"),
                       {"Höhe", "Geschwindigkeit", "Geschwindigkeit X", "Geschwindigkeit Y",
                        "Beschleunigung", "Luftwiderstand"});

    BerechnenButton = Knopf(this, "BerechnenButton", QStringLiteral("Berechnen"), false);
    BerechnenButton->setDefault(true);
    OptButton = Knopf(this, "OptButton", QStringLiteral("Opt. Endwinkel"), false);
    TabelleButton = Knopf(this, "TabelleButton", QStringLiteral("Tabelle"), false);

    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    links->addWidget(Schucbwahl);
    links->addWidget(LimitBeschleunigung);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(XOpt);
    rechts->addWidget(Yopt);
    rechts->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BerechnenButton);
    knoepfe->addWidget(OptButton);
    knoepfe->addWidget(TabelleButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);

    connect(BerechnenButton, &QPushButton::clicked, this, [this] { BerechnenClick(); });
    connect(OptButton, &QPushButton::clicked, this, [this] { OptimalerEndwinkelClick(); });
    connect(TabelleButton, &QPushButton::clicked, this, [this] { TabelleClick(); });

    // The labels follow the restored switch; afterwards each click on it.
    EinstellungenLaden();
    // Restoring a check box does not emit clicked, so the handler is called by hand. Unchecked
    // needs no call, since the labels were created with the burn time texts.
    if (Schucbwahl->isChecked())
        SchubwahlClick();
    connect(Schucbwahl, &QCheckBox::clicked, this, [this] { SchubwahlClick(); });
}

// Switches the meaning of the field without converting its number: 40 s becomes 40 N, merely
// rewritten with the decimals of the new unit. Text that does not read as a number is left as it
// stands.
void Tgipfehoehenberechnung::SchubwahlClick()
{
    const BrennzeitBeschriftung b = BrennzeitBeschriftungFuer(Schucbwahl->isChecked());
    BrennzeitLabel->setText(QString::fromUtf8(b.label));
    BrennzeitEinheit->setText(QString::fromUtf8(b.einheit));
    double w = 0;
    if (brennzeit->TryValue(w))
        brennzeit->setText(QString::fromStdString(zahlen::FormatFest(w, b.stellen, false)));
}

// Returns true when the fields could be read and the check raised no message; after false the
// caller must not use `e`. Meldung answers true for a refused input, hence the negation at the
// end.
bool Tgipfehoehenberechnung::lesen(GipfelhoehenEingabe& e)
{
    if (!FelderLesen({{Startgewicht, &e.Startgewicht},
                      {brennzeit, &e.brennzeit},
                      {start, &e.start},
                      {ende, &e.ende},
                      {Leergewicht, &e.Leergewicht},
                      {Winkel, &e.Winkel},
                      {Endwinkel, &e.Endwinkel},
                      {Durchmesser, &e.Durchmesser},
                      {Maxbeschleunigung, &e.Maxbeschleunigung}}))
        return false;
    e.Schucbwahl = Schucbwahl->isChecked();
    e.LimitBeschleunigung = LimitBeschleunigung->isChecked();
    // A negative index, as for a group without a selection, becomes 0, the first choice.
    e.XOpt = std::max(0, RadioIndex(XOpt));
    e.Yopt = std::max(0, RadioIndex(Yopt));
    // The check's messages (the start acceleration too small for the angle,
    // and the refused values) show as errors.
    return !Meldung(GipfelhoehePruefen(e), Meldungsart::Fehler);
}

bool Tgipfehoehenberechnung::BerechnenClick()
{
    GipfelhoehenEingabe e;
    if (!lesen(e))
        return false;
    return Lauf(BerechnenButton, [&] {
        // Old chart windows go first because the calculation sets up the program-wide chart anew.
        // A window follows only when a chart is due: with the start values both angles are 45, so
        // the old windows close and none opens.
        BildfensterAlleSchliessen();
        if (GipfelhoeheBerechnen(e, erg::ErgTab()))
            BildfensterNeu(true);
    });
}

// The returned EndwinkelSuche is dropped, as the search itself writes the best run as the last
// table row. The field Endwinkel keeps its entry.
bool Tgipfehoehenberechnung::OptimalerEndwinkelClick()
{
    GipfelhoehenEingabe e;
    if (!lesen(e))
        return false;
    // A stop command ends the search; the rows of the runs so far stay.
    return Lauf(OptButton, [&] { OptimalerEndwinkel(e, erg::ErgTab()); });
}

bool Tgipfehoehenberechnung::TabelleClick()
{
    GipfelhoehenEingabe e;
    if (!lesen(e))
        return false;
    GipfelhoehenFlug flug;
    // The lambda fills a local by reference and the result is used right below, so this relies on
    // Lauf finishing the work before it returns.
    if (!Lauf(TabelleButton, [&] { flug = GipfelhoeheTabellenflug(e); }))
        return false;
    TBallistikTabellenEinstellung d(this);
    // Cancelling here discards the computed flight and writes no rows; the next click computes it
    // again.
    if (d.exec() != QDialog::Accepted)
        return false;
    const BallistikTabellenEinstellung t = d.Einstellung;
    return Rechnen([&] {
        if (t.ZeitHoehe == 1)
            BallistikTabelleHoehe(flug.Punkte, flug.Ergebnis.Gipfelhoehe, t, erg::ErgTab());
        else
            BallistikTabelleZeit(flug.Punkte, t, erg::ErgTab());
    });
}

TBallistikTabellenEinstellung::TBallistikTabellenEinstellung(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("BallTab"), QStringLiteral("Tabelleneinstellungen"))
{
    Spaltenzahl = Zahlfeld("Spaltenzahl", 100);
    ZeitHoehe = Radiogruppe(this, "ZeitHoehe", QStringLiteral("Schritt:"),
                                        {"In Sekunden", "In km Höhe"});
    Spalten = new QListWidget(this);
    Spalten->setObjectName(QStringLiteral("Spalten"));
    // Items follow the order of BallistikSpaltenTitel, and OkClick maps them back by position, so
    // the list must not be sorted.
    for (const char* t : BallistikSpaltenTitel) {
        auto* it = new QListWidgetItem(QString::fromUtf8(t), Spalten);
        // Qt draws a check box for an item only once a check state has been set.
        it->setCheckState(Qt::Checked);
    }
    OkButton = Knopf(this, "OkButton", QStringLiteral("&Ok"), false);
    OkButton->setDefault(true);
    AbbruchButton = Knopf(this, "AbbruchButton", QStringLiteral("&Abbruch"), false);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Anzahl der Zeilen:"), Spaltenzahl);
    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    links->addWidget(ZeitHoehe);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Spalten:"), this));
    rechts->addWidget(Spalten);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OkButton);
    knoepfe->addWidget(AbbruchButton);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addLayout(knoepfe);

    connect(OkButton, &QPushButton::clicked, this, &TBallistikTabellenEinstellung::OkClick);
    connect(AbbruchButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Collects into a local `t` and stores it in Einstellung after the checks pass. On a refused entry
// the dialog stays open and Einstellung is unchanged.
void TBallistikTabellenEinstellung::OkClick()
{
    BallistikTabellenEinstellung t;
    if (!FelderLesen({{Spaltenzahl, &t.Spaltenzahl}}))
        return;
    t.ZeitHoehe = std::max(0, RadioIndex(ZeitHoehe));
    // Bounded by both the array and the list; a column without an item would keep its default,
    // shown.
    for (int i = 0; i < BallistikSpaltenAnzahl && i < Spalten->count(); ++i)
        t.Spalten[static_cast<std::size_t>(i)] = Spalten->item(i)->checkState() == Qt::Checked;
    if (Meldung(BallistikTabellePruefen(t)))
        return;
    Einstellung = t;
    // Ends exec() with Accepted, upon which TabelleClick copies Einstellung.
    accept();
}

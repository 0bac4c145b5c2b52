#include "ascent/designer/stufenteilung_dialog.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "core/zahlenformat.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "vehicles/model/startplaetze.hpp"
#include "vehicles/model/zorbel_daten.hpp"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A group box of radio buttons (stored by the settings as one index) and
// the button group that numbers them.
QGroupBox* radiogruppe(QWidget* eltern, const char* name, const QString& titel, const QStringList& eintraege,
                       QButtonGroup*& gruppe, int spalten = 1)
{
    auto* box = new QGroupBox(titel, eltern);
    box->setObjectName(QString::fromLatin1(name));
    gruppe = new QButtonGroup(box);
    auto* g = new QGridLayout(box);
    const int zeilen = (static_cast<int>(eintraege.size()) + spalten - 1) / spalten;
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* r = new QRadioButton(eintraege[i], box);
        gruppe->addButton(r, i);
        g->addWidget(r, i % zeilen, i / zeilen);
    }
    return box;
}

// "OK" and "Abbrechen" at the bottom right.
QHBoxLayout* ok_abbrechen(QDialog* d, QPushButton*& ok, const QString& ok_text = QStringLiteral("OK"),
                          const QString& abbrechen_text = QStringLiteral("Abbrechen"))
{
    ok = knopf(d, "OkButton", ok_text);
    ok->setDefault(true);
    auto* abbrechen = knopf(d, "CancelButton", abbrechen_text);
    QObject::connect(abbrechen, &QPushButton::clicked, d, &QDialog::reject);
    auto* l = new QHBoxLayout;
    l->addStretch();
    l->addWidget(ok);
    l->addWidget(abbrechen);
    return l;
}

// The range dialogs' "OK": reads the three edits, orders them, accepts.
void bereich_ok(TRechnerDialog* d, TZahlenEdit* start, TZahlenEdit* ende, TZahlenEdit* schritt)
{
    double a = 0, b = 0, s = 0;
    if (!d->FelderLesen({{start, &a}, {ende, &b}, {schritt, &s}}))
        return;
    BereichOrdnen(a, b, s);
    start->SetValue(a);
    ende->SetValue(b);
    schritt->SetValue(s);
    d->accept();
}

// A range dialog: the three fields in rows with their labels and the unit,
// then "OK" (orders the range) and "Abbrechen"; the stored values restored.
void bereichsdialog_bauen(TRechnerDialog* d, TZahlenEdit* start, TZahlenEdit* ende, TZahlenEdit* schritt,
                          const QStringList& labels, const QString& einheit)
{
    auto* g = new QGridLayout;
    TRechnerDialog::Feldzeile(g, labels[0], start, einheit);
    TRechnerDialog::Feldzeile(g, labels[1], ende, einheit);
    TRechnerDialog::Feldzeile(g, labels[2], schritt, einheit);
    QPushButton* ok = nullptr;
    auto* l = new QVBoxLayout(d);
    l->addLayout(g);
    l->addLayout(ok_abbrechen(d, ok));
    QObject::connect(ok, &QPushButton::clicked, d, [=] { bereich_ok(d, start, ende, schritt); });
    d->EinstellungenLaden();
}

}  // namespace

// ---------------------------------------------------------------------------
// Coast phase

TFreiflugphasenform::TFreiflugphasenform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Freiflugphasenform"), QStringLiteral("Freiflugphase"),
                     Einstellungen::Position)
{
    auto* beginn = new QGroupBox(QStringLiteral("Beginn Freiflugphase"), this);
    OptionStart = radiogruppe(beginn, "OptionStart", QStringLiteral("Modus"),
                              {QStringLiteral("Apogäumsanhebung (Freiflug bis Apo)"),
                               QStringLiteral("LEO → GTO Transfer (Freiflug n Sekunden)"),
                               QStringLiteral("GTO → GEO Transfer (Freiflug bis Apo)"),
                               QStringLiteral("LEO → GEO Transfer (Freiflug nach GTO)")},
                              StartGruppe);
    WertStart = Zahlfeld("WertStart", 0, beginn);
    auto* gb = new QGridLayout(beginn);
    gb->addWidget(OptionStart, 0, 0, 1, 3);
    Feldzeile(gb, QStringLiteral("Beginn nach ... Sekunden"), WertStart);

    auto* ende = new QGroupBox(QStringLiteral("Ende Freiflugphase"), this);
    OptionEnde = radiogruppe(ende, "OptionEnde", QStringLiteral("Wiederzündung"),
                             {QStringLiteral("Wenn Apogäum erreicht"), QStringLiteral("Wenn Äquator erreicht"),
                              QStringLiteral("Nach ... Sekunden"), QStringLiteral("Distanz .. km überschritten"),
                              QStringLiteral("Perigäum erneut durchlaufen")},
                             EndeGruppe);
    Ziellabel = new QLabel(QStringLiteral("Zielwert:"), ende);
    Ziellabel->setObjectName(QStringLiteral("Ziellabel"));
    WertEnde = Zahlfeld("WertEnde", 0, ende);
    auto* ge = new QGridLayout(ende);
    ge->addWidget(OptionEnde, 0, 0, 1, 2);
    ge->addWidget(Ziellabel, 1, 0);
    ge->addWidget(WertEnde, 1, 1);

    aktiv = new QCheckBox(QStringLiteral("Freiflugphase aktiv"), this);
    aktiv->setObjectName(QStringLiteral("aktiv"));
    OkButton = knopf(this, "OkButton", QStringLiteral("&Ok"));
    OkButton->setDefault(true);

    auto* unten = new QHBoxLayout;
    unten->addWidget(aktiv);
    unten->addStretch();
    unten->addWidget(OkButton);
    auto* l = new QVBoxLayout(this);
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(beginn);
    gruppen->addWidget(ende);
    l->addLayout(gruppen);
    l->addLayout(unten);

    connect(EndeGruppe, &QButtonGroup::idClicked, this, [this](int art) { endeGewaehlt(art); });
    // A LEO -> GTO transfer ends when the equator is reached.
    connect(StartGruppe, &QButtonGroup::idClicked, this, [this](int art) {
        if (art == 1) {
            EndeGruppe->button(1)->setChecked(true);
            endeGewaehlt(1);
        }
    });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // "&Ok" and every other way of closing take the values.
    connect(this, &QDialog::finished, this, [this] { WerteSetzen(); });
    FormularWerteSetzen();
}

void TFreiflugphasenform::endeGewaehlt(int art)
{
    const TZiellabel z = ::Ziellabel(art);
    Ziellabel->setText(q(z.text));
    WertEnde->setEnabled(z.aktiv);
}

void TFreiflugphasenform::FormularWerteSetzen()
{
    const TStartvorgaben& s = Startvorgaben;
    WertStart->SetValue(s.FreiflugStartVorgabe.Wert);
    WertEnde->SetValue(s.FreiflugEndeVorgabe.Wert);
    if (QAbstractButton* b = StartGruppe->button(s.FreiflugStartVorgabe.art))
        b->setChecked(true);
    if (QAbstractButton* b = EndeGruppe->button(s.FreiflugEndeVorgabe.art))
        b->setChecked(true);
    endeGewaehlt(s.FreiflugEndeVorgabe.art);
    aktiv->setChecked(s.FreiflugStartVorgabe.aktiv);
}

void TFreiflugphasenform::WerteSetzen()
{
    TStartvorgaben& s = Startvorgaben;
    double w = 0;
    // A field that holds no number keeps the value it had.
    if (WertStart->TryValue(w))
        s.FreiflugStartVorgabe.Wert = w;
    if (WertEnde->TryValue(w))
        s.FreiflugEndeVorgabe.Wert = w;
    if (StartGruppe->checkedId() >= 0)
        s.FreiflugStartVorgabe.art = StartGruppe->checkedId();
    if (EndeGruppe->checkedId() >= 0)
        s.FreiflugEndeVorgabe.art = EndeGruppe->checkedId();
    s.FreiflugStartVorgabe.aktiv = aktiv->isChecked();
}

// ---------------------------------------------------------------------------
// Start conditions

TAufstiegsbahnStartbedingungenForm::TAufstiegsbahnStartbedingungenForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("AufstiegsbahnStartbedingungenForm"), QStringLiteral("Startbedingungen"))
{
    Starthoehe = Zahlfeld("Starthoehe", 0);
    Startv = Zahlfeld("Startv", 0);
    Inklination = Zahlfeld("Inklination", 28.8);
    GeoBreite = Zahlfeld("GeoBreite", 28.8);
    Startwinkel = Zahlfeld("Startwinkel", 90);
    Startwinkelkonstant = Zahlfeld("Startwinkelkonstant", 5);
    SpacEPorts = new QListWidget(this);
    SpacEPorts->setObjectName(QStringLiteral("SpacEPorts"));
    SpacEPorts->setMinimumSize(200, 260);
    for (const std::string& n : SpacePortNamen)
        SpacEPorts->addItem(q(n));
    KoerperButton = knopf(this, "KoerperButton", QStringLiteral("Körper"));
    OkButton = knopf(this, "OkButton", QStringLiteral("&Ok"));
    OkButton->setDefault(true);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Starthöhe"), Starthoehe, QStringLiteral("m"));
    Feldzeile(felder, QStringLiteral("Start-V"), Startv, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Azimuth"), Inklination, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("geo. Breite:"), GeoBreite, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("Startwinkel:"), Startwinkel, QStringLiteral("Grad"));
    Feldzeile(felder, QStringLiteral("Konstant für ... s"), Startwinkelkonstant, QStringLiteral("s"));
    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    links->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addWidget(SpacEPorts, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(KoerperButton);
    unten->addStretch();
    unten->addWidget(OkButton);
    auto* l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addLayout(unten);

    connect(SpacEPorts, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { SpacePortClick(SpacEPorts->row(it)); });
    connect(KoerperButton, &QPushButton::clicked, this, [this] { KoerperClick(); });
    connect(OkButton, &QPushButton::clicked, this, [this] {
        if (WerteAktualisieren())
            accept();
    });

    setWindowTitle(q(StartvorgabenTitel()));
    // The stored inputs first: the designer then shows its own values.
    EinstellungenLaden();
}

void TAufstiegsbahnStartbedingungenForm::FormularAktualisieren()
{
    const TStartvorgaben& s = Startvorgaben;
    Starthoehe->SetValue(s.VorgabeStarthoehe);
    Startv->SetValue(s.VorgabeStartv);
    Inklination->SetValue(s.VorgabeInklination);
    GeoBreite->SetValue(s.VorgabeGeoBreite);
    Startwinkel->SetValue(s.VorgabeStartwinkel);
    Startwinkelkonstant->SetValue(s.VorgabeStartwinkelkonstant);
}

bool TAufstiegsbahnStartbedingungenForm::WerteAktualisieren()
{
    TStartvorgaben s = Startvorgaben;
    if (!FelderLesen({{Starthoehe, &s.VorgabeStarthoehe},
                      {Startv, &s.VorgabeStartv},
                      {Inklination, &s.VorgabeInklination},
                      {GeoBreite, &s.VorgabeGeoBreite},
                      {Startwinkel, &s.VorgabeStartwinkel},
                      {Startwinkelkonstant, &s.VorgabeStartwinkelkonstant}}))
        return false;
    Startvorgaben = s;
    EinstellungenSpeichern();
    return true;
}

void TAufstiegsbahnStartbedingungenForm::SpacePortClick(int k)
{
    if (k < 0 || k >= SpacePortAnzahl)
        return;
    GeoBreite->SetValue(SpacePortBreite[static_cast<std::size_t>(k)]);
    Starthoehe->SetValue(SpacePortHoehe[static_cast<std::size_t>(k)]);
}

void TAufstiegsbahnStartbedingungenForm::KoerperClick()
{
    THimmelskoerperEingabeForm* koerper = HimmelskoerperEingabeForm();
    koerper->exec();
    // Whatever the answer: the body the central-body dialog now holds.
    Startvorgaben.VorgabeKoerperradius = ZentralkoerperRadiusMeter;
    Startvorgaben.VorgabeKoerpermasse = ZentralkoerperMasse;
    Startvorgaben.VorgabeRotationsgeschwindigkeit = ZentralkoerperRotationsgeschwindigkeit;
    setWindowTitle(q(StartvorgabenTitel()));
}

// ---------------------------------------------------------------------------
// Parameter search

TFreiflugphaseForm::TFreiflugphaseForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("FreiflugphaseForm"), QStringLiteral("Freiflugphase einfügen"))
{
    Startsec = Zahlfeld("Startsec", 0);
    Endsec = Zahlfeld("Endsec", 0);
    Schrittweite = Zahlfeld("Schrittweite", 0);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Dauer von ..."));
    Label2 = label("Label2", QStringLiteral("Dauer bis ..."));
    Label3 = label("Label3", QStringLiteral("s"));
    Label4 = label("Label4", QStringLiteral("s"));
    Label7 = label("Label7", QStringLiteral("s"));
    Stufenlabel = label("Stufenlabel", QStringLiteral("Nach Stufe:"));
    Stage = new QSpinBox(this);
    Stage->setObjectName(QStringLiteral("Stage"));
    Stage->setRange(-1, 9);
    Stage->setValue(1);
    Options = new QListWidget(this);
    Options->setObjectName(QStringLiteral("Options"));
    for (const char* z : Optimierungsziele) {
        auto* it = new QListWidgetItem(QString::fromUtf8(z), Options);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    Zeitpunktadjust = new QCheckBox(QStringLiteral("Zeitpunkte anpassen"), this);
    Zeitpunktadjust->setObjectName(QStringLiteral("Zeitpunktadjust"));
    Zeitpunktadjust->setVisible(false);

    auto* g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(Startsec, 0, 1);
    g->addWidget(Label3, 0, 2);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Endsec, 1, 1);
    g->addWidget(Label4, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Schrittweite:"), this), 2, 0);
    g->addWidget(Schrittweite, 2, 1);
    g->addWidget(Label7, 2, 2);
    g->addWidget(Stufenlabel, 3, 0);
    g->addWidget(Stage, 3, 1);
    g->addWidget(Zeitpunktadjust, 4, 0, 1, 3);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(QStringLiteral("Grafiken:"), this));
    rechts->addWidget(Options);
    auto* oben = new QHBoxLayout;
    oben->addLayout(g);
    oben->addLayout(rechts);
    QPushButton* ok = nullptr;
    auto* l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addLayout(ok_abbrechen(this, ok));
    connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    EinstellungenLaden();
}

void TFreiflugphaseForm::Einrichten(Suchvariante v)
{
    struct Variante {
        const char* titel;
        bool stufe;
        const char* stufentext;  // nullptr: unchanged
        bool adjust;
        bool inklination;
        const char* von;
        const char* bis;
        const char* einheit;
    };
    // Labels and units nullptr keep the dialog's start texts.
    static const Variante varianten[] = {
        {"Boosterzeitpunkt ermitteln", true, "Stufe:", false, true, nullptr, nullptr, nullptr},
        {"Freiflugphase ermitteln", true, "Nach Stufe ...", true, true, nullptr, nullptr, nullptr},
        {"Startwinkel verändern", false, nullptr, false, true, "Startwinkel von ...", "Startwinkel bis ...", "Grad"},
        {"Startwinkeldauer verändern", false, nullptr, false, true, nullptr, nullptr, nullptr},
        {"Höhe verändern", false, nullptr, false, true, "Höhe von ...", "Höhe bis ...", "km"},
        {"Geschwindigkeit verändern", false, nullptr, false, true, "Geschwindigkeit von ...",
         "Geschwindigkeit bis ...", "m/s"},
        {"Geographische Breite verändern", false, nullptr, false, true, "Breite von ...", "Breite bis ...", "Grad"},
        {"Startazimuth verändern", false, nullptr, false, true, "Startazimuth von ...", "Startazimuth bis ...",
         "Grad"},
        {"Zeitdauer verändern", true, "Umlenkpunkt Nr.", false, false, "Startzeitpunkt", "Endzeitpunkt", nullptr},
        {"Winkel verändern", true, "Umlenkpunkt Nr.", false, false, "Startwinkel", "Endzeitwinkel", "Grad"},
        {"Nutzlast anpassen", false, "Nutzlast", false, true, "Von ... kg", "Bis ... kg", "kg"},
        {"Bahnpunkt anpassen", false, nullptr, false, true, "Von ... km", "Bis ... km", "km"},
        {"Freiflugphase ermitteln", false, nullptr, false, true, nullptr, nullptr, nullptr},
    };
    const Variante& w = varianten[static_cast<int>(v)];
    setWindowTitle(QString::fromUtf8(w.titel));
    Stage->setVisible(w.stufe);
    Stufenlabel->setVisible(w.stufe);
    if (w.stufentext)
        Stufenlabel->setText(QString::fromUtf8(w.stufentext));
    Zeitpunktadjust->setVisible(w.adjust);
    if (QListWidgetItem* it = Options->item(5)) {
        Qt::ItemFlags f = it->flags();
        it->setFlags(w.inklination ? (f | Qt::ItemIsEnabled) : (f & ~Qt::ItemIsEnabled));
    }
    if (w.von)
        Label1->setText(QString::fromUtf8(w.von));
    if (w.bis)
        Label2->setText(QString::fromUtf8(w.bis));
    if (w.einheit)
        for (QLabel* l : {Label3, Label4, Label7})
            l->setText(QString::fromUtf8(w.einheit));
}

int TFreiflugphaseForm::Zeigen(Suchvariante v)
{
    Einrichten(v);
    return exec();
}

void TFreiflugphaseForm::OkClick() { bereich_ok(this, Startsec, Endsec, Schrittweite); }

// ---------------------------------------------------------------------------
// Range dialogs

TApozuenddistanz::TApozuenddistanz(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Apozuenddistanz"), QStringLiteral("Apozünddistanz"))
{
    Start = Zahlfeld("Start", 0);
    Ende = Zahlfeld("Ende", 0);
    Schrittweite = Zahlfeld("Schrittweite", 0);
    bereichsdialog_bauen(this, Start, Ende, Schrittweite,
                         {QStringLiteral("Von ..."), QStringLiteral("Bis ..."), QStringLiteral("Schrittweite:")},
                         QStringLiteral("km"));
}

void TApozuenddistanz::OkClick() { bereich_ok(this, Start, Ende, Schrittweite); }

TStufenFuellungsForm::TStufenFuellungsForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("StufenFuellungsForm"), QStringLiteral("Stufenfüllung"))
{
    Startsec = Zahlfeld("Startsec", 0);
    Endsec = Zahlfeld("Endsec", 100);
    Schrittweite = Zahlfeld("Schrittweite", 5);
    bereichsdialog_bauen(this, Startsec, Endsec, Schrittweite,
                         {QStringLiteral("Füllung Start"), QStringLiteral("Füllung Ende"),
                          QStringLiteral("Schrittweite:")},
                         QStringLiteral("%"));
}

void TStufenFuellungsForm::OkClick() { bereich_ok(this, Startsec, Endsec, Schrittweite); }

TZuendzeitpunktformular::TZuendzeitpunktformular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Zuendzeitpunktformular"), QStringLiteral("Zündzeitpunkt berechnen"))
{
    Stufenzahl = new QSpinBox(this);
    Stufenzahl->setObjectName(QStringLiteral("Stufenzahl"));
    Stufenzahl->setRange(0, 6);
    Stufenzahl->setValue(0);
    AbStufe = new QSpinBox(this);
    AbStufe->setObjectName(QStringLiteral("AbStufe"));
    AbStufe->setRange(1, 6);
    AbStufe->setValue(1);
    Zeitversatz = Zahlfeld("Zeitversatz", 5);
    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Anzahl der paralell gstarteten Stufen"), Stufenzahl);
    Feldzeile(g, QStringLiteral("Ab Stufe:"), AbStufe);
    Feldzeile(g, QStringLiteral("Zeitverssatz"), Zeitversatz, QStringLiteral("s"));
    QPushButton* ok = nullptr;
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(ok_abbrechen(this, ok));
    connect(ok, &QPushButton::clicked, this, [this] {
        double o = 0;
        if (ZahlAusFeld(Zeitversatz, o))
            accept();
    });
    EinstellungenLaden();
}

// ---------------------------------------------------------------------------
// Stage splitter

namespace {

struct Teilreihe {
    const char* praefix;
    const char* label;
    double TStufenteilung::Teil::*wert;
};
constexpr Teilreihe kTeilreihen[] = {
    {"Vollmasse", "Vollmasse:", &TStufenteilung::Teil::Vollmasse},
    {"Leermasse", "Leermasse:", &TStufenteilung::Teil::Leermasse},
    {"Schubboden", "Schub: [kn]", &TStufenteilung::Teil::Schubboden},
    {"Schub", "Schub Vakuum", &TStufenteilung::Teil::Schub},
    {"Flaeche", "Fläche", &TStufenteilung::Teil::Flaeche},
    {"Zuendung", "T-0", &TStufenteilung::Teil::Zuendung},
    {"Dauer", "Brenndauer:", &TStufenteilung::Teil::Dauer},
    {"Impuls", "Spez. impuls:", &TStufenteilung::Teil::Impuls},
};

}  // namespace

TStufenteilungsFormular::TStufenteilungsFormular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("StufenteilungsFormular"), QStringLiteral("Stufe aufteilen"),
                     Einstellungen::Position)
{
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Teil 1"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Teil 2"), this), 0, 2);
    // The "Calc" button of each row, by the name of its handler.
    const char* rechner[] = {nullptr,       "LeermasseCalc",      "SchubbodenCalc", "SchubVakuumCalc",
                             "FlaecheCalc", "Zuendungszeitpunkt", "BrenndauerCalc", nullptr};
    int zeile = 1;
    for (const Teilreihe& r : kTeilreihen) {
        g->addWidget(new QLabel(QString::fromUtf8(r.label), this), zeile, 0);
        for (int k = 1; k <= 2; ++k)
            g->addWidget(Zahlfeld((std::string(r.praefix) + std::to_string(k)).c_str(), 0), zeile, k);
        if (const char* name = rechner[zeile - 1])
            g->addWidget(knopf(this, name, QStringLiteral("Calc")), zeile, 3);
        ++zeile;
    }
    // The impulse row has a "Calc" under each part.
    auto* imp1 = knopf(this, "SpezImpuls1Calc", QStringLiteral("Calc"));
    auto* imp2 = knopf(this, "Spezimpuls2Calc", QStringLiteral("Calc"));
    g->addWidget(imp1, zeile, 1);
    g->addWidget(imp2, zeile, 2);

    auto* ok = knopf(this, "OkButton", QStringLiteral("&Ok"));
    ok->setDefault(true);
    auto* abbrechen = knopf(this, "CancelButton", QStringLiteral("&Abbrechen"));
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ok);
    unten->addWidget(abbrechen);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(unten);

    auto verbinden = [this](const char* name, std::function<Eingabefehler()> f) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                [this, f] { rechnen_knopf(f); });
    };
    auto ohne_fehler = [](std::function<void()> f) {
        return [f]() -> Eingabefehler {
            f();
            return {};
        };
    };
    verbinden("SpezImpuls1Calc", [this] { return Teilung.SpezImpulsCalc(1); });
    verbinden("Spezimpuls2Calc", [this] { return Teilung.SpezImpulsCalc(2); });
    verbinden("BrenndauerCalc", [this] { return Teilung.BrenndauerCalc(); });
    verbinden("SchubbodenCalc", [this] { return Teilung.SchubbodenCalc(); });
    verbinden("SchubVakuumCalc", [this] { return Teilung.SchubVakuumCalc(); });
    verbinden("LeermasseCalc", [this] { return Teilung.LeermasseCalc(); });
    verbinden("Zuendungszeitpunkt", ohne_fehler([this] { Teilung.Zuendungszeitpunkt(); }));
    verbinden("FlaecheCalc", ohne_fehler([this] { Teilung.FlaecheCalc(); }));
    // Part 2 takes what part 1 leaves of the full mass, as it is typed.
    connect(Feld("Vollmasse1"), &QLineEdit::textEdited, this, [this] {
        double v = 0;
        if (!Feld("Vollmasse1")->TryValue(v))
            return;
        Teilung.Teile[1].Vollmasse = v;
        Teilung.VollmasseChange();
        Feld("Vollmasse2")->SetValue(Teilung.Teile[2].Vollmasse);
    });
    connect(ok, &QPushButton::clicked, this, [this] {
        if (FelderLesen())
            accept();
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

TZahlenEdit* TStufenteilungsFormular::Feld(const char* name) const
{
    return findChild<TZahlenEdit*>(QString::fromLatin1(name));
}

void TStufenteilungsFormular::InitFields()
{
    Teilung.InitFields();
    anzeigen();
}

void TStufenteilungsFormular::anzeigen()
{
    for (const Teilreihe& r : kTeilreihen)
        for (int k = 1; k <= 2; ++k)
            Feld((std::string(r.praefix) + std::to_string(k)).c_str())
                ->SetValue(Teilung.Teile[static_cast<std::size_t>(k)].*r.wert);
}

bool TStufenteilungsFormular::FelderLesen()
{
    std::array<TStufenteilung::Teil, 3> teile = Teilung.Teile;
    for (const Teilreihe& r : kTeilreihen)
        for (int k = 1; k <= 2; ++k)
            if (!ZahlAusFeld(Feld((std::string(r.praefix) + std::to_string(k)).c_str()),
                             teile[static_cast<std::size_t>(k)].*r.wert))
                return false;
    Teilung.Teile = teile;
    return true;
}

void TStufenteilungsFormular::rechnen_knopf(const std::function<Eingabefehler()>& rechnung)
{
    if (!FelderLesen())
        return;
    if (Meldung(rechnung()))
        return;
    anzeigen();
}

// ---------------------------------------------------------------------------
// Stage database

void StufenHinweisZeigen(QWidget* dialog, int index)
{
    if (index < 0 || index >= static_cast<int>(Stufendatenbank.size()))
        return;
    const Stufentyp& s = Stufendatenbank[static_cast<std::size_t>(index)];
    QString text = QStringLiteral("<b>") + q(StufennameText(s)).toHtmlEscaped() + QStringLiteral("</b><br>") +
                   q(StufenHinweis(s)).toHtmlEscaped().replace(QLatin1Char('\r'), QStringLiteral("<br>"));
    const QPoint p(dialog->x() + dialog->width() - 150, dialog->y() + 10);
    QToolTip::showText(p, text, dialog, QRect(), 3000);
}

TStufenauswahlForm::TStufenauswahlForm(QWidget* parent) : anwendung::TAuswahlformular(parent)
{
    setObjectName(QStringLiteral("StufenauswahlForm"));
    setWindowTitle(QStringLiteral("Stufenauswahl"));
    for (const Stufentyp& s : Stufendatenbank)
        EintragHinzufuegen(q(StufennameText(s)));
    connect(liste, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { StufenHinweisZeigen(this, liste->row(it)); });
    connect(this, &QDialog::accepted, this, [this] { OkClick(); });
}

void TStufenauswahlForm::OkClick()
{
    std::vector<bool> markiert;
    for (int i = 0; i < liste->count(); ++i)
        markiert.push_back(liste->item(i)->checkState() == Qt::Checked);
    StufenAusDatenbankLoeschen(markiert);
}

TStufenlistenForm::TStufenlistenForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StufenlistenForm"));
    setWindowTitle(QStringLiteral("Stufenauswahl"));
    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    for (const Stufentyp& s : Stufendatenbank)
        Liste->addItem(q(StufennameText(s)));
    auto* ok = knopf(this, "OkButton", QStringLiteral("&Ok"));
    ok->setDefault(true);
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ok);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Liste, 1);
    l->addLayout(unten);
    resize(330, 450);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Liste, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { StufenHinweisZeigen(this, Liste->row(it)); });
}

void DelStufenfromDatabaseClick(QWidget* parent)
{
    StufendatenbankSortieren();
    TStufenauswahlForm d(parent);
    d.exec();
}

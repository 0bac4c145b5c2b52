/*
 * Builds one modal range dialog and adapts it to the thirteen sweep variants. The constructor
 * creates the widgets with neutral texts for a duration in seconds; Zeigen lets Einrichten
 * relabel, show or hide them for the chosen variant and then blocks in exec. A click on OK goes
 * through OkClick to BereichOk with the three number fields. The widgets are public members, so
 * their values can be read from the form once exec has returned.
 */
#include "ascent/analysis/parametersuche_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ascent/analysis/aufstiegsanalyse.hpp"
#include "ascent/analysis/suchbereich_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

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
    // The one spin box takes a stage number or, in the pitch point variants, a point number;
    // setValue clamps to this range, so 12 would become 9.
    Stage->setRange(-1, 9);
    Stage->setValue(1);
    Options = new QListWidget(this);
    Options->setObjectName(QStringLiteral("Options"));
    // Row n of the list is entry n of Optimierungsziele, an order Einrichten relies on when it
    // addresses row 5. Passing Options as parent appends the item and hands its ownership to the
    // list.
    for (const char* z : Optimierungsziele) {
        auto* it = new QListWidgetItem(QString::fromUtf8(z), Options);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so the flag alone would not be
        // enough.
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
    auto* l = new QVBoxLayout(this);
    l->addLayout(oben);
    QPushButton* ok = OkAbbrechen(this, l);
    connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    // Comes last, when all widgets exist with their object names and start values.
    EinstellungenLaden();
}

// Caption, visibility and the enabling of row 5 are set on each call, but a nullptr text leaves
// its label as it stands. The start texts therefore hold only on a form not yet set up for another
// variant: after Starthoehe the units would stay "km" for Freiflug.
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
    // The enum value is the row index, unchecked: Nutzlast = 10 picks the eleventh row. A new
    // variant needs its row at the matching position.
    const Variante& w = varianten[static_cast<int>(v)];
    setWindowTitle(QString::fromUtf8(w.titel));
    Stage->setVisible(w.stufe);
    Stufenlabel->setVisible(w.stufe);
    if (w.stufentext)
        Stufenlabel->setText(QString::fromUtf8(w.stufentext));
    Zeitpunktadjust->setVisible(w.adjust);
    // item() gives nullptr when the list has fewer than six rows. The two pitch point variants,
    // Zeitdauer and Winkel, disable this row; it then cannot be toggled but keeps its check state.
    if (QListWidgetItem* it = Options->item(5)) {
        Qt::ItemFlags f = it->flags();
        it->setFlags(w.inklination ? (f | Qt::ItemIsEnabled) : (f & ~Qt::ItemIsEnabled));
    }
    if (w.von)
        Label1->setText(QString::fromUtf8(w.von));
    if (w.bis)
        Label2->setText(QString::fromUtf8(w.bis));
    // Start, end and step share one unit, so all three labels change together.
    if (w.einheit)
        for (QLabel* l : {Label3, Label4, Label7})
            l->setText(QString::fromUtf8(w.einheit));
}

int TFreiflugphaseForm::Zeigen(Suchvariante v)
{
    Einrichten(v);
    return exec();
}

void TFreiflugphaseForm::OkClick() { BereichOk(this, Startsec, Endsec, Schrittweite); }

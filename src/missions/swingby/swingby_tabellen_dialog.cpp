/*
 * Builds the form for the parameters of a swing-by table or chart and hands them over as one
 * SwingbyParameter. The constructor creates and wires the widgets, then restores the stored
 * values; the destructor writes them back. A new choice of the varied input runs through
 * XAchseClick, which adapts captions, decimals and enabled fields. Ok collects the widgets through
 * Werte, lets Pruefung judge the result and closes the dialog only when neither objects.
 */
#include "missions/swingby/swingby_tabellen_dialog.hpp"

#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kGrafikParameterSektion = QStringLiteral("SwingbyGrafikParameterForm");

// The names of the first `anzahl` result parameters.
QStringList namen(int anzahl)
{
    // No bound is tested here, so SwingbyErgebnisGroessen() must have at least `anzahl` entries;
    // the constructor asks for up to 17.
    QStringList l;
    for (int q = 0; q < anzahl; ++q)
        l << QText(SwingbyErgebnisGroessen()[q].Name);
    return l;
}
}  // namespace

TSwingbyGrafikParameterForm::TSwingbyGrafikParameterForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("SwingbyGrafikParameterForm"), QStringLiteral("Eingabe Grafikparameter"),
                     Einstellungen::Position)
{
    // The order of the captions is the index that XAchseClick tests and Werte stores: 0 is the
    // offset distance, 1 the start speed.
    XAchse = Radiogruppe(this, "XAchse", QStringLiteral("Verändere:"),
                         {"Offset-Distanz", "Startgeschwindigkeit", "ΔV-Winkel", "ΔV-Geschwindigkeit", "ΔV-Abstand"},
                         -1);
    start = Zahlfeld("start", 0);
    ende = Zahlfeld("ende", 1);
    intervall = Zahlfeld("intervall", 1);
    auto* bereich = new QGridLayout;
    Feldzeile(bereich, QStringLiteral("Startdistanz:"), start);
    Feldzeile(bereich, QStringLiteral("Enddistanz:"), ende);
    Feldzeile(bereich, QStringLiteral("Schrittweite:"), intervall);
    // The captions are found by grid position, so start and ende must stay the first two rows;
    // XAchseClick relies on both pointers.
    Startlabel = qobject_cast<QLabel*>(bereich->itemAtPosition(0, 0)->widget());
    Endlabel = qobject_cast<QLabel*>(bereich->itemAtPosition(1, 0)->widget());

    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    // The row number is the index of the result, and Werte reads the same 16 rows back. An item
    // shows a check box only once it has a check state.
    for (const QString& t : namen(16)) {
        auto* eintrag = new QListWidgetItem(t, Liste);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
    }
    auto* yachsen = new QLabel(QStringLiteral("Y-Achse(n):"), this);
    yachsen->setBuddy(Liste);
    // One name more than the check list: result 16 can be the X axis but not a Y axis.
    xliste = Radiogruppe(this, "xliste", QStringLiteral("X-Achse"), namen(17), -1, 2);

    SortWerte = new QCheckBox(QStringLiteral("Werte sortieren"), this);
    SortWerte->setObjectName(QStringLiteral("SortWerte"));
    mindistCheck = new QCheckBox(QStringLiteral("Bei vorgegebener Startgeschwindigkeit diese Minimaldistanz anstreben"),
                                 this);
    mindistCheck->setObjectName(QStringLiteral("mindistCheck"));
    Mindist = Zahlfeld("Mindist", 1);
    offset1 = Zahlfeld("offset1", 1);
    offset2 = Zahlfeld("offset2", 1);
    auto* anpassen = new QGridLayout;
    Feldzeile(anpassen, QStringLiteral("Minimaldistanz:"), Mindist, QStringLiteral("km"));
    Feldzeile(anpassen, QStringLiteral("Offset-Start:"), offset1, QStringLiteral("km"));
    Feldzeile(anpassen, QStringLiteral("Offset-Ende:"), offset2, QStringLiteral("km"));

    auto* links = new QVBoxLayout;
    links->addWidget(XAchse);
    links->addLayout(bereich);
    links->addWidget(SortWerte);
    links->addWidget(mindistCheck);
    links->addLayout(anpassen);
    links->addStretch();
    auto* mitte = new QVBoxLayout;
    mitte->addWidget(yachsen);
    mitte->addWidget(Liste);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(mitte);
    oben->addWidget(xliste);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    Button1 = Knopf(this, "Button1", QStringLiteral("&Ok"));
    Button2 = Knopf(this, "Button2", QStringLiteral("&Abbrechen"));
    Knopfzeile(haupt, {Button1, Button2});
    // Evaluated left to right: unreadable fields stop it before Pruefung sees them, an empty
    // Pruefung is skipped, and a reported message keeps the dialog open.
    connect(Button1, &QPushButton::clicked, this, [this] {
        SwingbyParameter p;
        if (Werte(p) && !(Pruefung && Meldung(Pruefung(p))))
            accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    BeiRadioWahl(XAchse, [this](int i) { XAchseClick(i); });
    // -1 matches no radio button: captions and decimals stay as created, and the fields for a
    // given start speed begin disabled.
    XAchseClick(-1);
    LoadFormValues(this, IniDateiPfadQt(), kGrafikParameterSektion);
}

TSwingbyGrafikParameterForm::~TSwingbyGrafikParameterForm()
{
    // The child widgets are still alive here, because QWidget deletes them only after this body.
    // Values are stored after Abbrechen as well.
    SaveFormValues(this, IniDateiPfadQt(), kGrafikParameterSektion);
}

void TSwingbyGrafikParameterForm::XAchseClick(int index)
{
    if (index == 0) {
        Startlabel->setText(QStringLiteral("Start Offsetdistanz"));
        Endlabel->setText(QStringLiteral("Ende Offsetdistanz"));
        for (TZahlenEdit* f : {start, ende, intervall})
            f->SetNachkommastellen(0);
    } else if (index > 0) {
        Startlabel->setText(QStringLiteral("Start Startgeschwindigkeit"));
        Endlabel->setText(QStringLiteral("Ende Startgeschwindigkeit"));
        for (TZahlenEdit* f : {start, ende, intervall})
            f->SetNachkommastellen(1);
    }
    const bool v = index == 1;
    // The list type is spelled out because the pointers have different classes, which bare braces
    // could not deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{offset1, offset2, Mindist, mindistCheck})
        w->setEnabled(v);
}

// The choices are copied before the number fields are read, so p is already partly filled when the
// result is false; the Ok handler then drops it.
bool TSwingbyGrafikParameterForm::Werte(SwingbyParameter& p)
{
    p.XAchse = RadioIndex(XAchse);
    p.xliste = RadioIndex(xliste);
    for (int i = 0; i < 16; ++i)
        p.Liste[i] = Liste->item(i)->checkState() == Qt::Checked;
    p.SortWerte = SortWerte->isChecked();
    p.mindistCheck = mindistCheck->isChecked();
    return FelderLesen({{start, &p.start},
                        {ende, &p.ende},
                        {intervall, &p.intervall},
                        {Mindist, &p.Mindist},
                        {offset1, &p.offset1},
                        {offset2, &p.offset2}});
}

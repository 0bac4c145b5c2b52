/*
 * Builds the input form for the ballistic range and connects its two buttons to the calculation.
 * Each click copies the fields into a fresh IcbmEingabe, so no input is kept between runs outside
 * the widgets. One button fills the shared result table, the other sets up the shared chart and
 * then opens a picture window for it.
 */
#include "ascent/flights/reichweite_icbm_dialog.hpp"

#include "charts/bildfenster_window.hpp"
#include "shell/ausgabe/ergebnistabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TICBMFormularForm::TICBMFormularForm(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("ICBMFormularForm"), QStringLiteral("ICBM berechnen"))
{
    // The fields start empty; the settings bring back the last values.
    V = Zahlfeld("V", 0);
    Winkel = Zahlfeld("Winkel", 0);
    Start = Zahlfeld("Start", 0);
    Ende = Zahlfeld("Ende", 0);
    for (TZahlenEdit* f : {V, Winkel, Start, Ende})
        f->clear();
    Button1 = Knopf(this, "Button1", QStringLiteral("Berechnen"), false);
    Button1->setDefault(true);

    // The group box has to exist first, since the radio group and the second button are created as
    // its children.
    auto* diagramme = new QGroupBox(QStringLiteral("Diagramme"), this);
    diagramme->setObjectName(QStringLiteral("GroupBox1"));
    // The order of the entries is the meaning of IcbmEingabe::Option: the index 0, 1 or 2 selects
    // the branch in IcbmDiagramm. Reordering them here would draw the wrong diagram.
    Option = Radiogruppe(diagramme, "Option", QStringLiteral("Diagrammtyp"),
                                     {"v variabel, Gipfehöhe / Weite", "v variable, idealer Winkel",
                                      "Winkel variabel, Gipfehöhe / Weite"});
    Button2 = Knopf(diagramme, "Button2", QStringLiteral("Diagramm"), false);
    auto* dfelder = new QGridLayout;
    Feldzeile(dfelder, QStringLiteral("Start:"), Start);
    Feldzeile(dfelder, QStringLiteral("Ende:"), Ende);
    auto* dl = new QHBoxLayout(diagramme);
    auto* dlinks = new QVBoxLayout;
    dlinks->addLayout(dfelder);
    dlinks->addStretch();
    dlinks->addWidget(Button2);
    dl->addLayout(dlinks);
    dl->addWidget(Option);

    auto* felder = new QGridLayout;
    Feldzeile(felder, QStringLiteral("Brennschlussgeschwindigkeit:"), V, QStringLiteral("m/s"));
    Feldzeile(felder, QStringLiteral("Abschusswinkel:"), Winkel, QStringLiteral("Grad"));
    auto* links = new QVBoxLayout;
    links->addLayout(felder);
    links->addStretch();
    links->addWidget(Button1);
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(links);
    haupt->addWidget(diagramme);
    // A fixed dialog, placed beside the main window like every calculator.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// Reads only speed and angle, so Start and Ende may stay empty for the table.
bool TICBMFormularForm::Button1Click()
{
    IcbmEingabe e;
    if (!FelderLesen({{V, &e.V}, {Winkel, &e.Winkel}}))
        return false;
    return Rechnen([&] { IcbmBerechnen(e, erg::ErgTab()); });
}

bool TICBMFormularForm::Button2Click()
{
    IcbmEingabe e;
    // RadioIndex gives -1 when no type is chosen; the click then ends before any field is read.
    e.Option = RadioIndex(Option);
    if (e.Option < 0)
        return false;
    // All four fields are read for every diagram type, including those the chosen type does not
    // use.
    if (!FelderLesen({{V, &e.V}, {Winkel, &e.Winkel}, {Start, &e.Start}, {Ende, &e.Ende}}))
        return false;
    if (Meldung(IcbmDiagrammPruefen(e)))
        return false;
    if (!Rechnen([&] { IcbmDiagramm(e); }))
        return false;
    // The picture windows are touched only after the chart has been set up, so a failed run leaves
    // them as they are. The old ones are released before the new one opens.
    BildfensterAlleFreigeben();
    BildfensterNeu(true);
    return true;
}

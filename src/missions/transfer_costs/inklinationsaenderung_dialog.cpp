/*
 * Collects the inputs for the plane change curve and passes them through InklaenderungPruefen,
 * InklaenderungOrdnen and InklaenderungDiagramm, in that order, before the chart window is shown.
 * The constructor keeps a fixed sequence too: fields, layout, stored values, and only then the
 * list rows and their starting choice. Radio group and mass field follow the planet list through
 * PlanetlistChange. One window is held in g_fenster and handed out by InklaenderungFenster.
 */
#include "missions/transfer_costs/inklinationsaenderung_dialog.hpp"

#include "charts/chartform_window.hpp"
#include "core/planetentabelle.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "shell/settings_store_qt.hpp"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A QPointer turns null by itself when the window is destroyed; InklaenderungFenster then builds a
// new one instead of returning a dangling pointer.
QPointer<TInklaenderungsform> g_fenster;
}

TInklaenderungsform::TInklaenderungsform(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Inklaenderungsform"), QStringLiteral("Inklinationsänderung"))
{
    auto* eingaben = new QGroupBox(QStringLiteral("Eingaben"), this);
    peristart = Zahlfeld("peristart", 200, eingaben);
    apostart = Zahlfeld("apostart", 200, eingaben);
    inklstart = Zahlfeld("inklstart", 29, eingaben);
    for (TZahlenEdit* f : {peristart, apostart, inklstart})
        f->SetNachkommastellen(3);
    planetlist = ::Auswahl(eingaben, "planetlist", {}, -1);
    mondlist = ::Auswahl(eingaben, "mondlist", {}, -1);
    masse = new QLineEdit(QText(InklaenderungStartmassentext()), eingaben);
    masse->setObjectName(QStringLiteral("masse"));
    Auswahl = Radiogruppe(eingaben, "Auswahl", QStringLiteral("Auswahl"),
                          {"Planet", "Mond", "Freie Eingabe", "Sonne (Mill km)"}, 0, 2);
    calcbut = Knopf(this, "calcbut", QStringLiteral("Berechnen"), false);
    calcbut->setDefault(true);

    auto* bahn = new QGridLayout;
    Feldzeile(bahn, QStringLiteral("Periapsis Start:"), peristart, QStringLiteral("km"));
    Feldzeile(bahn, QStringLiteral("Apoapsis Start:"), apostart, QStringLiteral("km"));
    Feldzeile(bahn, QStringLiteral("Inklination max:"), inklstart, QStringLiteral("Grad"));
    auto* koerper = new QGridLayout;
    Feldzeile(koerper, QStringLiteral("Planet:"), planetlist);
    Feldzeile(koerper, QStringLiteral("Mond:"), mondlist);
    Feldzeile(koerper, QStringLiteral("Masse:"), masse, QStringLiteral("kg"));
    auto* felder = new QHBoxLayout(eingaben);
    felder->addLayout(bahn);
    felder->addLayout(koerper);
    felder->addWidget(Auswahl);
    auto* haupt = new QVBoxLayout(this);
    haupt->addWidget(eingaben);
    Knopfzeile(haupt, {calcbut});

    connect(calcbut, &QPushButton::clicked, this, [this] { CalcbutClick(); });
    // activated comes only from a choice by the user, so the setCurrentIndex calls in this
    // constructor do not run PlanetlistChange and the restored mass text survives them.
    connect(planetlist, &QComboBox::activated, this, [this] { PlanetlistChange(); });

    EinstellungenLaden();
    // The start text of earlier versions was no number in the program's
    // format; stored unchanged it means the same mass.
    if (masse->text() == QLatin1String(kInklaenderungAlteStartmasse))
        masse->setText(QText(InklaenderungStartmassentext()));
    // The lists are filled after the values were restored: the Earth and
    // "Planet" are chosen whatever was stored.
    for (std::size_t i = 0; i < Mondtabelle.size(); ++i)
        mondlist->addItem(QString::fromUtf8(Mondtabelle[i].Bezeich.data(), Mondtabelle[i].Bezeich.size()));
    for (std::size_t i = 0; i < Planetentabelle.size(); ++i)
        planetlist->addItem(QString::fromUtf8(Planetentabelle[i].Name.data(), Planetentabelle[i].Name.size()));
    mondlist->setCurrentIndex(-1);
    planetlist->setCurrentIndex(3);
    RadioSetzen(Auswahl, 0);
}

TInklaenderungsform::~TInklaenderungsform()
{
    // The child fields still exist here; the QWidget destructor deletes them later, and then their
    // values could no longer be read.
    SaveFormValuesIni(this);
}

void TInklaenderungsform::PlanetlistChange()
{
    const int i = planetlist->currentIndex();
    // Row 0 is the Sun and selects button 3; another row selects button 0, so row 3, the Earth,
    // gives "Planet".
    RadioSetzen(Auswahl, i == 0 ? 3 : 0);
    masse->setText(QText(InklaenderungMassentext(i)));
}

bool TInklaenderungsform::CalcbutClick()
{
    InklaenderungEingabe e;
    if (!FelderLesen({{peristart, &e.peristart}, {apostart, &e.apostart}, {inklstart, &e.inklstart}}))
        return false;
    e.Auswahl = RadioIndex(Auswahl);
    e.planetlist = planetlist->currentIndex();
    e.mondlist = mondlist->currentIndex();
    e.masse = masse->text().toStdString();
    if (Meldung(InklaenderungPruefen(e)))
        return false;
    // The exchange happens in e, so the fields are set to match: 500 and 200 km typed in come back
    // as 200 and 500.
    if (InklaenderungOrdnen(e)) {
        peristart->SetValue(e.peristart);
        apostart->SetValue(e.apostart);
    }
    if (e.Auswahl < 0) {
        // Nothing chosen: the Earth in the list; this curve is drawn for the
        // stand-in body.
        planetlist->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, hence the direct call. It alters the widgets
        // only: e was read before and keeps Auswahl at -1 for the curve below.
        PlanetlistChange();
    }
    Tchartform* chart = ChartformHolen();
    // InklaenderungDiagramm adds its curve to a chart that must have been reset before. If the
    // calculation then fails, this click neither repaints nor raises the chart window.
    chart->Setdefaults();
    if (!Rechnen([&] { InklaenderungDiagramm(e, chart->Chart); }))
        return false;
    chart->Repaint();
    chart->show();
    chart->raise();
    return true;
}

TInklaenderungsform* InklaenderungFenster()
{
    if (!g_fenster) {
        g_fenster = new TInklaenderungsform(nullptr);
        EigenesFenster(g_fenster);
    }
    return g_fenster;
}

void InklaenderungZeigen()
{
    TInklaenderungsform* f = InklaenderungFenster();
    f->show();
    f->raise();
    f->activateWindow();
}

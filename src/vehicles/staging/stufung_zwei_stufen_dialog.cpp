/*
 * Builds the input form for the two-stage chart and turns a click on OK into a new curve in the
 * shared chart window. The fields start from the defaults of StufungZweiStufenEingabe.
 * Button1Click reads them back into such a struct, has it checked, runs the sweep on a copy of the
 * chart and hands that copy to the window only once the run has succeeded.
 */
#include "vehicles/staging/stufung_zwei_stufen_dialog.hpp"

#include "charts/chartform_window.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "vehicles/staging/stufung_zwei_stufen.hpp"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

TCharteingabeFormZweistufig::TCharteingabeFormZweistufig(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("Stufung 2 Stufen"), QStringLiteral("Chart erzeugen"))
{
    const StufungZweiStufenEingabe v;
    Strukfak1 = Zahlfeld("Strukfak1", v.Strukfak1);
    Strukfak2 = Zahlfeld("Strukfak2", v.Strukfak2);
    Impuls1 = Zahlfeld("Impuls1", v.Impuls1);
    Impuls2 = Zahlfeld("Impuls2", v.Impuls2);
    Zielgeschwindigkeit = Zahlfeld("Zielgeschwindigkeit", v.Zielgeschwindigkeit);
    Startmasse = Zahlfeld("Startmasse", v.Startmasse);
    auto* g = new QGridLayout;
    Feldzeile(g, QStringLiteral("Strukturfaktor 1"), Strukfak1);
    Feldzeile(g, QStringLiteral("Strukturfaktor 2"), Strukfak2);
    Feldzeile(g, QStringLiteral("Sez. Impuls 1"), Impuls1, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Spez. Impuls 2"), Impuls2, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Zielgeschwindigkeit"), Zielgeschwindigkeit, QStringLiteral("m/s"));
    Feldzeile(g, QStringLiteral("Startmasse:"), Startmasse, QStringLiteral("kg"));
    Button1 = Knopf(this, "Button1", QStringLiteral("OK"));
    Button1->setDefault(true);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(g);
    haupt->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

bool TCharteingabeFormZweistufig::Button1Click()
{
    StufungZweiStufenEingabe e;
    if (!FelderLesen({{Strukfak1, &e.Strukfak1},
                      {Strukfak2, &e.Strukfak2},
                      {Impuls1, &e.Impuls1},
                      {Impuls2, &e.Impuls2},
                      {Zielgeschwindigkeit, &e.Zielgeschwindigkeit},
                      {Startmasse, &e.Startmasse}}))
        return false;
    // Runs before the chart window is fetched, so refused input leaves the current chart as it is.
    if (Meldung(StufungZweiStufenPruefen(e)))
        return false;
    Tchartform* fenster = ChartformHolen();
    fenster->Setdefaults();
    // Taken after Setdefaults, so the copy starts from the default settings. The sweep fills this
    // local copy and holds no reference into the window; a failed run just drops it.
    ChartDaten chart = fenster->Chart;
    if (!Lauf(Button1, [&] { StufungZweiStufenBerechnen(e, chart); }))
        return false;
    // The window may have been closed (and freed) while the sweep ran.
    fenster = ChartformHolen();
    // The curve must be in place before Repaint draws it.
    fenster->Chart = std::move(chart);
    fenster->Repaint();
    fenster->show();
    fenster->raise();
    return true;
}

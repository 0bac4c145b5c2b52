#pragma once
// The ascent designer's analysis menus in every designer window:
// "Optimieren" (the four pitch-point searches, the fill level of the last
// stage, the re-ignition height), "Parameter verändern" (seventeen sweeps),
// "Grafik" (charts of the last run, inclination over azimuth),
// "Vergleichsgrafik" (comparisons over vehicles, payloads and pitch
// profiles) and "HTML Export" in "Datei".
//
// What they compute is Qt-free (aufstiegsanalyse.hpp, aufstiegsgrafik.hpp,
// aufstiegsbericht.hpp); here the dialogs ask for the values, the loops run
// under the designers' busy guard (TAufstiegsbahnEingabeForm::Schleife: Esc
// and "Anhalten" stop after the run under way, closing the window stops the
// loop and closes once it has ended, without the final question), and the
// charts open in plot windows. A command's charts replace the plot windows
// of earlier commands; the charts of one sweep stay side by side.

#include <QObject>

#include <functional>

#include "ascent/analysis/aufstiegsanalyse.hpp"
#include "ascent/analysis/aufstiegsbericht.hpp"
#include "ascent/analysis/aufstiegsgrafik.hpp"

class QAction;
class QMenu;
class TAufstiegsbahnEingabeForm;

class TAufstiegsanalyse : public QObject {
    Q_OBJECT
public:
    // Adds the menus to `d`; a child of it.
    explicit TAufstiegsanalyse(TAufstiegsbahnEingabeForm& d);
    // The analysis of a designer window (nullptr without one).
    static TAufstiegsanalyse* Von(TAufstiegsbahnEingabeForm& d);

    // The menu commands.
    void Optimieren(Suchziel ziel);
    void ParameterVariieren(const TParametersweep& s);
    void LetzteStufeteilbefuellenClick();
    void DistanzApoOptClick();
    void Grafik(Laufgrafik art);
    void BahnneigungAzimut1Click();
    void VergleichsGrafik(Vergleichsgroesse g);
    void Nutzlasten1Click();
    void Aufsteigsprofil1Click();
    void HTMLExport1Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The menus of the designer window, one after the other.
    void menues_bauen();
    void datei_menue();
    void optimieren_menue();
    void parameter_menue();
    void grafik_menue();
    void vergleich_menue();
    // A menu command inserted before `vor` (at the menu's end when null);
    // `taste` its shortcut ("" none).
    QAction* befehl(QMenu* menue, const char* name, const char* text, std::function<void()> f, const char* taste = "",
                    QAction* vor = nullptr);
    // Runs a loop under the busy guard; false when it did not run through
    // (refused, a message shown) or the window is closing.
    bool schleife(const std::function<void()>& f);
    TSchleifenmelder melder();
    // Shows the charts of one command: the first closes the plot windows of
    // earlier commands.
    TGrafikZeigen anzeige();
    void tabellenfenster_zeigen();

    TAufstiegsbahnEingabeForm& d_;
    bool in_schleife_ = false;
    bool schliesst_ = false;
};


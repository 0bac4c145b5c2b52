#pragma once
// "Bahnen zu den Planeten" (menu "Bahn zu den Planeten"): the transfer from
// a parking orbit around the Earth to a planet, by its apsides, the
// departure speed or the travel time, four tables, the orbit chart, the
// HTML export of the result table and the orbit clipboard. The computations
// are planetentransfer.hpp.
//
// The planet-orbit window opens it modally through the menu command
// kPlanetentransferModal (core/transferuebergabe.hpp): PlanetentransferModal
// chooses the planet (liste, then Listechange()) and afterwards hands back
// VBrems() and liste.

#include "missions/transfers/planetentransfer.hpp"
#include "shell/rechner/rechner_dialog.hpp"

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

class TPlanetenberechnungsformular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit TPlanetenberechnungsformular(QWidget* parent = nullptr);

    TZahlenEdit* kreis = nullptr;
    QComboBox* liste = nullptr;
    TZahlenEdit* perihel = nullptr;
    TZahlenEdit* aphel = nullptr;
    TZahlenEdit* planetdist = nullptr;
    TZahlenEdit* inkl = nullptr;
    QCheckBox* Inklinationwahl = nullptr;
    TZahlenEdit* startv = nullptr;
    TZahlenEdit* Jahre = nullptr;
    TZahlenEdit* tage = nullptr;
    QCheckBox* ZeigeGrafik = nullptr;

    QPushButton* BerechneDistanz = nullptr;
    QPushButton* GegegebenStartv = nullptr;
    QPushButton* Reisezeitgegeben = nullptr;
    QPushButton* TabDauer = nullptr;
    QPushButton* Tabdistanz = nullptr;
    QPushButton* TabV = nullptr;
    QPushButton* TabelleC3 = nullptr;
    QPushButton* ExportHTML = nullptr;
    QPushButton* Button1 = nullptr;  // "Ins Clipboard"

    // The computation state (the record of the last computation).
    TPlanetentransfer Rechner;
    // The arrival speed difference of the last completed computation, m/s.
    double VBrems() const { return Rechner.VBrems; }

    // The choice of a planet: the Hohmann transfer into the fields.
    void Listechange();

    bool BerechneDistanzClick();
    bool GegegebenStartvClick();
    bool ReisezeitgegebenClick();
    bool TabDauerClick();
    bool TabdistanzClick();
    bool TabVClick();
    bool TabelleC3Click();
    bool ExportHTMLClick();
    void Button1Click();

private:
    bool lesen(PlanetenEingabe& e, bool startv = false, bool reisezeit = false);
    void felder_setzen(const PlanetenFelder& f);
    // Shows the status message, error or note of a command; true when the
    // command computed its result.
    bool ergebnis_zeigen(const PlanetenErgebnis& x);
    void grafik(const PlanetenEingabe& e);
    // A single command: its computation as a run (with the caption
    // "Rechne ..." meanwhile and `nachher` afterwards, when given), the
    // fields it sets, its messages and the chart.
    bool befehl(QPushButton* knopf, const PlanetenEingabe& e, const std::function<PlanetenErgebnis()>& rechnen,
                const QString& nachher = {});
    using Tabelle = PlanetenErgebnis (TPlanetentransfer::*)(const PlanetenEingabe&, const TabellenBereich&, bool,
                                                           erg::TErgebnisTabelle&, const TPlanetentransfer::Fortschritt&);
    bool tabelle(QPushButton* knopf, const PlanetenEingabe& e, const TabellenVorgabe& v, Tabelle rechnen);
};

// The command kPlanetentransferModal: the transfer window shown modally over
// `besitzer` with the planet of its property kUebergabePlanet; afterwards
// the planet and VBrems() go back into its properties (VBrems only when a
// computation gave a speed above 0).
void PlanetentransferModal(QWidget* besitzer);

#pragma once
// The frame the three ion-drive finder dialogs share: a column of numeric
// fields, the check box "Grafik", the start button, the drop-down button of
// the tables, the result text, the chart windows the dialog owns (the last
// line chart and the last bar chart, freed by the next "Berechnen") and the
// question for a table's range.

#include <QPointer>

#include <functional>
#include <optional>
#include <string>

#include "charts/chartdaten.hpp"
#include "lowthrust/sizing/auslegung.hpp"
#include "shell/ausgabe/kleine_eingaben.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class Tchartform;

class TAuslegungsDialog : public TRechnerDialog {
    Q_OBJECT
public:
    TAuslegungsDialog(QWidget* parent, const QString& name, const QString& titel);

    // The fields every finder has.
    TZahlenEdit* StromversrogungEdit = nullptr;
    TZahlenEdit* WirkungsgradEdit = nullptr;
    TZahlenEdit* StartImpulsEdit = nullptr;
    TZahlenEdit* EndImpulsEdit = nullptr;
    TZahlenEdit* TankanteilEdit = nullptr;
    TZahlenEdit* GewichtSchub = nullptr;
    QCheckBox* Grafik = nullptr;
    QLabel* erg = nullptr;
    QPushButton* JvArrowButton1 = nullptr;  // the drop-down button of the tables
    // The chart windows made last (null when there is none).
    QPointer<Tchartform> Verlaufschart;
    QPointer<Tchartform> Aufteilungschart;

protected:
    // A numeric field of the column, with `stellen` fixed decimals (0: whole
    // numbers); no start value.
    TZahlenEdit* Feld(const char* name, const QString& label, int stellen);
    // The power density, efficiency, sweep and tank fields, in this order.
    void AntriebsFelder();
    // The engine mass per newton of thrust.
    void GewichtSchubFeld();
    // Reads those six fields (FelderLesen).
    bool AntriebLesen(double& w_pro_kg, double& wirkungsgrad, double& start, double& ende, double& tankanteil,
                      double& kg_pro_newton);
    // Lays the form out: the fields, "Grafik", the start button beside the
    // drop-down button `tabellen`, the result text below.
    void Aufbauen(QPushButton* berechnen, const QString& tabellen);

    // Frees the two chart windows, if they still exist.
    void ChartfensterFreigeben();
    // A new chart window owned by the dialog with `chart`, shown without
    // blocking; it becomes `Verlaufschart` or `Aufteilungschart`.
    void LinienfensterZeigen(const ChartDaten& chart);
    void BalkenfensterZeigen(const ChartDaten& chart);
    // The range dialog with whole numbers, opening with `vorgabe`; nothing
    // when it is closed without "Berechnen".
    std::optional<eingabe::Bereich> BereichFragen(const eingabe::Bereich& vorgabe);
    // The result text ("\r" line breaks) under the buttons.
    void ErgebnisZeigen(const std::string& text);

    // What "Berechnen" brings back: the result text and both charts.
    struct Berechnung {
        std::string Text;
        ChartDaten Verlauf, Aufteilung;
        bool Abgebrochen = false;
    };
    // "Berechnen": frees the chart windows, reads the fields (`lesen`
    // shows its own messages), runs `rechnen` under `knopf`, shows the text
    // and, with "Grafik", both charts.
    bool BerechnenAblauf(QPushButton* knopf, const std::function<bool()>& lesen,
                         const std::function<Berechnung()>& rechnen);
    // A table over one input: reads the fields, asks for the range (opening
    // with `vorgabe()`), checks the range with the inputs (`pruefen`: the
    // entered value of the varied field is not checked, the values of the
    // range are), runs `rechnen` and shows its bar chart (`balken` builds
    // it; nothing when it leaves no chart).
    bool TabellenAblauf(const std::function<bool()>& lesen, const std::function<eingabe::Bereich()>& vorgabe,
                        const std::function<Eingabefehler(const eingabe::Bereich&)>& pruefen,
                        const std::function<ionen::Tabellenergebnis(const eingabe::Bereich&)>& rechnen,
                        const std::function<bool(const ionen::Tabellenergebnis&, ChartDaten&)>& balken);
    // A two-dimensional table: reads the fields, checks them, runs `rechnen`
    // (false when stopped).
    bool ZweidimensionalAblauf(const std::function<bool()>& lesen, const std::function<Eingabefehler()>& pruefen,
                               const std::function<bool()>& rechnen);

private:
    Tchartform* fenster_zeigen(const ChartDaten& chart);

    QGridLayout* felder_ = nullptr;
};

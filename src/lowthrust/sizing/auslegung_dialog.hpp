#pragma once
// The frame the three ion-drive finder dialogs share: a column of numeric
// fields, the check box "Grafik", the start button, the drop-down button of
// the tables, the result text, the chart windows the dialog owns (the last
// line chart and the last bar chart, freed by the next "Berechnen") and the
// question for a table's range.

#include <QPointer>

#include <optional>
#include <string>

#include "charts/chartdaten.hpp"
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

private:
    Tchartform* fenster_zeigen(const ChartDaten& chart);

    QGridLayout* felder_ = nullptr;
};

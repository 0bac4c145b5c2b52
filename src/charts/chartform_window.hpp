#pragma once
// The chart window: one chart of line and bar series that calculators fill
// (member `Chart`), with menus to recolour series, show value marks, move
// the legend, change font sizes and the window size, copy, print and save
// the chart as PNG. Drawn by ChartZeichnen (chart_render_qt.hpp).
//
// Closing the window saves its position and hides it; calculators keep
// using the same window through the global `Chartform`.

#include <QMainWindow>
#include <QPointer>

#include "charts/chartdaten.hpp"

class QAction;
class QMenu;
class QPrinter;

class Tchartform : public QMainWindow {
    Q_OBJECT
public:
    explicit Tchartform(QWidget* parent = nullptr);

    ChartDaten Chart;

    // Legend at the bottom, grid pen width 3 on the left and bottom axis,
    // 2-D view, all series removed; then the legend is hidden.
    void Setdefaults();
    // Colour dialog for series `Nummer` (nothing when there is no such series).
    void Serieeinfaerben(int Nummer);
    // Toggles the check mark of `Sender` and the value marks of series
    // `Nummer` accordingly (nothing when there is no such series).
    void Labelszeigen(QAction* Sender, int Nummer);
    // Writes the chart as PNG picture of the chart's size to `Dateiname`;
    // throws GrafikFehler with a German message when it cannot.
    void Save(const std::string& Dateiname) const;
    // Prints the chart on one page (margins 15 %, 12 %, 15 %, 12 %).
    void Drucken(QPrinter& drucker) const;
    // The chart as picture of the chart area's size.
    QImage Bild() const;
    // Repaints after the chart was changed.
    void Repaint();
    // Shows the window modally (the other windows of the program are blocked)
    // and returns when it is closed or freed; it is then non-modal again.
    void ZeigenModal();

    // Menu commands without their input boxes: each takes the typed text and
    // changes nothing unless it is a whole number.
    bool HoeheSetzen(const QString& text);
    bool BreiteSetzen(const QString& text);
    bool LabelgroesseSetzen(const QString& text);
    bool LinkeAchseSetzen(const QString& text);
    bool UntereAchseSetzen(const QString& text);
    bool LegendengroesseSetzen(const QString& text);
    bool TitelgroesseSetzen(const QString& text);
    void GemeinsameSchrift(int groesse);
    void Look3D(bool an);
    void LegendeZeigen(bool an);
    void LegendenPosition(LegendenAusrichtung pos);
    void GitterZeigen(bool an);
    void Hintergrundfarbe(int farbe);
    // Shows the popup items of the series that exist (called when it opens).
    void PopupAnpassen();

    QMenu* PopupMenu1 = nullptr;
    // popup items
    QAction* ShowLegend = nullptr;
    QAction* Look3DPopup = nullptr;
    QAction* GridPopup = nullptr;
    QAction* ColorPopup[4] = {};
    QAction* LabelsPopup[4] = {};
    // window-menu items
    QAction* LegendeZeigen1 = nullptr;
    QAction* Gitter1 = nullptr;
    QAction* Look3D1 = nullptr;
    QAction* ZeigeLabels[4] = {};

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void speichern_dialog();
    void drucken_dialog();
    void kopieren();
    bool eingabe(const QString& titel, const QString& prompt, int vorgabe, bool (Tchartform::*setzen)(const QString&));

    QWidget* flaeche_ = nullptr;
};

// The chart window the calculators share (null until one is created).
extern QPointer<Tchartform> Chartform;
// `Chartform`, created (owned by the application) when there is none yet.
Tchartform* ChartformHolen();

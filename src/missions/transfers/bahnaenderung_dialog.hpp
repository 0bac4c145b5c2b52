#pragma once
// The part the two orbit-change windows ("Hohmann Bahnberechnungen" and
// "Einen Bahnpunkt ändern") share: the start and target fields they both
// have, the central body ("Körper") with its name and display unit, the
// orbit of a given period ("Umlaufszeit"), the table's range dialog and the
// plot window of the chart. The computations are bahnaenderung.hpp.

#include "missions/transfers/bahnaenderung.hpp"
#include "shell/rechner/rechner_dialog.hpp"

#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class TBahnaenderungDialog : public TRechnerDialog {
    Q_OBJECT
public:
    TZahlenEdit* peristart = nullptr;
    TZahlenEdit* apostart = nullptr;
    TZahlenEdit* inklstart = nullptr;
    TZahlenEdit* periende = nullptr;
    TZahlenEdit* inklend = nullptr;
    QCheckBox* Grafik = nullptr;
    QLineEdit* Bezeichnung = nullptr;  // the central body's name
    QPushButton* calcbut = nullptr;
    QPushButton* tablebut = nullptr;
    QPushButton* umlaufszeitbut = nullptr;
    QPushButton* KoerperButton = nullptr;

    // The central body the window computes for (taken at creation and
    // after "Körper").
    const Bahnkoerper& Koerper() const { return koerper_; }

    // "Körper": the central-body dialog, then the body anew.
    void KoerperButtonClick();
    // "Umlaufszeit": the duration dialog; only "&Ok" changes the start
    // orbit's fields.
    bool umlaufszeitbutClick();

protected:
    TBahnaenderungDialog(QWidget* parent, const QString& name);

    // A field's row "label field unit"; the unit label follows the body's
    // display unit when `einheit` is true.
    void Zeile(QGridLayout* grid, const QString& label, QWidget* feld, bool einheit);
    // The body read and checked (false after its message).
    bool KoerperLesen();
    // Called when the window has restored its fields and after "Körper"
    // took a new body.
    virtual void NachKoerperwahl() {}
    void NachDemLaden() override;
    // "Tabelle": the start/end/step dialog; on "&Ok" runs `tabelle(option,
    // start, ende, schritt)` as a computation.
    bool TabelleAbfragen(const std::function<void(int, double, double, double)>& tabelle);
    // Shows the chart the computation drew, in a new plot window (the old
    // ones closed first).
    void GrafikZeigen(const std::function<void()>& zeichnen);

private:
    void einheiten_zeigen();

    Bahnkoerper koerper_;
    std::vector<QLabel*> einheiten_;
};

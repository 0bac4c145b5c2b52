#pragma once
// What the orbit windows of the chosen central body share.
//
// TBahnkoerperDialog: the central body ("Körper") with its name and display
// unit, the orbit of a given period ("Umlaufszeit"), the table's
// start/end/step dialog and the plot window of a chart ("Hohmann
// Bahnberechnungen", "Einen Bahnpunkt ändern", "Zeit auf Teilbahnen",
// "Bahnberechnung" at a position).
//
// TBahnaenderungDialog: the start and target fields of the two
// orbit-change windows. The computations are bahnaenderung.hpp.

#include "missions/transfers/bahnaenderung.hpp"
#include "shell/rechner/rechner_dialog.hpp"

#include <functional>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class TBahnkoerperDialog : public TRechnerDialog {
    Q_OBJECT
public:
    QLineEdit* Bezeichnung = nullptr;  // the central body's name
    QPushButton* KoerperButton = nullptr;

    // The central body the window computes for (taken at creation and
    // after "Körper").
    const Bahnkoerper& Koerper() const { return koerper_; }

    // "Körper": the central-body dialog, then the body anew.
    void KoerperButtonClick();

protected:
    TBahnkoerperDialog(QWidget* parent, const QString& name, const QString& titel);

    // A field's row "label field unit"; the unit label follows the body's
    // display unit when `einheit` is true.
    void Zeile(QGridLayout* grid, const QString& label, QWidget* feld, bool einheit);
    // The body read and checked (false after its message).
    bool KoerperLesen();
    // Called when the window has restored its fields and after "Körper"
    // took a new body.
    virtual void NachKoerperwahl() {}
    void NachDemLaden() override;
    // "Umlaufszeit": the duration dialog; only "&Ok" sets the orbit of that
    // period into `peri` and `apo` (circular at `peri`'s height, or with
    // the dialog's orbit point as one apsis).
    bool UmlaufszeitSetzen(TZahlenEdit* peri, TZahlenEdit* apo);
    // "Tabelle": the start/end/step dialog (its choices replaced by
    // `optionen` when given); on "&Ok" runs `tabelle(option, start, ende,
    // schritt)` as a computation.
    bool TabelleAbfragen(const std::function<void(int, double, double, double)>& tabelle,
                         const QStringList& optionen = {});
    // Shows the chart the computation drew, in a new plot window (the old
    // ones closed first).
    void GrafikZeigen(const std::function<void()>& zeichnen);

private:
    void einheiten_zeigen();

    Bahnkoerper koerper_;
    std::vector<QLabel*> einheiten_;
};

class TBahnaenderungDialog : public TBahnkoerperDialog {
    Q_OBJECT
public:
    TZahlenEdit* peristart = nullptr;
    TZahlenEdit* apostart = nullptr;
    TZahlenEdit* inklstart = nullptr;
    TZahlenEdit* periende = nullptr;
    TZahlenEdit* inklend = nullptr;
    QCheckBox* Grafik = nullptr;
    QPushButton* calcbut = nullptr;
    QPushButton* tablebut = nullptr;
    QPushButton* umlaufszeitbut = nullptr;

    // "Umlaufszeit": only "&Ok" changes the start orbit's fields.
    bool umlaufszeitbutClick() { return UmlaufszeitSetzen(peristart, apostart); }

protected:
    TBahnaenderungDialog(QWidget* parent, const QString& name);
};

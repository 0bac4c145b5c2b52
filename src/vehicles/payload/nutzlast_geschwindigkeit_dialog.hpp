#pragma once
// The dialog "Nutzlast / Geschwindigkeit berechnen": vehicle list, payload,
// fairing, velocity, losses, C3 and the table minimum; its buttons write the
// stage table or the tables over all vehicles into the main window's result
// table and, with "Grafiken anzeigen", show the bar charts (the computations
// are nutzlast_geschwindigkeit.hpp). It keeps no settings.

#include "shell/rechner/rechner_dialog.hpp"
#include "vehicles/payload/nutzlast_geschwindigkeit.hpp"

class QCheckBox;
class QListWidget;
class QPushButton;
class Tchartform;

class Tgeschwindigkeitformular : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Tgeschwindigkeitformular(QWidget* parent = nullptr);

    QListWidget* Zorbelnliste = nullptr;
    TZahlenEdit* nutz = nullptr;
    TZahlenEdit* verkleidung = nullptr;
    TZahlenEdit* geschw = nullptr;
    TZahlenEdit* verluste = nullptr;
    TZahlenEdit* c3 = nullptr;
    TZahlenEdit* Minimum = nullptr;
    QCheckBox* Grafikenanzeigen = nullptr;
    QPushButton* GeschwindigkeitKnopf = nullptr;
    QPushButton* NutzlastKnopf = nullptr;
    QPushButton* ParkorbitKnopf = nullptr;
    QPushButton* TabelleGeschwKnopf = nullptr;
    QPushButton* TabelleNutzlKnopf = nullptr;
    QPushButton* C3ZuVKnopf = nullptr;
    QPushButton* VZuC3Knopf = nullptr;
    QPushButton* Schliessen = nullptr;

    // The button handlers; false when nothing was computed (no vehicle
    // chosen, or a message was shown).
    bool Ausfuehren(NGAktion aktion);
    void ZorbelnlisteClick();

    // The chart window the last table opened (null without one).
    Tchartform* LetztesDiagramm() const { return diagramm_; }

protected:
    void BeimZeigen() override;

private:
    bool lesen(NGAktion aktion, NutzlastGeschwindigkeitEingabe& e);
    void diagramm_zeigen(const char* titel, const ChartSerie& balken, bool geteilt);

    Tchartform* diagramm_ = nullptr;
};

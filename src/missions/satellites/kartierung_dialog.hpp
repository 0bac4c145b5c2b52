#pragma once
// "Kartierungsangaben" (menu "Kamerdaten....") holds the data of a camera
// on a probe, kept in the settings and in camera files ".cam";
// "Kartieren beim Vorbeiflug" (menu "Vorbeiflug....") maps a body during a
// fly-by with the camera data stored when it was opened. The computations
// are kartierung.hpp.

#include <memory>

#include "missions/satellites/kartierung.hpp"
#include "shell/rechner/rechner_dialog.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class Tkartierungsform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Tkartierungsform(QWidget* parent = nullptr);

    TZahlenEdit* brennweite = nullptr;
    TZahlenEdit* chipx = nullptr;
    TZahlenEdit* chipy = nullptr;
    TZahlenEdit* pixelx = nullptr;
    TZahlenEdit* pixely = nullptr;
    TZahlenEdit* bpp = nullptr;
    TZahlenEdit* massenspeicher = nullptr;
    TZahlenEdit* komprimierung = nullptr;
    TZahlenEdit* datenratespeicher = nullptr;
    TZahlenEdit* datenrateerde = nullptr;
    QGroupBox* groesse = nullptr;
    QPushButton* rechnenbut = nullptr;
    QPushButton* speichernbut = nullptr;
    QPushButton* oeffnenbut = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The fields as they stand (0 for a field that is no number).
    KameraEingabe Eingabe() const;
    // The camera's values in bits; the unit labels follow "Größe".
    KameraWerte Groesseclick();
    // "Berechnen": the rate of the data-rate dialog, shown modally, into
    // "Datenrate zur Erde:".
    void Rechnenbutclick();
    // "&Speichern", "Ö&ffnen": a camera file ".cam".
    void Speichernbutclick();
    void Oeffnenbutclick();

protected:
    void NachDemLaden() override;

private:
    QLabel* einheit_speicher_ = nullptr;
    QLabel* einheit_speicherrate_ = nullptr;
    QLabel* einheit_erdrate_ = nullptr;
};

class Tvorbeiflugkartierungsform : public TRechnerDialog {
    Q_OBJECT
public:
    explicit Tvorbeiflugkartierungsform(QWidget* parent = nullptr);
    ~Tvorbeiflugkartierungsform() override;

    QComboBox* planetenliste = nullptr;
    QComboBox* mondliste = nullptr;
    TZahlenEdit* durchmesser = nullptr;
    TZahlenEdit* geschwindigkeit = nullptr;
    TZahlenEdit* distanz = nullptr;
    TZahlenEdit* faktor = nullptr;
    QCheckBox* phaseaktiv = nullptr;
    TZahlenEdit* phase = nullptr;
    QCheckBox* prozentaktiv = nullptr;
    TZahlenEdit* prozentanteil = nullptr;
    QGroupBox* datenspeicherung = nullptr;
    QPushButton* calcbut = nullptr;

    // The camera of this dialog's computations: the camera data stored when
    // the dialog was created (a camera dialog that is never shown).
    Tkartierungsform* Kamera() const { return kamera_.get(); }

    void Planetenlistechange();
    void Mondlisteselect();
    void Phaseaktivclick();
    void Prozentaktivclick();
    bool Calcbutclick();

protected:
    void NachDemLaden() override;

private:
    std::unique_ptr<Tkartierungsform> kamera_;
};

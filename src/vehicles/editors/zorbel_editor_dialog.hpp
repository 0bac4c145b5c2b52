#pragma once
// The vehicle editor Teingabeformular ("Zorbeln Eingabe") and the vehicle
// list Tzorbelnauswahlformular ("Zorbelnauswahl"). The work behind them is in
// zorbel_editor.hpp; these classes show the fields and ask the user.

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "vehicles/editors/zorbel_editor.hpp"

class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TZahlenEdit;
class Tstufenverwaltung;

class Teingabeformular : public QDialog {
    Q_OBJECT
public:
    explicit Teingabeformular(QWidget* parent = nullptr);

    // The vehicle being edited; fields the editor does not show pass through.
    Zorbelntyp Zorbel;

    // Recomputes the record's losses and fills the fields from it.
    void Auslesen();
    // Checks the fields and writes them into Zorbel; false (after an error
    // box, with the focus on the field) when a check fails.
    bool Schreiben();
    // Empties every field; unit counts 1.
    void Nullen();
    // Editable, shown modally; the dialog's result.
    int Editshow();
    // "OK": runs the checks of Schreiben and the name check below; on a
    // failure the editor stays open with the focus on the field, else it
    // closes with the result OK. The read-only viewer just closes.
    void OkClick();
    // Refuses a name (the vehicle list sets it for change and append).
    std::function<std::optional<std::string>(const std::string& name)> Namenspruefung;
    // Read-only (fields readable, not greyed out), shown without blocking.
    void Noeditshow();

    // The fields as numbers; false (after the "Ungültiger Wert" box) when a
    // numeric field does not hold a number.
    bool FelderLesen(zorbeleditor::Felder& f);
    void FelderZeigen(const zorbeleditor::Felder& f);

    QLineEdit* Qivname = nullptr;
    TZahlenEdit* verkleidung = nullptr;
    TZahlenEdit* nutzlast = nullptr;
    TZahlenEdit* geschwindigkeit = nullptr;
    TZahlenEdit* verluste = nullptr;
    std::array<TZahlenEdit*, MaxStufen + 1> voll{};
    std::array<TZahlenEdit*, MaxStufen + 1> leer{};
    std::array<TZahlenEdit*, MaxStufen + 1> impuls{};
    std::array<QSpinBox*, MaxStufen + 1> anzahl{};
    QPushButton* OkButton = nullptr;
    QPushButton* AbbrechenButton = nullptr;
    // The buttons that change the fields (recompute, stage buttons except
    // handing a stage to the stage lists); off in the read-only viewer.
    std::vector<QPushButton*> Aenderungsknoepfe;

    // The stage-list editor the stage buttons use.
    Tstufenverwaltung* Stufenverwaltung() const { return stufen_; }

    // Stage buttons (n = 1..6).
    void StufeLoeschenClick(int n);
    void StufeEinfuegenClick(int n);
    void StufeMultiplizierenClick(int n);
    void StufeAnListeClick(int n);
    void StufeAusListeClick(int n);
    // "Neuberechnen" beside velocity, losses and payload.
    void NeuGeschwindigkeitClick();
    void NeuVerlusteClick();
    void NeuNutzlastClick();

private:
    void bearbeitbar(bool ja);
    bool felder_ohne_meldung(zorbeleditor::Felder& f);

    bool bearbeitbar_ = true;

    Tstufenverwaltung* stufen_ = nullptr;
};

class Tzorbelnauswahlformular : public QDialog {
    Q_OBJECT
public:
    explicit Tzorbelnauswahlformular(QWidget* parent = nullptr);

    QListWidget* liste = nullptr;
    QPushButton* AendernButton = nullptr;
    QPushButton* LoeschenButton = nullptr;
    QPushButton* AnfuegenButton = nullptr;
    QPushButton* SchliessenButton = nullptr;
    Teingabeformular* Viewer() const { return viewer_; }

    void ListeFuellen();
    void ListeClick();
    void AendernClick();
    void LoeschenClick();
    void AnfuegenClick();

    // How an editor for change or append is shown (modal by default);
    // returns the dialog's result. Tests replace it.
    static std::function<int(Teingabeformular&)>& EditorZeigen();
    // How a question is asked: 0 Yes, 1 No, 2 Cancel. Tests replace it.
    static std::function<int(QWidget*, const QString&, bool mit_abbruch)>& Frage();

protected:
    void closeEvent(QCloseEvent* e) override;
    // On activation: the main window's commands (open, delete, sort, ...)
    // may have changed the vehicle table meanwhile; a list that no longer
    // matches is filled anew.
    bool event(QEvent* e) override;

private:
    void knoepfe();
    void platzieren(QWidget* w);

    QPointer<Teingabeformular> viewer_;
};

// Where the vehicle list and the editor beside it go: the editor 10 pixels
// right of the list, at its top. When the editor would reach past the right
// edge of the screen area `flaeche`, both move left (the list not past the
// left edge); when it would reach below the bottom, the editor moves up.
// Frame rectangles and positions.
struct Nebeneinander {
    QPoint Liste;
    QPoint Fenster;
};
Nebeneinander NebeneinanderPlatzieren(const QRect& liste, const QSize& fenster, const QRect& flaeche);

// Opens the vehicle list without blocking (menu "B&earbeiten" > "&Zorbeln").
void ZorbelnlisteZeigen(QWidget* parent);

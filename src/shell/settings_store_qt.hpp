#pragma once
// The settings store, Qt side: a window's size and position and the values of
// a dialog's input controls in the per-user settings file (or in a file the
// user chose, in the same layout). See settings_store.hpp for the layout and
// the backup rule.
//
// A dialog calls LoadFormValuesIni(this) when it is created and
// SaveFormValuesIni(this) when it closes. Names come from QObject::objectName():
// the dialog's name (FormName) gives the sections (values: up to its first
// "_"; position: the full name), each control's name gives its key. Controls
// without a name, and Qt's internal children ("qt_..."), are not stored.
//
// Stored controls, every named descendant of the dialog in creation order,
// the first matching row deciding:
//   TZahlenEdit          key = its number (German float text); a text that is
//                        not a number is not written (the stored value stays)
//   QTextEdit, QPlainTextEdit   not stored (memos)
//   QLineEdit            its text (plain, labelled and path fields)
//   QDateEdit            its text as "dd.MM.yyyy"
//   QComboBox            text under Name, current index under Name + "I";
//                        restore sets the index first, then the text (an
//                        editable box takes any text, a fixed one selects the
//                        item of that text if it has one)
//   QAction (checkable)  checked state (menu items)
//   QDateTimeEdit, QTimeEdit   the date-time as days since 30.12.1899 (float)
//   QSlider              position
//   QSpinBox             value;  QDoubleSpinBox  value (float)
//   QCheckBox            checked state
//   QButtonGroup, or a QGroupBox holding QRadioButtons as direct children
//                        (radio group): index of the checked button in the
//                        order the buttons were added (-1: none)
//   QRadioButton         not in a stored radio group: checked state
//   QListWidget          current row; a list whose items show check boxes (a
//                        check state is set) is a check list: item count under Name, each item's
//                        state under Name + index ("Liste0", "Liste1", ...)
// Restoring keeps a control's current value when its key is missing or
// unreadable, and ignores an index outside the list. Loading never fails.

#include <QString>
#include <QWidget>
#include <string>

#include "platform/werte_datei.hpp"

class QFont;
class QObject;

// The name a window is stored under: its object name; for a window that was
// given none, its class name as form names are made from class names
// ("THimmelskoerperEingabeForm" -> "HimmelskoerperEingabeForm"). A plain Qt
// class without a name gives the empty text: such a window is not stored, so
// unnamed windows never share, and overwrite, one section.
QString FormName(const QWidget* form);

// Settings file path as QString (IniDateiPfad()).
QString IniDateiPfadQt();

// Writes the window's size (Width, Height: client area) and position (Left,
// Top: frame, Rahmenecke) into the section of its full name in the settings
// file. A failed write returns false with the German error text in `fehler`.
bool SaveFormPosition(QWidget* form, QString* fehler = nullptr);
// Restores size and position from the settings file, kept on the screen:
// the frame's corner goes back where it was stored (RahmenPlatzieren), so a
// window reopened again and again stays in its place.
// False when the file holds no size or position of the window (a first
// start): it then keeps its design size.
bool LoadFormPosition(QWidget* form);

// Writes the values section of the form's controls into `datei` (nothing, and
// false, for an empty section name). The settings
// file's failures are silent; a failure to write a file the user chose is
// shown in a warning box. Returns whether the file was written.
bool SaveFormValues(QWidget* form, const QString& datei, const QString& sektion);
// Applies the backup rule to `datei`, then restores the controls when the
// values section exists. A damaged file the user chose is reported in a
// warning box. Returns whether the values section exists.
bool LoadFormValues(QWidget* form, const QString& datei, const QString& sektion);

// One values file that a command reads the values of several dialogs from
// (the ion-drive window's five dialogs, the insertion window's two): the
// backup rule runs once, when it is opened, and a damaged file the user
// chose is reported once, then; each dialog's section is read from what
// was opened, so a restore never runs twice within one command.
class TWerteDateiLesen {
public:
    TWerteDateiLesen(QWidget* parent, const QString& datei);
    // Restores `form`'s controls from the values section `sektion` (cut at
    // its first "_") when it exists; returns whether it exists.
    bool Laden(QWidget* form, const QString& sektion) const;
    // The same with the form's own section (FormName).
    bool LadenFile(QWidget* form) const;

private:
    WerteDatei datei_;
    bool gelesen_ = false;  // false when opening failed (nothing is restored)
};

bool SaveFormValuesIni(QWidget* form);
bool LoadFormValuesIni(QWidget* form);
bool SaveFormValuesFile(QWidget* form, const QString& datei);
bool LoadFormValuesFile(QWidget* form, const QString& datei);

// The control rows above on an open INI file (for dialogs that keep more
// than one set of values, and for tests).
void FormWerteSchreiben(QObject* form, TIniDatei& ini, const std::string& sektion);
void FormWerteLesen(QObject* form, const TIniDatei& ini, const std::string& sektion);

// Sets the application's default font and makes every existing window take it.
void SetDefaultFont(const QString& name, int groesse);
void SetDefaultFont(const QFont& schrift);

// The program's default font, set at start before any window exists: the
// desktop's general font (the platform theme's family and size). The
// windows were designed with the Windows fonts "Segoe UI" 14 (the default)
// and "Tahoma" 8 (the main window and its result table), which a Linux
// desktop does not have. Both stand for the desktop's general font at the
// desktop's size, so the dialogs, the menu and the result table share one
// font and size, as a native program's windows do; bold faces (column
// titles, highlighted cells) stay bold.
void DesktopschriftSetzen();

/*
 * Saves and restores the controls of a dialog and the place of its window in ini files, with the
 * object name as key and usually FormName as section. FormWerteSchreiben and FormWerteLesen walk
 * the list made by sammeln and test the types in the same order, so a control is read back in the
 * form it was written; a change to one needs the same change in the other. The functions around
 * them choose file and section and turn exceptions from reading or writing values into a false
 * result. The last functions set the application font.
 */
#include "shell/settings_store_qt.hpp"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <cmath>
#include <vector>

#include "platform/ini_datei.hpp"
#include "shell/settings_store.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"
#include "platform/qtext_qt.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"

namespace {

std::string s(const QString& q) { return q.toStdString(); }

// Days since 30.12.1899, the date-time number of the settings files.
const QDate kNullDatum(1899, 12, 30);
constexpr double kMsProTag = 86400000.0;

// Whole days plus the share of the day: 1.1.1900 18:00 gives 2.75, and 29.12.1899 18:00 gives -1 +
// 0.75 = -0.25.
double tage_aus(const QDateTime& dt)
{
    return static_cast<double>(kNullDatum.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / kMsProTag;
}

bool datum_aus_tagen(double tage, QDateTime& out)
{
    // This also turns away the NaN that FormWerteLesen passes for a missing key, so the control
    // keeps its date.
    if (!std::isfinite(tage) || std::fabs(tage) > 3.0e6)  // about ±8000 years
        return false;
    // Rounding down keeps the share of the day positive before the zero date: -0.25 splits into
    // day -1 and 0.75, which is 29.12.1899 18:00 again, the inverse of tage_aus.
    const double ganz = std::floor(tage);
    long long ms = std::llround((tage - ganz) * kMsProTag);
    // A share such as 0.9999999999 rounds up to a full day, and QTime would wrap that to 00:00 of
    // the same day, almost 24 hours too early. The last millisecond is used instead.
    if (ms >= 86400000LL)
        ms = 86399999LL;
    out = QDateTime(kNullDatum.addDays(static_cast<qint64>(ganz)), QTime(0, 0).addMSecs(static_cast<int>(ms)));
    return out.isValid();
}

// An object without a name has no key to be stored under, and names starting with "qt_" belong to
// the inner parts of Qt's own widgets.
bool gespeichert(const QObject* o)
{
    const QString n = o->objectName();
    return !n.isEmpty() && !n.startsWith(QLatin1String("qt_"));
}

// The named objects of a form in creation order. Other windows owned by the
// form (child dialogs, chart windows) keep their own settings and are left
// out; menus are looked into for their actions; the insides of composite
// controls (spin boxes, combo boxes, lists, memos) are not.
void sammeln(const QObject* eltern, std::vector<QObject*>& out)
{
    for (QObject* k : eltern->children()) {
        auto* w = qobject_cast<QWidget*>(k);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        if (gespeichert(k))
            out.push_back(k);
        // The control itself is already in the list at this point; only its children are skipped.
        if (qobject_cast<QAbstractSpinBox*>(k) || qobject_cast<QComboBox*>(k) || qobject_cast<QAbstractItemView*>(k) ||
            qobject_cast<QTextEdit*>(k) || qobject_cast<QPlainTextEdit*>(k) || qobject_cast<QLineEdit*>(k))
            continue;
        // Depth first: a container stands before its contents, and FormWerteLesen sets the
        // controls in this order.
        sammeln(k, out);
    }
}

// The radio buttons of a group box used as radio group: its direct children.
QList<QRadioButton*> radio_knoepfe(const QGroupBox* g)
{
    QList<QRadioButton*> r;
    // The buttons of a checkable box do not count as a group; those with names are stored one by
    // one.
    if (g->isCheckable())
        return r;
    for (QObject* k : g->children())
        if (auto* rb = qobject_cast<QRadioButton*>(k))
            r.push_back(rb);
    return r;
}

// Brings both kinds of group, QButtonGroup and group box, to one list. It is empty for other
// objects, so gruppierte_knoepfe can ask every object without testing its type.
QList<QAbstractButton*> gruppen_knoepfe(QObject* o)
{
    QList<QAbstractButton*> r;
    if (auto* bg = qobject_cast<QButtonGroup*>(o))
        return bg->buttons();
    if (auto* gb = qobject_cast<QGroupBox*>(o))
        for (QRadioButton* rb : radio_knoepfe(gb))
            r.push_back(rb);
    return r;
}

// Radio buttons that belong to a stored radio group.
QSet<QObject*> gruppierte_knoepfe(const std::vector<QObject*>& objekte)
{
    // Only named groups are in `objekte`. The buttons of an unnamed group stay out of this set and
    // are stored singly if they have names.
    QSet<QObject*> r;
    for (QObject* o : objekte)
        for (QAbstractButton* b : gruppen_knoepfe(o))
            r.insert(b);
    return r;
}

// The stored number is the position in the list, not the id of a QButtonGroup. Reordering the
// buttons of a group therefore changes what existing settings files mean.
int gruppen_index(const QList<QAbstractButton*>& knoepfe)
{
    for (int i = 0; i < knoepfe.size(); ++i)
        if (knoepfe[i]->isChecked())
            return i;
    return -1;
}

void gruppen_index_setzen(QObject* gruppe, const QList<QAbstractButton*>& knoepfe, int index)
{
    if (index >= 0 && index < knoepfe.size()) {
        knoepfe[index]->setChecked(true);
        return;
    }
    if (index != -1)
        return;  // outside the group: ignored
    // Index -1 means that no button is checked. Qt does not let the checked button of an exclusive
    // group be unchecked, so the exclusivity is lifted at the group and at each button, and
    // afterwards put back as it was.
    auto* bg = qobject_cast<QButtonGroup*>(gruppe);
    const bool exklusiv = bg && bg->exclusive();
    if (bg)
        bg->setExclusive(false);
    for (QAbstractButton* b : knoepfe) {
        const bool auto_ex = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(auto_ex);
    }
    if (bg)
        bg->setExclusive(exklusiv);
}

// One item with a check state makes the whole list a check list. The items must be in place before
// loading, because an empty list is taken for a plain one.
bool ist_checkliste(const QListWidget* l)
{
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(Qt::CheckStateRole).isValid())
            return true;
    return false;
}

// A group box without radio buttons among its direct children is a mere frame and gets no key.
bool ist_radiogruppe(QObject* o)
{
    if (qobject_cast<QButtonGroup*>(o))
        return true;
    auto* gb = qobject_cast<QGroupBox*>(o);
    return gb && !radio_knoepfe(gb).isEmpty();
}

}  // namespace

QString IniDateiPfadQt() { return QText(IniDateiPfad()); }

// The object name wins over the class name. TIonentriebwerkSimSettingsForm without an object name
// gives "IonentriebwerkSimSettingsForm", and a plain QDialog gives an empty name. Renaming a form
// or its class moves it to another section, and values saved under the old name are no longer
// found.
QString FormName(const QWidget* form)
{
    if (!form)
        return {};
    if (!form->objectName().isEmpty())
        return form->objectName();
    QString klasse = QString::fromLatin1(form->metaObject()->className());
    const qsizetype ns = klasse.lastIndexOf(QLatin1String("::"));
    if (ns >= 0)
        klasse = klasse.mid(ns + 2);
    // The capital second letter tells a prefix from a word: "TTabelle" loses its first T,
    // "Tabelle" keeps it.
    const bool gross_danach = klasse.size() > 1 && klasse[1].isUpper();
    if (klasse.startsWith(QLatin1Char('Q')) && gross_danach)
        return {};  // QDialog, QWidget, ...: no name of its own
    if (klasse.startsWith(QLatin1Char('T')) && gross_danach)
        klasse.remove(0, 1);
    return klasse;
}

// Derived types must be tested before their bases: TZahlenEdit before QLineEdit, QDateEdit before
// QDateTimeEdit. The other way round, a number would be stored as text and a date as a day count.
// Objects that match no branch are passed over.
void FormWerteSchreiben(QObject* form, TIniDatei& ini, const std::string& sektion)
{
    std::vector<QObject*> objekte;
    sammeln(form, objekte);
    const QSet<QObject*> gruppiert = gruppierte_knoepfe(objekte);
    for (QObject* o : objekte) {
        const std::string name = s(o->objectName());
        if (auto* z = qobject_cast<TZahlenEdit*>(o)) {
            // TryValue hands over the whole number and not the rounded display. A text that is not
            // a number is not written.
            double v = 0;
            if (z->TryValue(v))
                ini.WriteFloat(sektion, name, v);
        } else if (qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o)) {
            // memos keep their text out of the settings
        } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
            ini.WriteString(sektion, name, s(e->text()));
        } else if (auto* de = qobject_cast<QDateEdit*>(o)) {
            ini.WriteString(sektion, name, s(de->date().toString(QStringLiteral("dd.MM.yyyy"))));
        } else if (auto* cb = qobject_cast<QComboBox*>(o)) {
            // Text and row are both stored, the row under the name with "I" added, so that
            // FormWerteLesen can find the entry again after the list has changed.
            ini.WriteString(sektion, name, s(cb->currentText()));
            ini.WriteInteger(sektion, name + "I", cb->currentIndex());
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            if (a->isCheckable())
                ini.WriteBool(sektion, name, a->isChecked());
        } else if (auto* dt = qobject_cast<QDateTimeEdit*>(o)) {
            ini.WriteFloat(sektion, name, tage_aus(dt->dateTime()));
        } else if (auto* sl = qobject_cast<QSlider*>(o)) {
            ini.WriteInteger(sektion, name, sl->value());
        } else if (auto* sb = qobject_cast<QSpinBox*>(o)) {
            ini.WriteInteger(sektion, name, sb->value());
        } else if (auto* ds = qobject_cast<QDoubleSpinBox*>(o)) {
            ini.WriteFloat(sektion, name, ds->value());
        } else if (auto* ch = qobject_cast<QCheckBox*>(o)) {
            ini.WriteBool(sektion, name, ch->isChecked());
        } else if (ist_radiogruppe(o)) {
            ini.WriteInteger(sektion, name, gruppen_index(gruppen_knoepfe(o)));
        } else if (auto* rb = qobject_cast<QRadioButton*>(o)) {
            // A button of a stored group is already covered by the index of that group.
            if (!gruppiert.contains(rb))
                ini.WriteBool(sektion, name, rb->isChecked());
        } else if (auto* lw = qobject_cast<QListWidget*>(o)) {
            if (ist_checkliste(lw)) {
                // A check list "Liste" with three items gives Liste=3 and the states Liste0,
                // Liste1 and Liste2. The states belong to rows, not to item texts.
                ini.WriteInteger(sektion, name, lw->count());
                for (int i = 0; i < lw->count(); ++i)
                    ini.WriteBool(sektion, name + std::to_string(i), lw->item(i)->checkState() == Qt::Checked);
            } else {
                ini.WriteInteger(sektion, name, lw->currentRow());
            }
        }
    }
}

// A control whose key is missing keeps its value: either the present value is the default, or the
// result is tested before it is set. Setting a control emits its usual signals, so a form whose
// handlers must not run during loading has to block them itself, as THimmelskoerperEingabeForm
// does with intern_.
void FormWerteLesen(QObject* form, const TIniDatei& ini, const std::string& sektion)
{
    std::vector<QObject*> objekte;
    sammeln(form, objekte);
    const QSet<QObject*> gruppiert = gruppierte_knoepfe(objekte);
    for (QObject* o : objekte) {
        const std::string name = s(o->objectName());
        if (auto* z = qobject_cast<TZahlenEdit*>(o)) {
            // NaN as default marks a missing number; 0 could not be told from a stored 0.
            const double v = ini.ReadFloat(sektion, name, std::nan(""), true);
            if (std::isfinite(v))
                z->SetValue(v);
        } else if (qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o)) {
            // memos keep their text
        } else if (auto* e = qobject_cast<QLineEdit*>(o)) {
            if (ini.ValueExists(sektion, name))
                e->setText(QText(ini.ReadString(sektion, name)));
        } else if (auto* de = qobject_cast<QDateEdit*>(o)) {
            const QString t = QText(ini.ReadString(sektion, name));
            // FormWerteSchreiben writes day and month with two digits; the second pattern also
            // accepts an entry such as 5.3.2001.
            QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
            if (!d.isValid())
                d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
            if (d.isValid())
                de->setDate(d);
        } else if (auto* cb = qobject_cast<QComboBox*>(o)) {
            // The row is set first and the text has the last word. If an entry was added at the
            // top of the list, saved row 3 now names its neighbour, and the text moves the choice
            // to the right entry. A text that is no longer in the list leaves the row standing.
            const int index = ini.ReadInteger(sektion, name + "I", cb->currentIndex());
            if (index >= -1 && index < cb->count())
                cb->setCurrentIndex(index);
            if (ini.ValueExists(sektion, name)) {
                const QString t = QText(ini.ReadString(sektion, name));
                if (cb->isEditable()) {
                    cb->setEditText(t);
                } else if (t != cb->currentText()) {
                    const int gefunden = cb->findText(t);
                    if (gefunden >= 0)
                        cb->setCurrentIndex(gefunden);
                }
            }
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            if (a->isCheckable())
                a->setChecked(ini.ReadBool(sektion, name, a->isChecked()));
        } else if (auto* dt = qobject_cast<QDateTimeEdit*>(o)) {
            QDateTime d;
            if (datum_aus_tagen(ini.ReadFloat(sektion, name, std::nan(""), true), d))
                dt->setDateTime(d);
        } else if (auto* sl = qobject_cast<QSlider*>(o)) {
            sl->setValue(ini.ReadInteger(sektion, name, sl->value()));
        } else if (auto* sb = qobject_cast<QSpinBox*>(o)) {
            sb->setValue(ini.ReadInteger(sektion, name, sb->value()));
        } else if (auto* ds = qobject_cast<QDoubleSpinBox*>(o)) {
            const double v = ini.ReadFloat(sektion, name, std::nan(""), true);
            if (std::isfinite(v))
                ds->setValue(v);
        } else if (auto* ch = qobject_cast<QCheckBox*>(o)) {
            ch->setChecked(ini.ReadBool(sektion, name, ch->isChecked()));
        } else if (ist_radiogruppe(o)) {
            const QList<QAbstractButton*> knoepfe = gruppen_knoepfe(o);
            const int aktuell = gruppen_index(knoepfe);
            const int index = ini.ReadInteger(sektion, name, aktuell);
            if (index != aktuell)
                gruppen_index_setzen(o, knoepfe, index);
        } else if (auto* rb = qobject_cast<QRadioButton*>(o)) {
            // Only "checked" is restored: checking one button of a set
            // unchecks the others, and the one saved as checked comes last
            // or first without changing the outcome.
            if (!gruppiert.contains(rb) && ini.ReadBool(sektion, name, false))
                rb->setChecked(true);
        } else if (auto* lw = qobject_cast<QListWidget*>(o)) {
            if (ist_checkliste(lw)) {
                // The smaller count wins: with 5 rows saved and 3 present, rows 0 to 2 are read;
                // with 3 saved and 5 present, the last two keep their state.
                const int n = std::min(ini.ReadInteger(sektion, name, lw->count()), lw->count());
                for (int i = 0; i < n; ++i) {
                    QListWidgetItem* it = lw->item(i);
                    const bool an = ini.ReadBool(sektion, name + std::to_string(i), it->checkState() == Qt::Checked);
                    it->setCheckState(an ? Qt::Checked : Qt::Unchecked);
                }
            } else {
                const int index = ini.ReadInteger(sektion, name, lw->currentRow());
                // Row -1 stands for no current row and is valid; a row beyond the present list is
                // ignored.
                if (index >= -1 && index < lw->count())
                    lw->setCurrentRow(index);
            }
        }
    }
}

bool SaveFormPosition(QWidget* form, QString* fehler)
{
    const QString name = FormName(form);
    if (name.isEmpty())
        return false;
    // The frame's corner and the client area's size. The corner is worked
    // out from the client area, which Qt always knows, not taken from Qt's
    // frame, which it learns from the window manager some time after the
    // window was shown: a window closed early on a busy machine would
    // otherwise be stored at its client corner, a title bar too low.
    const QPoint ecke = Rahmenecke(form);
    // The braces follow the member order of FormPosition, Left, Top, Width, Height, which differs
    // from the order of the keys in the file.
    const FormPosition p{ecke.x(), ecke.y(), form->width(), form->height()};
    const platform::SaveResult r = PositionSpeichern(IniDateiPfad(), s(name), p);
    // `fehler` is optional and stays untouched on success.
    if (!r.ok && fehler)
        *fehler = QText(r.error);
    return r.ok;
}

bool LoadFormPosition(QWidget* form)
{
    const QString name = FormName(form);
    if (name.isEmpty())
        return false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    // Once a size has been set explicitly (WA_Resized), it is the design size. Before that, size()
    // is only Qt's initial default, so the size the layout asks for is used. The result serves
    // both as the default for missing keys and as the lower limit.
    QSize design = form->size();
    if (!form->testAttribute(Qt::WA_Resized)) {
        const QSize hint = form->sizeHint().expandedTo(form->minimumSizeHint());
        if (hint.isValid())
            design = hint;
    }
    const TIniDatei ini(IniDateiPfad());
    const std::string sektion = s(name);
    const FormPosition gespeichert =
        GespeichertePosition(ini, sektion, {form->x(), form->y(), design.width(), design.height()});
    // The limits are those of the primary screen: a stored Left of -200 comes back as 0.
    const QSize bild = screen->geometry().size();
    const FormPosition p = PositionBegrenzen(gespeichert, design.width(), design.height(), bild.width(), bild.height());
    // Left and Top are the frame's corner, as SaveFormPosition stores them.
    // Without a stored place the window manager places the window.
    const bool platz = ini.ValueExists(sektion, "Left") || ini.ValueExists(sektion, "Top");
    if (platz)
        RahmenPlatzieren(form, QPoint(p.Left, p.Top), QSize(p.Width, p.Height));
    else
        form->resize(p.Width, p.Height);
    // True when at least one of the four keys was stored; the window has been sized in either
    // case.
    return platz || ini.ValueExists(sektion, "Width") || ini.ValueExists(sektion, "Height");
}

bool SaveFormValues(QWidget* form, const QString& datei, const QString& sektion)
{
    if (!form || WerteSektionsName(s(sektion)).empty())
        return false;
    const std::string pfad = s(datei);
    platform::SaveResult r;
    // An exception becomes a failed result here, so it takes the same path as an ordinary write
    // error.
    try {
        r = WerteDateiSchreiben(pfad, s(sektion), [form](TIniDatei& ini, const std::string& sek) {
            FormWerteSchreiben(form, ini, sek);
        });
    } catch (const std::exception& e) {
        r = {false, e.what(), e.what()};
    }
    // The settings file is saved quietly when a dialog closes; a file the
    // user chose must not fail without a word.
    if (!r.ok && !IstEinstellungsdatei(pfad))
        ZeigeWarnung(form, QText(r.error));
    return r.ok;
}

bool LoadFormValues(QWidget* form, const QString& datei, const QString& sektion)
{
    if (!form || WerteSektionsName(s(sektion)).empty())
        return false;
    // Opens the file for this one form. To load several forms from one file, keep a
    // TWerteDateiLesen and call Laden for each: the file is then opened once and a message about
    // the backup appears once.
    return TWerteDateiLesen(form, datei).Laden(form, sektion);
}

TWerteDateiLesen::TWerteDateiLesen(QWidget* parent, const QString& datei)
{
    try {
        datei_ = WerteDateiOeffnen(s(datei), {});
        // Set only after the file has been opened; after an exception it keeps Laden from reading.
        gelesen_ = true;
    } catch (const std::exception&) {
        return;  // loading never stops a dialog from opening
    }
    if (!datei_.backup.meldung.empty())
        ZeigeWarnung(parent, QText(datei_.backup.meldung));
}

// False before the try block means the form is untouched. If an exception breaks off
// FormWerteLesen, the controls set up to then keep their new values.
bool TWerteDateiLesen::Laden(QWidget* form, const QString& sektion) const
{
    const std::string name = WerteSektionsName(s(sektion));
    if (!form || !gelesen_ || name.empty() || !WerteSektionVorhanden(datei_.ini, name))
        return false;
    try {
        FormWerteLesen(form, datei_.ini, name);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TWerteDateiLesen::LadenFile(QWidget* form) const { return form && Laden(form, FormName(form)); }

bool SaveFormValuesIni(QWidget* form)
{
    return form && SaveFormValues(form, IniDateiPfadQt(), FormName(form));
}

bool LoadFormValuesIni(QWidget* form)
{
    return form && LoadFormValues(form, IniDateiPfadQt(), FormName(form));
}

// Uses the same section as SaveFormValuesIni; the file makes the difference, and it also decides
// in SaveFormValues whether a failed save shows a warning.
bool SaveFormValuesFile(QWidget* form, const QString& datei)
{
    return form && SaveFormValues(form, datei, FormName(form));
}

bool LoadFormValuesFile(QWidget* form, const QString& datei)
{
    return form && LoadFormValues(form, datei, FormName(form));
}

void SetDefaultFont(const QString& name, int groesse)
{
    SetDefaultFont(QFont(name, groesse));
}

void SetDefaultFont(const QFont& schrift)
{
    QApplication::setFont(schrift);
    // The application font is set first, so the cleared windows pick up the new one. Only
    // top-level windows are reset; a child control with a font set on it keeps that font.
    for (QWidget* w : QApplication::topLevelWidgets())
        w->setFont(QFont());  // no font of its own: takes the application font
}

// Takes the system's general font as it is at the time of the call; a later change needs another
// call.
void DesktopschriftSetzen()
{
    SetDefaultFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

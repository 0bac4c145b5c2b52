/*
 * Builds the main window around the result table and drives it from start to close. The
 * constructor first fills a map of built-in commands, then turns the flat menu table into menus
 * whose actions carry a command id; a click looks that id up among the built-in commands and then
 * in the menu registry. FormCreate runs afterwards and sets the data folder, the current file name
 * and the recent-file list. Other modules are reached through the hooks of AnwendungsDienste(),
 * which are tested for being set before a call. Closing hands the decision to SchliessAblauf.
 */
#include "shell/datei_anzeigen_qt.hpp"
#include "shell/anwendung_window.hpp"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "platform/atomic_save.hpp"
#include "platform/ordner.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/ausgabe/ergebnis_export.hpp"
#include "shell/info_dialog.hpp"
#include "shell/installer.hpp"
#include "shell/menu_registry.hpp"
#include "shell/menu_tabelle.hpp"
#include "shell/settings_store.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/zuletzt_liste.hpp"
#include "shell/rechner/fensterplatz_qt.hpp"
#include "shell/rechner/formular_qt.hpp"

namespace anwendung {

namespace {
TAnwendung* g_anwendung = nullptr;

// Writes `inhalt` to `pfad` only when it differs; true when it was written.
bool schreiben_wenn_anders(const QString& pfad, const std::string& inhalt)
{
    // A file that is absent or cannot be read counts as different, so a first start writes it.
    const auto alt = platform::read_file(pfad.toStdString());
    if (alt.ok && alt.bytes == inhalt)
        return false;
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    return platform::save_atomic(pfad.toStdString(), inhalt).ok;
}

// Registers ".qivdat" and ".stuf" for this program in the user's XDG data
// folder; tells the desktop when something changed. Failures are ignored.
void dateitypen_registrieren()
{
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (daten.isEmpty())
        return;
    const bool mime = schreiben_wenn_anders(daten + QStringLiteral("/mime/packages/zorbel.xml"), installer::MimeXml());
    const bool desktop =
        schreiben_wenn_anders(daten + QStringLiteral("/applications/zorbel.desktop"),
                              installer::DesktopEintrag(QCoreApplication::applicationFilePath().toStdString()));
    // The database tools run only after their file was rewritten, and detached, so the start does
    // not wait for them.
    if (mime && !QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
        QProcess::startDetached(QStringLiteral("update-mime-database"), {daten + QStringLiteral("/mime")});
    if (desktop && !QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        QProcess::startDetached(QStringLiteral("update-desktop-database"), {daten + QStringLiteral("/applications")});
}
}  // namespace

TAnwendung* Anwendung()
{
    return g_anwendung;
}

TAnwendung::TAnwendung(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Anwendung"));
    setWindowTitle(QStringLiteral("Zorbel"));
    ansicht_ = new erg::ErgebnisAnsicht(erg::ErgTab(), this);
    ansicht_->setObjectName(QStringLiteral("ErgTab"));
    // The table, like the menu, uses the application's font (the desktop's).
    ansicht_->kopfKlick = [](int spalte) { erg::ErgTabFixedCellClick(erg::ErgTab(), spalte); };
    setCentralWidget(ansicht_);
    // Has to come before menuBauen(), whose last step enables the actions by looking into eigene_.
    eigeneBefehle();
    menuBauen();
    // Narrow menu titles, so all eleven menus fit the window's width.
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px; margin: 0px; }"));
    // The menu bar's height is added to the 144 of the designed client area, so the menus must be
    // built and styled before it is measured.
    resize(kEntwurfsbreite, 144 + menuBar()->sizeHint().height());
    move(180, 259);
    g_anwendung = this;
    // The hook captures this window and would outlive it; the destructor therefore empties it.
    AnwendungsDienste().TitelAktualisieren = [this] { Liste_Aktualisieren(); };
    Anwendungsdaten().Sicherungstufeaktiv = false;
    Speicherfrage = [this] {
        QMessageBox box(QMessageBox::Question, windowTitle(), QText(kSpeicherfrage), QMessageBox::NoButton, this);
        QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        QPushButton* abbruch = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(ja);
        box.setEscapeButton(abbruch);
        box.exec();
        if (box.clickedButton() == ja)
            return Antwort::Ja;
        if (box.clickedButton() == nein)
            return Antwort::Nein;
        // Anything but the two explicit buttons counts as Abbruch, so a box closed by Escape keeps
        // the window open.
        return Antwort::Abbruch;
    };
}

TAnwendung::~TAnwendung()
{
    // A window created later has taken over both the pointer and the hook; an older one going away
    // must leave them alone.
    if (g_anwendung == this) {
        g_anwendung = nullptr;
        AnwendungsDienste().TitelAktualisieren = {};
    }
}

void TAnwendung::FormCreate(const QStringList& argumente)
{
    Zustand& z = Anwendungsdaten();
    // A bare name as fallback: it stays in force if the block below throws before the data folder
    // is known.
    z.Dateiname = "Zorbel.qivdat";
    z.Sicherungstufeaktiv = false;
    if (!LoadFormPosition(this))
        ersteGroesse();
    try {
        dateitypen_registrieren();
        z.Verzeichnis = DatenOrdner();
        std::error_code ec;
        // The overload with an error code does not throw when the folder cannot be created, so the
        // file name below is still set.
        std::filesystem::create_directories(z.Verzeichnis, ec);
        letzter_ordner_ = QText(z.Verzeichnis);
        z.Dateiname = z.Verzeichnis + "Zorbel.qivdat";
    } catch (...) {
        // The program starts anyway.
    }
    // A default file the start could not read is not the current file, as
    // after "Neu": saving asks for a name instead of writing over it.
    if (const auto& unlesbar = AnwendungsDienste().StandarddateiUnlesbar; unlesbar && unlesbar())
        z.Dateiname.clear();
    ZuletztListe().Laden(IniDateiPfad());
    std::vector<std::string> args;
    for (const QString& a : argumente)
        args.push_back(a.toStdString());
    const std::string datei = installer::KommandozeilenDatei(args);
    if (!datei.empty()) {
        // A file that cannot be read (its reader says why) leaves the list
        // and the current file as they are.
        const auto& lesen = AnwendungsDienste().ZorbeldateiLesen;
        if (!lesen || lesen(datei)) {
            z.Dateiname = datei;
            ZuletztListe().Hinzufuegen(datei);
            ZuletztListe().Speichern(IniDateiPfad());
        }
        // Inside the class this name means the member, so the caption is refreshed but the
        // listeners of the free function are not told. Dateiname must be set before, as the
        // caption is made from it.
        Liste_Aktualisieren();
        // Reading a file may mark the list as changed; resetting the flag last keeps the close
        // sequence from asking about a list the user has not touched.
        z.Modified = false;
    }
}

void TAnwendung::ersteGroesse()
{
    // The designed client area (901 x 144) shows only four rows of the
    // table; at a first start the window keeps its width and is made tall
    // enough for a whole output of a calculator, within the screen's height.
    // A stored size wins, also a smaller one.
    int hoehe = std::max(height(), menuBar()->sizeHint().height() + ansicht_->HoeheFuerZeilen(kErsteZeilen));
    const QScreen* bild = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bild) {
        resize(width(), hoehe);
        return;
    }
    const QRect frei = bild->availableGeometry();
    const int rand = frameGeometry().height() - height();
    // resize() takes the size without the frame, so the frame's share is taken off first: with
    // 1000 pixels free and a frame of 30, the window gets at most 970.
    hoehe = std::min(hoehe, frei.height() - rand);
    resize(width(), hoehe);
    // A window that now sticks out at the bottom moves up onto the area.
    const QRect platz(pos(), QSize(width(), hoehe + rand));
    // Only the vertical position is corrected; x stays as it was.
    if (platz.bottom() > frei.bottom())
        move(x(), EckeInDerFlaeche(platz.topLeft(), platz.size(), frei).y());
}

void TAnwendung::Liste_Aktualisieren()
{
    setWindowTitle(QText(Fenstertitel(Anwendungsdaten().Dateiname, Zorbelanzahl())));
}

bool TAnwendung::InstanceCheck1NewInstance(quint32, const QStringList& params)
{
    // Answer at once; raising the window and opening the file happen right
    // after, so the waiting start is not held up by a question.
    QTimer::singleShot(0, this, [this, params] {
        // showNormal() is kept for the minimized case, because it would also shrink a maximized
        // window.
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
        std::vector<std::string> args;
        // Starts at 1 because params[0] is the program path, which KommandozeilenDatei must not
        // take for the vehicle file.
        for (int i = 1; i < params.size(); ++i)
            args.push_back(params[i].toStdString());
        const std::string datei = installer::KommandozeilenDatei(args);
        if (!datei.empty())
            if (const auto& oeffnen = AnwendungsDienste().DateiOeffnen)
                oeffnen(datei);
    });
    return false;
}

QAction* TAnwendung::Aktion(const std::string& id) const
{
    auto it = aktionen_.find(id);
    return it == aktionen_.end() ? nullptr : it->second;
}

// Fills the commands the window carries out itself. They take precedence over a registry entry
// with the same id, as befehlAusfuehren() looks here first.
void TAnwendung::eigeneBefehle()
{
    eigene_[menu::kBeenden] = [this] { close(); };
    eigene_[menu::kHilfe] = [this] {
        QMessageBox::information(this, QStringLiteral("Hilfe"),
                                 QStringLiteral("Zu diesem Programm ist keine Hilfedatei vorhanden."));
    };
    eigene_[menu::kInfo] = [this] {
        Tinfodialog dlg(this);
        dlg.Zipname = QStringLiteral("zorbel.zip");
        dlg.Version = QStringLiteral("Zorbeln und Bahnberechnungen\r") + QStringLiteral(ZORBEL_VERSION_STRING);
        dlg.exec();
    };
    eigene_[menu::kBreiteAnpassen] = [] { erg::AdjustTableWidth(erg::ErgTab()); };
    eigene_[menu::kExportHtml] = [this] { ExportHTML1Click(); };
    eigene_[menu::kExportCsv] = [this] { ExportCSV1Click(); };
    eigene_[menu::kHtmlZwischenablage] = [this] { HtmlInZwischenablage(); };
    eigene_[menu::kVerlaufLoeschen] = [] {
        ZuletztListe().Leeren();
        // Saved at once, so the emptied list also holds after a program end that skips the normal
        // close.
        ZuletztListe().Speichern(IniDateiPfad());
    };
    eigene_[menu::kVerlaufFehlendeLoeschen] = [] {
        ZuletztListe().FehlendeEntfernen([](const std::string& p) { return platform::file_exists(p); });
        ZuletztListe().Speichern(IniDateiPfad());
    };
}

void TAnwendung::menuBauen()
{
    QMenu* aktuell = nullptr;
    // Remembers a single parent menu, so the table may nest submenus one level deep; a second
    // level would overwrite it and the way back to the top menu would be lost. The table must also
    // begin with a Menue entry, since the other kinds use aktuell unchecked.
    QMenu* oberes = nullptr;
    for (const menu::Eintrag& e : menu::MenuTabelle()) {
        switch (e.art) {
        case menu::Art::Menue:
            aktuell = menuBar()->addMenu(QString::fromUtf8(e.text));
            oberes = nullptr;
            connect(aktuell, &QMenu::aboutToShow, this, &TAnwendung::freigabenAktualisieren);
            break;
        case menu::Art::UntermenueAnfang:
            oberes = aktuell;
            aktuell = aktuell->addMenu(QString::fromUtf8(e.text));
            // The submenu is recognised by its text. If the table's wording changes, this
            // comparison has to change with it, or the recent files are never filled in.
            if (std::string(e.text) == "Letzte Dateien...") {
                verlauf_menu_ = aktuell;
                connect(aktuell, &QMenu::aboutToShow, this, &TAnwendung::verlaufAnzeigen);
            }
            connect(aktuell, &QMenu::aboutToShow, this, &TAnwendung::freigabenAktualisieren);
            break;
        case menu::Art::UntermenueEnde:
            aktuell = oberes ? oberes : aktuell;
            oberes = nullptr;
            break;
        case menu::Art::Trenner:
            aktuell->addSeparator();
            break;
        case menu::Art::Verlauf:
            // A hidden separator marks the place of the recent files: verlaufAnzeigen() inserts
            // them in front of it and shows it once there are some.
            verlauf_anker_ = aktuell->addSeparator();
            verlauf_anker_->setVisible(false);
            break;
        case menu::Art::Befehl: {
            QAction* a = aktuell->addAction(QString::fromUtf8(e.text));
            // An empty string means no shortcut; the pointer itself must not be null, as it is
            // dereferenced here.
            if (*e.kurzwahl)
                a->setShortcut(QKeySequence(QString::fromLatin1(e.kurzwahl)));
            const std::string id = e.id;
            if (!id.empty())
                aktionen_[id] = a;
            // Set for an empty id too: a valid but empty value is how freigabenAktualisieren()
            // tells an item without a command from separators, submenus and recent files, which
            // carry no data.
            a->setData(QString::fromStdString(id));
            connect(a, &QAction::triggered, this, [this, id] { befehlAusfuehren(id); });
            break;
        }
        }
    }
    freigabenAktualisieren();
}

// Runs at the end of the menu building and again whenever a menu opens, so a command registered
// later becomes available without a rebuild. Its shortcut works only from then on, since a
// disabled action ignores it.
void TAnwendung::freigabenAktualisieren()
{
    for (auto& [id, a] : aktionen_)
        a->setEnabled(eigene_.count(id) > 0 || menu::IstRegistriert(id));
    // An item without a command ("Stabilitär ...") stays disabled.
    for (QAction* a : menuBar()->findChildren<QAction*>())
        if (a->data().isValid() && a->data().toString().isEmpty() && !a->isSeparator() && !a->menu())
            a->setEnabled(false);
}

void TAnwendung::befehlAusfuehren(const std::string& id)
{
    if (auto it = eigene_.find(id); it != eigene_.end()) {
        it->second();
        return;
    }
    // The registry is asked at the click, and an id unknown to it does nothing.
    if (const menu::Fabrik* f = menu::MenuBefehl(id))
        (*f)(this);
}

// Rebuilds the entries each time the submenu opens, so changes to the list need no notification.
// The old actions leave the menu at once but are deleted later by the event loop, when no signal
// of theirs can still be running.
void TAnwendung::verlaufAnzeigen()
{
    for (QAction* a : verlauf_eintraege_) {
        verlauf_menu_->removeAction(a);
        a->deleteLater();
    }
    verlauf_eintraege_.clear();
    const bool oeffnen = static_cast<bool>(AnwendungsDienste().DateiOeffnen);
    int nr = 1;
    for (const std::string& pfad : ZuletztListe().Eintraege()) {
        const QString name = QFileInfo(QText(pfad)).fileName();
        // The digit after "&" is the access key: entries 1 to 9 get their own number, the tenth
        // gets 0 and an eleventh would get 1 again. The name is filled in last, so a "%1" within a
        // file name is not taken for a placeholder.
        auto* a = new QAction(QStringLiteral("&%1 %2").arg(nr % 10).arg(name), verlauf_menu_);
        a->setToolTip(QText(pfad));
        a->setEnabled(oeffnen);
        // The path is copied into the handler, because the list may change and this action may be
        // replaced before the click.
        connect(a, &QAction::triggered, this, [pfad] {
            if (const auto& f = AnwendungsDienste().DateiOeffnen)
                f(pfad);
        });
        verlauf_menu_->insertAction(verlauf_anker_, a);
        verlauf_eintraege_.push_back(a);
        ++nr;
    }
    verlauf_anker_->setVisible(!verlauf_eintraege_.isEmpty());
}

// Returns the result even when `stumm` suppresses the message, so the caller can decide whether
// there is a file to show.
bool TAnwendung::ExportHTMLNach(const QString& pfad, bool stumm)
{
    const auto r = platform::save_atomic(pfad.toStdString(), erg::ExportHtmlText(erg::ErgTab()));
    if (!r.ok && !stumm)
        QMessageBox::critical(this, QStringLiteral("Export HTML"), QText(erg::ExportFehlertext(pfad.toStdString(), r.error)));
    return r.ok;
}

bool TAnwendung::ExportCSVNach(const QString& pfad, bool stumm)
{
    const auto r = platform::save_atomic(pfad.toStdString(), erg::ExportCsvText(erg::ErgTab()));
    if (!r.ok && !stumm)
        QMessageBox::critical(this, QStringLiteral("Export CSV"), QText(erg::ExportFehlertext(pfad.toStdString(), r.error)));
    return r.ok;
}

void TAnwendung::HtmlInZwischenablage()
{
    QGuiApplication::clipboard()->setText(QText(erg::ExportZwischenablageText(erg::ErgTab())));
}

namespace {
const QString kFilterAlles = QStringLiteral("Alles (*.*)");
const QString kFilterCsv = QStringLiteral("CSV-Dateien (*.csv)");
const QString kFilterHtml = QStringLiteral("HTML (*.htm *.html *.shtm *.shtml)");

// Returns an empty string when the user cancels, which both callers take as the sign to stop.
// `filter` must be one of the three texts above, or the dialog has nothing to preselect.
QString speichern_dialog(QWidget* parent, const QString& ordner, const QString& filter, const QString& endung)
{
    QFileDialog dlg(parent, QString(), ordner);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setNameFilters({kFilterAlles, kFilterCsv, kFilterHtml});
    dlg.selectNameFilter(filter);
    // Added by the dialog when the typed name has no extension: "tabelle" becomes "tabelle.csv" in
    // the CSV export. It does not follow a filter the user picks later.
    dlg.setDefaultSuffix(endung);
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}
}  // namespace

void TAnwendung::ExportHTML1Click()
{
    const QString pfad = speichern_dialog(this, letzter_ordner_, kFilterHtml, QStringLiteral("html"));
    if (pfad.isEmpty())
        return;
    // Both exports share this folder, which starts as the data folder. It is remembered once a
    // file is chosen, even if writing it then fails.
    letzter_ordner_ = QFileInfo(pfad).absolutePath();
    if (ExportHTMLNach(pfad))
        DateiAnzeigen(this, pfad);
}

void TAnwendung::ExportCSV1Click()
{
    const QString pfad = speichern_dialog(this, letzter_ordner_, kFilterCsv, QStringLiteral("csv"));
    if (pfad.isEmpty())
        return;
    letzter_ordner_ = QFileInfo(pfad).absolutePath();
    ExportCSVNach(pfad);
}

// Stops the simulations before the position is stored; SchliessAblauf() calls the same hook again,
// so it must bear being called twice. The position is saved before the question, so it is kept
// even when the user cancels. The signal is sent only for an accepted event, while an ignored one
// leaves the window open.
void TAnwendung::closeEvent(QCloseEvent* event)
{
    if (const auto& stop = AnwendungsDienste().SimulationStoppen)
        stop();
    SaveFormPosition(this);
    if (SchliessAblauf(Speicherfrage)) {
        event->accept();
        emit geschlossen();
    } else
        event->ignore();
}

}  // namespace anwendung

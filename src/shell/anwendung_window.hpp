#pragma once
// The main window: caption with the vehicle file and count, the whole menu
// (built from menu_tabelle.hpp; entries open what the menu registry holds),
// the result table ErgTab() filling the window, its exports, and the close
// sequence with the save question and the backup file.

#include <QMainWindow>
#include <QStringList>
#include <map>
#include <functional>
#include <string>

#include "shell/anwendung_dienste.hpp"

class QAction;
class QMenu;

namespace erg {
class ErgebnisAnsicht;
}

namespace anwendung {

class TAnwendung : public QMainWindow {
    Q_OBJECT
public:
    explicit TAnwendung(QWidget* parent = nullptr);
    ~TAnwendung() override;

    // The designed width of the window's client area.
    static constexpr int kEntwurfsbreite = 901;
    // Rows of the result table (below its titles) that the window shows at a
    // first start, when no size is stored.
    static constexpr int kErsteZeilen = 15;

    // The start-up steps of the window: restore its position, register the
    // file types, set the data folder and the current file name, and read a
    // vehicle file named on the command line (`argumente` without the
    // program path).
    void FormCreate(const QStringList& argumente);

    // Sets the caption "Zorbel [<file>] mit <n> Trägern".
    void Liste_Aktualisieren();

    // Answer to a later start of the program: refuses it, brings this window
    // to the front and opens the vehicle file it named.
    bool InstanceCheck1NewInstance(quint32 process_id, const QStringList& params);

    // The menu command with this id, or nullptr.
    QAction* Aktion(const std::string& id) const;
    erg::ErgebnisAnsicht* ErgTabAnsicht() const { return ansicht_; }

    // Exports of the result table; false (after a German message box, unless
    // `stumm`) when the file could not be written.
    bool ExportHTMLNach(const QString& pfad, bool stumm = false);
    bool ExportCSVNach(const QString& pfad, bool stumm = false);
    void HtmlInZwischenablage();

    // How the save question is answered (tests replace the message box).
    std::function<Antwort()> Speicherfrage;

signals:
    // The window closed (the program ends).
    void geschlossen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void menuBauen();
    void eigeneBefehle();
    void befehlAusfuehren(const std::string& id);
    void freigabenAktualisieren();
    void verlaufAnzeigen();
    void ExportHTML1Click();
    void ExportCSV1Click();
    void ersteGroesse();

    erg::ErgebnisAnsicht* ansicht_ = nullptr;
    std::map<std::string, QAction*> aktionen_;
    std::map<std::string, std::function<void()>> eigene_;
    QMenu* verlauf_menu_ = nullptr;
    QAction* verlauf_anker_ = nullptr;
    QList<QAction*> verlauf_eintraege_;
    QString letzter_ordner_;
};

// The program's main window (nullptr before it exists).
TAnwendung* Anwendung();

}  // namespace anwendung

// The program's windows on a Linux desktop: the desktop's font everywhere
// and every window small enough for a 1366 x 768 screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMenuBar>
#include <functional>
#include <memory>

#include "charts/bildfenster_window.hpp"
#include "charts/chartform_window.hpp"
#include "charts/grafikeinstellungen_dialog.hpp"
#include "charts/grenzen_dialog.hpp"
#include "shell/anwendung_dienste.hpp"
#include "shell/anwendung_window.hpp"
#include "shell/ergebnis_ansicht_widget.hpp"
#include "shell/info_dialog.hpp"
#include "shell/rechner/kleine_dialoge_dialog.hpp"
#include "shell/settings_store_qt.hpp"
#include "shell/stylesheet_dialog.hpp"
#include "shell/tabellenform_window.hpp"
#include "shell/rechner/zentralkoerper_dialog.hpp"
#include "vehicles/payload/start_von_der_erde_dialog.hpp"
#include "vehicles/editors/stufenverwaltung_dialog.hpp"
#include "vehicles/editors/zorbel_editor_dialog.hpp"

namespace {

// Sets the application font for one test and restores the old one.
struct Schrift {
    explicit Schrift(const QFont& f) : alt(QApplication::font()) { QApplication::setFont(f); }
    ~Schrift() { QApplication::setFont(alt); }
    QFont alt;
};

struct Fenster {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> machen;
};

template <class T>
std::unique_ptr<QWidget> neu()
{
    return std::make_unique<T>();
}

// Every window and dialog of the program.
const std::vector<Fenster>& alleFenster()
{
    static const std::vector<Fenster> liste = {
        {"Anwendung",
         [] {
             auto w = std::make_unique<anwendung::TAnwendung>();
             w->Speicherfrage = [] { return anwendung::Antwort::Nein; };
             w->FormCreate({});
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"Tabellenform", neu<erg::TTabellenform>},
        {"showimageform", neu<Tshowimageform>},
        {"chartform", neu<Tchartform>},
        {"HimmelskoerperEingabeForm", neu<THimmelskoerperEingabeForm>},
        {"GrafikeinstellungenIonenForm", neu<TGrafikeinstellungenIonenForm>},
        {"GrenzenEingabeForm", neu<TGrenzenEingabeForm>},
        {"infodialog", neu<anwendung::Tinfodialog>},
        {"CSSForm", neu<TCSSForm>},
        {"Auswahlformular", neu<anwendung::TAuswahlformular>},
        {"Tabelleneingabe", neu<anwendung::TTabelleneingabe>},
        {"ZeitEingabeForm", neu<anwendung::TZeitEingabeForm>},
        {"DateneingabeFormular", neu<anwendung::TDateneingabeFormular>},
        {"DatumswahlDialog", neu<anwendung::TDatumswahlDialog>},
        {"stufenverwaltung", neu<Tstufenverwaltung>},
        {"eingabeformular", neu<Teingabeformular>},
        {"zorbelnauswahlformular", neu<Tzorbelnauswahlformular>},
        {"startberechnungsformular", neu<Tstartberechnungsformular>},
    };
    return liste;
}

// The size a window opens with: the size it was given, else its layout's.
QSize oeffnungsgroesse(QWidget& w)
{
    w.ensurePolished();
    const QSize s = w.testAttribute(Qt::WA_Resized) ? w.size() : w.sizeHint();
    return s.expandedTo(w.minimumSizeHint()).expandedTo(w.minimumSize());
}

}  // namespace

TEST(Desktop, WindowsAndResultTableUseTheDesktopFont)
{
    // Any other application font first: the program's own start-up step must
    // put the desktop's in its place.
    Schrift schrift(QFont(QStringLiteral("Courier"), 20));
    DesktopschriftSetzen();
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    auto gleich = [&](const QWidget& w, const char* was) {
        EXPECT_EQ(w.font().family(), desktop.family()) << was;
        EXPECT_EQ(w.font().pointSizeF(), desktop.pointSizeF()) << was;
    };
    anwendung::TAnwendung haupt;
    haupt.Speicherfrage = [] { return anwendung::Antwort::Nein; };
    gleich(*haupt.ErgTabAnsicht(), "result table");
    gleich(*haupt.menuBar(), "menu");
    gleich(*haupt.ErgTabAnsicht()->horizontalHeader(), "column titles");
    Tstartberechnungsformular start;
    gleich(start, "calculator dialog");
    Teingabeformular editor;
    gleich(editor, "vehicle editor");
    // A row has room for the font.
    EXPECT_GE(haupt.ErgTabAnsicht()->Zeilenhoehe(), QFontMetrics(desktop).height() + 2);
}

TEST(Desktop, EveryWindowFitsA1366x768Screen)
{
    // The screen less a title bar; at the desktop's font and at a larger one
    // (desktops differ: 9 to 11 points).
    const QSize frei(1366, 768 - 30);
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont gross = desktop;
    gross.setPointSizeF(desktop.pointSizeF() * 11.0 / 9.0);
    for (const QFont& f : {desktop, gross}) {
        Schrift schrift(f);
        for (const Fenster& fenster : alleFenster()) {
            std::unique_ptr<QWidget> w = fenster.machen();
            const QSize s = oeffnungsgroesse(*w);
            EXPECT_LE(s.width(), frei.width()) << fenster.name << " at " << f.pointSizeF() << " pt";
            EXPECT_LE(s.height(), frei.height()) << fenster.name << " at " << f.pointSizeF() << " pt";
        }
    }
}

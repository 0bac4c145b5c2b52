// The payload table of data/shipped/QUELLEN.txt, row by row through the
// ascent designer as a reader of the file checks it: each vehicle of the
// shipped file chosen in a designer opened through the menu, its printed
// pitch programme and payload typed into the fields, mode "Apo und
// Perigäum", "Neuberechnen".
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLocale>

#include <cmath>
#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ascent/designer_fenster_hilfe.hpp"
#include "shell/meldung_faenger.hpp"
#include "shell/rechner/formular_qt.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

using namespace designer_test;

namespace {

// A row of the table "Ergebnis" with the vehicle's row of
// "Winkelprogramme", the numbers as printed.
struct Tabellenzeile {
    std::string name;
    std::string veroeffentlicht, designer, verhaeltnis;       // "20 000", "20 778", "1,04"
    std::vector<std::pair<std::string, std::string>> punkte;  // ("22,8", "78,2"), ...
};

std::string getrimmt(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A number as the file prints it ("20 778", "1,04").
double zahl_wie_gedruckt(std::string s)
{
    std::erase(s, ' ');
    bool ok = false;
    const double v = QLocale(QLocale::German).toDouble(QString::fromStdString(s), &ok);
    EXPECT_TRUE(ok) << s;
    return v;
}

// The two tables of QUELLEN.txt. A programme line starts with the
// vehicle's name; a line of points only continues the vehicle above.
std::vector<Tabellenzeile> quellentabelle()
{
    std::vector<std::string> zeilen;
    std::istringstream text(testenv::read_file(std::string(ZORBEL_TEST_DATA) + "/../../data/shipped/QUELLEN.txt"));
    for (std::string z; std::getline(text, z);)
        zeilen.push_back(z);

    std::vector<Tabellenzeile> tabelle;
    std::size_t i = 0;
    while (i < zeilen.size() && zeilen[i].rfind("    Träger ", 0) != 0)
        ++i;
    const std::regex reihe(R"(^    (\S.*?)  +([0-9 ]+) kg +([0-9 ]+) kg +([0-9]+,[0-9]+)$)");
    std::smatch m;
    for (++i; i < zeilen.size() && std::regex_match(zeilen[i], m, reihe); ++i)
        tabelle.push_back({m[1], getrimmt(m[2]), getrimmt(m[3]), m[4], {}});

    while (i < zeilen.size() && zeilen[i].rfind("- Winkelprogramme", 0) != 0)
        ++i;
    const std::regex punkt(R"((-?[0-9]+,[0-9])/(-?[0-9]+,[0-9]))");
    Tabellenzeile* fahrzeug = nullptr;
    for (++i; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        const std::sregex_iterator erster(z.begin(), z.end(), punkt), ende;
        if (erster == ende)
            break;
        const std::string name = getrimmt(z.substr(0, static_cast<std::size_t>(erster->position())));
        if (!name.empty()) {
            fahrzeug = nullptr;
            for (Tabellenzeile& t : tabelle)
                if (t.name == name)
                    fahrzeug = &t;
        }
        if (fahrzeug == nullptr) {
            ADD_FAILURE() << "Winkelprogramm ohne Zeile in der Nutzlasttabelle: " << z;
            break;
        }
        for (auto p = erster; p != ende; ++p)
            fahrzeug->punkte.emplace_back((*p)[1], (*p)[2]);
    }
    return tabelle;
}

struct Zeilenbahn {
    double peri, apo, sattel, rest, inklination;
};

// "Neuberechnen" with the payload typed as `nutzlast`: the orbit, the
// lowest height after the saddle and the propellant left of the report.
Zeilenbahn mit_nutzlast_fliegen(TAufstiegsbahnEingabeForm& d, const QString& nutzlast)
{
    d.Feld(QStringLiteral("Nutzlast"))->setText(nutzlast);
    d.Aktion(QStringLiteral("Neuberechnen"))->trigger();
    const erg::TErgebnisTabelle& t = erg::ErgTab();
    return {wert(t, "Perigäum / Apogäum"), wert(t, "Perigäum / Apogäum", 3),
            wert(t, "Minimale Sattelhöhe / Brennschlussdistanz"), wert(t, "Resttreibstoff / theoretische Nutzlast"),
            wert(t, "Bahnneigung / letzte Geschwindigkeit")};
}

// What the file promises of a row: perigee and apogee above the 200 km of
// the target, the saddle height of 130 km kept, propellant left.
bool bahn_erreicht(const Zeilenbahn& b)
{
    return b.peri >= 200.0 && b.apo >= 200.0 && b.sattel >= 130.0 && b.rest >= 0.0;
}

TEST_F(DesignerFenster, JederTraegerDerQuellentabelleErreichtMitSeinerNutzlastDieBahn)
{
    // Every vehicle from its site (latitude "Startinkl" of its file) due
    // east (azimuth 90 of its file) with the engine as shipped ("Einfach"
    // unchecked, Max-G 55 m/s²): the printed programme at the printed
    // payload ends with perigee and apogee between 200 and 210 km, the
    // inclination that of the site (due east the orbit's plane holds the
    // site's eastward direction), and with propellant left; 0,5 % more
    // payload misses the orbit ("Designer" is the largest payload). The
    // ratio column is "Designer" over the published payload.
    const std::vector<Tabellenzeile> tabelle = quellentabelle();
    mitgelieferte_zorbeln_laden();
    ASSERT_EQ(tabelle.size(), static_cast<std::size_t>(Zorbelanzahl));
    MeldungsFaenger meldungen;
    for (const Tabellenzeile& z : tabelle) {
        SCOPED_TRACE(z.name);
        const double designer = zahl_wie_gedruckt(z.designer);
        EXPECT_NEAR(designer / zahl_wie_gedruckt(z.veroeffentlicht), zahl_wie_gedruckt(z.verhaeltnis), 0.005);
        ASSERT_GE(z.punkte.size(), 1u);
        ASSERT_LE(z.punkte.size(), 9u);

        TAufstiegsbahnEingabeForm& d = mit_mitgeliefertem(z.name);
        ASSERT_FALSE(d.Einfach->isChecked());
        EXPECT_EQ(d.Feld(QStringLiteral("MaxG"))->Value(), 55.0);
        EXPECT_EQ(d.Feld(QStringLiteral("Sattel"))->Value(), 130.0);
        for (std::size_t i = 0; i < 9; ++i) {
            const QString n = QString::number(i + 1);
            const bool da = i < z.punkte.size();
            d.Feld(QStringLiteral("Umlenkzeit") + n)->setText(da ? QString::fromStdString(z.punkte[i].first) : "0");
            d.Feld(QStringLiteral("Winkel") + n)->setText(da ? QString::fromStdString(z.punkte[i].second) : "0");
        }
        RadioSetzen(d.Rechenmodus, 2);  // "Apo und Perigäum"
        meldungen.texte.clear();

        const Zeilenbahn b = mit_nutzlast_fliegen(d, QString::number(designer, 'f', 0));
        // A programme the pitch-rate check refuses runs nothing.
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();
        EXPECT_EQ(wert(erg::ErgTab(), "Zielperigäum / -apogäum"), 200.0);
        EXPECT_EQ(wert(erg::ErgTab(), "Zielperigäum / -apogäum", 3), 200.0);
        EXPECT_TRUE(bahn_erreicht(b)) << b.peri << " x " << b.apo << " km, Sattel " << b.sattel << " km, Rest "
                                      << b.rest << " kg";
        EXPECT_LT(b.apo, 210.0);
        EXPECT_NEAR(b.inklination, std::fabs(Zorbelliste[static_cast<std::size_t>(zorbel_nummer(z.name))].Startinkl),
                    0.05);

        const Zeilenbahn mehr = mit_nutzlast_fliegen(d, QString::number(designer * 1.005, 'f', 1).replace('.', ','));
        EXPECT_TRUE(meldungen.texte.isEmpty()) << meldungen.texte.value(0).toStdString();
        EXPECT_FALSE(bahn_erreicht(mehr)) << mehr.peri << " x " << mehr.apo << " km, Rest " << mehr.rest << " kg";
        d.close();
    }
}

}  // namespace

/*
 * Shows the two parts of a split stage side by side and runs the arithmetic of TStufenteilung on
 * them. A single table links each value's edit names, label and member, and building, showing and
 * reading the form all walk it. A button press reads the edits into Teilung, calculates there and
 * writes the result back. The whole stage must be set in Teilung before InitFields, which derives
 * both parts from it.
 */
#include "ascent/designer/stufenteilung_dialog.hpp"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "shell/rechner/zahlen_edit_widget.hpp"

namespace {

// The prefix plus the part number is the object name of the edit: "Schub" and 2 give "Schub2". A
// changed prefix must also be changed wherever Feld is called with a literal name.
struct Teilreihe {
    const char* praefix;
    const char* label;
    double TStufenteilung::Teil::*wert;
};
// The order sets the rows of the grid and must match the array of button names in the constructor.
constexpr Teilreihe kTeilreihen[] = {
    {"Vollmasse", "Vollmasse:", &TStufenteilung::Teil::Vollmasse},
    {"Leermasse", "Leermasse:", &TStufenteilung::Teil::Leermasse},
    {"Schubboden", "Schub: [kn]", &TStufenteilung::Teil::Schubboden},
    {"Schub", "Schub Vakuum", &TStufenteilung::Teil::Schub},
    {"Flaeche", "Fläche", &TStufenteilung::Teil::Flaeche},
    {"Zuendung", "T-0", &TStufenteilung::Teil::Zuendung},
    {"Dauer", "Brenndauer:", &TStufenteilung::Teil::Dauer},
    {"Impuls", "Spez. impuls:", &TStufenteilung::Teil::Impuls},
};

}  // namespace

TStufenteilungsFormular::TStufenteilungsFormular(QWidget* parent)
    : TRechnerDialog(parent, QStringLiteral("StufenteilungsFormular"), QStringLiteral("Stufe aufteilen"),
                     Einstellungen::Position)
{
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Teil 1"), this), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Teil 2"), this), 0, 2);
    // The "Calc" button of each row, by the name of its handler.
    const char* rechner[] = {nullptr,       "LeermasseCalc",      "SchubbodenCalc", "SchubVakuumCalc",
                             "FlaecheCalc", "Zuendungszeitpunkt", "BrenndauerCalc", nullptr};
    // Row 0 holds the headings, hence zeile - 1 as the subscript of the button names: row 2 is
    // "Leermasse" and takes rechner[1], "LeermasseCalc".
    int zeile = 1;
    for (const Teilreihe& r : kTeilreihen) {
        g->addWidget(new QLabel(QString::fromUtf8(r.label), this), zeile, 0);
        for (int k = 1; k <= 2; ++k)
            g->addWidget(Zahlfeld((std::string(r.praefix) + std::to_string(k)).c_str(), 0), zeile, k);
        if (const char* name = rechner[zeile - 1])
            g->addWidget(Knopf(this, name, QStringLiteral("Calc")), zeile, 3);
        ++zeile;
    }
    // The impulse row has a "Calc" under each part.
    auto* imp1 = Knopf(this, "SpezImpuls1Calc", QStringLiteral("Calc"));
    auto* imp2 = Knopf(this, "Spezimpuls2Calc", QStringLiteral("Calc"));
    g->addWidget(imp1, zeile, 1);
    g->addWidget(imp2, zeile, 2);

    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    QPushButton* ok = OkAbbrechen(this, l, QStringLiteral("&Ok"), QStringLiteral("&Abbrechen"));

    // Finds the button by its object name, so the buttons must exist by now and the spelling must
    // match exactly, as in "Spezimpuls2Calc"; without a match Qt makes no connection. The inner
    // lambda copies f because the parameter is gone when the click comes.
    auto verbinden = [this](const char* name, std::function<Eingabefehler()> f) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                [this, f] { rechnen_knopf(f); });
    };
    verbinden("SpezImpuls1Calc", [this] { return Teilung.SpezImpulsCalc(1); });
    verbinden("Spezimpuls2Calc", [this] { return Teilung.SpezImpulsCalc(2); });
    verbinden("BrenndauerCalc", [this] { return Teilung.BrenndauerCalc(); });
    verbinden("SchubbodenCalc", [this] { return Teilung.SchubbodenCalc(); });
    verbinden("SchubVakuumCalc", [this] { return Teilung.SchubVakuumCalc(); });
    verbinden("LeermasseCalc", [this] { return Teilung.LeermasseCalc(); });
    verbinden("Zuendungszeitpunkt", [this] { return Teilung.Zuendungszeitpunkt(); });
    verbinden("FlaecheCalc", [this] { return Teilung.FlaecheCalc(); });
    // Part 2 takes what part 1 leaves of the full mass, as it is typed (a
    // rest that is no number leaves it as it is).
    connect(Feld("Vollmasse1"), &QLineEdit::textEdited, this, [this] {
        double v = 0;
        if (!Feld("Vollmasse1")->TryValue(v))
            return;
        // Only this member is taken from the edits, as VollmasseChange needs nothing else from
        // them. With a whole stage of 100, typing 60 puts 40 into part 2. An error is dropped
        // silently here, since a message on each keystroke would disturb typing.
        Teilung.Teile[1].Vollmasse = v;
        if (!Teilung.VollmasseChange())
            Feld("Vollmasse2")->SetValue(Teilung.Teile[2].Vollmasse);
    });
    // Takes over values typed since the last calculation, without calculating again.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (FelderLesen())
            accept();
    });
}

TZahlenEdit* TStufenteilungsFormular::Feld(const char* name) const
{
    // Gives null for an unknown name, and the callers use the result unchecked, so a name must
    // come from kTeilreihen.
    return findChild<TZahlenEdit*>(QString::fromLatin1(name));
}

void TStufenteilungsFormular::InitFields()
{
    Teilung.InitFields();
    anzeigen();
}

void TStufenteilungsFormular::anzeigen()
{
    for (const Teilreihe& r : kTeilreihen)
        for (int k = 1; k <= 2; ++k)
            Feld((std::string(r.praefix) + std::to_string(k)).c_str())
                ->SetValue(Teilung.Teile[static_cast<std::size_t>(k)].*r.wert);
}

bool TStufenteilungsFormular::FelderLesen()
{
    // Reads into a copy, so that one unreadable edit does not leave Teilung with a mix of new and
    // old values.
    std::array<TStufenteilung::Teil, 3> teile = Teilung.Teile;
    for (const Teilreihe& r : kTeilreihen)
        for (int k = 1; k <= 2; ++k)
            if (!ZahlAusFeld(Feld((std::string(r.praefix) + std::to_string(k)).c_str()),
                             teile[static_cast<std::size_t>(k)].*r.wert))
                return false;
    Teilung.Teile = teile;
    return true;
}

void TStufenteilungsFormular::rechnen_knopf(const std::function<Eingabefehler()>& rechnung)
{
    // Reading first lets the calculation use what was just typed.
    if (!FelderLesen())
        return;
    // After a refused calculation the edits keep what the user typed.
    if (Meldung(rechnung()))
        return;
    // Rewrites all the edits, because one calculation can change several values of both parts.
    anzeigen();
}

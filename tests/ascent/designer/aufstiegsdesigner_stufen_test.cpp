// The designer's stage, pitch-point and vehicle commands, and the
// arithmetic of its small dialogs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "ascent/designer/aufstiegsdesigner.hpp"
#include "ascent/designer/freiflugphasen.hpp"
#include "ascent/designer/startbedingungen.hpp"
#include "ascent/designer/stufenteilung.hpp"
#include "shell/ausgabe/zentralkoerper.hpp"
#include "vehicles/editors/zorbel_editor.hpp"
#include "ascent/designer_test_hilfe.hpp"

using namespace designer_test;

namespace {

// Stage k of the fields as the nine values of the clipboard.
anwendung::TSicherungstufe stufe(const TDesignerFelder& f, int k)
{
    // Stage k sits at index k of the field arrays: the numbering starts at 1 and the helpers here
    // leave slot 0 alone.
    const std::size_t i = static_cast<std::size_t>(k);
    // The braces fill the record by position, so this order must follow its declaration, with
    // sea-level thrust ahead of vacuum thrust. Swapping two of these numbers would still compile.
    return {f.Vollmasse[i], f.Leermasse[i], f.Schubboden[i], f.Schub[i], f.Flaeche[i],
            f.Zuendung[i],  f.Dauer[i],     f.Anzahl[i],     f.Impuls[i]};
}

// Compares exactly, without a tolerance, because it serves to show that a stage was copied or left
// alone, not calculated. A value added to the record has to be added here too, or a command that
// drops it goes unnoticed.
bool gleich(const anwendung::TSicherungstufe& a, const anwendung::TSicherungstufe& b)
{
    return a.Vollmasse == b.Vollmasse && a.Leermasse == b.Leermasse && a.SchubBoden == b.SchubBoden &&
           a.SchubVakuum == b.SchubVakuum && a.Flaeche == b.Flaeche && a.Zuendzeit == b.Zuendzeit &&
           a.Brenndauer == b.Brenndauer && a.Anzahl == b.Anzahl && a.Impuls == b.Impuls;
}

// Fields with n distinguishable stages: stage k has full mass 1000 k,
// dry mass 100 k, burn time 10 k, count k.
TDesignerFelder stufen(int n)
{
    // Sea-level thrust, area and ignition time are not set here and keep the defaults of the field
    // record. A test that needs them fills them in itself.
    TDesignerFelder f;
    for (int k = 1; k <= n; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        f.Vollmasse[i] = 1000.0 * k;
        f.Leermasse[i] = 100.0 * k;
        f.Dauer[i] = 10.0 * k;
        f.Anzahl[i] = k;
        f.Impuls[i] = 3000;
        f.Schub[i] = 100.0 * k;
    }
    return f;
}

// A designer with one stage and the pitch points (angle, time) in the
// fields 1, 2, ...
TAufstiegsdesigner mit_punkten(const std::vector<std::pair<double, double>>& punkte)
{
    // No vehicle is bound: the fields are written directly, so the point commands are tested on
    // what is typed alone. The loop does not check the length of the list; callers pass at most
    // nine points.
    TAufstiegsdesigner d;
    d.Felder = stufen(1);
    std::size_t k = 1;
    for (const auto& [winkel, zeit] : punkte) {
        d.Felder.Winkel[k] = winkel;
        d.Felder.Umlenkzeit[k] = zeit;
        ++k;
    }
    return d;
}

}  // namespace

TEST_F(DesignerTest, StufeEinfuegenUndLoeschen)
{
    TAufstiegsdesigner d;
    d.Felder = stufen(3);
    const TDesignerFelder alt = d.Felder;
    // Inserting doubles the chosen stage and moves the later ones up: full masses 1000, 2000, 3000
    // become 1000, 2000, 2000, 3000.
    d.NeueStufeClick(2);
    EXPECT_TRUE(gleich(stufe(d.Felder, 2), stufe(alt, 2)));
    EXPECT_TRUE(gleich(stufe(d.Felder, 3), stufe(alt, 2)));
    EXPECT_TRUE(gleich(stufe(d.Felder, 4), stufe(alt, 3)));
    EXPECT_EQ(d.Modell.Stufenzahl, 4);

    d.Felder = stufen(6);
    // With all six stages in use the last one is pushed out: 1000 to 6000 becomes 1000, 2000,
    // 3000, 3000, 4000, 5000.
    d.NeueStufeClick(3);
    EXPECT_EQ(d.Felder.Vollmasse[6], 5000.0);  // the old stage 6 is lost

    d.Felder = stufen(3);
    // Only stages 1 to 3 are filled, so deleting stage 5 must not disturb them.
    d.DelStufeClick(5);
    EXPECT_TRUE(gleich(stufe(d.Felder, 3), stufe(alt, 3)));
    d.DelStufeClick(2);
    EXPECT_TRUE(gleich(stufe(d.Felder, 2), stufe(alt, 3)));
    EXPECT_EQ(d.Felder.Vollmasse[3], 0.0);
    // An emptied stage goes back to a count of 1, not 0, while its masses become 0.
    EXPECT_EQ(d.Felder.Anzahl[3], 1.0);
    EXPECT_EQ(d.Modell.Stufenzahl, 2);
    // Without a stage number nothing happens.
    d.NeueStufeClick(0);
    // Number 7 lies beyond the sixth and last stage field and is ignored just like 0.
    d.DelStufeClick(7);
    EXPECT_EQ(d.Modell.Stufenzahl, 2);
}

TEST_F(DesignerTest, ZwischenablageUeberZorbelnUndFenster)
{
    TAufstiegsdesigner a, b;
    a.ZorbelAuswaehlen(kZweistufer);
    b.ZorbelAuswaehlen(kDreistufer);
    // Replacing and appending do nothing while the clipboard is empty;
    // pasting at a position inserts its empty stage.
    b.ReplaceStufeFromClipboardClick(1);
    b.InsertStufeFromClipboardAsLastClick();
    EXPECT_EQ(b.Felder.Vollmasse[1], 250000.0);
    EXPECT_EQ(b.Felder.Vollmasse[4], 0.0);

    // The clipboard belongs to the program, not to a designer, so a stage copied in window a can
    // be pasted in window b, into a different vehicle.
    a.KopiereStufeinClipboardClick(2);
    EXPECT_TRUE(anwendung::Anwendungsdaten().Sicherungstufeaktiv);
    b.ReplaceStufeFromClipboardClick(1);
    EXPECT_TRUE(gleich(stufe(b.Felder, 1), stufe(a.Felder, 2)));
    // The ignition time travels with the stage unchanged: pasting does not recalculate it for the
    // new position, even when the stage becomes the first one.
    EXPECT_EQ(b.Felder.Zuendung[1], 150.0);
    b.InsertStufeFromClipboardAsLastClick();
    EXPECT_TRUE(gleich(stufe(b.Felder, 4), stufe(a.Felder, 2)));
    // Before this call b holds the pasted stage, its own stages 2 and 3, and the pasted stage
    // again. Inserting at 2 moves its own stage 2 (60000 kg) to field 3 and makes five stages.
    b.InsertStufeFromClipboardAtPosClick(2);
    EXPECT_TRUE(gleich(stufe(b.Felder, 2), stufe(a.Felder, 2)));
    EXPECT_EQ(b.Felder.Vollmasse[3], 60000.0);
    EXPECT_EQ(b.Modell.Stufenzahl, 5);
}

TEST_F(DesignerTest, StufenrechnerBehaltenVerhaeltnisUndUeberspringenLeereEingaben)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kZweistufer);
    d.Felder.Schubboden[1] = 900;
    d.Felder.Schub[1] = 1000;
    d.Felder.Dauer[1] = 100;
    // The calculator buttons take no stage number; they go through the stages themselves. Each
    // solves thrust x burn time = propellant x impulse for one quantity, so every step below
    // builds on the values the step before left in the fields.
    d.SchubausBrenndauererrechnenClick();
    // 90000 kg x 3000 m/s / 100 s = 2700 kN; 0.9 of it at sea level.
    EXPECT_DOUBLE_EQ(d.Felder.Schub[1], 2700.0);
    EXPECT_NEAR(d.Felder.Schubboden[1], 2430.0, 1e-9);

    d.Felder.Schub[1] = 1800;
    d.BrenndauerausSchuberrechnenClick();
    EXPECT_DOUBLE_EQ(d.Felder.Dauer[1], 150.0);  // 90000 x 3000 / 1800000

    // Halving the burn time at the same thrust halves the propellant from 90000 to 45000 kg. The
    // next button has to put this into the full mass, since the dry mass stays, and the impulse
    // step further down relies on those 45000 kg.
    d.Felder.Dauer[1] = 75;
    d.TreibstoffberechnenClick();
    EXPECT_DOUBLE_EQ(d.Felder.Vollmasse[1], 55000.0);  // 10000 + 75 x 1800000 / 3000

    d.Felder.Dauer[1] = 50;
    d.SpezifischenImpulsberechnenClick();
    EXPECT_DOUBLE_EQ(d.Felder.Impuls[1], 2000.0);  // 50 x 1800000 / 45000

    // A stage without vacuum thrust or burn time stays as it was.
    d.Felder.Schub[2] = 0;
    d.Felder.Dauer[2] = 0;
    const anwendung::TSicherungstufe vorher = stufe(d.Felder, 2);
    d.BrenndauerausSchuberrechnenClick();
    d.SchubausBrenndauererrechnenClick();
    d.TreibstoffberechnenClick();
    d.SpezifischenImpulsberechnenClick();
    EXPECT_TRUE(gleich(stufe(d.Felder, 2), vorher));
}

TEST_F(DesignerTest, ZuendzeitpunkteDerFolgestufen)
{
    TAufstiegsdesigner d;
    d.Felder = stufen(4);
    d.Felder.Dauer[1] = 120;
    d.Felder.Dauer[2] = 150;
    d.Felder.Dauer[3] = 300;
    // Stage 2 lit with stage 1, from stage 1 on, 5 s apart.
    d.ZuendungsZeitpunktCalc(1, 1, 5);
    EXPECT_EQ(d.Felder.Zuendung[1], 0.0);
    EXPECT_EQ(d.Felder.Zuendung[2], 0.0);
    // The chain follows the stage directly below: stage 2 burns out at 0 + 150 s, plus the 5 s gap
    // gives 155 s. Stage 4 then follows at 155 + 300 + 5 = 460 s.
    EXPECT_EQ(d.Felder.Zuendung[3], 155.0);
    EXPECT_EQ(d.Felder.Zuendung[4], 460.0);
    // From stage 4 on only: stage 3 keeps its time but passes its burnout on.
    d.Felder.Zuendung[3] = 200;
    d.ZuendungsZeitpunktCalc(1, 4, 0);
    EXPECT_EQ(d.Felder.Zuendung[3], 200.0);
    EXPECT_EQ(d.Felder.Zuendung[4], 500.0);
}

TEST_F(DesignerTest, StuetzpunkteLoeschenUndEinfuegen)
{
    TAufstiegsdesigner d = mit_punkten({{70, 20}, {50, 60}, {30, 100}});
    // Only three points exist, so deleting number 5 must leave the third where it is.
    d.DelpointClick(5);
    EXPECT_EQ(d.Felder.Umlenkzeit[3], 100.0);
    // The point (30 degrees, 100 s) moves from field 3 to field 2, and the field it leaves is
    // cleared.
    d.DelpointClick(2);
    EXPECT_EQ(d.Felder.Winkel[1], 70.0);
    EXPECT_EQ(d.Felder.Winkel[2], 30.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[2], 100.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[3], 0.0);

    d.Felder.Winkel[1] = 50;
    d.Felder.Umlenkzeit[1] = 20;
    d.Felder.Winkel[2] = 30;
    d.Felder.Umlenkzeit[2] = 60;
    // The new point takes the middle of its two neighbours: (50 + 30) / 2 = 40 degrees at (20 +
    // 60) / 2 = 40 s. The returned error counts as true when there is one, so false means the
    // command was carried out.
    ASSERT_FALSE(d.InsertPointClick(2));
    EXPECT_EQ(d.Felder.Winkel[2], 40.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[2], 40.0);
    EXPECT_EQ(d.Felder.Winkel[3], 30.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[3], 60.0);
    // In front of point 1: halfway from the end of the start angle's hold
    // (90 degrees until 5 s) to the old point 1.
    ASSERT_FALSE(d.InsertPointClick(1));
    // Worked out: (90 + 50) / 2 = 70 degrees at (5 + 20) / 2 = 12.5 s.
    EXPECT_EQ(d.Felder.Winkel[1], 70.0);
    EXPECT_EQ(d.Felder.Umlenkzeit[1], 12.5);

    // Nine points fill every field: a tenth is refused, nothing changes.
    for (int k = 1; k <= 9; ++k) {
        // Angle and time both depend on k, so that any point that is moved, lost or doubled shows
        // up in the comparisons below.
        d.Felder.Winkel[static_cast<std::size_t>(k)] = 90.0 - k;
        d.Felder.Umlenkzeit[static_cast<std::size_t>(k)] = 10.0 * k;
    }
    const TDesignerFelder vorher = d.Felder;
    const Eingabefehler f = d.InsertPointClick(3);
    EXPECT_EQ(f.Meldung, kZehnterPunkt);
    EXPECT_EQ(d.Felder.Umlenkzeit, vorher.Umlenkzeit);
    EXPECT_EQ(d.Felder.Winkel, vorher.Winkel);

    // Deleting one of the nine moves the later ones down and empties field
    // 9: the old ninth point is not shown twice.
    d.DelpointClick(2);
    for (int k = 2; k <= 8; ++k) {
        // Field k now holds the old point k + 1. Field 2, for example, shows 30 s and 87 degrees,
        // which were in field 3.
        EXPECT_EQ(d.Felder.Umlenkzeit[static_cast<std::size_t>(k)], 10.0 * (k + 1)) << k;
        EXPECT_EQ(d.Felder.Winkel[static_cast<std::size_t>(k)], 89.0 - k) << k;
    }
    EXPECT_EQ(d.Felder.Umlenkzeit[9], 0.0);
    EXPECT_EQ(d.Felder.Winkel[9], 0.0);
}

TEST_F(DesignerTest, StuetzpunktBefehleHinterDemLetztenPunktAendernNichts)
{
    // Two points in time order and a third typed earlier than the second,
    // which the programme leaves out: a command beyond the last point keeps
    // every field, the third point included.
    TAufstiegsdesigner d = mit_punkten({{70, 20}, {50, 60}, {60, 40}});
    const TDesignerFelder vorher = d.Felder;
    // Each pair names the command and its point number: "Nr." deletes, "Vor Nr." inserts in front.
    // Number 3 is the typed point that the programme leaves out, so deleting it must not touch its
    // field either.
    const std::pair<const char*, int> befehle[] = {{"Vor Nr.", 4}, {"Vor Nr.", 6}, {"Nr.", 3}, {"Nr.", 6}};
    for (const auto& [befehl, k] : befehle) {
        // The conversion to std::string makes this a comparison of the text; two plain character
        // pointers would be compared by address.
        if (std::string(befehl) == "Nr.")
            d.DelpointClick(k);
        else
            EXPECT_FALSE(d.InsertPointClick(k));
        EXPECT_EQ(d.Felder.Umlenkzeit, vorher.Umlenkzeit) << befehl << k;
        EXPECT_EQ(d.Felder.Winkel, vorher.Winkel) << befehl << k;
    }
}

TEST_F(DesignerTest, DatenbankstufeInDieZwischenablage)
{
    Stufentyp s;
    s.Vollmasse = 100000;
    s.Leermasse = 10000;
    s.Impuls = 3000;
    s.Schub = 1800000;
    s.SchubBoden = 1600000;
    s.Flaeche = 7.5;
    const anwendung::TSicherungstufe z = StufeAusDatenbank(s);
    // The stage database holds thrust in newtons, the clipboard in kilonewtons, hence the division
    // by 1000.
    EXPECT_EQ(z.SchubVakuum, 1800.0);
    EXPECT_EQ(z.SchubBoden, 1600.0);
    EXPECT_EQ(z.Brenndauer, 150.0);  // 90000 kg x 3000 m/s / 1800000 N
    EXPECT_EQ(z.Zuendzeit, 0.0);
    EXPECT_EQ(z.Anzahl, 1.0);
    EXPECT_EQ(z.Flaeche, 7.5);
    // The burn time is propellant x impulse / thrust. Without thrust it has to come out as 0
    // instead of infinity.
    s.Schub = 0;
    EXPECT_EQ(StufeAusDatenbank(s).Brenndauer, 0.0);
    // The hint uses German number format, a point for thousands and a comma for decimals, with
    // carriage returns between its lines. The thrust set to 0 above is still listed.
    EXPECT_EQ(StufenHinweis(s), "100.000 kg Vollmasse\r10.000 kg Leermasse\r3.000 m/s Spez. Impuls\r"
                                "0 kN Schub Vakuum\r1.600 kN Schub Boden\r7,5 m² Seitenfläche");
}

TEST_F(DesignerTest, DatenbankstufenLoeschenBehaeltDieReihenfolge)
{
    for (const char* n : {"A", "B", "C", "D"}) {
        Stufentyp s;
        s.Name = n;
        Stufendatenbank.push_back(s);
    }
    // The flags go by position in the database. Two neighbours are marked on purpose: a loop that
    // erases forwards without allowing for the shift would skip "B".
    StufenAusDatenbankLoeschen({true, true, false, false});
    ASSERT_EQ(Stufendatenbank.size(), 2u);
    EXPECT_EQ(Stufendatenbank[0].Name, "C");
    EXPECT_EQ(Stufendatenbank[1].Name, "D");
    EXPECT_TRUE(StufendatenbankGeaendert);
}

TEST_F(DesignerTest, StufeTeilen)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kDreistufer);
    const TDesignerFelder alt = d.Felder;
    // The splitter works on its own copy of the stage values, not on the designer. They must all
    // be set before InitFields, which derives the two parts from them; the designer only changes
    // with StufeTeilen at the end.
    TStufenteilung t;
    t.Vollm = d.Felder.Vollmasse[2];
    t.leerm = d.Felder.Leermasse[2];
    t.schubSL = d.Felder.Schubboden[2];
    t.Schubvac = d.Felder.Schub[2];
    t.SpezImpuls = d.Felder.Impuls[2];
    t.Flaeche = d.Felder.Flaeche[2];
    t.zuendung = d.Felder.Zuendung[2];
    t.brenndauer = d.Felder.Dauer[2];
    t.InitFields();
    EXPECT_DOUBLE_EQ(t.Teile[2].Zuendung, t.Teile[1].Zuendung + t.Teile[1].Dauer + 0.04);
    // The value is wiped so that the next check can only pass if the button really calculates it
    // again.
    t.Teile[2].Zuendung = 0;
    t.Zuendungszeitpunkt();
    EXPECT_EQ(t.Teile[2].Zuendung, t.Teile[1].Zuendung + t.Teile[1].Dauer + 0.04);

    // Split the 55 t of propellant 30/25 and the dry mass 3000/2000 kg.
    t.Teile[1].Vollmasse = 33000;
    t.Teile[1].Leermasse = 3000;
    // One call fills both masses of part 2 with what part 1 leaves over: 5000 - 3000 = 2000 kg dry
    // and 60000 - 33000 = 27000 kg full.
    ASSERT_FALSE(t.LeermasseCalc());
    EXPECT_EQ(t.Teile[2].Leermasse, 2000.0);
    EXPECT_EQ(t.Teile[2].Vollmasse, 27000.0);
    t.Teile[1].Flaeche = 1;
    t.FlaecheCalc();
    EXPECT_EQ(t.Teile[2].Flaeche, 2.0);
    t.Teile[1].Schub = 300;
    t.Teile[2].Schub = 250;
    // From the two vacuum thrusts this derives sea-level thrusts, burn times and the ignition of
    // part 2. The sea-level value keeps the ratio of the whole stage: 300 x 484 / 605 = 240 kN.
    ASSERT_FALSE(t.SchubVakuumCalc());
    EXPECT_DOUBLE_EQ(t.Teile[1].Schubboden, 240.0);  // ratio 605 / 484
    EXPECT_DOUBLE_EQ(t.Teile[1].Dauer, 330.0);       // 30000 x 3300 / 300000
    EXPECT_DOUBLE_EQ(t.Teile[2].Dauer, 330.0);       // 25000 x 3300 / 250000
    EXPECT_DOUBLE_EQ(t.Teile[2].Zuendung, 150.0 + 330.0 + 0.04);

    // Part 1 takes the place of stage 2 and part 2 goes in behind it with the same count. The old
    // stage 3 moves to field 4 with all nine values as they were, its ignition time included.
    d.StufeTeilen(2, t.Teile[1], t.Teile[2]);
    EXPECT_EQ(d.Felder.Vollmasse[2], 33000.0);
    EXPECT_EQ(d.Felder.Vollmasse[3], 27000.0);
    EXPECT_EQ(d.Felder.Anzahl[3], d.Felder.Anzahl[2]);
    EXPECT_TRUE(gleich(stufe(d.Felder, 4), stufe(alt, 3)));
    EXPECT_EQ(d.Modell.Stufenzahl, 4);
}

TEST_F(DesignerTest, StufenteilerVerweigertDivisionenDurchNullUndUeberlaeufe)
{
    TStufenteilung t;
    t.Vollm = 1000;
    t.leerm = 100;
    t.schubSL = 90;
    t.Schubvac = 100;
    t.SpezImpuls = 3000;
    t.brenndauer = 27;
    // Part 2 is expected to start without vacuum thrust and burn time: three of the cases below
    // prepare nothing further and must still be refused.
    t.InitFields();
    // One row per refused button: `vorher` spoils a copy of the splitter, `knopf` presses the
    // button, and `feld` is the input field the error has to name.
    struct Fall {
        const char* name;
        std::function<void(TStufenteilung&)> vorher;
        std::function<Eingabefehler(TStufenteilung&)> knopf;
        const char* feld;
    };
    const Fall faelle[] = {
        {"Impuls Teil 2 ohne Vakuumschub", [](TStufenteilung&) {},
         [](TStufenteilung& s) { return s.SpezImpulsCalc(2); }, "Schub2"},
        {"Brenndauer 0", [](TStufenteilung&) {}, [](TStufenteilung& s) { return s.BrenndauerCalc(); }, "Dauer2"},
        {"Bodenschub der Stufe 0", [](TStufenteilung& s) { s.schubSL = 0; },
         [](TStufenteilung& s) { return s.SchubbodenCalc(); }, "Schubboden1"},
        {"Bodenschub Teil 2 0", [](TStufenteilung&) {}, [](TStufenteilung& s) { return s.SchubbodenCalc(); },
         "Schub2"},
        {"Vakuumschub der Stufe 0", [](TStufenteilung& s) { s.Schubvac = 0; },
         [](TStufenteilung& s) { return s.SchubVakuumCalc(); }, "Schubboden1"},
        {"Leermasse 0", [](TStufenteilung& s) { s.leerm = 0; },
         [](TStufenteilung& s) { return s.LeermasseCalc(); }, "Leermasse1"},
        // Results that are no number or beyond what a run accepts (1E12).
        {"Brenndauer unendlich", [](TStufenteilung& s) { s.Teile[1].Schub = 1e-300; },
         [](TStufenteilung& s) { return s.SpezImpulsCalc(1); }, "Dauer1"},
        {"Schub unendlich", [](TStufenteilung& s) { s.Teile[1].Dauer = 1e-300; s.Teile[2].Dauer = 1; },
         [](TStufenteilung& s) { return s.BrenndauerCalc(); }, "Schub1"},
        {"Zündung über der Grenze", [](TStufenteilung& s) { s.Teile[1].Zuendung = 1e12; },
         [](TStufenteilung& s) { return s.Zuendungszeitpunkt(); }, "Zuendung2"},
        {"Restfläche unendlich", [](TStufenteilung& s) { s.Flaeche = -1e308; s.Teile[1].Flaeche = 1e308; },
         [](TStufenteilung& s) { return s.FlaecheCalc(); }, "Flaeche2"},
    };
    for (const Fall& f : faelle) {
        TStufenteilung s = t;
        f.vorher(s);
        // Taken after `vorher`, so that only changes made by the button itself count as
        // differences.
        const auto teile = s.Teile;
        const Eingabefehler e = f.knopf(s);
        EXPECT_FALSE(e.Meldung.empty()) << f.name;
        EXPECT_EQ(e.Feld, f.feld) << f.name;
        // A refused button must not leave half a result: these six values of both parts have to be
        // the same as before, also where one of them could have been calculated before the error
        // was found.
        for (std::size_t k = 1; k <= 2; ++k) {
            EXPECT_EQ(s.Teile[k].Schub, teile[k].Schub) << f.name;
            EXPECT_EQ(s.Teile[k].Schubboden, teile[k].Schubboden) << f.name;
            EXPECT_EQ(s.Teile[k].Dauer, teile[k].Dauer) << f.name;
            EXPECT_EQ(s.Teile[k].Leermasse, teile[k].Leermasse) << f.name;
            EXPECT_EQ(s.Teile[k].Zuendung, teile[k].Zuendung) << f.name;
            EXPECT_EQ(s.Teile[k].Flaeche, teile[k].Flaeche) << f.name;
        }
    }
}

TEST_F(DesignerTest, ZorbelAnfuegenUmbenennenLoeschen)
{
    TAufstiegsdesigner d;
    d.ZorbelAuswaehlen(kEinstufer);
    // The new vehicle takes over the fields of the designer, and the designer is then bound to it,
    // no longer to "Einstufer".
    ASSERT_FALSE(d.ZorbelAnfuegen("Neu"));
    EXPECT_EQ(Zorbelanzahl, 4);
    EXPECT_EQ(d.Bezeichnung, "Neu");
    // Appending sorts the table by name, so the number has to be looked up again: Dreistufer,
    // Einstufer, Neu, Zweistufer puts the new one at 3.
    const int n = d.Zorbelnindex();
    EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(n)].Vollmasse[1], 100000.0);
    EXPECT_EQ(Zorbelliste[4].Name, "Zweistufer");  // sorted

    d.ZorbelUmbenennen("Zzz");
    EXPECT_EQ(Zorbelliste[4].Name, "Zzz");
    EXPECT_EQ(d.Zorbelnindex(), 4);

    // Deleting another vehicle keeps the binding and reloads nothing: what
    // was typed stays; deleting the bound one unbinds and keeps the fields.
    d.Felder.Nutzlast = 7000;
    // The deletion itself is passed in as a function, and the designer compares its binding before
    // and after. With number 1 gone, the bound vehicle moves from 4 to 3.
    d.ZorbelLoeschen([] { ZorbelLoeschen(1); });
    EXPECT_EQ(d.Zorbelnindex(), 3);
    EXPECT_EQ(d.Felder.Nutzlast, 7000.0);
    // Nothing is deleted here, so the binding must stay as it is.
    d.ZorbelLoeschen([] {});
    EXPECT_EQ(d.Zorbelnindex(), 3);
    d.ZorbelLoeschen([] { ZorbelLoeschen(3); });
    // Number 0 means that no vehicle is bound.
    EXPECT_EQ(d.Zorbelnindex(), 0);
    EXPECT_EQ(d.Bezeichnung, "");
    EXPECT_EQ(d.Felder.Nutzlast, 7000.0);

    // A full table refuses a 201st vehicle.
    while (Zorbelanzahl < MaxZorbeln) {
        // Entries start at 1, so the count goes up first and then serves as the index of the new
        // entry. Writing to the table directly avoids sorting it for every filler vehicle.
        ++Zorbelanzahl;
        Zorbelliste[static_cast<std::size_t>(Zorbelanzahl)].Name = std::string("Z").append(std::to_string(Zorbelanzahl));
    }
    EXPECT_EQ(d.ZorbelAnfuegen("Zuviel").Meldung, zorbeleditor::kListeVoll);
    EXPECT_EQ(Zorbelanzahl, MaxZorbeln);
}

TEST_F(DesignerTest, VorhandenerNameWirdBeimAnfuegenUndUmbenennenAbgewiesen)
{
    // Sorting the table keeps one vehicle of a name: a second one of that
    // name would drop a vehicle and leave the designer bound to the other.
    // (The main window's editor refuses the same names with the same text.)
    struct Fall {
        const char* befehl;
        const char* name;
        bool abgewiesen;
    };
    const Fall faelle[] = {
        {"anfügen", "Dreistufer", true},
        {"umbenennen", "Dreistufer", true},
        {"umbenennen", "Einstufer", false},  // its own name
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.befehl) + " " + f.name);
        // The vehicle table is shared by the whole program, so each case starts from a reset and
        // freshly loaded one; a rename in one case would otherwise reach the next.
        zuruecksetzen();
        fahrzeuge_laden();
        TAufstiegsdesigner d;
        d.ZorbelAuswaehlen(kEinstufer);
        // Typed but never written back. The value must survive in the field, which rules out a
        // reload, and must not reach the record, which rules out a hidden write.
        d.Felder.Nutzlast = 4321;
        // A copy, taken while the table is still in loading order and the constant is valid as an
        // index.
        const Zorbelntyp dreistufer = Zorbelliste[kDreistufer];
        Eingabefehler e;
        if (std::string(f.befehl) == "anfügen")
            e = d.ZorbelAnfuegen(f.name);
        else
            d.ZorbelUmbenennen(f.name);
        EXPECT_EQ(Zorbelanzahl, 3);
        EXPECT_EQ(d.Bezeichnung, "Einstufer");
        const int n = d.Zorbelnindex();
        ASSERT_GT(n, 0);
        EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(n)].Name, "Einstufer");
        EXPECT_EQ(d.Felder.Nutzlast, 4321.0);
        if (!f.abgewiesen)
            continue;
        if (std::string(f.befehl) == "anfügen") {
            EXPECT_EQ(e.Meldung, zorbeleditor::kNameVorhanden);
        }
        // For renaming this is where the message is checked. The vehicle's own number is passed
        // along so that its own name would not count as taken; no error becomes an empty text and
        // fails the comparison.
        EXPECT_EQ(zorbeleditor::NamenPruefen(f.name, n).value_or(""), zorbeleditor::kNameVorhanden);
        // Nothing written: the other vehicle and the bound one are unchanged.
        int i = 0;
        // The vehicle is searched by name because sorting may have moved it away from its loading
        // position.
        for (int k = 1; k <= Zorbelanzahl; ++k)
            if (Zorbelliste[static_cast<std::size_t>(k)].Name == "Dreistufer")
                i = k;
        ASSERT_GT(i, 0);
        EXPECT_EQ(Zorbelliste[static_cast<std::size_t>(i)].Vollmasse[3], dreistufer.Vollmasse[3]);
        EXPECT_NE(Zorbelliste[static_cast<std::size_t>(n)].Nutzlast, 4321.0);
        // A refused command must not mark the vehicle file as changed either.
        EXPECT_FALSE(anwendung::Anwendungsdaten().Modified);
    }
}

TEST(AufstiegsdialogeTest, ZiellabelUndTitel)
{
    for (int art : {0, 1, 4})
        EXPECT_FALSE(Ziellabel(art).aktiv) << art;
    EXPECT_EQ(Ziellabel(0).text, "Zielwert (inaktiv)");
    EXPECT_EQ(Ziellabel(2).text, "Nach ... Sekunden");
    EXPECT_EQ(Ziellabel(3).text, "Nach ... km");
    EXPECT_TRUE(Ziellabel(3).aktiv);
    Atmosphaerenwahl = AtErde;
    EXPECT_EQ(StartvorgabenTitel(), "Startvorgaben (Erde)");
    Atmosphaerenwahl = AtMars;
    // This test runs without the fixture, so nothing resets the global body name and atmosphere
    // for it. Both are put back by hand at the end, or later tests would start from Mars.
    const std::string alt = ZentralkoerperName;
    ZentralkoerperName = "Körper: Mars";
    EXPECT_EQ(StartvorgabenTitel(), "Startvorgaben (Körper: Mars)");
    ZentralkoerperName = alt;
    Atmosphaerenwahl = AtErde;
}

// Vehicle table operations, stage database insertion and the launch sites.
#include "vehicles/model/startplaetze.hpp"
#include "vehicles/model/zorbel_daten.hpp"

#include <gtest/gtest.h>

namespace {

// Checks the vehicle table, the stage database, the stage lists and the launch site arrays through
// the globals they live in. The vehicle tests share Zorbelliste and Zorbelanzahl, so the fixture
// clears the tables before and after each of its tests and no vehicle carries over. Table tests
// typically fill the list by name, run one operation and read the names back in order. Vehicles
// and stages count from 1, launch sites from 0. The launch site tests use no fixture and expect
// the site arrays to be in name order already.
struct ZorbelTabelle : ::testing::Test {
    void SetUp() override { ZorbeltabellenLeeren(); }
    void TearDown() override { ZorbeltabellenLeeren(); }
    // Restarts the count at 0 and raises it before each store, so the first name lands in slot 1
    // and slot 0 stays unused. Each slot gets a fresh NeuerZorbel() first, so values set after an
    // earlier call in the same test do not survive.
    static void namen(std::initializer_list<const char*> n)
    {
        Zorbelanzahl = 0;
        for (const char* s : n) {
            Zorbelliste[++Zorbelanzahl] = NeuerZorbel();
            Zorbelliste[Zorbelanzahl].Name = s;
        }
    }
    // Copies slots 1 to Zorbelanzahl into a vector, so one comparison checks both the order and
    // the count after a sort or delete.
    static std::vector<std::string> liste()
    {
        std::vector<std::string> r;
        for (int i = 1; i <= Zorbelanzahl; ++i)
            r.push_back(Zorbelliste[i].Name);
        return r;
    }
};

TEST_F(ZorbelTabelle, NeuerZorbelHatVorgaben)
{
    const Zorbelntyp z = NeuerZorbel();
    EXPECT_EQ(z.Geschwindigkeit, 7802);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(z.Anzahl[i], 1);
    EXPECT_EQ(z.Verkleidung, 0);
    EXPECT_TRUE(z.Name.empty());
}

TEST_F(ZorbelTabelle, StufenzahlZaehltFuehrendeStufenAb10Gramm)
{
    Zorbelntyp z = NeuerZorbel();
    z.Vollmasse[1] = 1000;
    // The empty stage 2 ends the count at 1; the 5000 in stage 3 behind the gap is not reached.
    z.Vollmasse[2] = 0;
    z.Vollmasse[3] = 5000;
    EXPECT_EQ(StufenzahlErmitteln(z), 1);
    // The limit itself counts: 0.01 in all six stages gives 6.
    for (int i = 1; i <= 6; ++i)
        z.Vollmasse[i] = 0.01;
    EXPECT_EQ(StufenzahlErmitteln(z), 6);
    // Just below the limit, stage 4 ends the count at 3 although stages 5 and 6 still hold 0.01.
    z.Vollmasse[4] = 0.009;
    EXPECT_EQ(StufenzahlErmitteln(z), 3);
}

TEST_F(ZorbelTabelle, SortierenOrdinalUndDoppelteNamen)
{
    namen({"b", "A", "a"});
    ZorbellisteSortieren(Zorbelliste, Zorbelanzahl);
    EXPECT_EQ(liste(), (std::vector<std::string>{"A", "a", "b"}));

    // Byte order puts capitals before small letters, and "Ä" starts with a byte above all ASCII
    // letters, so "Ärger" comes after "delta".
    namen({"Delta", "delta", "Ärger", "Zulu"});
    ZorbellisteSortieren(Zorbelliste, Zorbelanzahl);
    EXPECT_EQ(liste(), (std::vector<std::string>{"Delta", "Zulu", "delta", "Ärger"}));

    // Of three vehicles of one name the one the exchange sort leaves first
    // survives: here the first of the table (it never moves).
    namen({"Delta", "Atlas", "Delta", "Delta"});
    // The payloads tag the three equal names by their starting slot, so the survivor can be told
    // apart after the sort.
    Zorbelliste[1].Nutzlast = 1;
    Zorbelliste[3].Nutzlast = 3;
    Zorbelliste[4].Nutzlast = 4;
    // Sorting also removes duplicate names and lowers Zorbelanzahl, here from 4 to 2.
    ZorbellisteSortieren(Zorbelliste, Zorbelanzahl);
    ASSERT_EQ(liste(), (std::vector<std::string>{"Atlas", "Delta"}));
    // Exchange sort: position 1 swaps with "Atlas" at 2, taking Delta(1)
    // there; later Deltas never swap with an equal name.
    EXPECT_EQ(Zorbelliste[2].Nutzlast, 1);
}

TEST_F(ZorbelTabelle, NameVorhandenFaltetNurAbisZ)
{
    namen({"Delta IV", "älta"});
    EXPECT_TRUE(ZorbelnameVorhanden("DELTA IV"));
    EXPECT_TRUE(ZorbelnameVorhanden("delta iv"));
    // "Ä" and "ä" are not folded onto each other, so this differs from "älta" although the other
    // letters match.
    EXPECT_FALSE(ZorbelnameVorhanden("ÄLTA"));
    EXPECT_TRUE(ZorbelnameVorhanden("älta"));
    // The whole name must match; a leading part of "Delta IV" is not enough.
    EXPECT_FALSE(ZorbelnameVorhanden("Delta"));
}

TEST_F(ZorbelTabelle, LeereZorbelnLoeschenPrueftAlle)
{
    // Neighbouring empty names matter: after a delete the next entry moves into the freed slot,
    // and a loop that stepped on regardless would skip it.
    namen({"", "A", "", "", "B", ""});
    LeereZorbelnLoeschen();
    EXPECT_EQ(liste(), (std::vector<std::string>{"A", "B"}));
    ZorbelLoeschen(5);  // outside the table: nothing
    ZorbelLoeschen(1);
    EXPECT_EQ(liste(), (std::vector<std::string>{"B"}));
}

TEST_F(ZorbelTabelle, ZuruecksetzenNurInnerhalbDerTabelle)
{
    namen({"A"});
    Zorbelliste[1].Nutzlast = 5;
    // The table holds one vehicle, so number 2 is out of range and the payload of vehicle 1 must
    // stay 5.
    ZorbelZuruecksetzen(2);
    EXPECT_EQ(Zorbelliste[1].Nutzlast, 5);
    ZorbelZuruecksetzen(1);
    EXPECT_EQ(Zorbelliste[1].Nutzlast, 0);
    EXPECT_EQ(Zorbelliste[1].Geschwindigkeit, 7802);
}

TEST_F(ZorbelTabelle, StartmasseUndStartschub)
{
    namen({"Boosterrakete"});
    Zorbelntyp& z = Zorbelliste[1];
    z.Stufenzahl = 3;
    z.Nutzlast = 1000;
    z.Verkleidung = 500;
    // The leading 0 fills the unused index 0; stage 1 starts at the second value.
    z.Vollmasse = {0, 100000, 20000, 5000, 0, 0, 0};
    z.Anzahl[2] = 4;  // strap-on boosters listed as stage 2
    z.SchubBoden = {0, 1e6, 2e5, 5e4, 0, 0, 0};
    // Stages 1 and 2 ignite at 0 and count towards the launch thrust: 1e6 + 4 * 2e5 = 1.8e6. Stage
    // 3 ignites at 120 and adds nothing, but its mass is still part of the launch mass of 186500.
    z.Zuendungszeit = {0, 0, 0, 120, 0, 0, 0};
    EXPECT_DOUBLE_EQ(StartmasseNr(1), 1000 + 500 + 100000 + 4 * 20000 + 5000);
    EXPECT_DOUBLE_EQ(StartschubNr(1), 1e6 + 4 * 2e5);
    EXPECT_EQ(StartmasseNr(2), 0);
    // With no stages the thrust is 0, even though SchubBoden is still filled.
    z.Stufenzahl = 0;
    EXPECT_EQ(StartschubNr(1), 0);
}

TEST_F(ZorbelTabelle, StufeInDatenbankAufnehmen)
{
    const std::string lang = "Eine sehr lange Stufenbezeichnung mit 40";
    ASSERT_EQ(lang.size(), 40u);
    EXPECT_TRUE(StufeInDatenbankAufnehmen(lang, 1000, 100, 3000, 1, 2, 3));
    // A stage is a duplicate when its first three numbers match a stored one; a different name and
    // different last values do not make it new. In the next call 3001 instead of 3000 is enough.
    EXPECT_FALSE(StufeInDatenbankAufnehmen("Andere", 1000, 100, 3000, 9, 9, 9));
    EXPECT_TRUE(StufeInDatenbankAufnehmen("Ähnliche", 1000, 100, 3001, 9, 9, 9));
    ASSERT_EQ(Stufendatenbank.size(), 2u);
    // Names are cut to 30 bytes on storing, so 10 of the 40 are lost.
    EXPECT_EQ(Stufendatenbank[0].Name, lang.substr(0, 30));
    EXPECT_EQ(StufennameText(Stufendatenbank[1]), "Ähnliche");
    EXPECT_EQ(Stufendatenbank[1].Name, "\xC4hnliche");  // Windows-1252 bytes

    Stufendatenbank[0].Name = "b";
    // The values 1, 1, 1 are not stored yet, so this becomes the third entry. Sorting then goes by
    // unsigned byte: "B" is 66, "b" is 98 and the umlaut 0xC4 is 196.
    StufeInDatenbankAufnehmen("B", 1, 1, 1, 0, 0, 0);
    StufendatenbankSortieren();
    EXPECT_EQ(Stufendatenbank[0].Name, "B");
    EXPECT_EQ(Stufendatenbank[1].Name, "b");
    EXPECT_EQ(Stufendatenbank[2].Name, "\xC4hnliche");
}

TEST_F(ZorbelTabelle, StufenlisteSortierenNimmtWerteMit)
{
    // A list keeps names and values in parallel arrays. Sorting must swap all of them together, or
    // "A" would end up beside the values 2 and 20 of "b".
    Stufenfeld& l = Stufenlisten[3];
    l.Anzahl = 2;
    l.Namen[1] = std::string("b");
    l.Vollmasse[1] = 2;
    l.Impulsboden[1] = 20;
    l.Namen[2] = std::string("A");
    l.Vollmasse[2] = 1;
    l.Impulsboden[2] = 10;
    StufenlisteSortieren(3);
    EXPECT_EQ(l.Namen[1], "A");
    EXPECT_EQ(l.Vollmasse[1], 1);
    EXPECT_EQ(l.Impulsboden[1], 10);
    EXPECT_EQ(l.Namen[2], "b");
}

TEST(Startplaetze, NachNamenSortiert)
{
    EXPECT_EQ(SpacePortNamen[0], "Alcantara");
    EXPECT_EQ(SpacePortNamen[25], "Äquator (Sealaunch)");
    EXPECT_EQ(SpacePortNamen[2], "Cape Karikari");
    EXPECT_EQ(SpacePortNamen[3], "Cape Kennedy");
    // Strictly less also rules out two sites with the same name.
    for (int k = 0; k + 1 < SpacePortAnzahl; ++k)
        EXPECT_LT(SpacePortNamen[k], SpacePortNamen[k + 1]);
    // The rows move with their names (values of the site table).
    EXPECT_EQ(SpacePortBreite[3], 28.28);
    EXPECT_EQ(SpacePortMinInklination[3], 28);
    EXPECT_EQ(SpacePortMaxInklination[3], 57);
    EXPECT_EQ(SpacePortHoehe[3], 10);
    EXPECT_EQ(SpacePortNamen[10], "Kourou");
    EXPECT_EQ(SpacePortBreite[10], 5.23);
    EXPECT_EQ(SpacePortNamen[22], "Woomera");
    EXPECT_EQ(SpacePortBreite[22], -30.925);
    EXPECT_EQ(SpacePortHoehe[9], 1.4);  // Kodiak Island
    // Sorting arrays that are already in order must leave the first site in place.
    SpacePortsSortieren();
    EXPECT_EQ(SpacePortNamen[0], "Alcantara");
}

TEST(Startplaetze, AlleZeilenNachDemSortieren)
{
    // The published site table in name order: name, lowest and highest
    // inclination, height, latitude.
    struct Zeile {
        const char* name;
        // The order of these fields must match the columns below: lowest and highest inclination,
        // then height, then latitude.
        double min, max, hoehe, breite;
    } const tabelle[SpacePortAnzahl] = {
        {"Alcantara", 2.28, 120, 38, -2.28},       {"Baikonur", 49, 99, 90, 46},
        {"Cape Karikari", 34.78, 174, 9, -34.78},  {"Cape Kennedy", 28, 57, 10, 28.28},
        {"Hammaguir", 30.88, 180, 744, 30.88},     {"Jiuquan", 40, 56, 1483, 41.31},
        {"Kagoshima", 29, 75, 6, 31.25},           {"Kapustin Yar", 48, 51, 8, 48.3},
        {"Kauai", 22.58, 129, 1000, 22.58},        {"Kodiak Island", 57, 108, 1.4, 57.26},
        {"Kourou", 4, 100, 20, 5.23},              {"Kwalalein", 9.05, 180, 1, 9.05},
        {"Palachim", 31.5, 148, 20, 31.52},        {"Plesetsk", 62, 83, 130, 62.54},
        {"San Marco", 2, 50, 10, 2.54},            {"Sharoud", 36.5, 100, 1345, 36.4},
        {"Sohae", 39.66, 109, 345, 39.66},         {"Sriharikota", 13.8, 110, 20, 13.8},
        {"Taiyuan", 83, 99, 814, 37.3},            {"Tanegashima", 31, 99, 282, 30.54},
        {"Vandenberg", 70, 104, 112, 34.45},       {"Wallops Island", 37.8, 70, 1, 37.8},
        {"Woomera", 30.925, 110, 169, -30.925},    {"Wostotschny", 51.9, 174, 222, 51.9},
        {"Xichang", 28, 36, 147, 28.15},           {"Äquator (Sealaunch)", 0, 180, 0, 0},
    };
    // Compares every array at the same index, so a value left behind by the sort shows up; the
    // streamed k names the row.
    for (int k = 0; k < SpacePortAnzahl; ++k) {
        const auto i = static_cast<size_t>(k);
        EXPECT_EQ(SpacePortNamen[i], tabelle[k].name) << k;
        EXPECT_EQ(SpacePortMinInklination[i], tabelle[k].min) << k;
        EXPECT_EQ(SpacePortMaxInklination[i], tabelle[k].max) << k;
        EXPECT_EQ(SpacePortHoehe[i], tabelle[k].hoehe) << k;
        EXPECT_EQ(SpacePortBreite[i], tabelle[k].breite) << k;
    }
}

}  // namespace

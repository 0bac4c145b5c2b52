/*
 * Fills a recent-file list beyond its limit, saves and reloads it, then filters and empties it to
 * check order, size and persistence.
 */
#include <gtest/gtest.h>

#include "common/test_env.hpp"
#include "shell/zuletzt_liste.hpp"

using anwendung::TZuletztListe;

TEST(ZuletztListe, NewestFirstAtMostTenAndKeptInTheSettingsFile)
{
    TZuletztListe l;
    for (int i = 0; i < 12; ++i)
        l.Hinzufuegen("/d/" + std::to_string(i) + ".qivdat");
    l.Hinzufuegen("/d/5.qivdat");  // moves up, no duplicate
    ASSERT_EQ(l.Eintraege().size(), 10u);
    EXPECT_EQ(l.Eintraege()[0], "/d/5.qivdat");
    EXPECT_EQ(l.Eintraege()[1], "/d/11.qivdat");
    EXPECT_EQ(l.Eintraege()[9], "/d/2.qivdat");  // 11 down to 2, with 5 moved first

    const std::string ini = testenv::make_temp_dir("mru") + "/Zorbel.ini";
    ASSERT_TRUE(l.Speichern(ini));
    TZuletztListe gelesen;
    gelesen.Laden(ini);
    EXPECT_EQ(gelesen.Eintraege(), l.Eintraege());

    // The predicate tells which paths exist; those it answers with false are dropped, leaving one
    // of ten.
    gelesen.FehlendeEntfernen([](const std::string& p) { return p == "/d/11.qivdat"; });
    EXPECT_EQ(gelesen.Eintraege(), std::vector<std::string>{"/d/11.qivdat"});
    gelesen.Leeren();
    // Saving the empty list must replace the ten paths stored earlier, or the next load would
    // bring them back.
    ASSERT_TRUE(gelesen.Speichern(ini));
    TZuletztListe leer;
    leer.Laden(ini);
    EXPECT_TRUE(leer.Eintraege().empty());
}

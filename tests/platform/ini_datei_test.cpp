#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "common/speicher_zaehler.hpp"
#include "common/test_env.hpp"
#include "platform/atomic_save.hpp"
#include "platform/ini_datei.hpp"

namespace {

const std::string kMuster = std::string(ZORBEL_TEST_DATA) + "/platform/muster.ini";

}  // namespace

// The fixture is a Windows-1252 file with CR LF, comments, a blank-padded key,
// an umlaut key and value, "28,8" and "5,976E24".
TEST(IniDatei, ReadsWindows1252FileWithGermanNumbers)
{
    TIniDatei ini(kMuster);
    ASSERT_TRUE(ini.Vorhanden());
    EXPECT_FALSE(ini.Utf8());
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Aufstiegsbahn", "Nutzlast", 0), 28.8);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Aufstiegsbahn", "Koerpermasse", 0), 5.976e24);
    // Section and key names match without regard to case, umlauts included.
    EXPECT_EQ(ini.ReadString("AUFSTIEGSBAHN", "TRÄGERNAME"), "Große Trägerrakete € \u0081");
    EXPECT_EQ(ini.ReadInteger("anwendung", "left", 0), -8);
    EXPECT_TRUE(ini.ValueExists("Aufstiegsbahn", "Unbekannt"));
    EXPECT_EQ(ini.ReadString("Aufstiegsbahn", "Unbekannt", "x"), "");
    EXPECT_FALSE(ini.ValueExists("Aufstiegsbahn", "alte Notiz"));
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Aufstiegsbahn", "Anwendung", "Check"}));
    EXPECT_EQ(ini.ReadSection("aufstiegsbahn"),
              (std::vector<std::string>{"SektionVorhanden", "Nutzlast", "Koerpermasse", "Trägername", "Unbekannt"}));
    const auto werte = ini.ReadSectionValues("Anwendung");
    ASSERT_EQ(werte.size(), 4u);
    EXPECT_EQ(werte[1], (std::pair<std::string, std::string>{"Height", "768"}));
}

TEST(IniDatei, UnchangedFileRoundTripsByteForByte)
{
    const std::string original = testenv::read_file(kMuster);
    const std::string pfad = testenv::make_temp_dir("ini") + "/rund.ini";
    testenv::write_file(pfad, original);
    TIniDatei ini(pfad);
    // Rewriting values with what they already hold changes nothing.
    ini.WriteFloat("Aufstiegsbahn", "Nutzlast", 28.8);
    ini.WriteFloat("aufstiegsbahn", "koerpermasse", 5.976e24);
    ini.WriteString("Aufstiegsbahn", "Trägername", "Große Trägerrakete € \u0081");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(testenv::read_file(pfad), original);

    // LF files, a UTF-8 file with byte-order mark and a missing final line
    // break come back unchanged too.
    for (const std::string& bytes : {std::string("[A]\nx=1\n; c\n\n[B]\ny = 2"),
                                    std::string("\xEF\xBB\xBF[Ä]\r\nschlüssel=Wert\r\n"),
                                    std::string("ohne Abschnitt\r\n[A]\r\n")}) {
        testenv::write_file(pfad, bytes);
        TIniDatei d(pfad);
        ASSERT_TRUE(d.UpdateFile());
        EXPECT_EQ(testenv::read_file(pfad), bytes);
    }
}

TEST(IniDatei, WritesKeepPlacesAndAppendNewKeysAndSections)
{
    TIniDatei ini = TIniDatei::AusText("; Kopf\r\n[A]\r\nx = 1\r\n; zu A\r\n\r\n[B]\r\ny=2\r\n");
    ini.WriteInteger("a", "X", 5);          // keeps place and spelling
    ini.WriteString("A", "neu", "Größe");   // after the last key of A
    ini.WriteFloat("C", "z", -0.5);         // new section at the end
    ini.WriteBool("B", "b", true);
    EXPECT_EQ(ini.Text(),
              "; Kopf\r\n[A]\r\nx=5\r\nneu=Größe\r\n; zu A\r\n\r\n[B]\r\ny=2\r\nb=1\r\n\r\n[C]\r\nz=-0,5\r\n");
    // Windows-1252 on disk.
    EXPECT_NE(ini.Bytes().find("neu=Gr\xF6\xDF" "e\r\n"), std::string::npos);

    // LF files get LF lines; a file without final line break gets one first.
    TIniDatei lf = TIniDatei::AusText("[A]\nx=1");
    lf.WriteString("A", "y", "2");
    lf.WriteString("B", "z", "a\nb");
    EXPECT_EQ(lf.Text(), "[A]\nx=1\ny=2\n\n[B]\nz=a b\n");
}

TEST(IniDatei, NumbersAndBooleans)
{
    TIniDatei ini = TIniDatei::AusText(
        "[Z]\ni=42\nneg= -7 \nhex=$1F\ngross=99999999999\nf=1,5E-3\npunkt=28.8\ntext=abc\n"
        "nan=NaN\nb0=0\nb5=5\nbx=ja\n");
    EXPECT_EQ(ini.ReadInteger("Z", "i", 0), 42);
    EXPECT_EQ(ini.ReadInteger("Z", "neg", 0), -7);
    EXPECT_EQ(ini.ReadInteger("Z", "hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("Z", "gross", 3), 3);
    EXPECT_EQ(ini.ReadInteger("Z", "text", 3), 3);
    EXPECT_EQ(ini.ReadInteger("Z", "fehlt", 3), 3);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Z", "f", 0), 0.0015);
    EXPECT_EQ(ini.ReadFloat("Z", "punkt", -1), -1);  // German only by default
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Z", "punkt", -1, true), 28.8);
    EXPECT_EQ(ini.ReadFloat("Z", "text", -1, true), -1);
    EXPECT_TRUE(std::isnan(ini.ReadFloat("Z", "nan", 0)));
    EXPECT_FALSE(ini.ReadBool("Z", "b0", true));
    EXPECT_TRUE(ini.ReadBool("Z", "b5", false));
    EXPECT_TRUE(ini.ReadBool("Z", "bx", true));

    // Written German, whatever the process locale.
    ini.WriteFloat("W", "a", 28.8);
    ini.WriteFloat("W", "b", 5.976e24);
    ini.WriteFloat("W", "c", 1.0 / 3.0);
    EXPECT_EQ(ini.ReadString("W", "a"), "28,8");
    EXPECT_EQ(ini.ReadString("W", "b"), "5,976E24");
    EXPECT_EQ(ini.ReadString("W", "c"), "0,333333333333333");
    // The largest double reads back (its 15-digit text lay above it).
    ini.WriteFloat("W", "max", std::numeric_limits<double>::max());
    EXPECT_EQ(ini.ReadFloat("W", "max", 0), std::numeric_limits<double>::max());
}

TEST(IniDatei, EraseSectionAndDeleteKey)
{
    TIniDatei ini = TIniDatei::AusText("[A]\nx=1\nX=2\ny=3\n[b]\nz=1\n[B]\nw=2\n");
    EXPECT_EQ(ini.ReadString("A", "x"), "1");  // the first of two wins
    ini.DeleteKey("a", "x");
    EXPECT_FALSE(ini.ValueExists("A", "x"));
    EXPECT_TRUE(ini.ValueExists("A", "y"));
    ini.EraseSection("B");
    EXPECT_FALSE(ini.SectionExists("b"));
    EXPECT_EQ(ini.Text(), "[A]\ny=3\n");
}

TEST(IniDatei, MissingAndUnreadableFiles)
{
    const std::string ordner = testenv::make_temp_dir("ini");
    TIniDatei neu(ordner + "/neu.ini");
    EXPECT_FALSE(neu.Vorhanden());
    EXPECT_TRUE(neu.LeseFehler().empty());
    neu.WriteString("A", "x", "ä");
    ASSERT_TRUE(neu.UpdateFile());
    EXPECT_EQ(testenv::read_file(ordner + "/neu.ini"), "[A]\r\nx=\xE4\r\n");

    // A character Windows-1252 cannot hold turns the file into UTF-8 with
    // byte-order mark rather than into "?v".
    neu.WriteString("A", "name", "Δv-Bedarf");
    ASSERT_TRUE(neu.UpdateFile());
    EXPECT_EQ(testenv::read_file(ordner + "/neu.ini"), "\xEF\xBB\xBF[A]\r\nx=ä\r\nname=Δv-Bedarf\r\n");
    TIniDatei wieder(ordner + "/neu.ini");
    EXPECT_EQ(wieder.ReadString("A", "name"), "Δv-Bedarf");
    EXPECT_EQ(wieder.ReadString("A", "x"), "ä");

    // A path that cannot be read is never replaced by a nearly empty file.
    std::filesystem::create_directory(ordner + "/ordner.ini");
    TIniDatei kaputt(ordner + "/ordner.ini");
    EXPECT_FALSE(kaputt.LeseFehler().empty());
    kaputt.WriteString("A", "x", "1");
    const auto r = kaputt.UpdateFile();
    EXPECT_FALSE(r.ok);
    // The message is of the save that failed, not of the read before it.
    EXPECT_EQ(r.error,
              "Die Datei \"" + ordner + "/ordner.ini\" konnte nicht gespeichert werden: Der Pfad ist ein Ordner.");
    EXPECT_TRUE(std::filesystem::is_directory(ordner + "/ordner.ini"));

    // A file larger than the 64 MiB the reader takes is not written: the old
    // file stays.
    neu.WriteString("A", "gross", std::string((std::size_t{64} << 20) + 1, 'x'));
    const auto zu_gross = neu.UpdateFile();
    EXPECT_FALSE(zu_gross.ok);
    EXPECT_NE(zu_gross.error.find("zu groß"), std::string::npos);
    EXPECT_EQ(TIniDatei(ordner + "/neu.ini").ReadString("A", "name"), "Δv-Bedarf");
}

// Lookups stay right after lines are inserted into or removed from earlier
// sections (the section index must follow every change of the line list).
TEST(IniDatei, LookupsFollowInsertedAndRemovedLines)
{
    TIniDatei ini = TIniDatei::AusText("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[C]\r\nz=3\r\n[b]\r\ny=9\r\n");
    EXPECT_EQ(ini.ReadString("c", "Z"), "3");
    ini.WriteString("A", "neu", "4");  // inserted into the first section
    EXPECT_EQ(ini.ReadString("C", "z"), "3");
    EXPECT_EQ(ini.ReadString("B", "y"), "2");  // first of two sections of that name
    ini.DeleteKey("A", "x");
    ini.EraseSection("B");  // removes both spellings
    EXPECT_FALSE(ini.SectionExists("b"));
    EXPECT_EQ(ini.ReadString("C", "z"), "3");
    ini.WriteString("D", "w", "5");
    const auto werte = ini.ReadSectionValues("d");
    ASSERT_EQ(werte.size(), 1u);
    EXPECT_EQ(werte[0].second, "5");
    EXPECT_EQ(ini.Text(), "[A]\r\nneu=4\r\n[C]\r\nz=3\r\n\r\n[D]\r\nw=5\r\n");
}

// The INI module keeps at most four times the file's size, whatever the file
// is made of: it kept about 210 bytes per line (20 MB of empty lines took
// 4.4 GB). Counted from opening the file to the lookups that index it.
TEST(IniDatei, MemoryStaysWithinFourTimesTheFileSize)
{
    const std::string ordner = testenv::make_temp_dir("speicher");
    struct Fall {
        const char* art;
        std::string (*zeile)(int);
    };
    const Fall faelle[] = {
        {"leere Zeilen", [](int) { return std::string("\n"); }},
        {"leere Zeilen CR LF", [](int) { return std::string("\r\n"); }},
        {"Kommentare", [](int) { return std::string(";\n"); }},
        {"kurze Einträge", [](int) { return std::string("k=\n"); }},
        {"leere Abschnitte", [](int) { return std::string("[]\n"); }},
        {"verschiedene Einträge", [](int i) { return std::string("K").append(std::to_string(i)).append("=1\n"); }},
        {"verschiedene Abschnitte", [](int i) { return std::string("[S").append(std::to_string(i)).append("]\nk=\n"); }},
        // "€" is one byte on disk and three in memory.
        {"Euro-Zeichen", [](int) { return std::string("\x80\x80\x80\n"); }},
        {"Euro-Schlüssel", [](int) { return std::string("\x80=\n"); }},
        {"Euro-Abschnitte", [](int) { return std::string("[\x80]\n"); }},
    };
    constexpr int kZeilen = 200000;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        std::string bytes = "[A]\n";
        for (int i = 0; i < kZeilen; ++i)
            bytes += f.zeile(i);
        const std::string pfad = ordner + "/gross.ini";
        testenv::write_file(pfad, bytes);
        const std::size_t spitze = speicher::Spitzenbedarf([&] {
            TIniDatei ini(pfad);
            EXPECT_TRUE(ini.LeseFehler().empty());
            // Lookups that build the section index and the key index of a
            // section, and a lookup that finds nothing.
            EXPECT_EQ(ini.ReadString("A", "k", "-"), bytes.compare(4, 3, "k=\n") == 0 ? "" : "-");
            ini.ReadString("S7", "k");
            EXPECT_FALSE(ini.SectionExists("fehlt"));
        });
        const double je_zeile = static_cast<double>(spitze) / kZeilen;
        EXPECT_LE(spitze, 4 * bytes.size()) << je_zeile << " Bytes je Zeile bei "
                                            << static_cast<double>(bytes.size()) / kZeilen << " Bytes je Zeile der Datei";
    }
}

// Listing the sections, or the keys of a section, takes a bounded number of
// name comparisons per name however long the file is: each name used to be
// compared with every name before it (50,000 sections took 24 s to list).
TEST(IniDatei, ListingsNeedABoundedNumberOfComparisonsPerName)
{
    constexpr int kAnzahl = 50000;
    std::string text;
    for (int i = 0; i < kAnzahl; ++i)
        text += "[Fenster" + std::to_string(i) + "]\r\nLeft=" + std::to_string(i) + "\r\n";
    text += "[FENSTER7]\r\n[Liste]\r\n";  // a repeated name in other letter case
    for (int i = 0; i < kAnzahl; ++i)
        text += "Eintrag" + std::to_string(i) + "=1\r\n";
    text += "EINTRAG7=2\r\n";
    const TIniDatei ini = TIniDatei::AusText(text);

    auto vergleiche_je_name = [](auto&& liste, std::size_t& anzahl) {
        const std::uint64_t vorher = ini_namensvergleiche();
        anzahl = liste().size();
        return static_cast<double>(ini_namensvergleiche() - vorher) / static_cast<double>(anzahl);
    };
    std::size_t n = 0;
    EXPECT_LE(vergleiche_je_name([&] { return ini.ReadSections(); }, n), 8.0);
    EXPECT_EQ(n, kAnzahl + 1u);
    EXPECT_LE(vergleiche_je_name([&] { return ini.ReadSection("liste"); }, n), 8.0);
    EXPECT_EQ(n, static_cast<std::size_t>(kAnzahl));
    EXPECT_LE(vergleiche_je_name([&] { return ini.ReadSectionValues("liste"); }, n), 8.0);
    EXPECT_EQ(n, static_cast<std::size_t>(kAnzahl));
    const auto namen = ini.ReadSections();
    EXPECT_EQ(namen.front(), "Fenster0");
    EXPECT_EQ(namen.back(), "Liste");
    EXPECT_EQ(ini.ReadString("fenster7", "left"), "7");
    EXPECT_EQ(ini.ReadString("Liste", "eintrag7"), "1");
}

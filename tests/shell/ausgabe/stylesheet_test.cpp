#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "common/test_env.hpp"
#include "platform/ordner.hpp"
#include "shell/ausgabe/stylesheet.hpp"

namespace {

int zaehle(const std::string& s, const std::string& teil)
{
    int n = 0;
    for (auto p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1))
        ++n;
    return n;
}

}  // namespace

TEST(Stylesheet, EingebauterTextHatAchtzehnRegelnInDerVorgegebenenOrdnung)
{
    const std::string& css = CSSEingebaut();
    // 18 rules: 17 closing braces on their own line plus the one-line last rule.
    EXPECT_EQ(zaehle(css, "{"), 18);
    EXPECT_EQ(zaehle(css, "}"), 18);
    EXPECT_EQ(css.find('\n'), std::string::npos) << "lines are separated by CR only";
    EXPECT_EQ(css.rfind("body {\r\tcolor: #444;\r\tfont-size: 80%;\r", 0), 0u);
    const char* reihenfolge[] = {"body {", "table {", "th {", "td {", "p {", "li {", "ul {", "h1 {", "h2 {",
                                 "h3 {", "code {", "img {", "a {", "a:link {", "a:visited {", "a:active {",
                                 "a:hover {", "tr:nth-child(even) {"};
    std::size_t pos = 0;
    for (const char* sel : reihenfolge) {
        // Each rule starts a line: at the very beginning or after a CR.
        const auto q = pos == 0 ? css.find(sel) : css.find(std::string("\r") + sel, pos);
        ASSERT_NE(q, std::string::npos) << sel;
        pos = q + 1;
    }
    // The last rule on one line, no closing semicolon, no line break at the end.
    EXPECT_TRUE(css.ends_with("\rtr:nth-child(even) {background-color: #f2f2f2}"));
    EXPECT_NE(css.find("\tfont-family: \"Segoe UI\";\r}"), std::string::npos);
}

TEST(Stylesheet, EinrueckenSetztKlammernAufEigeneZeilen)
{
    // The example of a single rule: selector, "{", the declaration indented, "}".
    EXPECT_EQ(CSSEinruecken("a {color: red;}"), (std::vector<std::string>{"a", "{", "  color: red;", "}"}));
    // Nested blocks indent by two blanks per level while brace lines stay at
    // column 0; empty lines go.
    EXPECT_EQ(CSSEinruecken("@media print {\r\n  p {color: red;}\r\n\r\n}"),
              (std::vector<std::string>{"@media print", "{", "  p", "{", "    color: red;", "}", "}"}));
    // An unbalanced closing brace never makes the depth negative.
    EXPECT_EQ(CSSEinruecken("}\nb {x: 1}"), (std::vector<std::string>{"}", "b", "{", "  x: 1", "}"}));
}

TEST(Stylesheet, BenutzerdateiErsetztDenEingebautenText)
{
    std::filesystem::remove(CSSBenutzerdatei());
    CSSInitialisieren();
    EXPECT_EQ(CSSVorgabe, CSSEingebaut());

    {
        // Windows-1252 file with LF line ends: read as lines joined by CR LF.
        std::ofstream f(CSSBenutzerdatei(), std::ios::binary);
        f << "h1 {\n\tcolor: red; /* \xE4 */\n}";
    }
    CSSInitialisieren();
    EXPECT_EQ(CSSVorgabe, "h1 {\r\n\tcolor: red; /* ä */\r\n}\r\n");

    ASSERT_TRUE(CSSDateiSchreiben(CSSBenutzerdatei(), "p {x: ü}\n"));
    CSSInitialisieren();
    EXPECT_EQ(CSSVorgabe, "p {x: ü}\r\n");
    std::filesystem::remove(CSSBenutzerdatei());
    CSSInitialisieren();
}

TEST(Stylesheet, BenutzerdateiWirdGueltigesUtf8)
{
    // What is read goes into exports declared as UTF-8. A file that is not
    // well-formed UTF-8 (overlong forms, surrogates and values above U+10FFFF
    // are not) is read as Windows-1252; after a byte-order mark a byte that
    // fits no UTF-8 sequence becomes U+FFFD.
    const std::pair<std::string, std::string> faelle[] = {
        {"a\xC3\xA4\xF0\x9F\x9A\x80", "a\xC3\xA4\xF0\x9F\x9A\x80\r\n"},  // ä and a rocket, as they are
        {"\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF\r\n"},           // overlong "/": à € ¯
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC\r\n"},           // surrogate: í, no-break space, €
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC\r\n"},  // above U+10FFFF
        {"\xEF\xBB\xBF" "a\x8F" "b\xC3", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\r\n"},
    };
    const std::string pfad = testenv::make_temp_dir("css") + "/x.css";
    for (const auto& [datei, text] : faelle) {
        testenv::write_file(pfad, datei);
        std::string gelesen;
        ASSERT_TRUE(CSSDateiLesen(pfad, gelesen));
        EXPECT_EQ(gelesen, text) << datei;
    }
}

TEST(Stylesheet, GeschriebenerTextLiestSichWieder)
{
    // Also a text that starts with U+FEFF, which a byte-order mark in front
    // of the file would otherwise swallow.
    const std::string pfad = testenv::make_temp_dir("css") + "/x.css";
    for (const std::string text : {"p {x: ü}\r\n", "\xEF\xBB\xBFp {}\r\n", "\xEF\xBB\xBF\xEF\xBB\xBF\r\n"}) {
        ASSERT_TRUE(CSSDateiSchreiben(pfad, text));
        std::string gelesen;
        ASSERT_TRUE(CSSDateiLesen(pfad, gelesen));
        EXPECT_EQ(gelesen, text);
    }
    // A text the reader would not take is not written: the old file stays.
    const platform::SaveResult r = CSSDateiSchreiben(pfad, std::string(kCSSGroessteDatei + 1, 'x'));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, "Das Stylesheet ist zu groß (höchstens 16 MiB).");
    EXPECT_EQ(testenv::read_file(pfad), "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF\r\n");
    ASSERT_TRUE(CSSDateiSchreiben(pfad, std::string(kCSSGroessteDatei - 3, 'x') + "\xEF\xBB\xBF"));
    std::string gelesen;
    EXPECT_TRUE(CSSDateiLesen(pfad, gelesen));
}

TEST(Stylesheet, VorschauIstUtf8UndEnthaeltStilUndTabellen)
{
    const std::string t = CSSVorschauText("h1 {color: red}", "<h4>Zorbel: A&amp;B</h4>");
    EXPECT_EQ(t.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n", 0), 0u);
    EXPECT_NE(t.find("charset=utf-8"), std::string::npos);
    EXPECT_NE(t.find("<title>Trägerrzorbeln</title>\r\n</head>\r\n<style type=\"text/css\">\r\nh1 {color: red}\r\n</style>\r\n<body>\r\n<h4>Zorbel: A&amp;B</h4>\r\n</body>\r\n</html>\r\n"),
              std::string::npos);
    EXPECT_EQ(CSSVorschauDatei(), TempOrdner() + "demo.html");
}

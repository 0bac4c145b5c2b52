#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST(Stylesheet, VorschauIstUtf8UndEnthaeltStilUndTabellen)
{
    const std::string t = CSSVorschauText("h1 {color: red}", "<h4>Zorbel: A&amp;B</h4>");
    EXPECT_EQ(t.rfind("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n<head>\r\n", 0), 0u);
    EXPECT_NE(t.find("charset=utf-8"), std::string::npos);
    EXPECT_NE(t.find("<title>Trägerrzorbeln</title>\r\n</head>\r\n<style type=\"text/css\">\r\nh1 {color: red}\r\n</style>\r\n<body>\r\n<h4>Zorbel: A&amp;B</h4>\r\n</body>\r\n</html>\r\n"),
              std::string::npos);
    EXPECT_EQ(CSSVorschauDatei(), TempOrdner() + "demo.html");
}

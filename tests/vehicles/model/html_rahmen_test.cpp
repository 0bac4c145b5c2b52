/*
 * Pins the exact text that the frame helpers put around an HTML body and the entity chosen for
 * each escaped character.
 */
#include <gtest/gtest.h>

#include "shell/ausgabe/stylesheet.hpp"
#include "vehicles/model/html_rahmen.hpp"

TEST(HtmlRahmen, KopfUndFussMitCrZeilenUndUtf8)
{
    const std::string alt = CSSVorgabe;
    CSSVorgabe = "p {color: red}";
    // The leading "x" must survive in the expected text, which shows that both helpers append to
    // the string instead of replacing it.
    std::string t = "x";
    AddHTMLHeader(t);
    AddHTMLFooter(t);
    CSSVorgabe = alt;
    const std::string erwartet =
        "x<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r"
        "<html>\r<head>\r"
        "    <meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" >\r"
        "<title>Trägerrzorbeln</title>\r"
        "<style type=\"text/css\">\rp {color: red}\r</style>\r</head>\r<body>\r"
        "</body>\r</html>\r";
    EXPECT_EQ(t, erwartet);
}

TEST(HtmlRahmen, EscapeErsetztDieFuenfZeichen)
{
    EXPECT_EQ(HtmlEscape("A&B <x> \"q\" 'a' ü"), "A&amp;B &lt;x&gt; &quot;q&quot; &#39;a&#39; ü");
}

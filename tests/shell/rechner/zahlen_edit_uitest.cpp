/*
 * Checks a number field that reads and writes German notation, and the helper that takes a value
 * from such a field. The field separates its text from its number: fixed decimals shorten only
 * what is shown. Refused text leaves the caller's variable untouched, and the helper also shows a
 * message, caught here instead of opening a box.
 */
#include <gtest/gtest.h>

#include "shell/meldung_faenger.hpp"
#include "shell/rechner/zahlen_edit_widget.hpp"

TEST(ZahlenEdit, GermanNumbersInAndOut)
{
    TZahlenEdit e;
    e.SetValue(28.8);
    EXPECT_EQ(e.text(), QStringLiteral("28,8"));
    e.SetValue(5.976e24);
    EXPECT_EQ(e.text(), QStringLiteral("5,976E24"));
    EXPECT_DOUBLE_EQ(e.Value(), 5.976e24);

    struct Fall {
        const char* text;
        bool gueltig;
        double wert;
    };
    // Blanks around a number are accepted. A point is refused even as a thousands separator, and
    // so are a number too large for a double and "NaN".
    const Fall faelle[] = {
        {" -1,5E-3 ", true, -0.0015}, {"42", true, 42}, {"28.8", false, 0}, {"1.234,5", false, 0},
        {"", false, 0},               {"abc", false, 0}, {"1e999", false, 0}, {"NaN", false, 0},
    };
    for (const Fall& f : faelle) {
        e.setText(QString::fromUtf8(f.text));
        // No row expects -7, so a write on failure would show.
        double v = -7;
        EXPECT_EQ(e.TryValue(v), f.gueltig) << f.text;
        EXPECT_EQ(e.IsValid(), f.gueltig) << f.text;
        EXPECT_DOUBLE_EQ(v, f.gueltig ? f.wert : -7) << f.text;  // unchanged on failure
        // Value() has no failure result: invalid text reads as 0.
        EXPECT_DOUBLE_EQ(e.Value(), f.wert) << f.text;
    }
}

TEST(ZahlenEdit, FesteNachkommastellenBehaltenDieZahlGanz)
{
    TZahlenEdit leer;
    leer.SetNachkommastellen(2);
    EXPECT_TRUE(leer.text().isEmpty());

    TZahlenEdit e;
    e.SetValue(3.79367);
    e.SetNachkommastellen(2);  // reformats what is shown
    EXPECT_EQ(e.text(), QStringLiteral("3,79"));
    // 3,79 is shown, yet the number set before the rounding comes back.
    EXPECT_DOUBLE_EQ(e.Value(), 3.79367);
    e.SetValue(20);
    EXPECT_EQ(e.text(), QStringLiteral("20,00"));
    e.SetValue(1234.5);
    EXPECT_EQ(e.text(), QStringLiteral("1234,50"));
    e.setText(QStringLiteral("2,125"));  // typed text stays as typed
    EXPECT_DOUBLE_EQ(e.Value(), 2.125);
    // -1 switches the fixed decimals off, so 20 no longer gets ",00".
    e.SetNachkommastellen(-1);
    e.SetValue(20);
    EXPECT_EQ(e.text(), QStringLiteral("20"));
}

TEST(ZahlenEdit, ZahlAusFeldRefusesInvalidTextWithMessage)
{
    QWidget fenster;
    auto* e = new TZahlenEdit(&fenster);
    fenster.show();
    e->setText(QStringLiteral("3,25"));
    double v = 0;
    {
        MeldungsFaenger f;
        EXPECT_TRUE(ZahlAusFeld(e, v));
        EXPECT_DOUBLE_EQ(v, 3.25);
        EXPECT_TRUE(f.texte.isEmpty());
    }
    e->setText(QStringLiteral("3.25"));
    MeldungsFaenger f;
    v = 1;
    EXPECT_FALSE(ZahlAusFeld(e, v));
    EXPECT_DOUBLE_EQ(v, 1);
    ASSERT_EQ(f.texte.size(), 1);
    EXPECT_EQ(f.texte[0], QStringLiteral("Ungültiger Wert\nVerwenden Sie das Komma als Dezimaltrennzeichen!"));
    // The constant separates its lines with \r; the message caught above has \n.
    EXPECT_EQ(QString::fromUtf8(kUngueltigerWert),
              QStringLiteral("Ungültiger Wert\rVerwenden Sie das Komma als Dezimaltrennzeichen!"));
    // The refused text ends up selected, so typing replaces it.
    EXPECT_EQ(e->selectedText(), QStringLiteral("3.25"));
}

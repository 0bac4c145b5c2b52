#include <gtest/gtest.h>

#include "platform/cp1252.hpp"

using namespace platform;

TEST(Cp1252, AllBytesRoundTrip)
{
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(alle)), alle);
}

TEST(Cp1252, KnownCharacters)
{
    // Code points from the Windows-1252 table: 0x80 euro, 0x9F Y diaeresis,
    // 0xE4 a umlaut, 0xDF sharp s; 0x81 is undefined and maps to U+0081.
    EXPECT_EQ(cp1252_to_utf8("\x80\x9F\xE4\xDF\x81"), "€Ÿäß\u0081");
    EXPECT_EQ(utf8_to_cp1252("Größe € Δv 🚀"), "Gr\xF6\xDF" "e \x80 ?v ?");
    // Invalid UTF-8 (a lone continuation byte, a cut sequence) becomes '?'.
    EXPECT_EQ(utf8_to_cp1252("a\x80" "b\xC3"), "a?b?");
}

TEST(Cp1252, ByteOrderMarkDecidesTheEncoding)
{
    bool bom = true;
    EXPECT_EQ(decode_text_file("\xE4", &bom), "ä");
    EXPECT_FALSE(bom);
    EXPECT_EQ(decode_text_file("\xEF\xBB\xBF\xC3\xA4", &bom), "ä");
    EXPECT_TRUE(bom);
    EXPECT_EQ(encode_text_file("ä", true), "\xEF\xBB\xBF\xC3\xA4");
    EXPECT_EQ(encode_text_file("ä", false), "\xE4");
}

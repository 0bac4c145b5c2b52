// The range of the analysis dialogs' "OK".
#include <gtest/gtest.h>

#include "ascent/analysis/suchbereich.hpp"

TEST(Suchbereich, EndeVorDemStartGetauschtUndSchrittPositiv)
{
    double a = 10, b = 0, s = -3;
    BereichOrdnen(a, b, s);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 10.0);
    EXPECT_EQ(s, 3.0);
}

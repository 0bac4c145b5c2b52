/*
 * Runs widget tests; isolate_home() precedes QApplication, which reads the platform variable.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "common/test_env.hpp"

int main(int argc, char** argv)
{
    testenv::isolate_home();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

/*
 * Isolates the home folder before GoogleTest runs the program's tests.
 */
#include <gtest/gtest.h>

#include "common/test_env.hpp"

int main(int argc, char** argv)
{
    testenv::isolate_home();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

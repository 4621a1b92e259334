/*
 * Holds a single test that succeeds without touching any seed data.
 */
#include <gtest/gtest.h>

TEST(SeedWorld, Placeholder) { SUCCEED(); }

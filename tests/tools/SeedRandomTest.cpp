#include "host/core/RandomGenerator.h"
#include "tools/seedworld/SeedRandom.h"

#include <gtest/gtest.h>

// The seed files depend on these draws: whole numbers by modulo over the host generator's raw
// stream, reals by the host's own rule.
TEST(SeedRandom, DrawsArePinned)
{
    SeedRandom random(42);
    EXPECT_EQ(random.Range(0, 1000000), 558742);
    EXPECT_EQ(random.Range(0, 1000000), 543102);
    EXPECT_EQ(random.Range(0, 1000000), 559009);
    EXPECT_EQ(random.Range(-2147483647 - 1, 2147483647), 1886129640);
    EXPECT_FLOAT_EQ(random.Range(0.0f, 1.0f), 0.991803944f);
    EXPECT_FLOAT_EQ(random.Range(10.0f, 20.0f), 17.6973953f);
    EXPECT_FALSE(random.Chance(0.5f));
    EXPECT_EQ(random.Next(), 15679888225317814407ull);

    SeedRandom same(7);
    host::RandomGenerator host(7);
    EXPECT_EQ(same.Next(), host.Next());
    EXPECT_EQ(same.Range(1.0f, 3.0f), host.Range(1.0f, 3.0f));
}

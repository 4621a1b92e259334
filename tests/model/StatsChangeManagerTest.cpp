#include "model/StatsChangeManager.h"

#include <gtest/gtest.h>

#include <memory>

TEST(StatsChangeManager, FirstLiveManagerIsTheInstanceAndAnswersTheStayColour)
{
    EXPECT_EQ(StatsChangeManager::Instance(), nullptr);
    auto first = std::make_unique<StatsChangeManager>();
    {
        StatsChangeManager second;
        EXPECT_EQ(StatsChangeManager::Instance(), first.get());
    }
    EXPECT_EQ(StatsChangeManager::Instance(), first.get());  // a second one going away leaves it

    first->_stayColor = host::Color(0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_EQ(first->QueryStatChange("overall", "12"), first->_stayColor);
    EXPECT_EQ(first->QueryStatChange("", ""), first->_stayColor);

    first.reset();
    EXPECT_EQ(StatsChangeManager::Instance(), nullptr);  // never left pointing at a dead manager
}

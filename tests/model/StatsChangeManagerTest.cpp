/*
 * Checks which of two StatsChangeManager components the scene lookup answers with as they are
 * created and destroyed, and that a stat query returns the colour of the component asked.
 */
#include "model/StatsChangeManager.h"

#include "support/HostFixture.h"

#include "host/core/GameObject.h"

#include <gtest/gtest.h>

using StatsChangeManagerTest = HostFixture;

TEST_F(StatsChangeManagerTest, TheSceneManagerIsKeptUntilDestroyedAndAnswersTheStayColour)
{
    EXPECT_EQ(StatsChangeManager::Instance(), nullptr);
    auto* first = host::GameObject::Create("Stats")->AddComponent<StatsChangeManager>();
    auto* second = host::GameObject::Create("More stats")->AddComponent<StatsChangeManager>();
    EXPECT_EQ(StatsChangeManager::Instance(), first);

    first->_stayColor = host::Color(0.25f, 0.5f, 0.75f, 1.0f);
    EXPECT_EQ(first->QueryStatChange("overall", "12"), first->_stayColor);
    // The second manager answers with its own colour, not the one just set on the first, and empty
    // arguments are accepted.
    EXPECT_EQ(second->QueryStatChange("", ""), second->_stayColor);

    // Never left pointing at a dead manager: the next use finds the other one, then none.
    host::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(StatsChangeManager::Instance(), second);
    host::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(StatsChangeManager::Instance(), nullptr);
}

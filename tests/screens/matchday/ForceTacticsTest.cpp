// The manager asked to play other tactics: a calm one complies, a proud one keeps his own.
#include "support/HostFixture.h"

#include "host/core/GameObject.h"
#include "host/ui/Dropdown.h"
#include "model/FormationID.h"
#include "model/Staff.h"
#include "screens/matchday/ForceTacticsPopUp.h"

#include <gtest/gtest.h>

namespace {

// Each personality gets its own manager and pop-up, driven in the order options, staff, accept,
// with the choices made while no staff is set.
class ForceTacticsTest : public HostFixture {};

TEST_F(ForceTacticsTest, PersonalityThreeAcceptsAndFourRefuses)
{
    struct Case {
        int personality;
        bool accepts;
    };
    // 3 and 4 are neighbours, so a limit moved by one in either direction fails one of the cases.
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.personality);
        Staff manager;
        manager._personality = static_cast<int8_t>(c.personality);
        // The starting values 352, 1 and 1 all differ from the choices below (442, 2 and 0), so
        // each field shows for itself whether it was written.
        manager._preferredFormation = FormationID::_352;
        manager._mentality = 1;
        manager._tactic = 1;
        auto* popUp = host::GameObject::Create("Force Tactics")->AddComponent<ForceTacticsPopUp>();
        popUp->formation = host::GameObject::Create("Formation")->AddComponent<host::Dropdown>();
        popUp->inPosMentality = host::GameObject::Create("Mentality")->AddComponent<host::Dropdown>();
        popUp->outPosMentality = host::GameObject::Create("Tactic")->AddComponent<host::Dropdown>();
        popUp->SetupOptions();
        ASSERT_EQ(popUp->inPosMentality->options().size(), 3u);
        // Loading again on this second call would leave six options instead of three.
        popUp->SetupOptions();
        EXPECT_EQ(popUp->outPosMentality->options().size(), 3u) << "loaded once";
        popUp->formation->AddOptions({"0", "1", "2", "3", "4", "5", "6", "7"});
        popUp->formation->SetValueWithoutNotify(static_cast<int>(FormationID::_442));
        popUp->inPosMentality->SetValueWithoutNotify(2);
        popUp->outPosMentality->SetValueWithoutNotify(0);
        int refreshed = 0;
        // The callback refers to this iteration's counter, so OnAccept has to run before the
        // iteration ends. A refusal must skip the callback as well as the three fields.
        popUp->SetStaff(&manager, [&refreshed] { ++refreshed; });
        popUp->OnAccept();
        EXPECT_EQ(manager._preferredFormation, c.accepts ? FormationID::_442 : FormationID::_352);
        EXPECT_EQ(manager._mentality, c.accepts ? 2 : 1);
        EXPECT_EQ(manager._tactic, c.accepts ? 0 : 1);
        EXPECT_EQ(refreshed, c.accepts ? 1 : 0);
    }
}

} // namespace

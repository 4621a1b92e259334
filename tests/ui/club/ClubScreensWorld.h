#pragma once

#include "../HubWorld.h"

// The user's club and two rivals in one league on 3 October 2020, a controller, and a canvas with
// a panel manager for the club screens made one by one.
class ClubScreensWorld : public HubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        MakeLeagueOfThree({2020, 10, 3});
        CreateController();
        MakeScreens();
    }
};

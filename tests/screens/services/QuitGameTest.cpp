#include "ui/HubWorld.h"

#include "host/core/App.h"
#include "host/core/Files.h"
#include "screens/services/QuitGame.h"

#include <gtest/gtest.h>

namespace {

class QuitGameTest : public HubWorld {};

TEST_F(QuitGameTest, QuittingWaitsForTheSaveAndStaysWhenItFails)
{
    SetMyClub(AddClub());
    CreateController();
    DataManager& data = *DataManager::Instance;

    // The whole save fails: its warning is shown and the game stays.
    host::Files::FailNthWrite(1);
    QuitOnceSaved(true);
    EXPECT_FALSE(host::App::IsQuitting());

    // A save still running over frames is finished before the game goes.
    data.StartSaveOverFrames();
    ASSERT_TRUE(data.SaveOverFramesRunning());
    QuitOnceSaved(false);
    EXPECT_FALSE(data.SaveOverFramesRunning());
    EXPECT_TRUE(host::App::IsQuitting());
}

} // namespace

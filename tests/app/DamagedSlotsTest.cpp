// Damaged saves as a user meets them: the game started as the app starts, on a data folder whose
// slots were damaged on disk, driven by clicks at the buttons' places on the screen.
#include "../support/HostFixture.h"

#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/sdl/RenderBackend.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "simulation/NewCareer.h"
#include "simulation/GameController.h"
#include "ui/hub/CalendarDisplay.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Upper bound for a wait, so a screen that never comes ends in a failed assertion instead of a
// hang.
constexpr int kStartFrames = 6000;

// The scene name depends on the layout, so the right scene in the wrong layout does not count.
bool InScene(SceneID scene, bool landscape = true)
{
    return host::SceneManager::GetActiveScene().name == SceneName(scene, landscape);
}

// The object itself counts, and a null object is under nothing.
bool IsUnder(const host::GameObject* object, const host::GameObject* ancestor)
{
    for (const host::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// An object that exists but sits under an inactive parent is not shown.
bool Shown(const char* objectName)
{
    const host::GameObject* object = host::GameObject::Find(objectName);
    return object && object->activeInHierarchy();
}

// One way to spoil a slot: the text for the trace, the file inside the slot folder and the edit
// made to its bytes.
struct Damage {
    const char* what;
    const char* file;
    std::function<void(std::vector<uint8_t>&)> apply;
    // A whole user file is left to carry the coins over from.
    bool userWhole;
};

// The first entry keeps the file's length and inverts one byte in the middle; the second leaves
// the first half. The other tests take the first entry by index, so its place matters.
const Damage kDamages[] = {
    {"a byte flipped in the clubs", "ClubsBinary.trv", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0xFF; }, true},
    {"the user file cut short", "UserBinary.trv", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }, false},
};

} // namespace

class DamagedSlotsTest : public HostFixture {
protected:
    void TearDown() override
    {
        // This state is process-wide, so what stays here would reach the next test; the base class
        // tears down last.
        host::GameObject::DestroyAll();
        host::UiSystem::Uninstall();
        host::UiSystem::Reset();
        host::Screen::Reset();
        CalendarDisplay::ClearActive();
        HostFixture::TearDown();
    }

    // The app's start, on the data folder as it was left.
    void StartGame(bool landscape)
    {
        // The game gets a raw pointer, so the backend is a member that outlives this call.
        // Replacing it destroys the previous one, so CloseGame must come before a second
        // StartGame.
        m_backend = std::make_unique<host::NullRenderBackend>(landscape ? host::Vector2{1920, 1080} : host::Vector2{1080, 1920});
        ScriptedRun::TheGame(m_backend.get(), !landscape).start();
    }

    void CloseGame() { AppScreens::EndGame(); }

    // A click where the user sees the button: it must be the topmost thing there.
    void Click(const char* objectName)
    {
        // The assertions here return from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        host::GameObject* button = host::GameObject::Find(objectName);
        ASSERT_NE(button, nullptr) << objectName << " is not there in " << host::SceneManager::GetActiveScene().name;
        // Brings the layout up to date, since the click point is read from the button's world
        // rectangle.
        host::Canvas::ForceUpdateCanvases();
        const host::Vector2 at = host::RectTransform::Of(button)->WorldRect().Center();
        const host::Graphic* hit = host::EventSystem::Raycast(at);
        // A label or image inside the button may be the hit, hence the walk up the parents.
        ASSERT_TRUE(hit && IsUnder(hit->gameObject(), button))
            << objectName << " is covered by " << (hit ? hit->gameObject()->name() : std::string("nothing"));
        host::Input::InjectClick(at);
        // One frame lets the game take the injected click.
        host::App::Step();
    }

    bool RunUntil(const std::function<bool()>& done, int frames = kStartFrames)
    {
        return host::App::RunUntil(done, frames);
    }

    // A career in the landscape hub, saved into both slots.
    void SaveACareerTwice()
    {
        StartGame(true);
        ASSERT_TRUE(RunUntil([] { return InScene(SceneID::UserCreation); }));
        host::App::RunFrames(60);
        ASSERT_EQ(NewCareer::Start(0, "New", "Manager"), "");
        ASSERT_TRUE(RunUntil([] { return InScene(SceneID::Hub) && GameController::Instance; }));
        // Set before both saves, so either slot can later prove by this number that its user data
        // was carried over.
        DataManager::Instance->CurrentUser->_coins = 45000;
        // Saved twice to fill both slots; the file check at the end makes sure that it did.
        DataManager::Instance->SaveGame();
        DataManager::Instance->SaveGame();
        m_newest = PrefKeys::LastSave.Get();
        CloseGame();
        for (int slot : {1, 2}) ASSERT_TRUE(host::Files::FileExists(Slot(slot) + "UserBinary.trv"));
    }

    std::string Slot(int n) const { return DataFolder() + "/" + std::to_string(n) + "/"; }

    void DamageSlot(int slot, const Damage& damage) const
    {
        // Rewrites the file in place while the game is closed, so that the next start meets the
        // damage.
        std::vector<uint8_t> bytes = host::Files::ReadBytes(Slot(slot) + damage.file);
        damage.apply(bytes);
        host::Files::WriteBytes(Slot(slot) + damage.file, bytes);
    }

    std::unique_ptr<host::NullRenderBackend> m_backend;
    // The slot of the last save.
    int m_newest = 0;
};

TEST_F(DamagedSlotsTest, BothSlotsDamagedShowThePopUpAndItsButtonStartsANewCareer)
{
    for (const Damage& damage : kDamages)
        for (const bool landscape : {true, false}) {
            SCOPED_TRACE(std::string(damage.what) + (landscape ? ", landscape" : ", portrait"));
            // Four passes, two damages in two layouts; the host is reset and the career saved anew
            // for each.
            ResetHost();
            ASSERT_NO_FATAL_FAILURE(SaveACareerTwice());
            DamageSlot(1, damage);
            DamageSlot(2, damage);
            // Taken after the damage, to compare with the copy kept under CorruptData.
            const std::vector<uint8_t> damaged = host::Files::ReadBytes(Slot(m_newest) + damage.file);

            StartGame(landscape);
            ASSERT_TRUE(RunUntil([] { return Shown("Corrupt Data Restart"); })) << "the pop-up never shows";
            ASSERT_NO_FATAL_FAILURE(Click("Corrupt Data Restart"));
            ASSERT_TRUE(RunUntil([] { return InScene(SceneID::UserCreation); })) << "no new career after the restart";
            EXPECT_FALSE(Shown("Corrupt Data Restart"));
            // Coins are backed up when the user file is whole; a user file cut short leaves
            // nothing to carry over.
            EXPECT_EQ(PrefKeys::BackedUpCoins.Exists(), damage.userWhole);
            if (damage.userWhole) {
                EXPECT_EQ(PrefKeys::BackedUpCoins.Get(), 45000);
            }
            host::App::RunFrames(60);
            ASSERT_EQ(NewCareer::Start(0, "New", "Manager"), "");
            ASSERT_TRUE(RunUntil([landscape] { return InScene(SceneID::Hub, landscape) && GameController::Instance; }))
                << host::SceneManager::GetActiveScene().name;
            // The backup has to reach the new career's user, not just the preferences.
            if (damage.userWhole) {
                EXPECT_EQ(DataManager::Instance->CurrentUser->_coins, 45000);
            }
            // The damaged slots are kept as they were found.
            EXPECT_EQ(host::Files::ReadBytes(DataFolder() + "/CorruptData/1/" + damage.file), damaged);
            EXPECT_TRUE(host::Files::FileExists(DataFolder() + "/CorruptData/2/" + damage.file));
            CloseGame();
        }
}

// The same as a script plays it, in each layout.
TEST_F(DamagedSlotsTest, AScriptedRunMeetsThePopUpAndStartsANewCareer)
{
    for (const bool landscape : {true, false}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        ResetHost();
        ASSERT_NO_FATAL_FAILURE(SaveACareerTwice());
        DamageSlot(1, kDamages[0]);
        DamageSlot(2, kDamages[0]);
        std::string error;
        std::vector<Script::Step> steps = Script::Read(std::string(TestSourceDir()) + "/app/scripts/damaged-slots.txt",
                                                       ScriptedRun::Verbs(), error);
        ASSERT_EQ(error, "");
        // Declared before run, so it is destroyed after it.
        host::NullRenderBackend backend(landscape ? host::Vector2{1920, 1080} : host::Vector2{1080, 1920});
        ScriptedRun run(std::move(steps), ScriptedRun::TheGame(&backend, !landscape), &backend);
        ASSERT_EQ(run.Run(), ScriptedRun::Outcome::Done) << run.Failure();
        EXPECT_TRUE(InScene(SceneID::Hub, landscape)) << host::SceneManager::GetActiveScene().name;
        EXPECT_TRUE(host::Files::FileExists(DataFolder() + "/CorruptData/1/" + kDamages[0].file));
        CloseGame();
    }
}

TEST_F(DamagedSlotsTest, OneSlotDamagedLoadsTheOther)
{
    ASSERT_NO_FATAL_FAILURE(SaveACareerTwice());
    // The newest slot is the damaged one, so the game has to fall back to the older save, which
    // holds the same 45000 coins.
    DamageSlot(m_newest, kDamages[0]);
    StartGame(true);
    ASSERT_TRUE(RunUntil([] { return InScene(SceneID::Hub) && GameController::Instance; }));
    // One failed load is counted, and the user sees no pop-up for it.
    EXPECT_EQ(DataManager::Instance->_loadFailures, 1);
    EXPECT_EQ(DataManager::Instance->CurrentUser->_coins, 45000);
    EXPECT_FALSE(Shown("Corrupt Data Restart"));
}

TEST_F(DamagedSlotsTest, BothSlotsAndTheSeedWorldDamagedEndTheGameWithAClearError)
{
    ASSERT_NO_FATAL_FAILURE(SaveACareerTwice());
    DamageSlot(1, kDamages[0]);
    DamageSlot(2, kDamages[0]);
    // With the seed files gone and the packed folder pointed elsewhere, a new career has no world
    // to start from.
    for (const char* seed : {"ClubsBinary.trv", "PlayerBinary.trv", "StaffBinary.trv"}) host::Files::Delete(DataFolder() + "/" + seed);
    host::Files::SetPackedFolder(DataFolder() + "/no-packed-files");
    StartGame(true);
    ASSERT_TRUE(RunUntil([] { return Shown("Corrupt Data Restart"); }));
    ASSERT_NO_FATAL_FAILURE(Click("Corrupt Data Restart"));
    ASSERT_TRUE(RunUntil([] { return host::App::IsQuitting(); })) << "the game never ends";
    // Reads the last error logged, so another error logged after it would make this fail.
    EXPECT_NE(host::Log::LastMessage(host::Log::Level::Error).find("The game data could not be loaded"), std::string::npos)
        << host::Log::LastMessage(host::Log::Level::Error);
    EXPECT_TRUE(DataManager::Instance->loadGaveUp);
}

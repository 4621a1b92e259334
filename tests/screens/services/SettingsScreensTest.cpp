#include "ui/DrawnHubWorld.h"

#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/GameServices.h"
#include "host/core/Localisation.h"
#include "host/core/Prefs.h"
#include "host/core/RatingPrompt.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "model/DataManager.h"
#include "messages/ShownPopUps.h"
#include "model/PrefKeys.h"
#include "model/TRVUser.h"
#include "services/CommunityLinks.h"
#include "screens/services/DebugPanel.h"
#include "screens/services/OptionsPanel.h"
#include "screens/services/RateAppPopUp.h"
#include "screens/services/SettingsPanel.h"
#include "screens/services/SmallSettingsScreens.h"
#include "host/core/Platform.h"
#include "host/ui/Dropdown.h"
#include "services/RateAppManager.h"
#include "services/SupportCode.h"
#include "ui/framework/SoundManager.h"

#include <filesystem>
#include <functional>
#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// Fixed so the goldens do not change with the day. The support code test also works out its valid
// code from this date.
const host::LocalDateTime kNow{{2026, 12, 28}, 10, 15, 0};

class SettingsScreens : public DrawnHubWorld {
protected:
    // The league of three supplies mine, rivalA and rivalB, which the mail and layout tests use.
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawScreen(kNow);
        MakeLeagueOfThree(host::Date(2026, 8, 1));
        MakeScreens();
    }

    template <typename Panel>
    Panel* Open()
    {
        Panel* panel = Panel::Create(screens->gameObject(), landscape);
        OpenInOwnGroups(panel);
        host::App::RunFrames(30);
        return panel;
    }

    // Gives the places of the toggles that are on, in rising order, so comparing with {3} proves
    // both that toggle 3 is on and that no other is.
    static std::vector<size_t> LanguagesOn(const SettingsPanel& settings)
    {
        std::vector<size_t> on;
        for (size_t i = 0; i < settings.LanguageToggles.size(); ++i)
            if (settings.LanguageToggles[i]->isOn()) on.push_back(i);
        return on;
    }
};

TEST_P(SettingsScreens, TheStoredLanguageSwitchesOnItsToggleOnly)
{
    struct Case {
        const char* stored;
        std::vector<size_t> on;
    };
    // Only a whole code matches: "de-DE" switches on toggle 3, while "de" switches on none. "ko"
    // shows that a code without a region is fine when the table holds it that way. An unknown code
    // leaves them all off.
    const Case cases[] = {{"de-DE", {3}}, {"ko", {11}}, {"de", {}}, {"xx-XX", {}}};
    SettingsPanel* settings = Open<SettingsPanel>();
    for (const Case& c : cases) {
        PrefKeys::prefLanguage.Set(c.stored);
        settings->InitialiseSettings();
        EXPECT_EQ(LanguagesOn(*settings), c.on) << c.stored;
    }
    // The last case left an unknown language stored, so a known one is set before the screen is
    // compared with its golden.
    PrefKeys::prefLanguage.Set("en-GB");
    user()._prefCountry = Country::Brazil;
    settings->InitialiseSettings();
    EXPECT_TRUE(settings->PrefferedCountryToggles[10]->isOn());
    EXPECT_EQ(settings->GetSetPrefferedCountry(), Country::Brazil);
    host::App::RunFrames(2);
    ExpectGolden(GoldenDir(), "settings");
}

TEST_P(SettingsScreens, SpeedAndHighlightsCycleBackToTheStart)
{
    SettingsPanel* settings = Open<SettingsPanel>();
    // Starting in the middle of each cycle makes the wrap visible: the speed runs 2, 3, 0 and back
    // to 1 in four steps, the highlights 0, 1 and back to 2 in three.
    user().matchSpeed = 1;
    user().highlightMode = 2;
    settings->InitialiseSettings();
    const std::string speedText = settings->gameSpeedCurrent->text();
    EXPECT_EQ(speedText, host::Localisation::Get("GameSpeedNormal"));
    std::vector<int32_t> speeds, modes;
    for (int i = 0; i < 4; ++i) {
        settings->OnChangeGameSpeed();
        speeds.push_back(user().matchSpeed);
    }
    for (int i = 0; i < 3; ++i) {
        settings->OnChangeHighlights();
        modes.push_back(user().highlightMode);
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{2, 3, 0, 1}));
    EXPECT_EQ(modes, (std::vector<int32_t>{0, 1, 2}));
    // After a full cycle the text must match the start as well, so the label has followed the
    // value all the way round.
    EXPECT_EQ(settings->gameSpeedCurrent->text(), speedText);
    EXPECT_EQ(settings->highlightsCurrent->text(), host::Localisation::Get("Highlightsoff"));
    // One press moves each of these two from the manager to the staff, or back. The texts name who
    // is in charge now and the flags below must agree with them.
    settings->OnChangeAdBoard();
    settings->OnChangeLoaningOutPlayers();
    EXPECT_EQ(settings->adBoardCurrent->text(), host::Localisation::Get("Commercial Manager"));
    EXPECT_EQ(settings->loaningOutPlayersCurrent->text(), host::Localisation::Get("Manager"));
    EXPECT_TRUE(user().leaveAddBoardsToStaff && user().leaveLoaningOutPlayersToStaff);
}

TEST_P(SettingsScreens, ACountryWithoutAUserChangesOnlyTheScreen)
{
    SettingsPanel* settings = Open<SettingsPanel>();
    settings->OnChangePrefferedCountry(12);
    EXPECT_EQ(user()._prefCountry, Country::Mexico);
    // One index too high and one below zero: neither may move the choice away from Mexico.
    settings->OnChangePrefferedCountry(14);
    settings->OnChangePrefferedCountry(-1);
    EXPECT_EQ(settings->GetSetPrefferedCountry(), Country::Mexico) << "outside the table: nothing";
    // Moves the user out, so CurrentUser is null for the next call. The screen must take England
    // without writing to a user, and it is put back before user() is called again.
    std::unique_ptr<TRVUser> held = std::move(store.CurrentUser);
    settings->OnChangePrefferedCountry(0);
    EXPECT_EQ(settings->GetSetPrefferedCountry(), Country::England);
    store.CurrentUser = std::move(held);
    EXPECT_EQ(user()._prefCountry, Country::Mexico);
}

TEST_P(SettingsScreens, SoundIsSavedAtOnceAndPlayAudioOnDismissal)
{
    // The sound manager has to exist before the panel is opened, as the audio toggle works on it.
    SoundManager::CreateInstance();
    SettingsPanel* settings = Open<SettingsPanel>();
    ASSERT_TRUE(settings->audioToggle->isOn());
    // Goes through the toggle and not the handler, so the link between the two is tested. Effects
    // and music are stored at once, while playAudio waits for the dismissal.
    settings->audioToggle->SetIsOn(false);
    EXPECT_EQ(settings->audioText->text(), host::Localisation::Get("Audio") + " OFF");
    EXPECT_EQ(PrefKeys::SFXEnabled.Get(), 0);
    EXPECT_EQ(PrefKeys::musicEnabled.Get(), 0);
    EXPECT_EQ(PrefKeys::musicVolume.Get(), 0.0f);
    EXPECT_EQ(PrefKeys::playAudio.Get(), 1) << "kept until the screen goes";
    settings->Dismiss();
    host::App::RunFrames(30);
    EXPECT_EQ(PrefKeys::playAudio.Get(), 0);
    // Reads the file itself, because the preferences in memory would look right even if they had
    // never been written.
    const std::string onDisk = host::Files::ReadText(host::Prefs::FilePath());
    EXPECT_NE(onDisk.find("playAudio"), std::string::npos) << "written to disk";
    EXPECT_NE(onDisk.find("SFXEnabled"), std::string::npos);
}

// The language change reaches every listener, and the screen going away drops none of them: the
// next scene's listeners subscribe before the old settings screen is destroyed.
TEST_P(SettingsScreens, ALanguageChangeTellsTheListenersAndTheScreenDropsNone)
{
    int told = 0;
    // The listener holds a reference to a local counter, so it has to be unsubscribed before the
    // test returns; the list of listeners is static and would otherwise keep it.
    const auto token = SettingsPanel::OnChangeLanguageAction.Subscribe([&] { ++told; });
    SettingsPanel* settings = Open<SettingsPanel>();
    settings->LanguageToggles[2]->SetIsOn(true);
    EXPECT_EQ(host::Localisation::CurrentLanguage(), "fr-FR");
    EXPECT_EQ(PrefKeys::prefLanguage.Get(), "fr-FR");
    EXPECT_EQ(told, 1);
    settings->OnChangeLanguage(99);
    EXPECT_EQ(host::Localisation::CurrentLanguage(), "fr-FR") << "outside the table";
    // The listener was added before the screen went, as one of the next scene would be. The Invoke
    // after the destruction must still reach it.
    host::GameObject::Destroy(settings->gameObject());
    host::App::RunFrames(2);
    SettingsPanel::OnChangeLanguageAction.Invoke();
    // Counts the toggle's call, the direct Invoke and one more between them. The index outside the
    // table therefore leaves the language alone, but the total does not stay at two.
    EXPECT_EQ(told, 3);
    SettingsPanel::OnChangeLanguageAction.Unsubscribe(token);
    // The language is global, so it is set back for the tests that follow.
    host::Localisation::SetLanguage("en-US");
}

TEST_P(SettingsScreens, TheDaysCodeClearsTheDeliveredMailsOnly)
{
    DebugPanel* support = Open<DebugPanel>();
    MailManager::AddMail(Mail::MailType::TransferOfferReceived1, "Agent", 7, 0, -1, nullptr, nullptr, mine);
    MailManager::AddMail(Mail::MailType::TransferOfferReceived1, "Agent", 7, 0, -1, nullptr, nullptr, mine);
    // The 5 puts this mail off to a later day, so it waits in PendingMail while the first two are
    // delivered at once. It is there to show that clearing the mailbox spares it.
    MailManager::AddMail(Mail::MailType::TransferOfferReceived1, "Agent", 7, 5, -1, nullptr, nullptr, mine);
    ASSERT_EQ(MailManager::MailBox().size(), 2u);
    ASSERT_EQ(MailManager::PendingMail().size(), 1u);
    const int32_t today = SupportCode::ForDate(kNow.date);
    // Yesterday's code, a wrong number, nothing at all, letters, and today's code with a letter
    // after it. The last one matters because a lenient number parser would stop at the "x" and
    // accept it.
    const std::string refused[] = {std::to_string(SupportCode::ForDate(kNow.date.AddDays(-1))), "1", "", "abc",
                                   std::to_string(today) + "x"};
    for (const std::string& typed : refused) {
        // From the second round on the message still reads as invalid from the round before, so
        // the check on the next line shows that editing really clears it.
        support->inputNumber->SetText(typed);
        EXPECT_EQ(support->activationMsg->text(), "") << "editing clears the message";
        support->OnActivateCode();
        EXPECT_EQ(support->activationMsg->text(), host::Localisation::Get("InvalidCode")) << typed;
        EXPECT_EQ(MailManager::MailBox().size(), 2u) << typed;
    }
    support->inputNumber->SetText(std::to_string(today));
    support->OnActivateCode();
    EXPECT_EQ(support->activationMsg->text(), host::Localisation::Get("EmailsCleared"));
    EXPECT_TRUE(MailManager::MailBox().empty());
    EXPECT_EQ(MailManager::PendingMail().size(), 1u);
    EXPECT_EQ(MailManager::GetUnreadMailCount(), 0);
    host::App::RunFrames(2);
    ExpectGolden(GoldenDir(), "support");
}

// Adds an installed rating prompt and a closed rating pop-up to the settings fixture. Whether a
// question is waiting and whether it is showing are static, so they are reset on the way in, and
// the pending flag on the way out too.
class RatingPopUp : public SettingsScreens {
protected:
    void SetUp() override
    {
        SettingsScreens::SetUp();
        host::RatingPrompt::Install(&package);
        popUp = RateAppPopUp::Create(screens->gameObject(), landscape);
        // Opening it in a group lets the manager find it, which the scheduler's call depends on.
        // It is then closed so that a test sees it come up by itself.
        OpenInOwnGroups(popUp);
        popUp->Dismiss();
        host::App::RunFrames(30);
        ShownPopUps::HardReset();
        RateAppManager::ratingPending = false;
    }
    void TearDown() override
    {
        // The prompt is a member of this fixture and was installed by address, so it is taken out
        // before the fixture goes.
        host::RatingPrompt::Install(nullptr);
        RateAppManager::ratingPending = false;
        SettingsScreens::TearDown();
    }

    host::OfflineRatingPrompt package{true};
    RateAppPopUp* popUp = nullptr;
};

TEST_P(RatingPopUp, AsksOnceAndTheFeedbackViewFollowsADislike)
{
    RateAppManager::RateOurApp();
    // Asking twice must still leave a single question, which one call to DoRateOurApp uses up.
    RateAppManager::RateOurApp();
    ASSERT_TRUE(RateAppManager::IsRatingPending());
    // The scheduler's turn (its order among the other pop-ups is the hub's test).
    RateAppManager::DoRateOurApp();
    host::App::RunFrames(30);
    EXPECT_FALSE(RateAppManager::IsRatingPending());
    EXPECT_TRUE(RateAppManager::IsShowingRatingPopUp());
    EXPECT_TRUE(popUp->ratingDlg->activeSelf());
    EXPECT_FALSE(popUp->lowRatingDlg->activeSelf());
    ExpectGolden(GoldenDir(), "rating");
    ASSERT_EQ(manager->GetRateAppPopUp(), popUp);
    ASSERT_NE(popUp->lowRatingDlg, nullptr);
    ASSERT_EQ(&host::RatingPrompt::Current(), &package);
    popUp->OnDislikeApp();
    // The dislike is passed on to the rating prompt as one refusal, while the pop-up stays up and
    // moves to its feedback view.
    EXPECT_EQ(package.Refusals(), 1);
    host::App::RunFrames(2);
    EXPECT_TRUE(popUp->lowRatingDlg->activeSelf());
    EXPECT_TRUE(RateAppPopUp::IsShowingPopUp()) << "a no does not close it";
    ExpectGolden(GoldenDir(), "rating-feedback");
    popUp->OnDismissFeeback();
    host::App::RunFrames(30);
    EXPECT_FALSE(RateAppManager::IsShowingRatingPopUp());
    EXPECT_FALSE(popUp->gameObject()->activeSelf()) << "the refused question leaves the screen";
    EXPECT_FALSE(popUp->IsActive());
}

// The scheduler's question goes through the pop-up's group, so that each way out of it (a like,
// the feedback, a refusal, the back key) takes it off the screen, and the next question starts
// again on the rating view.
TEST_P(RatingPopUp, EachWayOutClosesItAndTheNextQuestionStartsAfresh)
{
    struct Way {
        const char* name;
        std::function<void(RateAppPopUp&)> leave;
    };
    // Two of the ways go through the dislike first and so leave the feedback view open. The next
    // round then checks that the question is back on its rating view. The back key is sent as real
    // input, so it also tests that the group closes the pop-up.
    const std::vector<Way> ways{
        {"like", [](RateAppPopUp& p) { p.OnLikeApp(); }},
        {"feedback", [](RateAppPopUp& p) { p.OnDislikeApp(); p.OnSendFeedback(); }},
        {"refusal", [](RateAppPopUp& p) { p.OnDislikeApp(); p.OnDismissFeeback(); }},
        {"back key", [](RateAppPopUp&) { host::Input::InjectKeyPress(host::KeyCode::Escape); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Set directly, because the test wants a new question in each round whatever RateOurApp
        // would decide after the last answer.
        RateAppManager::ratingPending = true;
        RateAppManager::DoRateOurApp();
        host::App::RunFrames(30);
        ASSERT_TRUE(popUp->gameObject()->activeSelf());
        EXPECT_TRUE(popUp->ratingDlg->activeSelf());
        EXPECT_FALSE(popUp->lowRatingDlg->activeSelf());
        way.leave(*popUp);
        host::App::RunFrames(30);
        EXPECT_FALSE(popUp->gameObject()->activeSelf());
        EXPECT_FALSE(RateAppManager::IsShowingRatingPopUp());
    }
}

// Gone with its scene while asking: the scheduler must not wait for it for ever.
TEST_P(RatingPopUp, APopUpDestroyedWhileShowingLeavesTheSchedulerFree)
{
    RateAppManager::ratingPending = true;
    RateAppManager::DoRateOurApp();
    ASSERT_TRUE(ShownPopUps::showingRatingPopUp);
    // Destroyed without being dismissed, so none of the usual ways out has run. The showing flag
    // must still be cleared, or the scheduler would hold back whatever comes next.
    host::GameObject::Destroy(popUp->gameObject());
    host::App::RunFrames(2);
    EXPECT_FALSE(ShownPopUps::showingRatingPopUp);
    EXPECT_FALSE(RateAppManager::IsShowingRatingPopUp());
    // No pop-up in the scene now: nothing is marked pending.
    RateAppManager::RateOurApp();
    EXPECT_FALSE(RateAppManager::IsRatingPending());
}

TEST_P(SettingsScreens, RollbackFindsTheOldSaveAndIsOfferedOnce)
{
    host::OfflineGameServices games;
    host::GameServices::Install(&games);
    OptionsPanel* options = Open<OptionsPanel>();
    EXPECT_TRUE(options->RollbackButton->activeSelf());
    EXPECT_EQ(options->signInOutBtnTxt->text(), host::Localisation::Get("SignIn"));
    ExpectGolden(GoldenDir(), "options-signed-out");
    options->OnSignInOut();
    EXPECT_EQ(options->signInOutBtnTxt->text(), host::Localisation::Get("SignOut"));
    host::App::RunFrames(2);
    ExpectGolden(GoldenDir(), "options-signed-in");

    host::Files::CreateFolder(DataManager::SlotFolder(2));
    // An old save is recognised by its user file in the slot's folder; "{}" is enough here, as the
    // test only follows the preferences and never loads it. The file name is joined straight on,
    // so SlotFolder must end with a separator.
    host::Files::WriteText(DataManager::SlotFolder(2) + TRVUser::JsonFileName, "{}");
    options->RollbackGame();
    // The rollback points LastSave at slot 2, clears SaveVersion2 and marks itself as used.
    EXPECT_EQ(PrefKeys::LastSave.Get(), 2);
    EXPECT_EQ(PrefKeys::SaveVersion2.Get(), 0);
    EXPECT_EQ(PrefKeys::RollbackUsed.Get(), 1);
    EXPECT_FALSE(options->RollbackButton->activeSelf());
    // Bringing the screen in again works out its buttons afresh, so this shows that the mark is
    // read and the button was not merely hidden once.
    options->BringIn();
    host::App::RunFrames(30);
    EXPECT_FALSE(options->RollbackButton->activeSelf()) << "a rollback was attempted";
    host::GameServices::Install(nullptr);
}

// A screen with odd modes: too small ones, repeats, several refresh rates.
class ModesScreen final : public host::Platform {
public:
    // Keeps the addresses in a list and opens nothing, so the help test can compare them in order.
    void OpenLink(const std::string& address) override { opened.push_back(address); }
    bool NetworkReachable() override { return true; }
    std::vector<Resolution> Resolutions() override
    {
        return {{640, 480, 60}, {1024, 768, 60}, {1024, 768, 60}, {1920, 1080, 60}, {1920, 1080, 75}, {800, 599, 60}, {799, 600, 60}};
    }
    Resolution CurrentResolution() override { return current; }
    bool FullScreen() override { return fullScreen; }
    void SetResolution(const Resolution& resolution, bool full) override
    {
        current = resolution;
        fullScreen = full;
    }
    // Starts on the last of the usable modes, so a dropdown left at its first entry would be
    // noticed.
    Resolution current{1920, 1080, 75};
    bool fullScreen = true;
    std::vector<std::string> opened;
};

TEST_P(SettingsScreens, GraphicsLeaveOutSmallAndRepeatedModes)
{
    ModesScreen modes;
    host::Platform::Install(&modes);
    GraphicsSettingsPanel* graphics = Open<GraphicsSettingsPanel>();
    // Seven modes become three. 640 x 480 is too small, 800 x 599 misses the height by one and 799
    // x 600 the width by one. The second 1024 x 768 at 60 is a repeat, but 1920 x 1080 stays twice
    // because 60 and 75 are different refresh rates.
    EXPECT_EQ(graphics->availableResolutions,
              (std::vector<host::Platform::Resolution>{{1024, 768, 60}, {1920, 1080, 60}, {1920, 1080, 75}}));
    // The current mode, 1920 x 1080 at 75, is entry 2 of the shortened list; in the device's own
    // list it stands at 4, so the two must not be mixed up.
    EXPECT_EQ(graphics->resolutionsOpts->value(), 2);
    EXPECT_EQ(graphics->fullScreenText->text(), host::Localisation::Get("FullScreen"));
    ExpectGolden(GoldenDir(), "graphics");
    graphics->OnChangeResolution(0);
    EXPECT_EQ(modes.current, (host::Platform::Resolution{1024, 768, 60}));
    EXPECT_TRUE(modes.fullScreen) << "the mode kept";
    // The device's list ends at 6 and the shortened one at 2, so 7 is outside both.
    graphics->OnChangeResolution(7);
    EXPECT_EQ(modes.current.width, 1024) << "an index outside the list changes nothing";
    // Leaving full screen must keep the resolution chosen before, just as choosing a resolution
    // kept full screen.
    graphics->fullScreenToggle->SetIsOn(false);
    EXPECT_FALSE(modes.fullScreen);
    EXPECT_EQ(modes.current, (host::Platform::Resolution{1024, 768, 60}));
    EXPECT_EQ(graphics->fullScreenText->text(), host::Localisation::Get("Windowed"));
    host::Platform::Install(nullptr);
}

TEST_P(SettingsScreens, HelpOpensItsLinks)
{
    ModesScreen device;
    host::Platform::Install(&device);
    HelpPanel* help = Open<HelpPanel>();
    ExpectGolden(GoldenDir(), "help");
    help->OnFaceBook();
    help->OnTwitter();
    help->OnForum();
    help->OnEMail();
    // The whole list is compared, so each button must open its own address, once and in the order
    // pressed.
    EXPECT_EQ(device.opened, (std::vector<std::string>{CommunityLinks::kSocialPage, CommunityLinks::kShortMessagePage,
                                                       CommunityLinks::kForum, HelpPanel::kSupportMail}));
    host::Platform::Install(nullptr);
}

TEST_P(SettingsScreens, PermissionsRunTheCallbackOnEitherButton)
{
    AndroidPermissionsPanel* permissions = Open<AndroidPermissionsPanel>();
    EXPECT_EQ(permissions->permissionsText->text(), host::Localisation::Get("PermissionsText"));
    ExpectGolden(GoldenDir(), "permissions");
    int called = 0;
    // The callback is set after the panel is up, and the two calls below each run it, so the count
    // reaches 2. It is not used up by the first.
    permissions->SetCallback([&] { ++called; });
    permissions->OnContinue();
    permissions->Callback();
    EXPECT_EQ(called, 2);
}

// Either layout button stores the layout, takes the club the screen was handed and starts the
// career with empty transfer histories; a second press takes nothing again.
TEST_P(SettingsScreens, TheLayoutChoiceTakesTheHandedClub)
{
    CreateController();
    Player& moved = AddPlayer(rivalA);
    // Both histories are given an entry, since empty ones would prove nothing when they are
    // checked after the choice.
    TransferMarket::AddToTransferHistory(moved, {2026, 7, 20}, rivalA, rivalB, 1000);
    TransferMarket::AddToGlobalTransferHistory(moved, {2026, 7, 20}, rivalA, rivalB, 1000);
    OrientationSelectPanel* choice = Open<OrientationSelectPanel>();
    // The panel was opened only to be put into its group. It is closed first so that Offer has to
    // bring it up.
    choice->Dismiss();
    host::App::RunFrames(30);
    choice->Offer(rivalB, false, true);
    host::App::RunFrames(30);
    ASSERT_TRUE(choice->IsActive());
    ExpectGolden(GoldenDir(), "orientation");

    // Presses the button of the layout under test, which is stored as 0 for landscape and 1 for
    // portrait.
    if (landscape) choice->LandScape(); else choice->Portrait();
    EXPECT_EQ(PrefKeys::Orientation.Get(), landscape ? 0 : 1);
    EXPECT_EQ(DataManager::IsLandscape(), landscape);
    EXPECT_EQ(GameController::Instance->GetMyClub(), rivalB);
    EXPECT_TRUE(user().playingAnyClubMode);
    EXPECT_TRUE(TransferMarket::GetTransferHistory().empty());
    EXPECT_TRUE(TransferMarket::GetGlobalTransferHistory().empty());
    // The handed club was used up by the first press. In the landscape run this would switch the
    // layout if it were still acted on; in the portrait run it cannot show a difference.
    choice->Portrait();
    EXPECT_EQ(DataManager::IsLandscape(), landscape) << "nothing handed, nothing done";
}

INSTANTIATE_TEST_SUITE_P(Layouts, SettingsScreens, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
// RatingPopUp derives from SettingsScreens but is a suite of its own, so it needs its own line
// here; the tests of the base fixture are not run again for it.
INSTANTIATE_TEST_SUITE_P(Layouts, RatingPopUp, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace

/*
 * Follows what the game wants to tell the user from its queue to the notice on the hub and back to
 * a running calendar. A test queues a message, reward or headline and advances the days until
 * something stops them; the scheduler then posts a request, the notice shows it, and pressing okay
 * frees the way for the next. The queues and the current notice are shared game state, so the
 * order of queueing, building the hub and pressing okay matters.
 */
#include "QueuedHubWorld.h"

#include "services/RateAppManager.h"
#include "services/RewardsList.h"

#include "support/GoldenImage.h"

#include "host/core/RatingPrompt.h"
#include "host/sdl/AudioClip.h"
#include "host/sdl/TextTextureCache.h"
#include "host/ui/Button.h"
#include "host/ui/ProceduralArt.h"
#include "ui/framework/SoundManager.h"
#include "ui/framework/StandInMessagePopUp.h"
#include "screens/services/RateAppPopUp.h"

// The hub over the small world with the real queues: what the scheduler hands the user comes up
// as the stand-in notice, in either layout.
class HubNoticeTest : public QueuedHubWorld {
protected:
    void BuildHub()
    {
        BuildHubScene();
        notice = dynamic_cast<ui::StandInMessagePopUp*>(PanelManager::Instance->GetMessagePopUp());
        ASSERT_NE(notice, nullptr);
    }

    // This hides the base method of the same name, so the call inside has to name the base class.
    void AdvanceUntilStopped() { QueuedHubWorld::AdvanceUntilStopped(2); }

    // The two frames after the press give the notice time to close and the next waiting item time
    // to come up.
    static void PressOkay()
    {
        host::GameObject::Find("Message Okay")->GetComponent<host::Button>()->Press();
        host::App::RunFrames(2);
    }

    ui::StandInMessagePopUp* notice = nullptr;
};

TEST_P(HubNoticeTest, ATickerMessageStopsTheDayAndWaitsForOkay)
{
    BuildHub();
    // The last argument is the delay in days: with 1 the message falls due tomorrow, which is
    // where the calendar must stop.
    TickerTapeList::NewMessage(coach, TickerTapePanelType::ManagerThanks, std::nullopt, std::string("ButtonOkay"), 1);
    AdvanceUntilStopped();
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1)) << "the message fell due and halted the first day";
    ASSERT_TRUE(notice->Shown());
    EXPECT_TRUE(std::holds_alternative<ScreenRequest::TickerMessage>(*notice->Shown()));
    EXPECT_TRUE(notice->IsActive());
    EXPECT_EQ(notice->ShownTitle(), "Message");
    // rfind from position 0 tests for a prefix: the line starts with the coach's name and may go
    // on after it.
    EXPECT_EQ(notice->ShownSpeaker().rfind(coach->_name, 0), 0u);
    EXPECT_FALSE(notice->ShownText().empty());
    // The message leaves the queue when it is shown, not when the user presses okay.
    EXPECT_TRUE(TickerTapeList::Messages().empty());
    EXPECT_TRUE(PanelManager::Instance->IsPopUpActive());

    // Nothing else comes up, and the day stays where it is, until the user says okay.
    TickerTapeList::NewMessage(coach, TickerTapePanelType::ManagerThanks, std::nullopt, std::string("ButtonOkay"), 0);
    // The second message is due at once, so sixty idle frames would be ample for it to slip past
    // the notice if nothing held it back.
    host::App::RunFrames(60);
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1));
    EXPECT_EQ(TickerTapeList::Messages().size(), 1u) << "waits behind the one shown";
    PressOkay();
    ASSERT_TRUE(notice->Shown()) << "the next message follows";
    PressOkay();
    EXPECT_FALSE(notice->Shown());
    EXPECT_FALSE(notice->IsActive());
    EXPECT_FALSE(ShownPopUps::tickerTapeShowingMsg);
    AdvanceUntilStopped();
    // With the queue empty and the notice closed, the calendar moves on again.
    EXPECT_GT(DateManager::gameDate, today.AddDays(1));
}

// A reward the game gives (a promotion's, the monthly wage's) halts the day and comes up in turn,
// after the question of rating the game, which the scene's rating pop-up asks.
TEST_P(HubNoticeTest, ARewardAndTheRatingQuestionComeUpInTurn)
{
    // Registered before the hub is built, so that the scene has a rating pop-up to ask with. The
    // test after this one leaves it out.
    GameHubScene::RegisterScreen("RateAppPopUp", [](host::GameObject* parent, bool wide) {
        return RateAppPopUp::Create(parent, wide);
    });
    BuildHub();
    // Both are waiting before the first day is advanced, so the order seen below is the
    // scheduler's choice and not that of their arrival.
    RateAppManager::ratingPending = true;
    RewardsList::NewReward(RewardType::Promotion, 0);
    AdvanceUntilStopped();
    EXPECT_EQ(DateManager::gameDate, today.AddDays(1)) << "the waiting reward halted the first day";
    auto* rating = dynamic_cast<RateAppPopUp*>(PanelManager::Instance->GetRateAppPopUp());
    ASSERT_NE(rating, nullptr);
    EXPECT_TRUE(RateAppPopUp::IsShowingPopUp());
    EXPECT_FALSE(notice->Shown()) << "nothing else while it asks";
    // Dismissing the question is what lets the reward through; until then the notice stays empty.
    rating->OnDismissFeeback();
    host::App::RunFrames(2);
    ASSERT_TRUE(notice->Shown());
    EXPECT_TRUE(std::holds_alternative<ScreenRequest::Reward>(*notice->Shown()));
    EXPECT_FALSE(RewardsList::IsPendingReward());
    PressOkay();
    EXPECT_FALSE(notice->Shown());
    // The rewards and the pending flag are static and would otherwise carry over into the next
    // test.
    RewardsList::HardReset();
    RateAppManager::ratingPending = false;
}

// A scene without a rating pop-up asks nothing: the question is not kept pending.
TEST_P(HubNoticeTest, WithoutARatingPopUpNothingIsAsked)
{
    // A prompt that allows asking is installed, so that the missing pop-up is the reason nothing
    // is asked.
    host::OfflineRatingPrompt allowing(true);
    host::RatingPrompt::Install(&allowing);
    BuildHub();
    RateAppManager::RateOurApp();
    EXPECT_FALSE(RateAppManager::IsRatingPending());
    // The prompt is a local object, so the installed pointer is taken back before it goes out of
    // scope.
    host::RatingPrompt::Install(nullptr);
}

// A message with no delay is due at once, but without a scene it stays in its queue and no request
// is recorded. Building the hub afterwards must bring it up without a further day passing.
TEST_P(HubNoticeTest, AMessageDueBeforeTheHubIsUpWaitsForIt)
{
    CreateController();
    TickerTapeList::NewMessage(coach, TickerTapePanelType::ManagerThanks, std::nullopt, std::string("ButtonOkay"), 0);
    EXPECT_EQ(TickerTapeList::Messages().size(), 1u) << "no scene to show it in";
    EXPECT_TRUE(ScreenRequests::RecordedOf<ScreenRequest::TickerMessage>().empty());
    GameHubScene::Build(landscape);
    host::App::RunFrames(2);
    notice = dynamic_cast<ui::StandInMessagePopUp*>(PanelManager::Instance->GetMessagePopUp());
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Shown()) << "the hub's first refresh shows it";
    EXPECT_TRUE(TickerTapeList::Messages().empty());
}

TEST_P(HubNoticeTest, AHeadlineIsReadWhenTheUserSaysOkay)
{
    BuildHub();
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::BigSigning, 1, std::nullopt, -1, -1, 1);
    AdvanceUntilStopped();
    ASSERT_TRUE(notice->Shown());
    EXPECT_TRUE(std::holds_alternative<ScreenRequest::NewspaperPage>(*notice->Shown()));
    EXPECT_EQ(notice->ShownTitle(), "In the Papers");
    EXPECT_TRUE(Newspaper::showingHeadline);
    // The headline stays next in line while it is on show and is marked as read when okay is
    // pressed, unlike a ticker message, which leaves its queue on being shown.
    EXPECT_NE(Newspaper::GetNextNewspaperHeadline(), nullptr) << "not read before it is put down";
    PressOkay();
    EXPECT_FALSE(Newspaper::showingHeadline);
    EXPECT_EQ(Newspaper::GetNextNewspaperHeadline(), nullptr);
    EXPECT_FALSE(notice->Shown());
}

TEST_P(HubNoticeTest, ANewMailSoundsInTheHub)
{
    SoundManager* sound = SoundManager::CreateInstance();
    using SFX = Korvel_Enums::SFX;
    // The table has a slot for each sound and is indexed by the enum's value; the mail's slot is
    // the one filled here.
    std::vector<SoundManager::tAudioElement> clips(static_cast<size_t>(SFX::COUNT));
    clips[static_cast<size_t>(SFX::incommingMail)] = {host::AudioClip::Tone("mail", 440, 0.5f), 1.0f, false, 1.0f};
    sound->SetClipTable(clips);
    BuildHub();
    MailManager::AddMail(Mail::MailType::TransferOfferReceived1, "Agent", 7, 0, -1, nullptr, nullptr, mine, 0,
                         std::nullopt, 0, 0, 0, 0);
    EXPECT_TRUE(sound->IsSoundEffectPlaying(Korvel_Enums::SFX::incommingMail));
    // With a sound manager present the effect is played straight away, and no request for it is
    // recorded.
    EXPECT_TRUE(ScreenRequests::RecordedOf<ScreenRequest::SoundEffect>().empty()) << "played, not kept";
    // The manager was made by this test and is removed by it, so later tests do not find it.
    host::Object::DestroyImmediate(sound->gameObject());
}

// The notice of a ticker-tape message, drawn by the software renderer.
TEST_P(HubNoticeTest, TheNoticeMatchesItsStoredImage)
{
    // The renderer is installed before the hub is built, and the clock and both names are fixed,
    // so that the picture comes out the same on each run.
    host::SoftwareRenderBackend backend(landscape ? 960 : 540, landscape ? 540 : 960);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    host::Clock::SetNowSource([] { return host::LocalDateTime{{2021, 3, 4}, 9, 30, 0}; });
    mine->_clubName = "Harbour Town";
    coach->_name = "R.Castell";
    BuildHub();
    ScreenRequest::TickerMessage message;
    message.speaker = coach->_name;
    message.speakerRole = "Manager";
    message.text = "Thank you for your support, boss.";
    // Posted directly and not through the ticker queue, so no day has to pass and the text is
    // exactly the one in the stored image.
    ScreenRequests::Post(message);
    host::App::RunFrames(3);
    golden::ExpectMatchesGolden(backend, std::filesystem::path(__FILE__).parent_path() / "golden",
                                std::string("hub-notice-") + (landscape ? "landscape" : "portrait") + ".png");
    // The renderer is a local object and has to be uninstalled while it still exists. The caches
    // filled during drawing are emptied with it.
    host::UiSystem::Uninstall();
    host::TextTextureCache::Clear();
    host::ProceduralArt::Clear();
}

// False runs the landscape layout and true the portrait one, under those names.
INSTANTIATE_TEST_SUITE_P(Orientations, HubNoticeTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

// The live match screen on a real engine: replays by the user's setting, the rows and their
// reveal, the goal's score a second later, the shoot-out board, the crowd, and every way of
// stopping the match leaving it ticking again.
#include "match/MatchTestSupport.h"

#include "host/sdl/AudioClip.h"
#include "host/sdl/AudioSource.h"
#include "host/ui/Image.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "screens/highlights/HighlightViewer.h"
#include "screens/matchday/ActiveMatch_Panel.h"
#include "screens/matchday/MatchEventRows.h"
#include "screens/matchday/MatchSounds.h"
#include "host/ui/OrthoCamera.h"
#include "ui/framework/UIManager.h"

#include <gtest/gtest.h>

namespace {

using Mode = ActiveMatch_Panel::HighlightMode;
using Sound = ActiveMatch_Panel::MatchSound;
using ShotType = MatchEngine::ShotType;

host::Text* AddText(const std::string& name, host::GameObject* parent)
{
    return host::RectTransform::CreateObject(name, parent)->gameObject()->AddComponent<host::Text>();
}

// Puts the panel on a bare object and fills in by hand the texts, containers, templates, icons and
// sounds it works with, so no screen layout is needed. Clubs and fixture come from MatchFixture.
// The engine is made by the panel on arrival, so Arrive has to come before any use of engine.
class LiveMatchTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        DataManager::Instance = &store;
        store.world.currentUser = std::make_unique<TRVUser>();
        fixture._compID = "F";
        fixture._fixtureType = FixtureType::Friendly;
        // Side and index make up the name, so a row reading "A4" points to one player.
        for (size_t i = 0; i < home.players.size(); ++i) home.players[i]->_playerName = "H" + std::to_string(i);
        for (size_t i = 0; i < away.players.size(); ++i) away.players[i]->_playerName = "A" + std::to_string(i);
        host::GameObject* root = host::RectTransform::CreateObject("Live")->gameObject();
        live = root->AddComponent<ActiveMatch_Panel>();
        // The viewer gets no camera here, and these tests go by its count of requests.
        // LiveReplaysTest adds a camera so that replays really play.
        live->hlViewer = root->AddComponent<HighlightViewer>();
        live->_homeScoreText = AddText("Home Score", root);
        live->_awayScoreText = AddText("Away Score", root);
        live->_matchTimeDisplay = AddText("Clock", root);
        live->_homeEventsContainer = host::RectTransform::CreateObject("Home Events", root);
        live->_awayEventsContainer = host::RectTransform::CreateObject("Away Events", root);
        // The templates hang under the root and not in the event containers, so Rows finds just
        // the rows made during the match.
        live->_homeEventTemplate = EventRow("Home Row", root);
        live->_awayEventTemplate = EventRow("Away Row", root);
        live->_homeSubTemplate = SubRow("Home Sub", root);
        live->_awaySubTemplate = SubRow("Away Sub", root);
        // Each icon gets its own shade, 0.0, 0.1, 0.2 and so on of red, so comparing sprites tells
        // which index a row picked.
        for (size_t i = 0; i < live->_eventIcons.size(); ++i)
            live->_eventIcons[i] = host::ProceduralArt::Badge(host::Color(0.1f * static_cast<float>(i), 0, 0, 1), host::Color::White());
        // The loop index is the MatchSound number, the same one the tests use to look up a source.
        for (int i = 0; i < ActiveMatch_Panel::SoundCount; ++i) {
            auto* source = root->AddComponent<host::AudioSource>();
            source->clip = std::make_shared<host::AudioClip>("Sound", MatchSounds::Synthesise(i));
            live->_sounds[static_cast<size_t>(i)] = source;
        }
        live->_fixture = &fixture;
    }

    void TearDown() override
    {
        // The instance points at a member of this test object, so it must be cleared before that
        // member is destroyed.
        DataManager::Instance = nullptr;
        MatchFixture::TearDown();
    }

    MatchdayEvent_Entry* EventRow(const std::string& name, host::GameObject* parent)
    {
        host::GameObject* row = host::RectTransform::CreateObject(name, parent)->gameObject();
        auto* entry = row->AddComponent<MatchdayEvent_Entry>();
        entry->m_eventText = AddText(name + " Text", row);
        entry->m_eventIcon = host::RectTransform::CreateObject(name + " Icon", row)->gameObject()->AddComponent<host::Image>();
        // The template itself must not show on the screen.
        row->SetActive(false);
        return entry;
    }

    SubEvent_Entry* SubRow(const std::string& name, host::GameObject* parent)
    {
        host::GameObject* row = host::RectTransform::CreateObject(name, parent)->gameObject();
        auto* entry = row->AddComponent<SubEvent_Entry>();
        entry->m_playerOnText = AddText(name + " On", row);
        entry->m_playerOffText = AddText(name + " Off", row);
        row->SetActive(false);
        return entry;
    }

    // The screen's first arrival: the engine is made, prepared and started.
    void Arrive(Mode mode)
    {
        // Both settings are stored before BringIn, which starts the match.
        store.world.currentUser->highlightMode = static_cast<int32_t>(mode);
        store.world.currentUser->matchSpeed = static_cast<int32_t>(MatchSpeed::Ultra);
        live->BringIn(true);
        // A failed ASSERT leaves this helper but not the test that called it, and engine is then
        // not taken from the panel.
        ASSERT_TRUE(live->IsMatchActive());
        engine = live->GetEngine();
    }

    // The rows under a container, newest last.
    static std::vector<host::GameObject*> Rows(host::RectTransform* container)
    {
        // The result is a copy, so it has to be fetched again after an event to include the new
        // row.
        std::vector<host::GameObject*> rows;
        for (host::GameObject* child : container->gameObject()->children()) rows.push_back(child);
        return rows;
    }

    void Frames(float seconds)
    {
        // The small slack absorbs rounding in the summed frame times, which could otherwise cost
        // one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += FrameSeconds) host::App::Step();
    }

    DataManager store;
    ActiveMatch_Panel* live = nullptr;
};

TEST_F(LiveMatchTest, ReplaysFollowTheSettingAndLeaveTheEngineRunning)
{
    struct Case {
        Mode mode;
        const char* what;
        std::function<void(ActiveMatch_Panel&, MatchFixture&)> raise;
        bool replay;
    };
    Player* striker = home.slot(9);
    Player* keeper = away.slot(0);
    // The handlers are called directly, without waiting for the engine to produce such an event.
    // Here On replays every kind raised, Partial keeps goals, saves and missed penalties, and Off
    // drops even a goal.
    const Case cases[] = {
        {Mode::On, "a miss", [striker](ActiveMatch_Panel& l, MatchFixture&) { l.ShotMade(striker, false, ShotType::ShortShot, false); }, true},
        {Mode::Partial, "a miss", [striker](ActiveMatch_Panel& l, MatchFixture&) { l.ShotMade(striker, false, ShotType::ShortShot, false); }, false},
        {Mode::Partial, "a save", [striker](ActiveMatch_Panel& l, MatchFixture&) { l.ShotMade(striker, true, ShotType::LongShot, false); }, true},
        {Mode::Partial, "a missed penalty", [striker](ActiveMatch_Panel& l, MatchFixture&) { l.ShotMade(striker, false, ShotType::Penalty, false); }, true},
        {Mode::Partial, "a goal", [striker](ActiveMatch_Panel& l, MatchFixture&) { l.GoalScored(striker, ShotType::Cross); }, true},
        {Mode::Off, "a goal", [striker](ActiveMatch_Panel& l, MatchFixture&) { l.GoalScored(striker, ShotType::Cross); }, false},
        {Mode::On, "a penalty award", [striker, keeper](ActiveMatch_Panel& l, MatchFixture&) { l.FoulEvent(true, 0, keeper, striker); }, true},
        {Mode::Partial, "a penalty award", [striker, keeper](ActiveMatch_Panel& l, MatchFixture&) { l.FoulEvent(true, 0, keeper, striker); }, false},
    };
    Arrive(Mode::On);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in mode " + std::to_string(static_cast<int>(c.mode)));
        // The setting changes while one match goes on, so the panel has to read it at each event
        // and not just on arrival.
        store.world.currentUser->highlightMode = static_cast<int32_t>(c.mode);
        // The counter runs on through all the cases, so each one looks at the difference.
        const int before = live->hlViewer->requests;
        c.raise(*live, *this);
        EXPECT_EQ(live->hlViewer->requests - before, c.replay ? 1 : 0);
        // Checked in every case, because a pause left behind by one would carry over into the
        // next.
        EXPECT_EQ(engine->_matchPaused, 0);
    }
}

TEST_F(LiveMatchTest, AGoalIsShownOnceAndItsScoreASecondLater)
{
    Arrive(Mode::On);
    // Calling the handler does not make the engine score, so the goal is entered by hand for the
    // score text to pick up.
    engine->_hGoals = 1;
    live->GoalScored(home.slot(9), ShotType::ShortShot);
    EXPECT_EQ(live->QueuedRows(), 1u) << "no replay played: one row";
    // The two waits close in on the one-second mark: still empty at 0.9 seconds, filled by 1.05.
    Frames(0.9f);
    EXPECT_EQ(live->_homeScoreText->text(), "");
    Frames(0.15f);
    EXPECT_EQ(live->_homeScoreText->text(), "1");
    EXPECT_TRUE(live->_sounds[static_cast<size_t>(Sound::Goal)]->isPlaying());

    // A row made during a tick shows at the next tick's update.
    live->MatchUpdated();
    EXPECT_FALSE(Rows(live->_homeEventsContainer).back()->activeSelf());
    live->MatchUpdated();
    EXPECT_TRUE(Rows(live->_homeEventsContainer).back()->activeSelf());
    EXPECT_EQ(live->QueuedRows(), 0u);
}

TEST_F(LiveMatchTest, RowsCarryTheirIconsAndTheClock)
{
    // With replays off, nothing but the handlers called here has a part in the rows.
    Arrive(Mode::Off);
    // The arguments are the penalty flag, the card, the offender and the fouled player. The row
    // goes to the offender's side: card 3 for an away player gives icon 1 there, card 1 for a home
    // player icon 4.
    live->FoulEvent(false, 3, away.slot(4), home.slot(9));
    auto* second = Rows(live->_awayEventsContainer).back()->GetComponent<MatchdayEvent_Entry>();
    EXPECT_EQ(second->m_eventIcon->sprite(), live->_eventIcons[1]) << "a second yellow";
    EXPECT_EQ(second->m_eventText->text(), "A4 " + engine->GetMatchTimeString(true));
    EXPECT_TRUE(live->_sounds[static_cast<size_t>(Sound::RedCard)]->isPlaying());
    live->FoulEvent(false, 1, home.slot(4), away.slot(9));
    EXPECT_EQ(Rows(live->_homeEventsContainer).back()->GetComponent<MatchdayEvent_Entry>()->m_eventIcon->sprite(), live->_eventIcons[4]);

    // Taken once before both substitutions, so the two rows are held to the same time.
    const std::string clock = engine->GetMatchTimeString(true);
    live->SubMade(home.players[12].get(), home.slot(3));
    live->SubMade(away.players[12].get(), away.slot(3));
    EXPECT_EQ(Rows(live->_homeEventsContainer).back()->GetComponent<SubEvent_Entry>()->m_playerOnText->text(), "H12 " + clock);
    // The away row mirrors the home one: the clock comes first and no space follows it, where the
    // home row has the name, a space and the clock.
    EXPECT_EQ(Rows(live->_awayEventsContainer).back()->GetComponent<SubEvent_Entry>()->m_playerOnText->text(), clock + "A12");
    EXPECT_EQ(Rows(live->_awayEventsContainer).back()->GetComponent<SubEvent_Entry>()->m_playerOffText->text(), "A3");
}

TEST_F(LiveMatchTest, TheBoardShowsFiveKicksASideAndTheCrowdNeverRepeats)
{
    PenaltyDisplay board;
    // Seven kicks go to the home side alone. Its index has to stop at the last box instead of
    // running past it, and the away index must not move.
    for (int kick = 0; kick < 7; ++kick) board.AddResult(true, kick % 2 == 0);
    EXPECT_EQ(board._homeIndex, PenaltyDisplay::Kicks) << "sudden death is not drawn";
    EXPECT_EQ(board._awayIndex, 0);

    Arrive(Mode::Off);
    int changes = 0;
    // No earlier effect and a minute far in the past let the first real sound pass both checks
    // below.
    int lastEffect = -1;
    int lastMinute = -100;
    for (int tick = 0; tick < 900; ++tick) {
        // The clock is moved by hand, one tick a round, so the crowd is tested without playing a
        // match.
        engine->_matchTicks = static_cast<int16_t>(tick);
        live->MatchUpdated();
        // The same effect at the same time means that no new sound was started on this tick.
        if (live->lastCrowdSoundTriggered == lastEffect && live->lastCrowdSoundTriggerTime == lastMinute) continue;
        ++changes;
        EXPECT_NE(live->lastCrowdSoundTriggered, lastEffect);
        EXPECT_GE(live->lastCrowdSoundTriggerTime - lastMinute, 10);
        lastEffect = live->lastCrowdSoundTriggered;
        lastMinute = live->lastCrowdSoundTriggerTime;
    }
    // Without this, a crowd that stayed silent would pass, since the checks in the loop run just
    // when a sound changes.
    EXPECT_GE(changes, 8);
}

TEST_F(LiveMatchTest, AWatchedMatchPlaysOnThroughItsBreaksToTheWhistle)
{
    Arrive(Mode::On);
    int frames = 0;
    int breaks = 0;
    // The limit ends the loop if the match hangs, and the test then fails on _played.
    while (live->IsMatchActive() && frames < 100000) {
        host::App::Step();
        ++frames;
        if (!live->IsHalfTime()) continue;
        ++breaks;
        // The break holds exactly one pause, and the same BringIn that started the match has to
        // release it without starting over.
        EXPECT_EQ(engine->_matchPaused, 1);
        // The way back from the break.
        live->BringIn(true);
        EXPECT_FALSE(live->IsHalfTime());
        EXPECT_EQ(engine->_matchPaused, 0);
    }
    EXPECT_TRUE(fixture._played);
    EXPECT_GE(breaks, 1);
    EXPECT_GE(frames, 1000) << "played tick by tick";
    EXPECT_EQ(live->QueuedRows(), 0u) << "every row shown at the whistle";
    EXPECT_EQ(engine->_matchPaused, 0);
}

TEST_F(LiveMatchTest, ASkippedMatchHasNoReplayOrSoundAndShowsItsRowsAtTheWhistle)
{
    Arrive(Mode::On);
    // The rest of the match is played inside this call, so the results are checked without
    // stepping a frame.
    live->Skip_Pressed();
    EXPECT_TRUE(fixture._played);
    EXPECT_FALSE(live->IsMatchActive());
    // The setting is On, so it is the skipping that keeps the replays away.
    EXPECT_EQ(live->hlViewer->requests, 0);
    EXPECT_EQ(live->QueuedRows(), 0u);
    for (host::GameObject* row : Rows(live->_homeEventsContainer)) EXPECT_TRUE(row->activeSelf());
    for (Sound sound : {Sound::Goal, Sound::Shot, Sound::Miss, Sound::Save}) EXPECT_FALSE(live->_sounds[static_cast<size_t>(sound)]->isPlaying());
    // Each goal's score follows a second later; with none the texts stay as they were.
    Frames(1.05f);
    const int goals = engine->GetHomeScore() + engine->GetAwayScore();
    // At 0-1 the home text becomes "0", because the away goal brings both scores up to date. At
    // 0-0 no goal does so and it stays empty.
    EXPECT_EQ(live->_homeScoreText->text(), goals > 0 ? std::to_string(engine->GetHomeScore()) : "");
    EXPECT_EQ(engine->_matchPaused, 0);
}

// The replays a watched match shows by the setting, and the match they leave behind: with the
// viewer on its own stream of draws, every setting ends with the same events and score.
class LiveReplaysTest : public LiveMatchTest, public ::testing::WithParamInterface<Mode> {
protected:
    // Works out the expected choice from the engine's own record, apart from the panel's code. On
    // takes every recorded moment; Partial takes goals, saves and, among the misses, penalties.
    static bool Picked(Mode mode, const MatchEngine::HighlightMoment& m)
    {
        if (mode == Mode::Off) return false;
        if (mode == Mode::On) return true;
        return m.eventType == MatchEvent::Goal || m.eventType == MatchEvent::SavedShot ||
               (m.eventType == MatchEvent::MissedShot && m.shotType == ShotType::Penalty);
    }

    using MatchEvent = MatchEngine::MatchEvent;
    // Static, because each setting runs in a new test object and the digest has to outlast it.
    static inline std::string s_firstDigest;
};

TEST_P(LiveReplaysTest, EachPickedMomentIsShownOnceAndTheMatchEndsTheSame)
{
    host::GameObject* root = live->gameObject();
    // The manager counts interface locks, so the check at the end can tell whether each one taken
    // during the match was given back.
    auto* locks = root->AddComponent<UIManager>();
    auto* view = host::RectTransform::CreateObject("Highlight View", root);
    view->SetSizeDelta({1920, 1080});
    // The camera is in place before Arrive starts the match, so even the earliest moment can be
    // replayed.
    live->hlViewer->hlCam = view->gameObject()->AddComponent<host::OrthoCamera>();
    Arrive(GetParam());
    int frames = 0;
    int replayFrames = 0;
    // Replays add frames to the match, so the limit is twice that of the watched match above.
    while (live->IsMatchActive() && frames < 200000) {
        host::App::Step();
        ++frames;
        // The flag counts as 0 or 1, which gives the number of frames spent in replays.
        replayFrames += live->hlViewer->IsPlaying();
        if (live->IsHalfTime()) live->BringIn(true);
    }
    ASSERT_TRUE(fixture._played);
    // Compares two yes-or-no answers: replays must have taken up frames under On and Partial, and
    // none at all under Off.
    EXPECT_EQ(replayFrames > 0, GetParam() != Mode::Off);
    int picked = 0;
    // Starts with the score and gets a tick:event pair for each recorded moment, so a single
    // changed tick makes two matches differ.
    std::string digest = std::to_string(engine->GetHomeScore()) + "-" + std::to_string(engine->GetAwayScore());
    for (int i = 0; i < engine->GetHighlightCount(); ++i) {
        const MatchEngine::HighlightMoment& m = engine->GetHighlights()[i];
        picked += Picked(GetParam(), m);
        digest += " " + std::to_string(m.tick) + ":" + std::to_string(static_cast<int>(m.eventType));
    }
    EXPECT_EQ(live->hlViewer->requests, picked);
    // Requests and picks would also agree at zero, so the fullest setting must have had something
    // to show.
    if (GetParam() == Mode::On) {
        EXPECT_GT(picked, 0);
    }
    EXPECT_EQ(engine->_matchPaused, 0);
    EXPECT_EQ(locks->LockCount(), 0);
    EXPECT_FALSE(live->hlViewer->IsPlaying());
    // The first setting to run supplies the reference and matches itself. The comparison counts
    // from the second one on, and needs both to run in one process.
    if (s_firstDigest.empty()) s_firstDigest = digest;
    EXPECT_EQ(digest, s_firstDigest);
}

// GoogleTest puts the returned term into the test's name, so the terms must differ and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, LiveReplaysTest, ::testing::Values(Mode::On, Mode::Partial, Mode::Off),
                         [](const auto& info) { return std::string(ActiveMatch_Panel::HighlightTerm(static_cast<int>(info.param))); });

} // namespace

// The commentary line: which sentence each engine event gives, with what names, in whose colours
// and after what delay; the game-plan news, the quiet moments and the silence after a skip.
#include "match/MatchTestSupport.h"

#include "host/core/Localisation.h"
#include "model/Utils.h"
#include "screens/matchday/CommentaryManager.h"

#include <gtest/gtest.h>

namespace {

using ShotType = MatchEngine::ShotType;

// Expected text is built from the same localisation entries the screen uses, so the tests check
// which entry is picked and the order of its names, not the wording.
template <typename... Args>
std::string Line(const std::string& term, const Args&... args)
{
    return Utils::StringFormat(host::Localisation::Get(term), args...);
}

// Gives the commentary a real engine and named players. Random draws are scripted: a test pushes
// them in the order in which the code will use them, and so decides which line is picked.
class CommentaryTest : public MatchFixture {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        Attach();
        home.club._color1 = "FF0000";
        home.club._color2 = "00FF00";
        // The names carry the index, so an expected line shows who is meant: the striker in slot 9
        // is "Home9".
        for (size_t i = 0; i < home.players.size(); ++i) home.players[i]->_playerName = "Home" + std::to_string(i);
        for (size_t i = 0; i < away.players.size(); ++i) away.players[i]->_playerName = "Away" + std::to_string(i);
        commentary = host::GameObject::Create("Commentary")->AddComponent<CommentaryManager>();
        // The engine is set before the panel comes in, because the panel listens to the engine's
        // events from its bring-in until its dismissal, as the last test here shows.
        commentary->SetEngine(engine);
        commentary->PanelBringIn();
    }

    // Frames of a fixed length, as the frame loop gives them.
    void Run(float seconds)
    {
        // The small margin absorbs rounding in the summed frame times; without it a sum just short
        // of the target would run one frame too many.
        for (float t = 0; t < seconds - 1e-4f; t += FrameSeconds) commentary->Step(FrameSeconds);
    }

    Player* striker() { return home.slot(9); }
    Player* crosser() { return home.slot(7); }

    ScriptedRandom draws;
    CommentaryManager* commentary = nullptr;
};

TEST_F(CommentaryTest, ShotsAndTheirOutcomesComeWithTheirDelays)
{
    // A shotDelay of 0 means that the shot's line is shown at once; above 0, it is queued with
    // that delay.
    struct Case {
        ShotType type;
        double shotDraw;
        std::string shotLine;
        float shotDelay;
        float missDelay;
    };
    const std::string s = "Home9";
    // A line's number follows the draw in steps of a hundred: 500 gives CR_5 and 3200 gives SS_32.
    // Long shots differ at 200, which gives LS_3 just as 300 does. The free kick's line takes no
    // name.
    const Case cases[] = {
        {ShotType::Corner, 500, Line("CR_5", s), 0.75f, 1.5f},
        {ShotType::Penalty, 200, Line("PE_2", s), 0.0f, 1.0f},
        {ShotType::ShortShot, 3200, Line("SS_32", s), 0.0f, 0.5f},
        {ShotType::LongShot, 200, Line("LS_3", s), 0.0f, 0.5f},
        {ShotType::LongShot, 300, Line("LS_3", s), 0.0f, 0.5f},
        {ShotType::Freekick, 300, Line("FKS_3"), 0.0f, 0.5f},
        {ShotType::Rebound, 600, Line("RS_6", s), 0.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        commentary->PanelBringIn();
        commentary->upcomingCommentary.clear();
        // Two draws are used per shot: the first picks the shot's line, the second the miss, where
        // 700 gives MS_7.
        draws.Push({c.shotDraw, 700});
        commentary->ShotMade(striker(), false, c.type, false);
        std::vector<std::pair<std::string, float>> expected;
        // A corner therefore leaves two entries, the shot at 0.75 and the miss at 1.5 seconds,
        // while the other types show their line now and queue just the miss.
        if (c.shotDelay > 0) expected.push_back({c.shotLine, c.shotDelay});
        else EXPECT_EQ(commentary->Line(), c.shotLine);
        expected.push_back({Line("MS_7"), c.missDelay});
        ASSERT_EQ(commentary->upcomingCommentary.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(commentary->upcomingCommentary[i].commentary, expected[i].first);
            EXPECT_FLOAT_EQ(commentary->upcomingCommentary[i].delay, expected[i].second);
            EXPECT_EQ(commentary->upcomingCommentary[i].club, &home.club);
        }
    }
}

TEST_F(CommentaryTest, ACrossGoalNamesTheCrosserOnlyWhenThereIsOne)
{
    struct Case {
        bool withCrosser;
        double draw;
        std::string line;
    };
    // The order of names belongs to the line: CR_1 puts the scorer first, CR_3 the crosser. With
    // no crosser, a draw of 100 gives CR_2 instead of CR_1, which needs two names.
    const Case cases[] = {
        {true, 100, Line("CR_1", "Home9", "Home7")},
        {true, 300, Line("CR_3", "Home7", "Home9")},
        {false, 100, Line("CR_2", "Home9")},
        {false, 1900, Line("CR_21", "Home9")},
        {false, 2900, Line("CR_30", "Home9")},
        {true, 2200, Line("CR_22", "Home9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        commentary->PanelBringIn();
        commentary->upcomingCommentary.clear();
        // The crosser is remembered from this earlier call, as GoalScored is not told of him. The
        // third case has none and follows one that had, so he must not be carried over.
        if (c.withCrosser) commentary->CrossMade(crosser());
        draws.Push({c.draw, 500});
        commentary->GoalScored(striker(), ShotType::Cross);
        EXPECT_EQ(commentary->Line(), c.line);
        ASSERT_EQ(commentary->upcomingCommentary.size(), 1u);
        EXPECT_EQ(commentary->upcomingCommentary[0].commentary, Line("GS_5", "Home9"));
        EXPECT_FLOAT_EQ(commentary->upcomingCommentary[0].delay, 0.5f);
    }
    // Each line goes a second after it came.
    Run(0.52f);
    EXPECT_EQ(commentary->Line(), Line("GS_5", "Home9"));
    Run(0.9f);
    EXPECT_EQ(commentary->Line(), Line("GS_5", "Home9"));
    // The goal line came up at about 0.5 seconds. At 1.42 it still stands; at 1.57 its second is
    // over and nothing is queued behind it.
    Run(0.15f);
    EXPECT_EQ(commentary->Line(), "");
}

TEST_F(CommentaryTest, FoulsGivePenaltyOrCardLines)
{
    Player* fouler = away.slot(4);
    Player* victim = home.slot(9);
    draws.Push({200});
    // A card is given as well, but a penalty takes its place in the commentary: the foul's line
    // shows now and the only entry queued is PEN_1, which needs no draw of its own.
    commentary->FoulEvent(true, 1, fouler, victim);
    EXPECT_EQ(commentary->Line(), Line("PF_2", "Home9", "Away4"));
    ASSERT_EQ(commentary->upcomingCommentary.size(), 1u);
    EXPECT_EQ(commentary->upcomingCommentary[0].commentary, Line("PEN_1"));
    EXPECT_EQ(commentary->upcomingCommentary[0].club, &home.club);
    EXPECT_FLOAT_EQ(commentary->upcomingCommentary[0].delay, 1.0f);

    struct Case {
        int card;
        double draw;
        std::string line;
    };
    // Cards 2 and 3 both use the FKR lines, and the name order again depends on the line: FKR_4
    // starts with the fouler, FKR_5 with the victim. Card 0 says nothing.
    const Case cases[] = {
        {1, 300, Line("FKY_3", "Away4")},
        {2, 400, Line("FKR_4", "Away4", "Home9")},
        {3, 500, Line("FKR_5", "Home9", "Away4")},
        {0, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // The line is blanked so that the case without a card cannot pass or fail on the previous
        // case's text. Clearing the draws drops any that went unused, which would otherwise be
        // taken first.
        commentary->ShowCommentary("", nullptr);
        draws.Clear();
        draws.Push({c.draw});
        commentary->FoulEvent(false, c.card, fouler, victim);
        EXPECT_EQ(commentary->Line(), c.line);
    }
    // A missing player reads as question marks.
    draws.Push({100});
    commentary->FoulEvent(false, 1, nullptr, victim);
    EXPECT_EQ(commentary->Line(), Line("FKY_1", "???"));
}

TEST_F(CommentaryTest, SavesFollowTheShotsResultDelayAndSeveralDueShowTheEarliestLast)
{
    Player* keeper = away.slot(0);
    // One draw for each call below, in order: 500 for the corner's line, 700 for KS_7 and 200 for
    // SR_2.
    draws.Push({500, 700, 200});
    commentary->ShotMade(striker(), true, ShotType::Corner, true);
    commentary->KeeperSave(keeper, false);
    commentary->KeeperSave(keeper, true);
    ASSERT_EQ(commentary->upcomingCommentary.size(), 3u);
    EXPECT_EQ(commentary->upcomingCommentary[1].commentary, Line("KS_7"));
    EXPECT_FLOAT_EQ(commentary->upcomingCommentary[1].delay, 1.5f);
    EXPECT_EQ(commentary->upcomingCommentary[2].commentary, Line("SR_2", "Away0"));
    Run(1.52f);
    // The corner's line has come and gone by now. Both saves fall due together, and since a new
    // line replaces the one showing, the save queued first is the one left standing.
    EXPECT_EQ(commentary->Line(), Line("KS_7"));
    EXPECT_TRUE(commentary->upcomingCommentary.empty());
}

TEST_F(CommentaryTest, GamePlanNewsWaitsForAQuietLine)
{
    commentary->ShowCommentary("Busy", nullptr);
    // Up to a hundred is the first line and up to two hundred the second, so 150 gives AOA2 here
    // and the 50 below gives CD1.
    draws.Push({150});
    commentary->GamePlanChanged(&away.club, GamePlan::AllOutAttack, false);
    EXPECT_EQ(commentary->Line(), "Busy");
    // "Busy" lasts one second; once it has gone, the waiting news is shown without another call.
    Run(1.05f);
    const Staff* manager = away.club.GetStaffMember(StaffType::Manager);
    EXPECT_EQ(commentary->Line(), Line("AOA2", manager ? manager->_name : std::string("???")));
    draws.Push({50});
    commentary->ShowCommentary("", nullptr);
    commentary->GamePlanChanged(&home.club, GamePlan::Cautious, true);
    EXPECT_EQ(commentary->Line(), Line("CD1", "Club 1"));
    EXPECT_EQ(commentary->gamePlanCommentary[1].club, &home.club);
}

TEST_F(CommentaryTest, QuietMomentsSpeakOfWhatStandsOut)
{
    const Club* none = nullptr;
    struct Case {
        float homePossession;
        int tick;
        double pick;
        std::string line;
        const Club* club;
    };
    // Both sides play possession football: two style lines each, then two low-shot lines and the
    // few-chances line.
    const Case cases[] = {
        {60, 100, 2, Line("POS_3", "Club 1"), &home.club},
        {40, 260, 0, Line("POS_1", "Club 2"), &away.club},
        {50, 400, 6, Line("SH_Low_2"), none},
        {50, 500, 3, Line("PS_POS_2", "Club 2"), &away.club},
    };
    // The ticks rise from case to case because used quiet moments are not offered again until the
    // next kick-off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        home.squad()._stats._possession = c.homePossession;
        away.squad()._stats._possession = 100 - c.homePossession;
        commentary->ShowCommentary("", nullptr);
        // The first call must stay silent, as the line has only just been emptied. After about a
        // second of quiet, the same call with the same tick speaks.
        commentary->SetupAdditionallCommentary(&home.squad(), &away.squad(), c.tick);
        EXPECT_EQ(commentary->Line(), "");
        Run(1.02f);
        draws.Push({c.pick});
        commentary->SetupAdditionallCommentary(&home.squad(), &away.squad(), c.tick);
        EXPECT_EQ(commentary->Line(), c.line);
        EXPECT_EQ(commentary->LineClub(), c.club);
    }
    // The 65th minute passed long ago: nothing is left.
    Run(1.05f);
    commentary->SetupAdditionallCommentary(&home.squad(), &away.squad(), 800);
    EXPECT_EQ(commentary->nextQuietCommentaryIdx, CommentaryManager::QuietMoments);
    EXPECT_EQ(commentary->Line(), "");
    commentary->KickOff();
    EXPECT_EQ(commentary->nextQuietCommentaryIdx, 0);
}

TEST_F(CommentaryTest, NothingIsSaidAfterTheMatchIsSkipped)
{
    commentary->ShowCommentary("Something", &home.club);
    commentary->SkipMatch();
    EXPECT_EQ(commentary->Line(), "");
    // After the skip, shots and the final whistle are neither shown nor queued, and two seconds of
    // frames bring nothing up late.
    commentary->ShotMade(striker(), false, ShotType::ShortShot, false);
    commentary->EndOfMatch();
    Run(2.0f);
    EXPECT_EQ(commentary->Line(), "");
    EXPECT_TRUE(commentary->upcomingCommentary.empty());

    // Raised by the engine itself: the skip silences the full-time line too.
    commentary->PanelBringIn();
    // Bringing the panel in again lifts the silence of the skip, so the event is heard here; after
    // the dismissal below, the same event no longer reaches the line.
    engine->EndOfMatch_Event.Invoke();
    EXPECT_EQ(commentary->Line(), Line("C_Fulltime"));
    commentary->PanelDismiss();
    commentary->ShowCommentary("", nullptr);
    engine->EndOfMatch_Event.Invoke();
    EXPECT_EQ(commentary->Line(), "");
}

} // namespace

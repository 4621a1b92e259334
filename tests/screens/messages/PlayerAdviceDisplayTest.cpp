/*
 * Checks one row of the advice list: which advice, icon, priority and colours it shows for a
 * player or an empty slot, and whom it reports when pressed. The fixture builds a three-club
 * league with the user's club at 60, since ratings are judged against that number. A test then
 * makes a row, feeds it through SetPlayer and reads the result back at once, without running
 * frames.
 */
#include "ui/HubWorld.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/World.h"
#include "screens/messages/PlayerAdvice_Display.h"

#include <string>

namespace {

using Advice = PlayerAdvice_Display::Advice;
using Pos = PlayingPosition;

const host::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// Rows of the user's club, rated 60.
class PlayerAdviceDisplayTest : public HubWorld {
protected:
    void SetUp() override
    {
        // The base world comes first, then the league, which provides the club that the next two
        // lines select and rate. The screens come last because MakeRow hangs its row under them.
        HubWorld::SetUp();
        MakeLeagueOfThree(host::Date(2021, 9, 1));
        World::SetMyClub(mine);
        mine->_clubRating = 60;
        MakeScreens();
    }

    Player& Add(Pos position, float overall)
    {
        Player& p = AddPlayer(mine);
        p._position = position;
        p._overall = overall;
        return p;
    }

    PlayerAdvice_Display* MakeRow() { return PlayerAdvice_Display::Create(screens->gameObject()); }
};

struct PressedProbe : PlayerAdvice_Display::Parent {
    void PlayerPressed(Player* player) override { pressed = player; }
    Player* pressed = nullptr;
};

TEST_F(PlayerAdviceDisplayTest, ARowShowsTheAdviceItsPriorityAndRatingEarn)
{
    PlayerAdvice_Display* row = MakeRow();
    // The club's 60 decides the cases: 65 is 5 above and earns a star, while 64 is exactly 4 above
    // and earns nothing. Buy is kept as advice but shows no icon.
    struct Case {
        float overall;
        float prio;
        Advice given;
        Advice shown;
        bool icon;
    };
    // A positive priority wins over any advice; more than 4 above the club's 60 is a star.
    for (const Case c : {Case{62, 0.4f, Advice::Sell, Advice::Upgrade, true}, Case{65, 0, Advice::None, Advice::Star, true},
                         Case{64, 0, Advice::None, Advice::None, false}, Case{50, 0, Advice::Release, Advice::Release, true},
                         Case{50, 0, Advice::Buy, Advice::Buy, false}}) {
        Player& player = Add(Pos::CB, c.overall);
        row->SetPlayer(&player, SquadStatus::FirstString, c.prio, Pos::CB, c.given);
        EXPECT_EQ(row->GetAdvice(), c.shown) << c.overall;
        EXPECT_EQ(row->IconShown(), c.icon) << c.overall;
        EXPECT_EQ(row->GetUpgradePriority(), c.prio);
    }
    // Fitness and sharpness bars: red low, green high.
    EXPECT_EQ(PlayerAdvice_Display::BarColour(0.1f).r, 1.0f);
    EXPECT_LT(PlayerAdvice_Display::BarColour(0.1f).g, 0.0f + 1e-6f);
    EXPECT_EQ(PlayerAdvice_Display::BarColour(1.0f).g, 1.0f);
    EXPECT_EQ(PlayerAdvice_Display::BarColour(1.0f).r, 0.25f);

    // The sports scientist's rows need no position: every position shows yellow.
    Player& keeper = Add(Pos::GK, 60);
    // The same keeper is set twice: without a position he shows yellow, and with the position he
    // plays he shows white.
    row->SetPlayer(&keeper);
    EXPECT_EQ(row->PositionColour(), kYellow);
    row->SetPlayer(&keeper, SquadStatus::FirstString, 0, Pos::GK, Advice::None);
    EXPECT_EQ(row->PositionColour(), host::Color::White());

    // An empty slot: "???" and the position it needs, sorting before every filled reserve.
    row->SetPlayer(nullptr, SquadStatus::Reserves, 0.7f, Pos::CF, Advice::Sell);
    // The slot ignores what it is given besides the position: Sell becomes None, and the priority
    // of 0.7 becomes 2.
    EXPECT_EQ(row->_playerName->text(), "???");
    EXPECT_EQ(row->_playerPos->text(), host::Localisation::Get("CenterForwardShort"));
    EXPECT_EQ(row->GetUpgradePriority(), 2.0f);
    EXPECT_EQ(row->GetAdvice(), Advice::None);
    EXPECT_FALSE(row->IconShown());
}

TEST_F(PlayerAdviceDisplayTest, APressedRowOpensItsPlayerOnlyWhenItHasOne)
{
    PlayerAdvice_Display* row = MakeRow();
    PressedProbe probe;
    row->ssParent = &probe;
    // The empty row is pressed first, while the probe still holds null, so a report made for an
    // empty slot could not hide behind an earlier player.
    row->SetPlayer(nullptr, SquadStatus::Reserves, 0, Pos::CB, Advice::None);
    row->OnPressed();
    EXPECT_EQ(probe.pressed, nullptr);
    Player& player = Add(Pos::CB, 60);
    row->SetPlayer(&player);
    row->OnPressed();
    EXPECT_EQ(probe.pressed, &player);
}

} // namespace

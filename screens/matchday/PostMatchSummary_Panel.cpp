/*
 * Fills a two-column summary of one match when the panel is brought in by the manager. A live
 * engine is the preferred source and gives names, goals and the full set of figures; otherwise a
 * fixture gives names and scores alone. The two sides go through the same fill code with own and
 * opposing stats swapped. Leaving the panel hands control to the post-match scene.
 */
#include "screens/matchday/PostMatchSummary_Panel.h"

#include "competitions/Fixture.h"
#include "host/ui/Text.h"
#include "match/MatchEngine.h"
#include "model/MatchStats.h"
#include "screens/matchday/MatchDisplayPanel_Stats.h"
#include "screens/matchday/MatchNames.h"
#include "screens/media/PostMatchScene.h"
#include "simulation/GameController.h"

namespace {

// A null text is skipped, so the panel works with some of its fields unset.
void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void PostMatchSummary_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (engine) {
        FillFromEngine(*engine);
        return;
    }
    // The fixture set on the panel wins over today's; with neither, the texts stay as they were.
    Fixture* today = fixture ? fixture : (GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr);
    if (today) FillFromFixture(*today);
}

void PostMatchSummary_Panel::FillFromEngine(const MatchEngine& match)
{
    const MatchStats& home = match.GetTeamStats(true);
    const MatchStats& away = match.GetTeamStats(false);
    SetText(_home.teamName, MatchNames::Of(MatchNames::ClubOf(match.GetTeam(0))));
    SetText(_away.teamName, MatchNames::Of(MatchNames::ClubOf(match.GetTeam(1))));
    SetText(_home.teamScore, std::to_string(home._goals));
    SetText(_away.teamScore, std::to_string(away._goals));
    FillFigures(_home, home, away);
    FillFigures(_away, away, home);
}

void PostMatchSummary_Panel::FillFromFixture(const Fixture& today)
{
    SetText(_home.teamName, MatchNames::Of(today._homeTeam));
    SetText(_away.teamName, MatchNames::Of(today._awayTeam));
    // The stored score includes shoot-out goals, so they come off: 5-4 with penalties 4-3 shows as
    // 1-1.
    SetText(_home.teamScore, std::to_string(today._homeScore - today._homePenalties));
    SetText(_away.teamScore, std::to_string(today._awayScore - today._awayPenalties));
}

// The opposing stats are needed just for possession, which is a share of both sides' values.
void PostMatchSummary_Panel::FillFigures(const SideTexts& side, const MatchStats& own, const MatchStats& other)
{
    SetText(side.teamOnShots, std::to_string(own._shotsOnTarget));
    SetText(side.teamOffShots, std::to_string(own._shotsOffTarget));
    SetText(side.teamPassAcc, MatchDisplayPanel_Stats::PassAccuracy(own));
    SetText(side.teamYellows, std::to_string(own._yellowCards));
    SetText(side.teamReds, std::to_string(own._redCards));
    SetText(side.teamPossession, MatchDisplayPanel_Stats::PossessionShare(own._possession, other._possession));
    SetText(side.corners, std::to_string(own._corners));
}

void PostMatchSummary_Panel::ContinuePressed() { PostMatchScene::Enter(); }

/*
 * Writes both sides' match figures into text widgets and moves the ball slider. PanelBringIn
 * subscribes to the engine's tick event and fills the panel once; each tick then runs UpdateStats,
 * which calls FillSide twice with the two sides' stats swapped. The share, accuracy and ball
 * formulas are static and need no panel.
 */
#include "screens/matchday/MatchDisplayPanel_Stats.h"

#include "host/core/Mathf.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "match/MatchEngine.h"
#include "model/MatchSquad.h"
#include "model/MatchStats.h"
#include "screens/matchday/MatchNames.h"

namespace {

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void SetNumber(host::Text* text, int value) { SetText(text, std::to_string(value)); }

} // namespace

void MatchDisplayPanel_Stats::PanelBringIn()
{
    m_subscriptions.Clear();
    // Without an engine the texts keep what they last showed.
    if (!engine) return;
    m_subscriptions.Add(engine->MatchUpdated_Event, [this] { UpdateStats(); });
    // The names are written once per bring-in, as the tick handler refreshes only the figures and
    // the ball.
    SetText(_home.teamName, MatchNames::Of(MatchNames::ClubOf(homeTeam)));
    SetText(_away.teamName, MatchNames::Of(MatchNames::ClubOf(awayTeam)));
    // Fills the figures at once instead of leaving them stale until the next tick.
    UpdateStats();
}

void MatchDisplayPanel_Stats::PanelDismiss() { m_subscriptions.Clear(); }

std::string MatchDisplayPanel_Stats::PossessionShare(float own, float other)
{
    // Nothing counted yet would mean dividing by zero.
    if (own + other <= 0.0f) return "50%";
    // Shares of 1 and 7 are 12.5 and 87.5, which round to the even 12 and 88, so the two sides
    // still add up to 100.
    return std::to_string(host::Mathf::RoundToInt(static_cast<double>(own) / (static_cast<double>(own) + other) * 100.0)) + "%";
}

std::string MatchDisplayPanel_Stats::PassAccuracy(const MatchStats& stats)
{
    // The cast drops the fraction: 87.9 shows as 87%.
    return std::to_string(static_cast<int>(stats.GetPassAccuracy())) + "%";
}

float MatchDisplayPanel_Stats::BallPosition(const MatchEngine& engine)
{
    const int row = engine.GetBallPos(true).y;
    // The row is turned round when team 1 has the ball, so that both sides measure from the same
    // goal: row 7 gives 7 / 28 = 0.25 for team 0 and 21 / 28 = 0.75 for team 1.
    const int fromHome = engine.GetTeamOnBall() == 1 ? 28 - row : row;
    return static_cast<float>(fromHome) / 28.0f;
}

// The other side's stats serve only the possession share, which needs both amounts.
void MatchDisplayPanel_Stats::FillSide(const SideTexts& side, const MatchStats& own, const MatchStats& other)
{
    SetNumber(side.teamShots, own._shotsOnTarget + own._shotsOffTarget);
    SetNumber(side.teamOnShots, own._shotsOnTarget);
    SetNumber(side.teamOffShots, own._shotsOffTarget);
    SetText(side.teamPassAcc, PassAccuracy(own));
    SetNumber(side.teamYellows, own._yellowCards);
    SetNumber(side.teamReds, own._redCards);
    SetNumber(side.teamPasses, own._successfulPasses + own._failedPasses);
    SetNumber(side.teamFouls, own._foulsMade);
    SetText(side.teamPossession, PossessionShare(own._possession, other._possession));
    SetNumber(side.corners, own._corners);
}

void MatchDisplayPanel_Stats::UpdateStats()
{
    if (!engine) return;
    const MatchStats& home = engine->GetTeamStats(true);
    const MatchStats& away = engine->GetTeamStats(false);
    FillSide(_home, home, away);
    FillSide(_away, away, home);
    if (_ballPosition) _ballPosition->SetValueWithoutNotify(BallPosition(*engine));
}

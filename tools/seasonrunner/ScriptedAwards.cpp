/*
 * Holds the awards ceremony of a headless run. Serve picks the request that starts it out of the
 * stream of screen requests, and Ceremony walks a local SeasonAwards from page to page, counting
 * what the cards show until the outro. The finished line is kept in the object. It stands in front
 * of the installed server from construction to destruction.
 */
#include "ScriptedAwards.h"

#include "media/SeasonAwards.h"
#include "messages/ShownPopUps.h"
#include "model/DateManager.h"

ScriptedAwards::ScriptedAwards() { StepInFront(); }

ScriptedAwards::~ScriptedAwards() { StepAside(); }

void ScriptedAwards::Serve(const ScreenRequestVariant& request)
{
    const auto* panel = std::get_if<ScreenRequest::ShowPanel>(&request);
    // The day loop's request only marks the ceremony due; the scheduler's starts it.
    if (!panel || panel->panel != ScreenRequest::Panel::Awards || !panel->flag) {
        PassOn(request);
        return;
    }
    // While a ceremony is on, a further start request is swallowed: it adds no line and isn't
    // passed on.
    if (ShownPopUps::inAwards) return;
    // A season goes by the year it began in: a ceremony held in 2025 is logged as season=2024.
    m_lines.push_back(Ceremony(DateManager::gameDate.Year() - 1));
}

std::string ScriptedAwards::Ceremony(int season)
{
    using State = SeasonAwards::AwardState;
    int leagues = 0, champions = 0, scorers = 0, young = 0, cups = 0;
    SeasonAwards awards;
    awards.Prepare();
    // Past the last country the walk reaches the end; the bound only guards a broken walk.
    for (int page = 0; awards.awardState != State::Outro && page < 10000; ++page) {
        for (const std::string& id : awards.PageCompetitions()) {
            SeasonAwards::Card card;
            if (!SeasonAwards::SetCompetition(id, card)) continue;
            if (!card.league) {
                ++cups;
                continue;
            }
            ++leagues;
            // Each test adds 0 or 1, so a league without a winner still counts in leagues but not
            // in champions.
            champions += !card.winnerTxt.empty();
            scorers += !card.topScorerTxt.empty();
            young += !card.youngPlayerOTYTxt.empty();
        }
        awards.OnNext();
    }
    const bool world = SeasonAwards::GetPlayerOfTheYear() != nullptr;
    return "awards season=" + std::to_string(season) + " leagues=" + std::to_string(leagues) +
           " champions=" + std::to_string(champions) + " scorers=" + std::to_string(scorers) +
           " young=" + std::to_string(young) + " cups=" + std::to_string(cups) + " world=" + (world ? "1" : "0");
}

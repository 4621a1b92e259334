/*
 * Builds the common starting state for the club message tests and gives them the means to extend
 * it and read the outcome. SetUp creates the clubs, league and staff and then empties the queues,
 * so a test sees just the messages it causes. Squad, Played and Results add players and past
 * matches, while Of, Kinds and HasHeadline read what was queued. Fixtures are dated back from the
 * current game date, so the date has to be right before they are added.
 */
#pragma once

#include "simulation/SimulationWorld.h"

#include "match/MatchTestSupport.h"

#include "model/SquadStatus.h"
#include "model/TickerTapePanelType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The user's club in a league of its country's top tier with a rival, its staff in every post
// from the manager to the sports scientist, and the user in the director role. Each test sets the
// date, the squad and the draws it needs.
class ClubMessagesWorld : public SimulationWorld {
protected:
    using Type = TickerTapePanelType;

    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate(host::Date(2021, 10, 4));
        club = &AddClub(Country::England, 1, 60);
        rival = &AddClub(Country::England, 1, 60);
        league = &AddLeague({club, rival});
        SetMyClub(*club);
        World::SetMyClub(club);
        manager = &AddStaff(*club, StaffType::Manager, 60, 3);
        assistant = &AddStaff(*club, StaffType::AssistantManager, 55);
        coach = &AddStaff(*club, StaffType::Coach, 55);
        physio = &AddStaff(*club, StaffType::Physiotherapist, 55);
        AddStaff(*club, StaffType::AcademyManager, 55);
        scout = &AddStaff(*club, StaffType::Scout, 55);
        commercial = &AddStaff(*club, StaffType::CommercialManager, 55);
        scientist = &AddStaff(*club, StaffType::SportsScientist, 55);
        AddStaff(*rival, StaffType::Manager, 50);
        club->_expectedRank = 1;
        club->_stadiumLevel = 10;
        club->_youthLevel = club->_trainingLevel = club->_facilitiesLevel = 6;
        // These middling levels and the high confidence below are a calm base. Tests that want
        // complaints lower them, for example to a medical level of 1.
        club->_fitnessLevel = club->_medicalLevel = 6;
        user().userMoraleData.BoardConfidenceInManager(80.0f);
        user().userMoraleData.FansConfidenceInYou(80.0f);
        services.Reset();
        // Emptying comes last so that nothing queued while the world was built gets into a test's
        // counts.
        EmptyMessageQueues();
    }

    // Tests hold on to earlier players while they add more, so the references returned here must
    // stay valid as the squad grows.
    Player& Squad(SquadStatus status = SquadStatus::FirstString, float fitness = 100.0f)
    {
        Player& p = AddPlayer(club);
        p._squadStatus = status;
        p._fitness = fitness;
        p._morale = 60.0f;
        p._overall = 60.0f;
        return p;
    }
    // A played league match of the user's club at home, `daysAgo` before today.
    Fixture& Played(int goalsFor, int goalsAgainst, int daysAgo)
    {
        // The day is fixed at the call: a later SetDate changes today but leaves this match where
        // it is.
        Fixture& f = ::AddPlayedFixture(league->_compID, *club, *rival, DateManager::gameDate.AddDays(-daysAgo), goalsFor,
                                        goalsAgainst);
        f._fixtureType = FixtureType::League;
        return f;
    }
    // Results newest first (+1 a win, 0 a draw, -1 a defeat), a week apart.
    void Results(const std::vector<int>& newestFirst)
    {
        // The first entry lies 7 days back and the sixth 42. A win is stored as 2-0, a draw as 1-1
        // and a defeat as 0-2.
        for (size_t i = 0; i < newestFirst.size(); ++i) {
            const int r = newestFirst[i];
            Played(r > 0 ? 2 : r == 0 ? 1 : 0, r < 0 ? 2 : r == 0 ? 1 : 0, 7 * static_cast<int>(i + 1));
        }
    }

    // Returns copies in queue order, so a result stays usable after the queues are emptied.
    static std::vector<QueuedTicker> Of(Type type)
    {
        std::vector<QueuedTicker> found;
        for (const auto& t : QueuedTickers())
            if (t.panelType == static_cast<int32_t>(type)) found.push_back(t);
        return found;
    }
    static std::vector<int32_t> Kinds()
    {
        std::vector<int32_t> kinds;
        for (const auto& t : QueuedTickers()) kinds.push_back(t.panelType);
        return kinds;
    }
    static bool HasHeadline(NewsPaperHeadline kind)
    {
        for (const auto& h : PendingHeadlineRecords())
            if (h.headline == static_cast<int32_t>(kind)) return true;
        return false;
    }
    void Clear()
    {
        // Tests rely on the week stamps in flags() surviving this, and set them back themselves
        // where a message should come again.
        EmptyMessageQueues();
        Newspaper::HardReset();
    }

    UserMessageData& flags() { return user().userMessageData; }

    // Values pushed here are handed out in order, so a script must follow the order in which the
    // code under test draws.
    ScriptedRandom draws;
    // Null until SetUp fills them. The fixture only points at these objects and doesn't delete
    // them.
    Club* club = nullptr;
    Club* rival = nullptr;
    League* league = nullptr;
    Staff* manager = nullptr;
    Staff* assistant = nullptr;
    Staff* coach = nullptr;
    Staff* physio = nullptr;
    Staff* scout = nullptr;
    Staff* commercial = nullptr;
    Staff* scientist = nullptr;
};

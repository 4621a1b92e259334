#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CompetitionsTestWorld.h"
#include "competitions/FixtureGenerator.h"
#include "model/ScreenRequests.h"
#include "support/ServicesState.h"
#include "support/WorldBuilder.h"

// Throws a runtime error whose message starts with the text given.
template <typename F>
void ExpectFailure(F&& call, const std::string& message)
{
    try {
        call();
        ADD_FAILURE() << "no exception, wanted: " << message;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, message.size()), message);
    }
}

// A test world with a cup of its own making, registered with the competitions, and fixtures set
// down by hand the way the calendar and the draw leave them.
class CupKit {
public:
    struct RoundPlan {
        CupData::RoundType type;
        int ties;
        std::vector<CupData::Participants> entrants = {};
        // Target week of the round (and of its second legs); cup rounds are on Tuesdays.
        int week = 10;
        int secondLegWeek = 0;
    };

    CupKit()
    {
        FixtureGenerator::SetSeason(2020);
        ScreenRequests::HardReset();
        EmptyMessageQueues();
    }
    ~CupKit()
    {
        ScreenRequests::HardReset();
        EmptyMessageQueues();
    }

    CupData& MakeCup(const std::vector<RoundPlan>& rounds, int tier = 1, Country country = Country::England,
                     const std::string& id = "T_CUP")
    {
        cup = std::make_shared<CupData>(id, "Test Cup", "TC", country, tier);
        int index = 1;
        for (const RoundPlan& plan : rounds) {
            std::vector<FixtureGenerator::TargetDate> dates{{plan.week, 2, plan.ties, 0}};
            if (plan.type == CupData::RoundType::TwoLeg) dates.emplace_back(plan.secondLegWeek, 2, plan.ties, 0);
            const bool last = index == static_cast<int>(rounds.size());
            cup->AddRound(index, last ? "Final" : "Round " + std::to_string(index), plan.type, {}, dates, plan.entrants);
            ++index;
        }
        CompetitionManager::Cups.push_back(cup);
        return *cup;
    }

    std::vector<Club*> Clubs(int count, int tier = 3, Country country = Country::England)
    {
        std::vector<Club*> clubs;
        for (int i = 0; i < count; ++i) clubs.push_back(&world.AddClub(country, tier));
        return clubs;
    }

    // A fixture of any competition; without clubs a placeholder.
    static Fixture& Store(const std::string& compID, FixtureType type, int round, Club* home, Club* away,
                          host::Date date, int replay = -1)
    {
        auto fixture = std::make_unique<Fixture>();
        fixture->_compID = compID;
        fixture->_fixtureType = type;
        fixture->_round = static_cast<uint8_t>(round);
        fixture->_replay = replay;
        fixture->_homeTeam = home;
        fixture->_awayTeam = away;
        fixture->_homeTeamID = home ? home->_clubID : -1;
        fixture->_awayTeamID = away ? away->_clubID : -1;
        fixture->_matchDate = date;
        fixture->_dateString = date.ToString();
        return *FixtureManager::AddFixture(std::move(fixture), false);
    }
    // A fixture of the kit's cup.
    Fixture& Add(int round, Club* home, Club* away, host::Date date, int replay = -1)
    {
        return Store(cup->_compID, FixtureType::DomCup, round, home, away, date, replay);
    }

    // Placeholders for every tie of a round, as the calendar makes them: first legs then second legs.
    std::vector<Fixture*> Placeholders(int round)
    {
        const CupData::Round& r = *cup->GetRound(round);
        std::vector<Fixture*> made;
        for (const auto& date : r._targetDates)
            for (int i = 0; i < r._matchCount; ++i)
                made.push_back(&Add(round, nullptr, nullptr, FixtureGenerator::GetGameDateFromTargetDate(date)));
        return made;
    }

    static void Score(Fixture& fixture, int home, int away, int homePenalties = 0, int awayPenalties = 0)
    {
        fixture._homeScore = static_cast<uint8_t>(home + homePenalties);
        fixture._awayScore = static_cast<uint8_t>(away + awayPenalties);
        fixture._homePenalties = static_cast<uint8_t>(homePenalties);
        fixture._awayPenalties = static_cast<uint8_t>(awayPenalties);
        fixture._played = true;
    }

    // Plays a fixture and hands it to the cup.
    void Play(Fixture& fixture, int home, int away, int homePenalties = 0, int awayPenalties = 0)
    {
        Score(fixture, home, away, homePenalties, awayPenalties);
        cup->ReportMatchResult(fixture);
    }

    // The Tuesday of a target week of the 2020/21 season.
    static host::Date Tuesday(int week) { return FixtureGenerator::GetGameDateFromTargetDate({week, 2, 1, 1}); }

    static int32_t Prize(const Club* club) { return club->GetFinanceController()._twCompetitionIncome; }
    // What each club of the world was paid by the action; clubs paid nothing are left out.
    static std::map<const Club*, int32_t> PrizesPaidBy(const std::function<void()>& action)
    {
        std::map<const Club*, int32_t> before;
        for (const auto& club : World::Clubs()) before[club.get()] = Prize(club.get());
        action();
        std::map<const Club*, int32_t> paid;
        for (const auto& club : World::Clubs())
            if (const int32_t change = Prize(club.get()) - before[club.get()]; change != 0) paid[club.get()] = change;
        return paid;
    }

    static std::vector<int32_t> HeadlineKinds()
    {
        std::vector<int32_t> kinds;
        for (const auto& h : PendingHeadlineRecords()) kinds.push_back(h.headline);
        return kinds;
    }
    static std::vector<int32_t> TickerKinds()
    {
        std::vector<int32_t> kinds;
        for (const auto& t : QueuedTickers()) kinds.push_back(t.panelType);
        return kinds;
    }
    static std::vector<PostedMail> Mails() { return PostedMails(); }

    CompetitionsTestWorld world;
    ServicesState services;
    std::shared_ptr<CupData> cup;
};

/*
 * Checks that SeasonSquad::CheckWorld finds nothing in a sound world and names each kind of
 * damage. SetUp builds two clubs of three players each and lends a further one from the first to
 * the second. The second test damages a fresh copy of that world for each case and searches the
 * reported faults for the expected phrase.
 */
#include "simulation/SimulationWorld.h"
#include "tools/seasonrunner/SeasonSquad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Two clubs, one player lent from the first to the second.
class SeasonSquadTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate(host::Date(2021, 5, 1));
        lender = &AddClub();
        borrower = &AddClub();
        for (Club* club : {lender, borrower})
            for (int i = 0; i < 3; ++i) Sign(*club);
        // The loanee is signed last, so the front player of the lender's squad, which several
        // cases use, is a different one.
        loanee = &Sign(*lender);
        borrower->_squadController->Loan(loanee, 2000, true, false, 0);
    }

    Player& Sign(Club& club)
    {
        Player& player = AddPlayer(&club);
        player._playerName = "P" + std::to_string(player._pID);
        player._fitness = player._morale = 80.0f;
        player._wage(4000);
        return player;
    }

    static bool Names(const std::vector<std::string>& faults, const std::string& phrase)
    {
        for (const std::string& fault : faults)
            if (fault.find(phrase) != std::string::npos) return true;
        return false;
    }

    Club* lender = nullptr;
    Club* borrower = nullptr;
    Player* loanee = nullptr;
};

TEST_F(SeasonSquadTest, ASoundWorldHasNoFaults)
{
    // Comparing with an empty list, instead of asking whether the result is empty, prints the
    // faults when the test fails.
    EXPECT_EQ(SeasonSquad::CheckWorld(false), std::vector<std::string>{});
}

// Each way a squad can fall apart is named by the check.
TEST_F(SeasonSquadTest, EveryBrokenSquadIsNamed)
{
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* phrase;
    };
    // The lambdas capture this and read the club and player pointers only when called, so they
    // reach the world of the latest SetUp.
    const std::vector<Case> cases{
        {"a player in two squads",
         [this] { borrower->_squad._allPlayers.push_back(lender->_squad._allPlayers.front()); },
         "is in the squads of"},
        {"a loanee his lender forgot", [this] { lender->_squad._loanedOut.clear(); },
         "but no lender lists him"},
        {"a lender's list naming a player back home",
         [this] { lender->_squad._loanedOut.push_back(lender->_squad._allPlayers.front()); },
         "but not on loan at another squad"},
        {"a squad player of another club",
         [this] { lender->_squad._allPlayers.front()->_clubID = borrower->_clubID; }, "has club id"},
        {"a morale that is no number", [this] { loanee->_morale = std::nanf(""); }, "has fitness"},
        {"a fitness above 100", [this] { loanee->_fitness = 100.5f; }, "has fitness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilding the world before each case keeps one case's damage out of the next. The
        // framework's own SetUp came before the loop and its TearDown follows it, so the calls
        // stay paired.
        TearDown();
        SetUp();
        c.breakIt();
        EXPECT_TRUE(Names(SeasonSquad::CheckWorld(false), c.phrase));
    }
}

} // namespace

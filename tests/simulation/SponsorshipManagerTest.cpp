/*
 * Exercises the sponsor catalogue's lookups and the two random draws against one club, whose held
 * sponsors are written straight into its finance controller. The catalogue is a list on a
 * singleton that outlives a test, so the fixture saves it before each test and puts it back
 * afterwards. The tests of the draws swap in ten blank sponsors, so that the valid ids are exactly
 * 0 to 9.
 */
#include "SimulationWorld.h"

#include "host/core/Random.h"
#include "simulation/SponsorshipManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class SponsorshipManagerTest : public SimulationWorld {
protected:
    void SetUp() override
    {
        SimulationWorld::SetUp();
        saved = SponsorshipManager::Instance().sponsors;
        club = &AddClub();
        club->GetFinanceController().Initialise(club);
        club->GetFinanceController().ClearAllAdvertiseringSlots();
        // The club starts without sponsors: -1 stands for an empty slot and is not a sponsor's id.
        club->GetFinanceController().sponsorshipIds->fill(-1);
    }
    void TearDown() override
    {
        SponsorshipManager::Instance().sponsors = saved;
        SimulationWorld::TearDown();
    }
    static void UseCatalogueOf(int count) { SponsorshipManager::Instance().sponsors.assign(static_cast<size_t>(count), Sponsor()); }

    std::vector<Sponsor> saved;
    Club* club = nullptr;
};

TEST_F(SponsorshipManagerTest, TheCatalogueIsTheSameInEveryRunAndLargerThanAClubCanHold)
{
    const std::vector<Sponsor> catalogue = SponsorshipManager::BuildCatalogue();
    EXPECT_EQ(catalogue, SponsorshipManager::BuildCatalogue());
    EXPECT_GE(catalogue.size(), 40u);
    std::set<std::string> names, contacts;
    for (const Sponsor& sponsor : catalogue) {
        names.insert(sponsor.name);
        contacts.insert(sponsor.agentName);
        EXPECT_NE(sponsor.agentAvatar, 0);
    }
    EXPECT_EQ(names.size(), catalogue.size());
    EXPECT_EQ(contacts.size(), catalogue.size());

    // Ids just outside the catalogue, -1 and its size, must give empty values instead of reading
    // past the list.
    EXPECT_EQ(SponsorshipManager::GetSponsorName(0), catalogue[0].name);
    EXPECT_EQ(SponsorshipManager::GetSponsorAgentName(-1), "");
    EXPECT_EQ(SponsorshipManager::GetSponsorAgentAvatar(static_cast<int32_t>(catalogue.size())), 0);
    EXPECT_FALSE(SponsorshipManager::GetSponsorImage(-1).has_value());
    EXPECT_EQ(SponsorshipManager::GetSponsorShipTypeString(6), "");
    EXPECT_EQ(SponsorshipManager::GetPremiumAdTypeString(2), "");
    EXPECT_NE(SponsorshipManager::GetSponsorShipTypeString(0), "");
}

TEST_F(SponsorshipManagerTest, ARandomSponsorIsUniformOverThoseTheClubDoesNotHold)
{
    UseCatalogueOf(10);
    (*club->GetFinanceController().sponsorshipIds)[0] = 2;
    // A club holds sponsors in two places, and a draw must respect both: with 2 in one and 5 in
    // the other, eight of the ten ids remain.
    club->GetFinanceController()._stadiumAdvertisingIds[9] = 5;
    host::Random::InitState(2024);
    std::map<int32_t, int> drawn;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) ++drawn[SponsorshipManager::GenerateRandomSponsor(*club)];
    EXPECT_EQ(drawn.size(), 8u);
    EXPECT_EQ(drawn.count(2), 0u);
    EXPECT_EQ(drawn.count(5), 0u);
    for (const auto& [id, count] : drawn) {
        EXPECT_GE(id, 0);
        EXPECT_LT(id, 10);
        // 8,000 draws over eight ids give 1,000 each on average with a standard deviation near 30,
        // so 120 allows about four deviations.
        EXPECT_NEAR(count, draws / 8, 120) << id;
    }
    // This overload takes the held ids directly: all ten are held, the -1 counts for nothing, and
    // no sponsor is left.
    EXPECT_EQ(SponsorshipManager::GenerateRandomSponsor({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1}), -1);
}

TEST_F(SponsorshipManagerTest, TheNextSponsorSkipsHeldOnesAndGivesUpWhenAllAreHeld)
{
    UseCatalogueOf(10);
    FinanceController& finance = club->GetFinanceController();
    // The club holds every sponsor but 3: whichever of the 1st to 3rd free one is asked for, it is 3.
    for (int id = 0, slot = 0; id < 10; ++id) {
        if (id == 3) continue;
        // The first six held ids (0, 1, 2, 4, 5, 6) fill the sponsorship slots, and 7, 8 and 9 go
        // to advertising slots 0 to 2. Slot 9 stays free for the last step.
        if (slot < 6) (*finance.sponsorshipIds)[static_cast<size_t>(slot)] = id;
        else finance._stadiumAdvertisingIds[static_cast<size_t>(slot - 6)] = id;
        ++slot;
    }
    for (int i = 0; i < 20; ++i) EXPECT_EQ(SponsorshipManager::GetNextRandomSponsor(*club, 7), 3);
    finance._stadiumAdvertisingIds[9] = 3;
    EXPECT_EQ(SponsorshipManager::GetNextRandomSponsor(*club, 7), -1) << "every sponsor held: none, not a search for ever";

    // With all free, the next one is one to three places on, wrapping round the catalogue.
    finance.ClearAllAdvertiseringSlots();
    finance.sponsorshipIds->fill(-1);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(SponsorshipManager::GetNextRandomSponsor(*club, 8));
    // From 8 the three steps reach 9, then 10 and 11, which wrap to 0 and 1; 200 draws make
    // missing one of them practically impossible.
    EXPECT_EQ(seen, (std::set<int32_t>{9, 0, 1}));
}

} // namespace

/*
 * Checks what a ticker-tape entry says for its kind, speaker and parameters, and when it says
 * nothing, which is an empty optional and not an empty string. The fixture's localiser returns
 * keys, with numbered places added for those whose fills matter. Most tests go through one helper
 * that builds a fresh entry and asks for its message; the others keep an entry and change the
 * world around it. Expected amounts are either written out or taken from the same club, store and
 * utility functions the game uses.
 */
#include "MessagesWorld.h"

#include "competitions/FixtureGenerator.h"
#include "messages/MessageTexts.h"
#include "model/FinanceController.h"
#include "model/InjuryData.h"
#include "model/StaffDataCardTrainingIntensity.h"
#include "services/StoreManager.h"

#include <map>

namespace {

using K = TickerTapePanelType;

// The texts are their keys; the few that test fills format their values after the key.
class TickerTapeWordingTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        MessageTexts::Localise = [](const std::string& key) -> std::string {
            // A key not listed here comes back without places, so whatever the entry fills in
            // would not be seen. A test that checks the fills of another key has to add it to this
            // table with one place for each value.
            static const std::map<std::string, std::string> withFills = {
                {"ManagerDontSellPlayer", "ManagerDontSellPlayer|{0}"},
                {"ManagerPlayerNotInPlansSquadSize", "ManagerPlayerNotInPlansSquadSize|{0}"},
                {"ManagerUnhappyWithSale", "ManagerUnhappyWithSale|{0}|{1}"},
                {"Boardurgesimprovements", "Boardurgesimprovements|{0}"},
                {"PlayerDislikesManager", "PlayerDislikesManager|{0}"},
                {"PlayerDislikesManagerManager", "PlayerDislikesManagerManager|{0}"},
                {"E_LoanWatch", "E_LoanWatch {0}"},
                {"ContractOfferWithAgent", "ContractOfferWithAgent|{0}|{1}|{2}|{3}"},
                {"ContractOfferAgentImprove", "ContractOfferAgentImprove|{0}|{1}|{2}|{3}"},
                {"FriendlyGameSelect", "FriendlyGameSelect|{0}"},
                {"BoardBudgetsSet", "BoardBudgetsSet|{0}|{1}"},
                {"BoardTargetsIntro", "BoardTargetsIntro|{0}|{1}"},
                {"ManagerRequestsBonus", "ManagerRequestsBonus|{0}"},
                {"AgentRenewal", "AgentRenewal|{0}"},
                {"CampaignConf", "CampaignConf|{0}|{1}"},
                {"EMCampaignConf", "EMCampaignConf|{0}|{1}"},
                {"LowerPricesRequest", "LowerPricesRequest|{0}|{1}"},
                {"CoachTrainingInfo", "CoachTrainingInfo|{0}"},
                {"StaffWantsTraining", "StaffWantsTraining|{0}|{1}"},
                {"SportsScientistPlayerFitnessboostrequest", "SportsScientistPlayerFitnessboostrequest|{0}|{1}"},
                {"PlayerInjuredTraining", "PlayerInjuredTraining|{0}|{1}|{2}"},
            };
            auto it = withFills.find(key);
            return it == withFills.end() ? key : it->second;
        };
        // The order of creation gives the names in the expected strings: Club 1 is the user's and
        // Club 2 the other, and the manager is the first staff member. The player and the stranger
        // belong to Club 2, so that rows can tell the user's own people from others.
        mine = &AddClub();
        other = &AddClub();
        manager = &AddStaff(*mine, StaffType::Manager);
        stranger = &AddStaff(*other, StaffType::Scout);
        player = &AddPlayer(other);
        World::SetMyClub(mine);
    }
    void TearDown() override
    {
        MessageTexts::Localise = nullptr;
        MessagesWorld::TearDown();
    }

    // Parameters left out are -1, and neither the entry's club nor its agent is set. Kinds that
    // need a club here therefore depend on the one given to World::SetMyClub.
    std::optional<std::string> Wording(K kind, Staff* speaker, int32_t p1 = -1, int32_t p2 = -1)
    {
        TickerTapeEntry entry;
        entry.panelType = kind;
        entry.SetMsgStaff(speaker);
        entry.param1 = p1;
        entry.param2 = p2;
        entry.param3 = -1;
        return entry.GetMessage();
    }

    Club* mine = nullptr;
    Club* other = nullptr;
    Staff* manager = nullptr;
    Staff* stranger = nullptr;
    Player* player = nullptr;
};

TEST_F(TickerTapeWordingTest, EachKindGivesItsKeyOrNothingByTheStateOfTheGame)
{
    const int32_t pid = player->_pID;
    struct Case {
        K kind;
        Staff* speaker;
        int32_t p1, p2;
        bool managerRole;
        std::optional<std::string> expected;
    };
    const std::optional<std::string> none;
    // A kind stays silent when its parameters name nothing that exists (player 99, club 50), or
    // when the speaker is missing or works for another club, as in the introduction rows. For
    // ManagerPlayerNotInPlans p2 selects the reason: 2 gives the squad size wording and 4 gives
    // none. LoanWatch keeps its raw {0}, since nothing is filled in there. PlayerLikesManagerStyle
    // speaks without a speaker, but just in the manager role.
    const Case cases[] = {
        {K::ManagerThanks, manager, -1, -1, false, "ManagerThanks"},
        {K::Setticketpriceing, manager, -1, -1, false, "Setticketpriceing"},
        {K::ImpressedWithManager, manager, manager->_staffID, -1, false, "ImpressedWithManager"},
        {K::ImpressedWithManager, manager, stranger->_staffID, -1, false, none},
        {K::ManagerDontSellPlayer, manager, pid, -1, false, "ManagerDontSellPlayer|Player 1"},
        {K::ManagerDontSellPlayer, manager, 99, -1, false, none},
        {K::PlayerLikesManager, manager, -1, -1, true, "PlayerLikesManagerManager"},
        {K::PlayerLikesManager, manager, -1, -1, false, "PlayerLikesManager"},
        {K::PlayerLikesManagerStyle, nullptr, -1, -1, true, "PlayerLikesManagerStyleManager"},
        {K::PlayerLikesManagerStyle, nullptr, -1, -1, false, none},
        {K::ManagerPlayerNotInPlans, manager, pid, 2, false, "ManagerPlayerNotInPlansSquadSize|Player 1"},
        {K::ManagerPlayerNotInPlans, manager, pid, 4, false, none},
        {K::ManagerRequestSpecialistTraining, manager, -1, -1, false, none},
        {K::ManagerIntroduction, manager, -1, -1, false, "ManagerIntroduction"},
        {K::ManagerIntroduction, stranger, -1, -1, false, none},
        {K::ManagerIntroduction, nullptr, -1, -1, false, none},
        {K::ManagerUnhappyWithSale, manager, pid, other->_clubID, false, "ManagerUnhappyWithSale|Player 1|Club 2"},
        {K::ManagerUnhappyWithSale, manager, pid, 50, false, none},
        {K::Boardurgesimprovements, manager, 1500, -1, false, "Boardurgesimprovements|\u00a31,500"},
        {K::TalkToManagerIntro, manager, -1, -1, false, "TM_Intro"},
        {K::LoanWatch, manager, -1, -1, false, "E_LoanWatch {0}"},
        {K::Unused126, manager, -1, -1, false, none},
        {static_cast<K>(340), manager, -1, -1, false, none},
        {K::PlayerInjured1, manager, pid, -1, false, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Set for each row, because the role would otherwise carry over from the row before.
        user().PlayingInManagerRole = c.managerRole;
        EXPECT_EQ(Wording(c.kind, c.speaker, c.p1, c.p2), c.expected);
    }
}

// The last line of the manager's report words the dressing room as it stands; a squad of one
// personality at morale 70 rates exactly that personality.
TEST_F(TickerTapeWordingTest, TheReportsDressingRoomLineFollowsTheRoomsRating)
{
    std::vector<Player*> squad;
    for (int i = 0; i < 3; ++i) {
        squad.push_back(&AddPlayer(mine));
        // The rating is taken from the club's squad list, so the players are put there as well as
        // being created for the club.
        mine->_squad._allPlayers.push_back(squad.back());
    }
    // The values 55 and 54 pin the border between supportive and divided: 55 still counts as
    // supportive. The other rows each land in one of the remaining bands.
    const struct {
        float personality;
        const char* key;
    } cases[] = {{70, "DressingRoomPositiveManager"}, {55, "DressingRoomSupportiveManager"}, {54, "DressingRoomDividedManager"},
                 {40, "DressingRoomNegativeManager"}, {30, "DressingRoomDisruptiveManager"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.personality);
        for (Player* p : squad) {
            p->_personality = c.personality;
            // Morale is the same in every round, so a change of key can come from the personality
            // alone.
            p->_morale = 70;
        }
        EXPECT_EQ(Wording(K::ManagersThoughts3, manager), c.key);
    }
    World::SetMyClub(nullptr);
    EXPECT_EQ(Wording(K::ManagersThoughts3, manager), std::nullopt);
}

TEST_F(TickerTapeWordingTest, TheWordingIsTheOneInForceWhenShown)
{
    TickerTapeEntry entry;
    entry.panelType = K::PlayerDislikesManager;
    entry.param1 = player->_pID;
    EXPECT_EQ(entry.GetMessage(), "PlayerDislikesManager|Player 1");
    user().PlayingInManagerRole = true;
    // The same entry gives another key after the role changes, so a message must be built when it
    // is read and not stored in the entry.
    EXPECT_EQ(entry.GetMessage(), "PlayerDislikesManagerManager|Player 1");
    World::SetMyClub(nullptr);
    entry.panelType = K::BoardSetPhilosophy;
    // The board has nothing to say when the user has no club.
    EXPECT_EQ(entry.GetMessage(), std::nullopt);
}

TEST_F(TickerTapeWordingTest, AgentVariantsFollowWhetherTheUserHasAnAgent)
{
    TickerTapeEntry entry;
    entry.panelType = K::EndSeasonExpireNewDeal1Year;
    // The user starts without an agent, which gives the plain key; setting any agent number below
    // adds the WithAgent ending.
    EXPECT_EQ(entry.GetMessage(), "EndSeasonExpireNewDeal1Year");
    user().currentAgent = 2;
    EXPECT_EQ(entry.GetMessage(), "EndSeasonExpireNewDeal1YearWithAgent");
}

TEST_F(TickerTapeWordingTest, ContractOffersShowTheTermsTheUsersClubWorksOut)
{
    user().monthlyWage = 1000;
    user().winBonus = 200;
    user().hitTargetBonus = 800;
    // Builds the expected text from the club's own calculations, in the order of places {0} to
    // {3}: wage, win bonus, draw bonus, target bonus. The arguments 30 and 1 are the same two
    // values passed to Wording as p1 and p2, so both sides have to be changed together.
    auto terms = [&](const char* key, bool finalOffer) {
        return std::string(key) + "|" + std::to_string(mine->GetNewContractMonthlyWageCalc(30, 1, finalOffer)) + "|" +
               std::to_string(mine->GetNewContractWinBonusCalc(30, 1, finalOffer)) + "|" +
               std::to_string(mine->GetNewContractDrawBonusCalc(30, 1, finalOffer)) + "|" +
               std::to_string(mine->GetNewContractHitTargetBonusCalc(30, 1, finalOffer));
    };
    // The improved offer is the final one, so its terms differ from the first offer's.
    ASSERT_NE(terms("", false), terms("", true));
    EXPECT_EQ(Wording(K::ContractOfferWithAgent, manager, 30, 1), terms("ContractOfferWithAgent", false));
    EXPECT_EQ(Wording(K::ContractOfferAgentImprove, manager, 30, 1), terms("ContractOfferAgentImprove", true));
    World::SetMyClub(nullptr);
    // The terms come from the user's club, so without one there is no offer to word.
    EXPECT_EQ(Wording(K::ContractOfferWithAgent, manager, 30, 1), std::nullopt);
}

TEST_F(TickerTapeWordingTest, CalendarAndBudgetFillsReadTheSeasonAndTheFinances)
{
    // Week one of 2030 starts on Tuesday 2 July; the friendly's Saturday is the one before it.
    FixtureGenerator::SetSeason(2030);
    EXPECT_EQ(Wording(K::FriendlyGameSelect, manager), "FriendlyGameSelect|" + host::Date(2030, 6, 29).ToString("D"));
    FinanceController& finance = mine->GetFinanceController();
    finance._wageBudget = 1000003;
    finance._transferBudget = 250000;
    // The wage budget is quoted per week with the fraction dropped: 1000003 / 52 is about 19230.8
    // and shows as 19,230, where rounding would give 19,231. The transfer budget is shown whole.
    EXPECT_EQ(Wording(K::BoardBudgetsSet, manager), "BoardBudgetsSet|\u00a319,230|\u00a3250,000");
}

TEST_F(TickerTapeWordingTest, TheBoardsTargetsNameTheFinancesAndEachSlotsOwnTarget)
{
    TRVUser& user = *World::CurrentUser();
    user._firstName = "Sam";
    mine->GetFinanceController()._financialHealth = 4;
    EXPECT_EQ(Wording(K::BoardTargetsIntro, manager), "BoardTargetsIntro|Sam|HealthWeak");

    using Target = TargetsController::TargetType;
    // Clearing all slots first leaves slot 1 as the one target, so slot 0 is known to be empty for
    // the last check. A target's type and value sit at the same index of two arrays and have to be
    // set together.
    user.targets.targets.fill(Target::None);
    user.targets.targets[1] = Target::WageBill;
    user.targets.targetValues[1] = 12;
    const std::string wageBill = user.targets.GetBoardTargetString(1);
    // An empty target string would make the comparison below meaningless, so the test stops here
    // if there is none.
    ASSERT_FALSE(wageBill.empty());
    EXPECT_EQ(Wording(K::BoardTargetForSlot, manager, 1), wageBill);
    EXPECT_EQ(Wording(K::BoardTargetForSlot, manager, 0), std::nullopt) << "an empty slot says nothing";
}

TEST_F(TickerTapeWordingTest, TheBonusRequestNamesTheFinishTheBoardExpects)
{
    for (ExpectedFinish finish : {ExpectedFinish::Win, ExpectedFinish::AvoidRelegation, ExpectedFinish::Playoffs}) {
        SCOPED_TRACE(static_cast<int>(finish));
        // The finish travels as a number in p1, and its name also depends on the club's country,
        // so the expected text asks for both.
        EXPECT_EQ(Wording(K::ManagerRequestsBonus, manager, static_cast<int32_t>(finish)),
                  "ManagerRequestsBonus|" + Utils::GetExpectedFinishAsString(finish, mine->GetCountry()));
    }
    // The stranger works for the other club, so he cannot ask this board for a bonus.
    EXPECT_EQ(Wording(K::ManagerRequestsBonus, stranger, 0), std::nullopt);
}

TEST_F(TickerTapeWordingTest, QuotedPricesAreTheStoresAndTheCampaigns)
{
    // Built by hand because the agent is read from the entry's own field, which the Wording helper
    // does not set.
    TickerTapeEntry renewal;
    renewal.panelType = K::AgentRenewal;
    renewal.agent = 1;
    EXPECT_EQ(renewal.GetMessage(), "AgentRenewal|" + std::to_string(Utils::GetAgentCost(1)));

    mine->_fanbase = 700000;
    EXPECT_EQ(Wording(K::CampaignConf, manager, 0), "CampaignConf|SocialMediaCampaign|\u00a33,500");
    EXPECT_EQ(Wording(K::CampaignConf, manager, 1), "CampaignConf|CommunityCampaign|\u00a32,000");
    // An unknown campaign number still gives a message, with an empty name and a price of zero,
    // unlike an unknown player or club, which silences the entry.
    EXPECT_EQ(Wording(K::CampaignConf, manager, 7), "CampaignConf||\u00a30");
    // This price is the store's base price as a bare number, without the pound sign and thousands
    // separator of the campaigns above.
    EXPECT_EQ(Wording(K::EMCampaignConf, manager, 2),
              "EMCampaignConf|EmergingMarketsCampaign|" +
                  std::to_string(StoreManager::GetBasePrice(StoreManager::PurchaseID::EmergingMarketsCampaign)));
}

TEST_F(TickerTapeWordingTest, TheClubsAdviceNamesPricesIntensitiesCoursesAndInjuries)
{
    // A club with no fanbase charges the base price of 18 at a gate price of 100.
    user().gatePrice = 100;
    // The parameter is the suggested gate price as a percentage: 18 * 80 / 100 is 14.4, shown as
    // 14.
    EXPECT_EQ(Wording(K::LowerPricesRequest, manager, 80), "LowerPricesRequest|\u00a318|\u00a314");
    EXPECT_EQ(Wording(K::CoachTrainingInfo, manager, StaffDataCardTrainingIntensity::VeryIntense),
              "CoachTrainingInfo|VeryIntense");
    // The rating is set before both sides read it, since the next qualification is worked out from
    // the staff member as he stands.
    manager->_rating = 10;
    EXPECT_EQ(Wording(K::StaffWantsTraining, manager, 40), "StaffWantsTraining|" + Staff::GetNextQualification(*manager) + "|40");
    EXPECT_EQ(Wording(K::StaffWantsTraining, nullptr, 40), std::nullopt);
    EXPECT_EQ(Wording(K::SportsScientistPlayerFitnessboostrequest, manager, player->_pID),
              "SportsScientistPlayerFitnessboostrequest|Player 1|" +
                  std::to_string(StoreManager::GetBasePrice(StoreManager::PurchaseID::PlayerFitnessProgram)));
    // The index selects the injury's name, and 0 is a valid one. Index and fitness are set before
    // the message is built, so that it and the expected recovery time describe the same state of
    // the player.
    player->_injuryIndex = 0;
    player->_fitness = 40.0f;
    EXPECT_EQ(Wording(K::PlayerInjuredTraining, manager, player->_pID),
              "PlayerInjuredTraining|Player 1|" + InjuryData::GetInjuryName(0) + "|" +
                  player->GetEstimatedDaysLeftUntilRecoveryString());
}

} // namespace

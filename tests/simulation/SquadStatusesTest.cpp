/*
 * Checks how a club's squad controller sorts players into statuses, works out what the under-23
 * squad lacks, promotes youths and builds a random roster. The tests run in a simulated world
 * whose store keeps the players, while the club's list only points at them, so clearing that list
 * starts a new case without destroying anybody. The date, the user's club, the youth scholars and
 * the random source are shared state, which tests set and in several places reset at their end.
 * Where an outcome is drawn, a constant script or a seed can fix it.
 */
#include "simulation/SimulationWorld.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Random.h"
#include "model/FormationManager.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "support/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Serves both as the managers' preference and for the expected slots, so tests read the position
// of a slot from FormationManager and do not list it themselves.
constexpr FormationID kFormation = FormationID::_442;

// Every draw of the host's source gives the same value (clamped into each draw's range).
class ConstantDraws : public host::Random::Script {
public:
    // Takes over the global random source for as long as the object lives. The destructor leaves
    // no script at all and does not restore an earlier one, so two of these must not overlap.
    explicit ConstantDraws(double value) : value(value) { host::Random::SetScript(this); }
    ~ConstantDraws() override { host::Random::SetScript(nullptr); }
    bool Next(double& out) override
    {
        out = value;
        return true;
    }
    double value;
};

class SquadStatusesTest : public SimulationWorld {
protected:
    // The base class has to set up the world before a club can be added. The fixed date anchors
    // the ages that Add works out and the contract end checked for a scholar.
    void SetUp() override
    {
        SimulationWorld::SetUp();
        DateManager::SetDate(host::Date(2021, 10, 1));
        club = &AddClub();
        manager = &AddStaff(*club, StaffType::Manager, 60);
        manager->_preferredFormation = kFormation;
    }

    SquadController& squad() { return *club->_squadController; }

    // A specialist: his skills are nil, so he fits no slot but those of his own position.
    Player& Add(PlayingPosition position, float overall, int age = 26, Club* at = nullptr)
    {
        // A null club does not mean a free agent: it stands for the fixture's club, so callers who
        // want free agents have to detach the player themselves.
        Player& player = AddPlayer(at ? at : club);
        player._position = position;
        player._overall = overall;
        player._goalkeeping = player._defending = player._midfielding = player._attacking = player._finishing = 0.0f;
        // The extra 100 days outweigh the leap days. At 26 the total is 9590 days, or 26 years and
        // about 93 days; 9490 days alone would fall short of the birthday and give 25.
        player._dob = DateManager::gameDate.AddDays(-(365 * age + 100));
        player._dobInitialised = true;
        return player;
    }
    // One specialist for every slot of the formation.
    void AddEleven(FormationID formation, float overall, int age = 26)
    {
        // Players join in slot order, keeper first, so a test can find an eleven by its indexes in
        // the club's list.
        for (int slot = 0; slot < FormationManager::SlotCount; ++slot)
            Add(FormationManager::GetRoleForPos(formation, slot), overall, age);
    }
    // A player of a position outside the formation who rates `atStriker` at centre forward.
    Player& Forwardish(float overall, float atStriker)
    {
        // For 83 at centre forward both skills become 81 * 97 / 80, about 98.2. The overall is
        // passed separately and does not decide that rating.
        Player& player = Add(PlayingPosition::CAM, overall);
        // At the striker's central spot the rating is 80 % of the attacking mean, plus 2 centrally.
        player._attacking = player._finishing = (atStriker - 2.0f) * 97.0f / 80.0f;
        return player;
    }

    Club* club = nullptr;
    Staff* manager = nullptr;
};

TEST_F(SquadStatusesTest, AVersatilePlayerDisplacesAHolderOnlyWhenClearlyBetterAtHisSlot)
{
    struct Case {
        // The two ratings belong to the strikers on the earlier and the later slot. The names with
        // a trailing underscore are the statuses expected afterwards.
        float first, second, challengerAtStriker;
        SquadStatus first_, second_, challenger_;
    };
    using enum SquadStatus;
    // The slots are challenged from the last to the first, so the second striker is met first.
    const std::vector<Case> cases = {
        {80, 78, 79.5f, FirstString, FirstString, Reserves},
        {80, 78, 80.5f, FirstString, Reserves, FirstString},
        // Met first, the 78 is the one a challenger rated 81 or 83 must beat by more than 2; the
        // 80 on the earlier slot is then only challenged by the displaced 78.
        {80, 78, 81.0f, FirstString, Reserves, FirstString},
        {80, 78, 83.0f, FirstString, Reserves, FirstString},
        {80, 80, 81.0f, FirstString, FirstString, Reserves},
        {80, 80, 83.0f, FirstString, Reserves, FirstString},
    };
    // Against the 78, a challenger at 79.5 is ahead by 1.5 and the holder stays; at 80.5 he is
    // ahead by 2.5 and takes the slot. Against two players at 80, 81 is not enough and 83 is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.challengerAtStriker);
        club->_squad._allPlayers.clear();
        std::vector<Player*> strikers;
        for (int slot = 0; slot < FormationManager::SlotCount; ++slot) {
            const PlayingPosition position = FormationManager::GetRoleForPos(kFormation, slot);
            if (position != PlayingPosition::CF) {
                Add(position, 70.0f);
                continue;
            }
            // Slots are visited upwards, so the first striker added is the one for the earlier
            // slot and gets c.first.
            strikers.push_back(&Add(position, strikers.empty() ? c.first : c.second));
        }
        ASSERT_EQ(strikers.size(), 2u);
        Player& challenger = Forwardish(85.0f, c.challengerAtStriker);
        // Checks the premise that he suits centre forward. Without it the statuses below would say
        // nothing about the margin.
        ASSERT_GT(challenger.GetPositionalEffectiveness(PlayingPosition::CF), 0.93f);

        squad().UpdateSquadStatuses();
        EXPECT_EQ(strikers[0]->_squadStatus, c.first_);
        EXPECT_EQ(strikers[1]->_squadStatus, c.second_);
        EXPECT_EQ(challenger._squadStatus, c.challenger_);
    }
}

TEST_F(SquadStatusesTest, TwoElevensAndTheRestByAge)
{
    // The players at 70 take the first eleven and those at 60 the second. The two centre-backs at
    // 50 miss both, and age separates them: 23 gives Surplus, 22 gives Prospects.
    AddEleven(kFormation, 70.0f);
    AddEleven(kFormation, 60.0f);
    Player& old = Add(PlayingPosition::CB, 50.0f, 23);
    Player& young = Add(PlayingPosition::CB, 50.0f, 22);
    Player& unfit = Add(PlayingPosition::CAM, 99.0f, 30);
    squad().UpdateSquadStatuses();

    const auto& players = club->_squad._allPlayers;
    for (size_t i = 0; i < 22; ++i)
        EXPECT_EQ(players[i]->_squadStatus, i < 11 ? SquadStatus::FirstString : SquadStatus::Reserves) << i;
    EXPECT_EQ(old._squadStatus, SquadStatus::Surplus);
    EXPECT_EQ(young._squadStatus, SquadStatus::Prospects);
    // A fine player with no slot of his position and no versatility is left over.
    EXPECT_EQ(unfit._squadStatus, SquadStatus::Surplus);
    EXPECT_EQ(squad().GetProspectPlayers(), std::vector<Player*>{&young});
    // A transfer state of 3 takes him off the list of prospects although his status has not
    // changed.
    young._transferState = 3;
    EXPECT_TRUE(squad().GetProspectPlayers().empty());
}

TEST_F(SquadStatusesTest, UnderTwentyThreeNeeds)
{
    struct Case {
        const char* what;
        bool u23Manager;
        bool keepers;
        int elevens;
        int extraPlayers;
        bool needsKeeper;
        bool needsAny;
    };
    // One young eleven has a keeper and still needs another, while two elevens need nothing. In
    // the last case there are no young players, and sixty men of 30 cannot fill that gap, but they
    // bring the club to 11 + 1 + 60 = 72 players, and at that size no needs are reported.
    const std::vector<Case> cases = {
        {"no under-23 manager", false, true, 0, 0, false, false},
        {"two young elevens", true, true, 2, 0, false, false},
        {"one young eleven", true, true, 1, 0, true, true},
        {"two elevens but no keeper", true, false, 2, 0, true, true},
        {"at the target size", true, false, 0, 60, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        club->_squad._allPlayers.clear();
        // The club lives on from case to case, so the under-23 manager of the last case has to go
        // before this one decides whether to add its own.
        club->_staffController->SetStaffMember(StaffType::U23Manager, nullptr);
        if (c.u23Manager) AddStaff(*club, StaffType::U23Manager, 50)._preferredFormation = kFormation;
        // The first team does not count, however young.
        AddEleven(kFormation, 80.0f, 20);
        // Has to run before the young players are added, so that it marks the first team alone.
        for (Player* p : club->_squad._allPlayers) p->_squadStatus = SquadStatus::FirstString;
        // Slot 0 is the keeper's, so starting at 1 builds an eleven without one.
        for (int e = 0; e < c.elevens; ++e)
            for (int slot = c.keepers ? 0 : 1; slot < FormationManager::SlotCount; ++slot)
                Add(FormationManager::GetRoleForPos(kFormation, slot), 60.0f, 21)._squadStatus = SquadStatus::Prospects;
        // Too old for the under-23 squad.
        Add(PlayingPosition::GK, 60.0f, 24)._squadStatus = SquadStatus::Surplus;
        for (int i = 0; i < c.extraPlayers; ++i) Add(PlayingPosition::CB, 50.0f, 30);

        const std::vector<PlayingPosition> needs = squad().GetU23Requirements();
        EXPECT_EQ(!needs.empty(), c.needsAny);
        EXPECT_EQ(std::count(needs.begin(), needs.end(), PlayingPosition::GK) > 0, c.needsKeeper);
    }
}

TEST_F(SquadStatusesTest, AnEmptyYoungSquadNeedsTheWholeFormationInSlotOrder)
{
    // Two young elevens would be enough to meet all needs, yet with nobody there the answer is a
    // single pass over the formation: eleven entries, with a position repeated as often as it has
    // slots.
    AddStaff(*club, StaffType::U23Manager, 50)._preferredFormation = kFormation;
    std::vector<PlayingPosition> expected;
    for (int slot = 0; slot < FormationManager::SlotCount; ++slot) expected.push_back(FormationManager::GetRoleForPos(kFormation, slot));
    EXPECT_EQ(squad().GetU23Requirements(), expected);
}

TEST_F(SquadStatusesTest, APromotedYouthOfNoRoleDrawsOne)
{
    struct Case {
        int r;
        PlayerRole role;
    };
    // The pairs mark the ends of each range: 0 to 7 gives a keeper, 8 to 34 a defender, 35 to 84 a
    // midfielder and 85 to 99 a forward.
    for (const Case& c : std::vector<Case>{{0, PlayerRole::GoalKeeper}, {7, PlayerRole::GoalKeeper}, {8, PlayerRole::Defender},
                                           {34, PlayerRole::Defender}, {35, PlayerRole::Midfielder},
                                           {84, PlayerRole::Midfielder}, {85, PlayerRole::Forward}, {99, PlayerRole::Forward}}) {
        ConstantDraws draws(c.r);
        EXPECT_EQ(SquadController::DrawYouthRole(), c.role) << c.r;
    }
}

TEST_F(SquadStatusesTest, APromotedYouthIsASeventeenYearOldSignedToTheClub)
{
    club->_clubRating = 60;
    // With None the role is drawn, so the position is checked just for the keeper who was asked
    // for.
    for (PlayerRole role : {PlayerRole::GoalKeeper, PlayerRole::None}) {
        Player* youth = squad().PromoteYouthPlayer(role, false);
        ASSERT_NE(youth, nullptr);
        if (role == PlayerRole::GoalKeeper) {
            EXPECT_EQ(youth->_position, PlayingPosition::GK);
        }
        EXPECT_EQ(youth->GetAge(), 17);
        EXPECT_EQ(youth->GetClub(), club);
        EXPECT_EQ(youth->_clubID, club->_clubID);
        EXPECT_EQ(club->_squad._allPlayers.back(), youth);
    }
    // Only an emergency call-up takes the pending promotion headline back.
    Newspaper::ClearNewspaperHeadlines();
    // Queued by hand. The ordinary promotion must leave exactly this one, neither withdrawing it
    // nor adding its own; passing true makes the next promotion an emergency call-up, which
    // removes it.
    Newspaper::SetPendingNewspaper(NewsPaperHeadline::YouthPlayerPromoted, 1, std::nullopt, -1, -1, 1);
    squad().PromoteYouthPlayer(PlayerRole::Midfielder, false);
    ASSERT_EQ(PendingHeadlines().size(), 1u);
    squad().PromoteYouthPlayer(PlayerRole::Defender, true);
    EXPECT_TRUE(PendingHeadlines().empty());
}

TEST_F(SquadStatusesTest, APromotedYouthIsDomesticUnlessTheDrawIsTwoHundredOrLess)
{
    Country drawnAbroad;
    {
        // Finds out which country a constant draw of 200 leads to, so that the loop can expect it.
        // The inner block ends this script before the loop installs its own.
        ConstantDraws draws(200);
        drawnAbroad = CompetitionManager::GetRandomCountry();
    }
    // If both countries were the same, a youth from abroad could not be told from a domestic one.
    ASSERT_NE(drawnAbroad, club->_countryID);
    struct Case {
        double draw;
        bool usersClub;
        Country country;
    };
    // 200 is the last draw that brings a foreigner and 201 the first that does not. At the user's
    // club even 200 gives the club's own country.
    for (const Case& c : std::vector<Case>{{200, false, drawnAbroad}, {201, false, club->_countryID},
                                           {200, true, club->_countryID}}) {
        // Two cases share the draw 200; adding 1000 for the user's club labels them 200 and 1200.
        SCOPED_TRACE(c.draw + (c.usersClub ? 1000 : 0));
        World::SetMyClub(c.usersClub ? club : nullptr);
        ConstantDraws draws(c.draw);
        Player* youth = squad().PromoteYouthPlayer(PlayerRole::Defender, false);
        ASSERT_NE(youth, nullptr);
        EXPECT_EQ(youth->_countryID, c.country);
        EXPECT_EQ(youth->_nationality, Utils::GetNationality(c.country));
    }
    World::SetMyClub(nullptr);
}

TEST_F(SquadStatusesTest, TheYouthMailGoesOutAtTheUsersClubOnly)
{
    Staff& assistant = AddStaff(*club, StaffType::AssistantManager, 55);
    manager->_name = "M. Manager";
    assistant._name = "A. Assistant";
    Player& youth = Add(PlayingPosition::CF, 50.0f, 17);
    // Collects the youth mails, then empties the served list and the queues, so that each check
    // sees only what was posted since the last call.
    auto youthMails = [&] {
        std::vector<PostedMail> mails;
        for (const PostedMail& request : PostedMails())
            if (const auto* mail = &request)
                if (mail->mailType == static_cast<int32_t>(MailType::YouthPlayerPromoted)) mails.push_back(*mail);
        ui.served.clear();
        EmptyMessageQueues();
        return mails;
    };

    // The club is not the user's yet, so even a valid youth brings no mail.
    squad().SendYouthPlayerPromotedMail(&youth);
    EXPECT_TRUE(youthMails().empty());

    World::SetMyClub(club);
    // At the user's club a null player is accepted and simply posts nothing.
    squad().SendYouthPlayerPromotedMail(nullptr);
    EXPECT_TRUE(youthMails().empty());
    for (bool managerRole : {false, true}) {
        user().PlayingInManagerRole = managerRole;
        squad().SendYouthPlayerPromotedMail(&youth);
        const auto mails = youthMails();
        ASSERT_EQ(mails.size(), 1u);
        // The user does not get mail from himself: when he plays as the manager the assistant
        // writes, otherwise the manager does.
        EXPECT_EQ(mails[0].sender, managerRole ? "A. Assistant" : "M. Manager");
        EXPECT_EQ(mails[0].expiry, 7);
        EXPECT_EQ(mails[0].delay, 0);
        EXPECT_EQ(mails[0].actionFlag, -2);
        EXPECT_EQ(mails[0].playerID, youth._pID);
    }
    World::SetMyClub(nullptr);
}

TEST_F(SquadStatusesTest, ARandomRosterTakesOneKeeperAndFourDefendersFromTheBand)
{
    // A wage budget of nil must not keep the roster from being filled.
    club->GetFinanceController()._wageBudget = 0;
    // Each role offers more players than can be taken: 3 keepers for one place, 8 defenders for
    // four, 8 midfielders for at most five and 5 forwards for at most three. They rate 60 to 63,
    // inside the band of 55 to 70.
    for (int i = 0; i < 3; ++i) Add(PlayingPosition::GK, 60.0f + static_cast<float>(i), 25, nullptr)._clubID = Club::FREE_AGENT;
    for (int i = 0; i < 8; ++i) Add(PlayingPosition::CB, 61.0f, 25, nullptr)._clubID = Club::FREE_AGENT;
    for (int i = 0; i < 8; ++i) Add(PlayingPosition::CM, 62.0f, 25, nullptr)._clubID = Club::FREE_AGENT;
    for (int i = 0; i < 5; ++i) Add(PlayingPosition::CF, 63.0f, 25, nullptr)._clubID = Club::FREE_AGENT;
    // Outside the band.
    Add(PlayingPosition::GK, 80.0f, 25, nullptr)._clubID = Club::FREE_AGENT;
    Add(PlayingPosition::CB, 50.0f, 25, nullptr)._clubID = Club::FREE_AGENT;

    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // A seed makes each pass repeatable. The split between midfield and attack is drawn, so
        // those two roles are checked against ranges.
        host::Random::InitState(seed);
        club->_squad._allPlayers.clear();
        // Add placed everybody in the fixture's club, and earlier passes signed some of them
        // again. Both the club ID and the club pointer are reset so that the whole store is on
        // offer in each pass.
        for (const auto& p : store.Players) p->_clubID = Club::FREE_AGENT, p->_currentClub = nullptr;
        squad().RandomizeRoster(55, 70);
        std::map<PlayerRole, int> roles;
        for (Player* p : club->_squad._allPlayers) {
            ++roles[p->GetRole()];
            EXPECT_GE(p->_overall, 55.0f);
            EXPECT_LE(p->_overall, 70.0f);
        }
        // A role that nobody has reads as 0, because the map creates a missing entry on access.
        EXPECT_EQ(roles[PlayerRole::GoalKeeper], 1);
        EXPECT_EQ(roles[PlayerRole::Defender], 4);
        EXPECT_GE(roles[PlayerRole::Midfielder], 4);
        EXPECT_LE(roles[PlayerRole::Midfielder], 5);
        EXPECT_GE(roles[PlayerRole::Forward], 2);
        EXPECT_LE(roles[PlayerRole::Forward], 3);
        // Nobody twice.
        std::vector<Player*> picked = club->_squad._allPlayers;
        // Sorting by address puts a player who was picked twice next to himself, and adjacent_find
        // looks at neighbours only.
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end());
    }
}

} // namespace

TEST_F(SquadStatusesTest, AThinSquadAtTheUsersClubTakesItsScholarsFirstThenYouthCallUpsEachWithAMail)
{
    // The scholar lists are static, so they are emptied before and after the test; an entry left
    // behind would outlast the player it points at.
    YouthManager::HardReset();
    World::SetMyClub(club);
    // One keeper and fourteen outfielders are three short of eighteen: one place for the scholar
    // and two for call-ups.
    Add(PlayingPosition::GK, 60.0f);
    for (int i = 0; i < 14; ++i) Add(i % 2 ? PlayingPosition::CB : PlayingPosition::CM, 60.0f);
    Player& scholar = AddPlayer(nullptr);
    scholar._clubID = -10;
    scholar._position = PlayingPosition::CM;
    scholar._overall = 45.0f;
    scholar._dob = DateManager::gameDate.AddDays(-(365 * 17 + 100));
    scholar._dobInitialised = true;
    // He stands at index 3, so the search has to look beyond the first entry.
    YouthManager::secondYearScholars[3] = &scholar;
    // A free agent who would suit a computer club: the user's club does not look at him.
    Player& freeAgent = AddPlayer(nullptr);
    freeAgent._position = PlayingPosition::CM;
    freeAgent._overall = 55.0f;

    squad().AutoSelectSquad(SelectionPreference::Default);
    const auto& all = club->_squad._allPlayers;
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(all[15], &scholar);
    // Signed on 1 October 2021, he is bound until the end of the following June.
    EXPECT_EQ(scholar.GetContractExpiry(), host::Date(2022, 6, 30));
    // Once signed he must leave the scholar list, or he could be called up a second time.
    EXPECT_EQ(YouthManager::secondYearScholars[3], nullptr);
    // With no scholar left, the last two places go to newly made players of 17.
    for (size_t i : {16u, 17u}) {
        EXPECT_EQ(all[i]->GetAge(), 17) << i;
        EXPECT_EQ(all[i]->_clubID, club->_clubID) << i;
    }
    EXPECT_EQ(freeAgent._clubID, Club::FREE_AGENT);

    std::vector<int32_t> mailed;
    for (const PostedMail& request : PostedMails())
        if (const auto* mail = &request)
            if (mail->mailType == static_cast<int32_t>(MailType::YouthPlayerPromoted)) mailed.push_back(mail->playerID);
    // One mail for each newcomer, in the order in which they joined, and none for the players who
    // were already there.
    EXPECT_EQ(mailed, (std::vector<int32_t>{scholar._pID, all[16]->_pID, all[17]->_pID}));
    YouthManager::HardReset();
    World::SetMyClub(nullptr);
}

/*
 * Picks the season's targets for the user's club. SetupSeasonTargets clears the old list, then
 * lets the board type decide which groups of checks run and in what order. The groups share one
 * running slot number: each starts at the next free slot, fills slots through AddTarget and
 * returns the slot after the last one used. Slots are limited, so the order of the groups and of
 * the checks inside them is the order of priority. Cup stages come from the club's place by rating
 * among its rivals.
 */
#include "model/TargetsController.h"

#include "competitions/CompetitionManager.h"
#include "competitions/ContinentalLists.h"
#include "competitions/CopaLibertadores.h"
#include "competitions/League.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/SponsorshipType.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/TargetsControllerPlace.h"
#include "model/Utils.h"
#include "model/World.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using T = TargetsController::TargetType;
using Stage = TargetsController::CupTarget;

int32_t Rounded(double amount) { return static_cast<int32_t>(Utils::RoundToSignificantFigure(amount)); }

// A post held by someone rated at least minRating; a caretaker counts.
bool PostHeldAtLeast(Club& club, StaffType post, int minRating)
{
    // A vacant post gives null and counts as not held, so the callers set a hiring target for a
    // vacancy just as for a weak holder.
    const Staff* staff = club.GetStaffMember(post);
    return staff && staff->_rating >= minRating;
}

bool PostEmpty(Club& club, StaffType post) { return club.GetStaffMember(post) == nullptr; }

// A sponsorship slot that is empty or whose deal ends this year or earlier.
bool SponsorshipDue(const FinanceController& finance)
{
    constexpr std::array<SponsorshipType, 5> slots = {SponsorshipType::Kit, SponsorshipType::ShirtS,
                                                      SponsorshipType::Partner1, SponsorshipType::Partner2,
                                                      SponsorshipType::Partner3};
    const int year = DateManager::GetDate().Year();
    for (SponsorshipType slot : slots) {
        const int type = static_cast<int>(slot);
        // An empty slot, marked by -1, settles the answer before its expiry is read. With the year
        // at 2030, a deal ending in 2030 is due and one ending in 2031 is not.
        if (finance.GetSponsor(type) == -1 || finance.GetSponsorExpiry(type).Year() <= year) return true;
    }
    return false;
}

// The stage a place among the qualifiers of a continental competition asks for.
Stage ContinentalStage(int place, const std::string& cupID)
{
    if (place < 5) return Stage::Final;  // 0: not among them
    if (place < 9) return Stage::SemiFinals;
    if (place < 17) return Stage::QuarterFinals;
    if (place <= 26) return Stage::Last16;
    if (place <= 32) return cupID == "UEFA_2" ? Stage::Last16 : Stage::FirstRound;
    return Stage::FirstRound;
}

Stage DomesticStage(int place)
{
    if (place < 5) return Stage::Final;  // 0: not among them
    if (place < 9) return Stage::SemiFinals;
    if (place < 17) return Stage::QuarterFinals;
    if (place < 33) return Stage::Last16;
    if (place < 51) return Stage::ThirdRound;
    return Stage::FirstRound;
}

// A damaged board type byte sets no targets: the board has no known way of judging.
bool HasKnownBoardType(const Club& club)
{
    if (club._boardType >= 1 && club._boardType <= 5) return true;
    host::Log::Warning("Club " + std::to_string(club._clubID) + " has board type " + std::to_string(club._boardType) +
                       " outside 1 to 5; it sets no targets");
    return false;
}

// This season's Champions League qualifiers from the major leagues, as the board forecasts them:
// the first-qualifying, second-qualifying and group-stage lists joined.
std::vector<Club*> ChampionsLeagueQualifiers()
{
    std::vector<Club*> clubs = ContinentalLists::GetThisSeasonsChampionsLeagueQ1QualifiersFromMajorLeagues();
    for (Club* club : ContinentalLists::GetThisSeasonsChampionsLeagueQ2QualifiersFromMajorLeagues()) clubs.push_back(club);
    for (Club* club : ContinentalLists::GetThisSeasonsChampionsLeagueR1QualifiersFromMajorLeagues()) clubs.push_back(club);
    return clubs;
}

} // namespace

bool TargetsController::HasTarget(TargetType type) const
{
    // Looks through every slot, filled or not, so targets left from an earlier setup would count;
    // clearing has to come first.
    for (TargetType held : targets)
        if (held == type) return true;
    return false;
}

// Fills slot s and returns the next one, so 2 gives 3. When s is out of range nothing is written
// and s comes back unchanged, which lets callers chain calls without checking for a full list.
int TargetsController::AddTarget(int s, TargetType type, int32_t value)
{
    if (s < 0 || s >= maxSlots) return s;
    targets[static_cast<size_t>(s)] = type;
    targetValues[static_cast<size_t>(s)] = value;
    return s + 1;
}

void TargetsController::SetupSeasonTargets()
{
    Club* club = World::MyClub();
    if (!club) return;
    // Clearing comes before the board type check, so an unknown type leaves the list cleared.
    // Without a club the function has already returned and the old targets stay.
    ClearTargets();
    if (!HasKnownBoardType(*club)) return;
    const int health = club->GetFinanceController()._financialHealth;
    const int32_t expectedRank = club->_expectedRank;
    int s = 0;
    switch (club->_boardType) {
    case 1:
    case 2:
        // The target is one step below the present value: 5 asks for 4, while 3 or lower sets
        // none. Coming first here, it makes the same check in SetupFinanceTargets skip itself
        // through HasTarget.
        if (health > 3) s = AddTarget(s, T::FinancialHealth, health - 1);
        s = AddTarget(s, T::LeagueTarget, expectedRank);
        s = SetupFinanceTargets(*club, s);
        s = SetupDomesticTargets(*club, s);
        SetupYouthTargets(*club, s);
        break;
    case 3:
    case 4: {
        // A public company watches the books; wealthy owners want the continental run.
        const bool publicCompany = club->_boardType == 3;
        // LeagueTarget goes in before SetupDomesticTargets, whose own league check then finds it
        // held and adds no second one.
        s = AddTarget(s, T::LeagueTarget, expectedRank);
        s = SetupDomesticTargets(*club, s);
        s = publicCompany ? SetupFinanceTargets(*club, s) : SetupContinuedSuccessTargets(*club, s);
        SetupFacilitiesTargets(*club, s);
        break;
    }
    // Only type 5 gets here, since HasKnownBoardType has turned away everything outside 1 to 5.
    default:
        s = SetupContinuedSuccessTargets(*club, s);
        s = AddTarget(s, T::LeagueTarget, expectedRank);
        s = SetupDomesticTargets(*club, s);
        s = SetupBrandTargets(*club, s);
        SetupFacilitiesTargets(*club, s);
        break;
    }
}

int TargetsController::SetupFinanceTargets(Club& club, int s)
{
    const FinanceController& finance = club.GetFinanceController();
    const int health = finance._financialHealth;
    if (s < maxSlots && !HasTarget(T::FinancialHealth) && health > 3) s = AddTarget(s, T::FinancialHealth, health - 1);
    // The bill must exceed the budget by more than 30 percent: with a budget of 100,000, a bill of
    // 130,000 sets nothing and 130,001 does.
    if (s < maxSlots && finance.GetTotalWageBill(true) > 1.3 * finance.GetWeeklyWageBudget())
        s = AddTarget(s, T::WageBill, 75);
    if (s < maxSlots && finance._balance < -finance.GetThreshold())
        s = AddTarget(s, T::TransferFees, Rounded(finance._initialTransferBudget / 2));
    // A loss asks for a profit of half its size: -8,000,000 gives 4,000,000 before rounding.
    // Dividing by 2.0 first makes abs work on a double.
    if (s < maxSlots && finance._lastYearsNet < 0)
        s = AddTarget(s, T::Profit, Rounded(std::abs(finance._lastYearsNet / 2.0)));
    if (s < maxSlots && finance._lastYearsNet < 0 && finance._balance < 0)
        s = AddTarget(s, T::TransferProfit, Rounded(5.0 * finance.GetTotalPlayerWageBill(false)));
    if (s < maxSlots && SponsorshipDue(finance)) {
        const double base = finance.GetBaseSponsorshipAmount(static_cast<int>(SponsorshipType::max), true);
        s = AddTarget(s, T::AnnualSponsorship, Rounded(club.GetClubRating() / 100.0 * base));
    }
    return s;
}

int TargetsController::SetupDomesticTargets(Club& club, int s)
{
    const int rating = club.GetClubRating();
    if (s < maxSlots && !HasTarget(T::LeagueTarget)) s = AddTarget(s, T::LeagueTarget, club._expectedRank);
    const TRVUser* user = World::CurrentUser();
    // For a club rated 80, a manager below 75 or an empty post asks for one rated 82.
    if (s < maxSlots && user && user->LastSeasonTargetRankDiff >= 0 &&
        !PostHeldAtLeast(club, StaffType::Manager, rating - 5))
        s = AddTarget(s, T::RecruitNewManager, rating + 2);
    if (s < maxSlots && rating <= 91) {
        const League* league = CompetitionManager::GetLeague(club._countryID, club._tier);
        const std::vector<Club*> table = league ? league->GetLeagueTable() : std::vector<Club*>();
        // The place is by rating among the league's clubs, not by points. A missing league gives
        // an empty table and place 0, meaning the club was not found.
        const int place = TargetsPlace::ByRating(table, club);
        // With a lower bound of 12, place 13 sets the target and place 12 does not.
        if (place > club.GetExpectedFinishLowerBound()) s = AddTarget(s, T::ImproveSquadRating, rating + 5);
    }
    const int staffRating = club.GetStaffRating();
    if (s < maxSlots && staffRating <= 91 && staffRating < rating - 2) s = AddTarget(s, T::ImproveStaffRating, rating + 1);
    if (s < maxSlots) s = AddTarget(s, T::CupTarget, static_cast<int32_t>(GetDomesticCupTarget()));
    return s;
}

int TargetsController::SetupYouthTargets(Club& club, int s)
{
    const int health = club.GetFinanceController()._financialHealth;
    const bool noU23Manager = PostEmpty(club, StaffType::U23Manager);
    if (s < maxSlots && club._youthLevel < club._trainingLevel)
        s = AddTarget(s, T::UpgradeYouthFacilities, club._youthLevel + 1);
    if (s < maxSlots && club.GetTier() <= 4 && noU23Manager && health <= 3) s = AddTarget(s, T::StartU23Team, 0);
    // Can be set together with StartU23Team, as both need the U23 post empty; health does not
    // matter here.
    if (s < maxSlots && noU23Manager && club._squad.GetNumU21Players() <= 5) s = AddTarget(s, T::PromoteYouthPlayers, 6);
    const int rating = club.GetClubRating();
    if (s < maxSlots && !PostHeldAtLeast(club, StaffType::AcademyManager, rating - 3))
        s = AddTarget(s, T::ImproveAcademyManager, rating + 2);
    return s;
}

int TargetsController::SetupFacilitiesTargets(Club& club, int s)
{
    const int stadiumTier = club.GetStadiumTier();
    const int seatingTier = club.GetSeatingTier();
    const double capacity = club.GetCapacity(false);
    const int32_t demand = club.GetTicketDemand();
    const bool stadiumJob = club.ConstructionJobExists(ConstructionType::stadium);
    // A new stadium is asked for only once seating is at its top tier; the seating check below
    // needs it under that tier, so the two exclude each other. With a capacity of 20,000, demand
    // must pass 26,000.
    if (s < maxSlots && seatingTier >= Club::GetMaxSeatingTier() && stadiumTier < Club::GetMaxStadiumTier() &&
        1.3 * capacity < demand && !stadiumJob)
        s = AddTarget(s, T::DevelopNewStadium, stadiumTier + 1);
    // Seating reacts sooner: a capacity of 20,000 needs demand above 15,000. The value is the
    // capacity at the next seating tier, not a tier number.
    if (s < maxSlots && 0.75 * capacity < demand && seatingTier < Club::GetMaxSeatingTier() && !stadiumJob &&
        !club.ConstructionJobExists(ConstructionType::seating))
        s = AddTarget(s, T::Upgradeseating, Club::GetCapacity(stadiumTier, seatingTier + 1));
    struct Facility {
        T target;
        int8_t Club::*level;
        ConstructionType job;
    };
    static constexpr Facility facilities[] = {
        {T::ImproveCommercialFacilities, &Club::_facilitiesLevel, ConstructionType::facilities},
        {T::DevelopTrainingGround, &Club::_trainingLevel, ConstructionType::trainingGround},
        {T::DevelopMedicalFacilities, &Club::_medicalLevel, ConstructionType::medical},
        {T::DevelopFitnessFacilities, &Club::_fitnessLevel, ConstructionType::fitness},
    };
    const int health = club.GetFinanceController()._financialHealth;
    for (const Facility& facility : facilities) {
        const int level = club.*facility.level;
        // No facility is asked to pass the stadium tier: level 2 under stadium tier 4 asks for 3,
        // level 4 for nothing.
        if (s < maxSlots && level < stadiumTier && level < Club::GetMaxFacilityTier() && health <= 3 &&
            !club.ConstructionJobExists(facility.job))
            s = AddTarget(s, facility.target, level + 1);
    }
    return s;
}

int TargetsController::SetupContinuedSuccessTargets(Club& club, int s)
{
    if (s >= maxSlots) return s;
    const std::vector<Club*> champions = ChampionsLeagueQualifiers();
    TargetType type = T::ChampsLeagueTarget;
    std::string cupID = "UEFA_1";
    std::vector<Club*> qualifiers = champions;
    // The cups are tried in order, and the first list holding the club decides type, cup and
    // rivals. The champions list is kept apart because the Europa League call still needs it.
    if (!TargetsPlace::Contains(qualifiers, club)) {
        type = T::EuropaLeagueTarget;
        cupID = "UEFA_2";
        qualifiers = ContinentalLists::GetThisSeasonsEuropaLeagueQualifiersFromMajorLeagues(champions);
    }
    if (!TargetsPlace::Contains(qualifiers, club)) {
        type = T::CopaLibatoresTarget;
        cupID = "COPA_1";
        qualifiers = CopaLibertadores::GetThisSeasonsCopaLibertadoresQualifiersFromMajorLeagues();
    }
    // Without the club in the list its place would be 0, which ContinentalStage turns into Final,
    // so this return has to come first.
    if (!TargetsPlace::Contains(qualifiers, club)) return s;
    const Stage stage = GetContinentalCupTarget(qualifiers, cupID);
    // A low place means no target at all: place 27 in UEFA_1 sets nothing, while in UEFA_2 it
    // still asks for Last16.
    if (stage == Stage::FirstRound) return s;
    return AddTarget(s, type, static_cast<int32_t>(stage));
}

int TargetsController::SetupBrandTargets(Club& club, int s)
{
    using C = FanbaseCampaignController::CampaignType;
    const TRVUser* user = World::CurrentUser();
    // Without a user every campaign counts as not running, so campaign targets may be set but
    // RecordSigning, which needs a running one, is not.
    auto running = [&](C campaign) { return user && user->campaignController.IsCampaignRuning(campaign); };
    const int tier = club.GetTier();
    if (s < maxSlots && tier == 1 && !running(C::EmergingMarkets)) s = AddTarget(s, T::RunEmergingMarketsCampaign, 1);
    if (s < maxSlots && !running(C::Community)) s = AddTarget(s, T::RunCommunityCampaign, 1);
    if (s < maxSlots && !running(C::SocialMedia)) s = AddTarget(s, T::RunSocialMediaCampaign, 1);
    if (s < maxSlots && tier <= 2 && running(C::SocialMedia)) {
        const int32_t record = user && user->_currentClubRecords ? user->_currentClubRecords->recordSigningFee : 0;
        s = AddTarget(s, T::RecordSigning, record > 0 ? record : 1);
    }
    const int rating = club.GetClubRating();
    // A stricter bar than in SetupDomesticTargets: at rating 80, a manager below 78 sets this
    // target with 84, and one below 75 can lead to both.
    if (s < maxSlots && !PostHeldAtLeast(club, StaffType::Manager, rating - 2))
        s = AddTarget(s, T::HireHighProfileManager, rating + 4);
    return s;
}

TargetsController::CupTarget TargetsController::GetDomesticCupTarget() const
{
    Club* club = World::MyClub();
    if (!club) return Stage::FirstRound;
    // Clubs of every tier in the country are compared, so the place reflects the whole country and
    // not one league.
    return DomesticStage(TargetsPlace::ByRatingInCountry(World::Clubs(), *club));
}

TargetsController::CupTarget TargetsController::GetContinentalCupTarget(const std::vector<Club*>& qualifiedTeams,
                                                                        const std::string& cupID) const
{
    Club* club = World::MyClub();
    if (!club) return Stage::FirstRound;
    return ContinentalStage(TargetsPlace::ByRating(qualifiedTeams, *club), cupID);
}

void TargetsController::DebugPrintClubList(const std::vector<Club*>& clubs, const std::string& competitionID)
{
    std::string text = "Clubs of " + competitionID + ":";
    for (const Club* club : clubs)
        if (club) text += "\n  " + club->_clubName;
    host::Log::Debug(text);
}

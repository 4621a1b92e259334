/*
 * Turns the stored targets into what the board panel shows and judges whether they are met.
 * HasHitTarget reads a slot's type and value, compares the value with the club's present state and
 * returns the texts with the verdict. Cup targets take a path of their own, where the furthest
 * round the club has a fixture in is measured against the number of rounds in the competition.
 * GetBoardTargetString gives only the one-line wording and judges nothing. Results are worked out
 * on each call, and nothing is stored.
 */
#include "model/TargetsController.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "model/Club.h"
#include "model/SponsorshipType.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>
#include <string>

namespace {

using T = TargetsController::TargetType;
using Info = TargetsController::TargetInfo;

std::string Term(const std::string& key) { return host::Localisation::Get(key); }

template <class Arg>
std::string Format(const std::string& key, const Arg& arg)
{
    return Utils::StringFormat(Term(key), arg);
}

std::string Currency(int64_t amount) { return Utils::GetFormattedCurrency(amount); }

// A vacant post rates 0, so a target to hire someone of a given rating stays open until the post
// is filled.
int32_t RatingInPost(Club& club, StaffType post)
{
    const Staff* staff = club.GetStaffMember(post);
    return staff ? staff->_rating : 0;
}

// A target reached by a count or level: met once the current value reaches v.
Info Level(const char* title, const char* expectation, int32_t v, int64_t current)
{
    return {Term(title), Format(expectation, v), std::to_string(current), current >= v};
}

// The caller passes the verdict because the direction differs: a spending target is met from
// below, a profit target from above.
Info Money(const char* title, const char* expectation, int32_t v, int64_t current, bool met)
{
    return {Term(title), Format(expectation, Currency(v)), Currency(current), met};
}

Info Task(const char* title, const std::string& expectation, bool done)
{
    return {Term(title), expectation, Term(done ? "SubTaskComplete" : "SubTaskNotComplete"), done};
}

// Any type other than the two UEFA ones falls through to COPA_1, so only the three continental
// targets may be passed. ContinentalTitle works the same way.
const char* ContinentalID(T type)
{
    return type == T::ChampsLeagueTarget ? "UEFA_1" : type == T::EuropaLeagueTarget ? "UEFA_2" : "COPA_1";
}

const char* ContinentalTitle(T type)
{
    return type == T::ChampsLeagueTarget ? "ChampionsLeague" : type == T::EuropaLeagueTarget ? "EuropaLeague"
                                                                                               : "CopaLibatores";
}

std::string MainCupID(const Club& club) { return CompetitionManager::GetCupID(club._countryID, 1); }

std::string MainCupName(const Club& club) { return CompetitionManager::GetCompetitionName(MainCupID(club)); }

// The highest round of the club's fixtures in the competition; -1 when it has none there.
int32_t HighestRound(const Club& club, const std::string& compID)
{
    // Starting at -1 keeps "no fixtures" apart from a real round; HasHitCupTarget tests for it
    // before asking for a round name.
    int32_t highest = -1;
    for (const Fixture* fixture : FixtureManager::GetAllFixturesForClubInCompetition(club._clubID, compID))
        highest = std::max<int32_t>(highest, fixture->_round);
    return highest;
}

} // namespace

TargetsController::TargetInfo TargetsController::GetTargetInfo(int slot) const
{
    if (slot < 0 || slot >= maxSlots) return {};
    return HasHitTarget(slot);
}

TargetsController::TargetInfo TargetsController::CupTargetInfo(const std::string& title, const std::string& compID,
                                                               int32_t value) const
{
    // The slot's value is the CupTarget stage itself, so it is cast straight back.
    const CupTargetResult result = HasHitCupTarget(compID, static_cast<CupTarget>(value));
    return {title, GetCompetitionTargetString(value), result.current, result.hit};
}

TargetsController::TargetInfo TargetsController::HasHitTarget(int slot) const
{
    const TargetType type = GetTarget(slot);
    Club* club = World::MyClub();
    // GetTarget answers Max for a slot outside the array, so this return also keeps the index on
    // the next line in range.
    if (!club || type == T::None || type == T::Max) return {};
    const int32_t v = targetValues[static_cast<size_t>(slot)];
    const FinanceController& finance = club->GetFinanceController();
    switch (type) {
    case T::FinancialHealth:
        // A lower health number is the better one here: a target of 2 is met at health 2, 1 or 0.
        return {Term("Financial Health"), Format("ImproveHealth", Term(FinanceController::GetFinancialHealthString(v))),
                Term(finance.GetFinancialHealthString()), v >= finance._financialHealth};
    // Met at or below the target percentage: with a target of 70, a figure of 65 passes and 71
    // does not.
    case T::WageBill: {
        const int32_t fairPlay = finance.GetFinancialFairPlay();
        return {Term("Financial Fair Play"), Format("ReduceWageTargetText", v), std::to_string(fairPlay) + "%",
                v >= fairPlay};
    }
    case T::TransferFees: {
        // Held in 64 bits like the other money figures, while the target is 32 bits wide; the
        // comparison widens the target.
        const int64_t outgoings = finance.GetTransferOutgoings();
        return Money("ReduceSpending", "TransferFeeTargeText", v, outgoings, v >= outgoings);
    }
    case T::Profit: {
        const int64_t net = finance.GetAnnualNet();
        return Money("ProfitTarget", "ProfitTargetDetail", v, net, net >= v);
    }
    case T::TransferProfit: {
        const int64_t profit = finance.GetTransferProfitLoss();
        return Money("Transfer Dealings", "TransferDealingsDetail", v, profit, profit >= v);
    }
    case T::AnnualSponsorship: {
        const int64_t revenue = finance.GetSponsorshipRevenue(static_cast<int>(SponsorshipType::max), true);
        return Money("SponsorshipTarget", "SponsorshipRevenueTarget", v, revenue, revenue >= v);
    }
    case T::UpgradeYouthFacilities: return Level("Academy", "UpgradeToLevel", v, club->_youthLevel);
    // Judged by the staff list alone: the team counts as established once the club has a U23
    // manager.
    case T::StartU23Team:
        return Task("U23Team", Term("EstablishU23Side"), club->GetStaffMember(StaffType::U23Manager) != nullptr);
    case T::PromoteYouthPlayers:
        return Level("PromoteYouth", "PromYouthTargetText", v, club->_squad.GetNumU21Players());
    case T::ImproveAcademyManager:
        return Level("Academy", "HireManagerTargetText", v, RatingInPost(*club, StaffType::AcademyManager));
    case T::DevelopNewStadium: return Level("Develop New Stadium", "UpgradeStadiumToLevel", v, club->GetStadiumTier());
    case T::Upgradeseating: return Level("Upgrade Seating", "UpgradeSeatingCapacity", v, club->GetCapacity(false));
    case T::ImproveCommercialFacilities: return Level("UpgradeFacilities", "UpgradeToLevel", v, club->_facilitiesLevel);
    case T::DevelopTrainingGround: return Level("Training Ground", "UpgradeToLevel", v, club->_trainingLevel);
    case T::DevelopMedicalFacilities: return Level("MedicalFacilities", "UpgradeToLevel", v, club->_medicalLevel);
    case T::DevelopFitnessFacilities: return Level("FitnessFacilities", "UpgradeToLevel", v, club->_fitnessLevel);
    // The campaign targets do not look at the club. OnStartFanbaseCampaign sets the value to 0
    // when the matching campaign starts, and that is what counts as done.
    case T::RunEmergingMarketsCampaign: return Task("FanbaseImprovements", Term("RunEmergingMarketsCampaign"), v < 1);
    case T::RunCommunityCampaign: return Task("FanbaseImprovements", Term("RunCommunityCampaign"), v < 1);
    case T::RunSocialMediaCampaign: return Task("FanbaseImprovements", Term("RunSocialMediaCampaign"), v < 1);
    // OnSignPlayer negates the value once a higher fee is paid: a target of 5,000,000 becomes
    // -5,000,000 after a signing for 6,000,000, which is below 1 and so complete.
    case T::RecordSigning: return Task("PlayerSigning", Term("RecordSigningTargetText"), v < 1);
    case T::HireHighProfileManager:
        return Level("RecruitManagerHigh", "HireManagerTargetText", v, RatingInPost(*club, StaffType::Manager));
    // The slot's value is not used. Text and verdict come from the club's expected finish, and a
    // smaller rank is better: with a lower bound of 6, fourth place meets the target.
    case T::LeagueTarget:
        return {Term("LeagueTarget"), club->GetExpectedFinishAsString(), club->GetCurrentPositionString(),
                club->GetCurrentRank() <= club->GetExpectedFinishLowerBound()};
    case T::RecruitNewManager:
        return Level("RecruitNewManager", "HireManagerTargetText", v, RatingInPost(*club, StaffType::Manager));
    case T::ImproveSquadRating: return Level("Squad", "ReachRating", v, club->GetClubRating());
    case T::ImproveStaffRating: return Level("Staff", "ReachRating", v, club->GetStaffRating());
    case T::CupTarget: return CupTargetInfo(MainCupName(*club), MainCupID(*club), v);
    case T::ChampsLeagueTarget:
    case T::EuropaLeagueTarget:
    case T::CopaLibatoresTarget: return CupTargetInfo(Term(ContinentalTitle(type)), ContinentalID(type), v);
    default: return {};
    }
}

bool TargetsController::HasHitDomesticCupTarget() const
{
    Club* club = World::MyClub();
    if (!club) return false;
    // The first slot with a cup target decides, and later ones are not looked at. Without such a
    // slot the answer is false.
    for (int slot = 0; slot < maxSlots; ++slot)
        if (targets[static_cast<size_t>(slot)] == T::CupTarget)
            return HasHitCupTarget(MainCupID(*club), static_cast<CupTarget>(targetValues[static_cast<size_t>(slot)])).hit;
    return false;
}

TargetsController::CupTargetResult TargetsController::HasHitCupTarget(const std::string& compID, CupTarget cupTarget) const
{
    const Club* club = World::MyClub();
    if (!club) return {};
    // Winning meets any stage, so this comes before the round comparison and gives a text of its
    // own instead of a round name.
    if (CompetitionManager::GetCompetitionWinner(compID) == club) return {true, Term("RewardCupWin")};
    const int32_t r = HighestRound(*club, compID);
    const int32_t n = CompetitionManager::GetRoundCount(compID);
    // A club without a fixture in the competition gets an empty text, since there is no round to
    // name.
    CupTargetResult result{false, r < 0 ? std::string() : CompetitionManager::GetRoundName(compID, r)};
    // The late stages count back from the last round. With 6 rounds, Final asks for round 6,
    // SemiFinals for 5, QuarterFinals for 4 and Last16 for 3. Having a fixture in that round is
    // enough; it need not be won.
    switch (cupTarget) {
    case CupTarget::Final: result.hit = r >= n; break;
    case CupTarget::SemiFinals: result.hit = r >= n - 1; break;
    case CupTarget::QuarterFinals: result.hit = r >= n - 2; break;
    case CupTarget::Last16: result.hit = r >= n - 3; break;
    // The early stages count from the start instead and do not depend on the number of rounds.
    // ThirdRound needs round 3; the first-round stage needs round 1, or round 3 in UEFA_1.
    case CupTarget::ThirdRound: result.hit = r > 2; break;
    default: result.hit = compID == "UEFA_1" ? r > 2 : r > 0; break;
    }
    return result;
}

std::string TargetsController::GetCompetitionTargetString(int32_t cupTarget)
{
    // In the order of CupTarget, whose values 0 to 4 are the indexes. FirstRound, which is 5, and
    // any value out of range share the fallback text.
    static const char* const stages[] = {"Final", "Semifinals", "Quarterfinals", "Last16", "ThirdRound"};
    return Term(cupTarget >= 0 && cupTarget < 5 ? stages[cupTarget] : "FirstRound");
}

std::string TargetsController::GetBoardTargetString(int slot) const
{
    const TargetType type = GetTarget(slot);
    if (type == T::None || type == T::Max) return {};
    const int32_t v = targetValues[static_cast<size_t>(slot)];
    // The plain texts of types 6 to 20.
    static const char* const plain[] = {
        "Upgradeyouthfacilities", "Startau23team",   "Bringyouthintosquad",      "BringinAcademymanager",
        "DevelopNewStadium",      "Upgradeseating",  "Improvecomfacilities",     "Developtraininggroung",
        "Developmedicalfacilities", "Developfitnessfacilities", "RunEmergingcampaign", "RunCommunity",
        "RunSocial mediacampaign", "Bringinrecordsigning", "hireahighprofilemanager",
    };
    const int t = static_cast<int>(type);
    // The table starts at type 6, so the type less 6 is the index: RecordSigning, 19, reads entry
    // 13. A type added inside this range needs its text at the same place.
    if (t >= static_cast<int>(T::UpgradeYouthFacilities) && t <= static_cast<int>(T::HireHighProfileManager))
        return Term(plain[t - static_cast<int>(T::UpgradeYouthFacilities)]);
    // Unlike HasHitTarget, this goes on without a club, because most lines need only the type and
    // value. The league line is then empty, and the cup line has an empty competition name.
    Club* club = World::MyClub();
    switch (type) {
    case T::FinancialHealth: return Format("IncreaseFH", Term(FinanceController::GetFinancialHealthString(v)));
    case T::WageBill: return Format("ReduceWageB", v);
    case T::TransferFees: return Format("SpendlessonTransfers", Currency(v));
    case T::Profit: return Format("MakeProfitof", Currency(v));
    case T::TransferProfit: return Format("GenerateTransferProfitof", Currency(v));
    case T::AnnualSponsorship: return Format("GenerateAnnSponsor", Currency(v));
    // The board's line reads the expected finish, as the same text does on the ticker tape.
    case T::LeagueTarget: return club ? Format("BoardTargetSet", club->GetExpectedFinishAsString()) : std::string();
    case T::RecruitNewManager: return Term("BringInNewManager");
    case T::ImproveSquadRating: return Term("ImproveSquadRating");
    case T::ImproveStaffRating: return Term("ImproveStaffRating");
    case T::CupTarget:
        return Utils::StringFormat(Term("ContinentalTarget"), club ? MainCupName(*club) : std::string(),
                                   GetCompetitionTargetString(v));
    case T::ChampsLeagueTarget:
    case T::EuropaLeagueTarget:
    case T::CopaLibatoresTarget:
        return Utils::StringFormat(Term("ContinentalTarget"), Term(ContinentalTitle(type)), GetCompetitionTargetString(v));
    default: return {};
    }
}

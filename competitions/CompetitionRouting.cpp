// Result routing, television money, venues and the season turnover of the registry.
#include <algorithm>
#include <cstdlib>

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/World.h"

namespace {

// The kind only decides which mail a club gets; the money is worked out without it. Automatic
// covers matches shown whoever plays, Picked a cup tie chosen by its rating gap.
enum class TvKind { None, Picked, Automatic };

constexpr int32_t MailExpiryDays = 7;

// Television money of a first match of a top-two-tier cup by rounds still to come after it;
// replays and second legs earn half.
constexpr std::array<int32_t, 9> CupTvMoney = {2000000, 1000000, 400000, 250000, 200000,
                                               150000,  100000,  80000,  75000};

bool FullTvMoneyCountry(Country country)
{
    switch (country) {
    case Country::Argentina:
    case Country::Brazil:
    case Country::US:
    case Country::England:
    case Country::France:
    case Country::Germany:
    case Country::Italy:
    case Country::Spain: return true;
    default: return false;
    }
}

// Only a winner with over a tenth more supporters than the loser gains any, and the loser gives up
// the same number. A match without a winner and a loser moves nobody.
void MoveSupporters(const Fixture& fixture)
{
    Club* winner = fixture.GetWinner();
    Club* loser = fixture.GetLoser();
    if (!winner || !loser) return;
    const int32_t w = winner->_fanbase;
    const int32_t l = loser->_fanbase;
    if (w <= l + l / 10) return;
    // With 60000 supporters for the winner and 30000 for the loser, the limits are 30000 / 600 =
    // 50 and 60000 / 300 = 200, so 50 move. Integer division means a loser below 600 gives up
    // none.
    const int32_t amount = std::min(l / 600, w / 300);
    winner->AdjustFanbase(amount);
    loser->AdjustFanbase(-amount);
}

// Picked for television: among the round's ties with the widest gap in club ratings.
bool PickedForTv(const Fixture& fixture)
{
    // A replay competes only with fixtures whose _replay is not -1, while a first match is ranked
    // against everything in its round.
    const bool replay = fixture._replay >= 0;
    std::vector<Fixture*> round;
    for (Fixture* other : FixtureManager::GetAllFixturesForCompetition(fixture._compID))
        if (other->_round == fixture._round && (!replay || other->_replay != -1)) round.push_back(other);
    // A side without a club counts as rating 0, so a half-filled tie shows a gap as wide as the
    // other club's rating.
    auto gap = [](Fixture* f) {
        const int home = f->_homeTeam ? f->_homeTeam->GetClubRating() : 0;
        const int away = f->_awayTeam ? f->_awayTeam->GetClubRating() : 0;
        return std::abs(home - away);
    };
    // The stable sort leaves equal gaps in the order the fixtures came, so a tie at the cut-off is
    // settled the same way on every call with the same list and ratings.
    std::stable_sort(round.begin(), round.end(), [&](Fixture* a, Fixture* b) { return gap(a) > gap(b); });
    // Up to four first matches or two replays are picked; the minimum keeps the range inside a
    // shorter round.
    const size_t picks = std::min<size_t>(replay ? 2 : 4, round.size());
    return std::any_of(round.begin(), round.begin() + static_cast<std::ptrdiff_t>(picks),
                       [&](Fixture* f) { return f->_gameID == fixture._gameID; });
}

// Only domestic cups need the cup's data. In tier 3 and below just the last round is shown. In the
// top two tiers the last two rounds are automatic, so with 8 rounds these are 7 and 8, and earlier
// rounds go through the pick.
TvKind TelevisedKind(const Fixture& fixture, CupData* cup)
{
    switch (fixture._fixtureType) {
    case FixtureType::Playoffs:
    case FixtureType::SuperCup: return TvKind::Automatic;
    case FixtureType::DomCup: break;
    default: return TvKind::None;
    }
    if (!cup) return TvKind::None;
    const int32_t rounds = cup->GetRoundCount();
    if (cup->_tier >= 3) return fixture._round == rounds ? TvKind::Automatic : TvKind::None;
    if (fixture._round >= rounds - 1) return TvKind::Automatic;
    // Rounds too early to earn anything drop out here, before the whole round is fetched and
    // sorted.
    if (CompetitionManager::GetBroadcastMatchTVMoney(fixture) < 1) return TvKind::None;
    return PickedForTv(fixture) ? TvKind::Picked : TvKind::None;
}

// The mail goes out in the commercial manager's name, so a club without one gets no mail although
// the match is still televised.
void MailTelevised(const Fixture& fixture, Club& club, TvKind kind)
{
    Staff* commercial = club.GetStaffMember(StaffType::CommercialManager);
    if (!commercial) return;
    NewMail mail;
    mail.mailType = kind == TvKind::Picked ? MailType::CupGameTV : MailType::CupGameAutoTV;
    mail.sender = commercial->_name;
    mail.expiry = MailExpiryDays;
    mail.clubID = club._clubID;
    mail.value1 = fixture._gameID;
    MailManager::AddMail(mail);
}

// A side without a club counts as not being from the country.
bool EitherFrom(const Fixture& fixture, Country country)
{
    return (fixture._homeTeam && fixture._homeTeam->GetCountry() == country) ||
           (fixture._awayTeam && fixture._awayTeam->GetCountry() == country);
}

} // namespace

// Playoffs are looked up among the leagues, by the fixture's own id. Friendlies, super cups and
// the other types not listed give null, so callers must test the result.
Competition* CompetitionManager::RoutedCompetition(const Fixture& fixture)
{
    switch (fixture._fixtureType) {
    case FixtureType::DomCup: return FindCup(fixture._compID).get();
    case FixtureType::League:
    case FixtureType::Playoffs: return FindLeague(fixture._compID).get();
    case FixtureType::Euro: return EuroLeague.get();
    case FixtureType::Champs: return ChampsLeague.get();
    case FixtureType::Copa: return Copa.get();
    default: return nullptr;
    }
}

void CompetitionManager::ReportMatchResult(Fixture& fixture)
{
    if (fixture._fixtureType == FixtureType::Friendly) return;
    if (fixture._reported) {
        host::Log::Warning("Result reported twice, ignored: fixture " + std::to_string(fixture._gameID) + " of " +
                           fixture._compID);
        return;
    }
    // Set before anything is moved or paid, so a second report of the same fixture stops at the
    // check above and cannot shift supporters or pay the clubs twice.
    fixture._reported = true;
    MoveSupporters(fixture);
    // The null club makes this a plain question; passing a club would also send a mail.
    if (WillFixtureBeTelevised(&fixture, nullptr)) {
        // Each club gets half the match's money: a top-tier cup final at full rate is worth
        // 2000000, so 1000000 goes to each side.
        const int32_t share = GetBroadcastMatchTVMoney(fixture) / 2;
        if (fixture._homeTeam) fixture._homeTeam->GetFinanceController().AwardTvMoney(share);
        if (fixture._awayTeam) fixture._awayTeam->GetFinanceController().AwardTvMoney(share);
    }
    const FixtureType type = fixture._fixtureType;
    // These types have no competition to report to. Leaving here, after supporters and money are
    // settled, keeps them out of the error log below.
    if (type == FixtureType::WinnersCup || type == FixtureType::SuperCup || type == FixtureType::U23) return;
    if (Competition* competition = RoutedCompetition(fixture)) {
        competition->ReportMatchResult(fixture);
        return;
    }
    host::Log::Error("No competition found for result of fixture " + std::to_string(fixture._gameID) + ": " +
                     fixture._compID);
}

// Every call with a club sends that club a mail if the match is televised, so pass null when only
// the answer is wanted.
bool CompetitionManager::WillFixtureBeTelevised(Fixture* fixture, Club* club)
{
    if (!fixture) return false;
    CupData* cup = fixture->_fixtureType == FixtureType::DomCup ? FindCup(fixture->_compID).get() : nullptr;
    const TvKind kind = TelevisedKind(*fixture, cup);
    if (kind == TvKind::None) return false;
    if (club) MailTelevised(*fixture, *club, kind);
    return true;
}

// The amount is for the whole match, before ReportMatchResult splits it. A super cup returns at
// once and so escapes the halving by country at the end.
int32_t CompetitionManager::GetBroadcastMatchTVMoney(const Fixture& fixture)
{
    int32_t amount = 0;
    switch (fixture._fixtureType) {
    case FixtureType::SuperCup: return 1000000;
    case FixtureType::Playoffs: amount = fixture._round == 2 ? 1500000 : 400000; break;
    case FixtureType::DomCup: {
        const std::shared_ptr<CupData> cup = FindCup(fixture._compID);
        if (!cup) return 0;
        // The last round has 0 to come and so takes the first entry of CupTvMoney. A tie with more
        // than eight rounds to come, or a round past the last, lies outside the table and stays at
        // 0.
        const int32_t toCome = cup->GetRoundCount() - fixture._round;
        if (cup->_tier >= 3) {
            // Lower cups pay for the last round alone: 150000 in tier 3, 100000 in tier 4, nothing
            // further down.
            amount = toCome != 0 ? 0 : cup->_tier == 3 ? 150000 : cup->_tier == 4 ? 100000 : 0;
        } else if (toCome >= 0 && toCome < static_cast<int32_t>(CupTvMoney.size())) {
            amount = CupTvMoney[static_cast<size_t>(toCome)] / (fixture._replay >= 0 ? 2 : 1);
        }
        break;
    }
    default: return 0;
    }
    // Only the home club's country counts. A top-tier cup replay with two rounds to come is worth
    // 400000 / 2 = 200000, and 100000 if the home club is from a country not listed or is missing.
    const bool full = fixture._homeTeam && FullTvMoneyCountry(fixture._homeTeam->GetCountry());
    return full ? amount : amount / 2;
}

// A fixture without a routed competition is passed over silently here, whereas ReportMatchResult
// logs an error for it.
void CompetitionManager::CheckForCompetitionMessages(int32_t result, Fixture& fixture, int32_t ourRank,
                                                     Club* opponent, int32_t opponentRank)
{
    if (Competition* competition = RoutedCompetition(fixture))
        competition->CheckForCompetitionMessages(result, fixture, ourRank, opponent, opponentRank);
}

// The competition is found by id alone; unlike RoutedCompetition, the fixture type plays no part.
bool CompetitionManager::GoToExtraTime(const Fixture& fixture)
{
    return GetCompetition(fixture._compID)->GoToExtraTime(fixture);
}

int32_t CompetitionManager::GetRevenueType(const Fixture& fixture)
{
    return GetCompetition(fixture._compID)->GetRevenueType(fixture);
}

// The host is the country's top-rated club at the time of asking, so the ground can change between
// calls as ratings move.
std::string CompetitionManager::HostGround(Country country)
{
    const Club* best = GetTopRatedClubFromCountry(country);
    return best ? best->GetGroundName() : Term("NationalStadium");
}

std::string CompetitionManager::GetFixtureVenue(const Fixture& fixture)
{
    const FixtureType type = fixture._fixtureType;
    // Only the continental competitions have a final on a host's ground; nothing else has a round count to ask.
    const bool continental = type == FixtureType::Euro || type == FixtureType::Champs || type == FixtureType::Copa;
    const bool isFinal = continental && fixture._round == GetRoundCount(fixture._compID);
    if ((type == FixtureType::Euro || type == FixtureType::Champs) && isFinal) {
        // Two clubs can rule out at most two countries, so the third choice is always neutral: an
        // Italian club against a Spanish one plays in England.
        if (!EitherFrom(fixture, Country::Italy)) return HostGround(Country::Italy);
        return HostGround(EitherFrom(fixture, Country::Spain) ? Country::England : Country::Spain);
    }
    if (type == FixtureType::Copa && isFinal) {
        // The same scheme for the Copa: Brazil first, then Argentina, and Uruguay when both of
        // those have a club in the final.
        if (!EitherFrom(fixture, Country::Brazil)) return HostGround(Country::Brazil);
        return HostGround(EitherFrom(fixture, Country::Argentina) ? Country::Uruguay : Country::Argentina);
    }
    // Revenue type 2 stands for a match at the national stadium; this is tested only after the
    // continental finals have been dealt with.
    if (GetRevenueType(fixture) == 2) return Term("NationalStadium");
    return fixture._homeTeam ? fixture._homeTeam->GetGroundName() : std::string();
}

// Both outputs are set on every path. False means a continental group round, where numRounds is
// still valid, or an unknown cup, where it is -1.
bool CompetitionManager::GetCupFixtureDetails(const Fixture& fixture, int32_t& numRounds, int32_t& roundType)
{
    const FixtureType type = fixture._fixtureType;
    if (type == FixtureType::Euro || type == FixtureType::Copa || type == FixtureType::Champs) {
        const int32_t groupRound = type == FixtureType::Champs ? 3 : 1;
        numRounds = GetRoundCount(fixture._compID);
        roundType = 0;
        if (fixture._round == groupRound) return false;
        roundType = fixture._round < numRounds ? 1 : 0;
        return true;
    }
    const std::shared_ptr<CupData> cup = FindCup(fixture._compID);
    if (!cup) {
        numRounds = -1;
        roundType = 0;
        return false;
    }
    numRounds = cup->GetRoundCount();
    const CupData::Round* round = cup->GetRound(fixture._round);
    // A known cup without this round still returns true, with round type 0.
    roundType = round ? static_cast<int32_t>(round->_roundType) : 0;
    return true;
}

// Stops at the first fixture that involves the user's club, so one list of fixtures sends at most
// one mail.
void CompetitionManager::CheckForClubCupDrawMessages(const std::vector<Fixture*>& fixtures)
{
    for (const Fixture* fixture : fixtures)
        if (fixture && CheckForClubCupDrawMessages(*fixture)) return;
}

bool CompetitionManager::CheckForClubCupDrawMessages(const Fixture& fixture)
{
    const Club* mine = World::MyClub();
    if (!mine || !fixture.InvolvesClub(mine)) return false;
    const Club* opponent = fixture._homeTeam == mine ? fixture._awayTeam : fixture._homeTeam;
    NewMail mail;
    // A round with a single match is taken as the final, without asking for the round count.
    const bool final = GetMatchCount(fixture._compID, fixture._round) == 1;
    mail.mailType = final ? MailType::CupDrawFinal : MailType::CupDraw;
    mail.sender = Term("The_Board");
    mail.expiry = MailExpiryDays;
    mail.delay = 1;
    mail.actionFlag = -2;
    mail.clubID = opponent ? opponent->_clubID : -1;
    mail.value1 = fixture._round;
    mail.fixedText = fixture._compID;
    mail.value2 = fixture._gameID;
    MailManager::AddMail(mail);
    return true;
}

// The order matters: check every league, reward the user from the finished table, move clubs,
// store cup winners, then empty and refill the leagues.
void CompetitionManager::HandlePromotionRelegation()
{
    // Every league first: a season that cannot be settled moves no club at all.
    std::vector<std::pair<Country, int32_t>> claimed;
    for (const auto& league : Leagues) {
        auto it = std::find_if(claimed.begin(), claimed.end(), [&](const auto& c) { return c.first == league->_country; });
        if (it == claimed.end()) it = claimed.insert(claimed.end(), {league->_country, 0});
        // Each league is told how many outside clubs the earlier leagues of its country already
        // need. If three leagues need 2, 1 and 0, they are passed 0, 2 and 3, so the same outside
        // clubs are not counted on twice.
        league->CheckPromotionRelegation(it->second);
        it->second += league->OutsideClubsNeeded();
    }

    TRVUser* user = CurrentUser();
    if (user) user->RelegatedLastSeason = false;
    Club* mine = World::MyClub();
    // Read before any club moves, while rank and league still belong to the season just played.
    if (user && mine && mine->GetCurrentLeague() && mine->_leagueRank == 1) {
        user->IncreaseLeagueTitles(mine->GetCurrentLeague()->_compID, DateManager::gameDate.Year());
        user->AdjustReputation(1.5f, true);
        if (mine->GetTier(false) == 1) mine->AdjustFanbase(100000);
    }
    for (const auto& league : Leagues) league->HandlePromotionRelegation();
    StoreCupWinners();
    // All clubs are detached before the first league is filled, so none carries its old league
    // into the new season.
    for (const auto& club : World::Clubs()) club->SetCurrentLeague(nullptr);
    for (const auto& league : Leagues) league->PopulateLeague(true);
}

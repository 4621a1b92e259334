/*
 * Builds the news bar's strings from the global transfer histories and from the fixtures of the
 * current game date. Each history entry goes through PlayerMove or StaffMove, which picks a
 * localised text by the kind of move, or returns nothing when the entry lacks what the text needs.
 * Fixture news first narrows the day's fixtures by the user's own match, then puts out a
 * competition name whenever the competition changes, followed by the results. Nothing is cached
 * here, so each call reads the game state afresh.
 */
#include "media/NewsBarNews.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/GameController.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kYouthPromotion = -10;
constexpr double kRenewalRounding = 1000.0;
constexpr int kRoundedAbove = 5000;
constexpr int kPlayOffFinal = 2;

std::string Term(const char* key) { return host::Localisation::Get(key); }

// A move names its clubs: without one it is no news.
bool Named(const Club* club) { return club != nullptr; }

const char* LoanTerm(const Player& player)
{
    const int month = player._loanExpiryMonth;
    const int now = DateManager::gameDate.Month();
    if (month == 0) return "NewsBarLoan";
    // The season's end and December are tested before the month count, so in November a loan until
    // December gets the December text, not the one-month text.
    if (month == DateManager::GetEndOfSeasonDate().Month()) return "NewsBarEndofSeason";
    if (month == 12) return "NewsBarEndofDec";
    // Counts forward across the year's end: in November (11) a loan until February (2) gives 14 -
    // 11 = 3 and the three-month text. The current or the next month gives the one-month text.
    const int ahead = (month < now ? month + 12 : month) - now;
    return ahead < 2 ? "NewsBarLoan1m" : "NewsBarLoan3m";
}

// The fee and the clubs tell the kind of move: a fee with the same club on both sides is a
// contract renewal, a fee with two clubs a transfer, a negative fee a loan, and no fee a free
// transfer or a youth promotion. The renewal test must come first, or a renewal would read as a
// club buying from itself. The caller must have checked that move.player is set.
std::optional<std::string> PlayerMove(const TransferHistory& move)
{
    const Player& player = *move.player;
    if (move.fee >= 1 && move.to == move.from) {
        if (!Named(move.to)) return std::nullopt;
        // Above 5000 the amount is brought to a multiple of 1000; 5000 itself and less is shown as
        // it is.
        const double fee = move.fee > kRoundedAbove ? Utils::RoundToIncrement(move.fee, kRenewalRounding) : move.fee;
        return Utils::StringFormat(Term("NewsbarTopPlayer"), player._playerName,
                                   player.GetContractExpiryYear() - DateManager::gameDate.Year(), move.to->_clubName,
                                   Utils::GetFormattedCurrency(static_cast<int64_t>(fee)));
    }
    if (move.fee >= 1) {
        if (!Named(move.to) || !Named(move.from)) return std::nullopt;
        return Utils::StringFormat(Term("NewsBarTransfer"), player._playerName, move.to->_clubName,
                                   move.from->_clubName, Utils::GetFormattedCurrency(move.fee));
    }
    if (move.fee < 0) {
        if (!Named(move.to) || !Named(move.from)) return std::nullopt;
        return Utils::StringFormat(Term(LoanTerm(player)), player._playerName, move.to->_clubName, move.from->_clubName);
    }
    if (!Named(move.to)) return std::nullopt;
    const bool promoted = player._lastClubID == kYouthPromotion && !move.from;
    return Utils::StringFormat(Term(promoted ? "NewsBarYouthPromoted" : "NewsBarFreeTransfer"), player._playerName,
                               move.to->_clubName);
}

// The new club decides first: when it is set, the move reads as an appointment even if an old club
// is known too. Only without it does the old club make the move a departure, and with neither
// there is no news.
std::optional<std::string> StaffMove(const StaffTransferHistory& move)
{
    if (!move.staff) return std::nullopt;
    const Staff& staff = *move.staff;
    const std::string role = Utils::GetRoleString(staff._position);
    if (staff._position == StaffType::Manager) {
        if (move.to)
            return Utils::StringFormat(Term("NewsBarManagerAppointed"), staff._name, role, move.to->_clubName, move.term);
        if (!move.from) return std::nullopt;
        return Utils::StringFormat(Term("NewsBarManagerSacked"), staff._name, role, move.from->_clubName);
    }
    // Besides managers only assistant managers and coaches make the news.
    if (staff._position != StaffType::AssistantManager && staff._position != StaffType::Coach) return std::nullopt;
    if (move.to) return Utils::StringFormat(Term("NewsBarStaffAppointed"), staff._name, move.to->_clubName, role);
    if (!move.from) return std::nullopt;
    return Utils::StringFormat(Term("NewsBarStaffLeft"), role, staff._name, move.from->_clubName);
}

bool BothOfCountry(const Fixture& fixture, Country country)
{
    return fixture._homeTeam && fixture._awayTeam && fixture._homeTeam->GetCountry() == country &&
           fixture._awayTeam->GetCountry() == country;
}

// Erasing must come before sorting: it also drops fixtures that lack a club, and the sort reads
// the home club unchecked. The stable sort keeps the given order among fixtures of the same tier.
void KeepOfCountry(std::vector<Fixture*>& fixtures, Country country, bool playOffsOnly)
{
    std::erase_if(fixtures, [country, playOffsOnly](const Fixture* f) {
        return !BothOfCountry(*f, country) || (playOffsOnly && f->_fixtureType != FixtureType::Playoffs);
    });
    std::stable_sort(fixtures.begin(), fixtures.end(), [](const Fixture* a, const Fixture* b) {
        return a->_homeTeam->GetTier() < b->_homeTeam->GetTier();
    });
}

} // namespace

std::vector<Fixture*> NewsBarNews::GetTodaysFixtures()
{
    std::vector<Fixture*> fixtures = FixtureManager::GetFixturesForDate(DateManager::gameDate);
    const Fixture* mine = GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr;
    const Club* club = World::MyClub();
    if (!mine) return fixtures;
    // A play-off day shows all play-offs of the user's country, a competition id of four or more
    // characters only that competition, and a shorter id every fixture between two clubs of the
    // country. The country cases need the user's club; without one the list stays whole.
    if (mine->_fixtureType == FixtureType::Playoffs) {
        if (club) KeepOfCountry(fixtures, club->GetCountry(), true);
    } else if (mine->_compID.size() >= 4) {
        std::erase_if(fixtures, [mine](const Fixture* f) { return f->_compID != mine->_compID; });
    } else if (club) {
        KeepOfCountry(fixtures, club->GetCountry(), false);
    }
    return fixtures;
}

namespace {

// Reads both clubs unchecked, so the caller passes only fixtures that have them.
std::string Result(const Fixture& f)
{
    const std::string& home = f._homeTeam->_clubName;
    const std::string& away = f._awayTeam->_clubName;
    if (f._fixtureType == FixtureType::Playoffs && f._round == kPlayOffFinal) {
        // A final level at 1-1 is decided by the second test: penalties of 4-3 make the home club
        // the winner.
        const bool homeWon = f._homeScore > f._awayScore || f._homePenalties > f._awayPenalties;
        return Utils::StringFormat(Term("NewsBarPlayOffFinal"), homeWon ? home : away,
                                   CompetitionManager::GetCompetitionName(f._compID));
    }
    if (f._homePenalties == f._awayPenalties)
        return Utils::StringFormat("{0} {1} - {2} {3}", home, f._homeScore, f._awayScore, away);
    // The winner of the shoot-out and its count come first: home 3, away 5 gives the away club,
    // then 5 and 3, while the score itself stays in home-away order.
    const bool homeMore = f._homePenalties > f._awayPenalties;
    return Utils::StringFormat(Term("NewsBarScorePenalties"), home, f._homeScore, f._awayScore, away,
                               homeMore ? home : away, homeMore ? f._homePenalties : f._awayPenalties,
                               homeMore ? f._awayPenalties : f._homePenalties);
}

} // namespace

std::vector<std::string> NewsBarNews::GetTransferNews()
{
    std::vector<std::string> news;
    for (const TransferHistory& move : TransferMarket::GetGlobalTransferHistory()) {
        // A move exactly kTransferDays old still passes; one day more and it is skipped.
        if (!move.player || host::Date::DaysBetween(move.timeStamp, DateManager::gameDate) > kTransferDays) continue;
        if (std::optional<std::string> text = PlayerMove(move)) news.push_back(std::move(*text));
    }
    for (const StaffTransferHistory& move : StaffTransferMarket::GetGlobalStaffTransferHistory())
        if (std::optional<std::string> text = StaffMove(move)) news.push_back(std::move(*text));
    return news;
}

std::vector<std::string> NewsBarNews::GetFixtureNews()
{
    std::vector<std::string> news;
    // Points at the id inside the last headed fixture, so null means no heading has been written
    // yet.
    const std::string* lastCompetition = nullptr;
    for (const Fixture* fixture : GetTodaysFixtures()) {
        // Compares only with the previous heading, so fixtures of one competition share a heading
        // only while they stand next to each other.
        if (!lastCompetition || *lastCompetition != fixture->_compID) {
            news.push_back(CompetitionManager::GetCompetitionName(fixture->_compID));
            lastCompetition = &fixture->_compID;
        }
        if (fixture->_homeTeam && fixture->_awayTeam) news.push_back(Result(*fixture));
    }
    return news;
}

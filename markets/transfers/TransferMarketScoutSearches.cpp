// The user's scout searches: one per position, each due after a number of days set by how the
// scout compares with the club, then shortlisting the best matches it found.
#include "markets/transfers/TransferMarket.h"
#include "markets/transfers/TransferMarketRules.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Log.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/CountryTable.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <array>

namespace {

using transfer_rules::kSellerSquadFloor;

// A search that found nobody looks again for this many more days.
constexpr int32_t kRetryDays = 2;
// The bands on the screen: 0 any age, then three of a transfer search (two of a loan search).
constexpr int32_t kMaxAgeBand = 3;
// Ids of the searched country that mean "anywhere" and "every country without a league".
constexpr Country kAnyCountry = Country::Max;
constexpr Country kCountriesWithoutLeague = Country::Wales;

Staff* UserScout(Club& myClub) { return myClub.GetStaffMember(StaffType::Scout); }

// A club without a scout counts as rating 0, which gives the longest search duration, the shortest
// shortlist and no searches allowed by GetMaxScoutSearches.
int32_t ScoutRating(Club& myClub)
{
    const Staff* scout = UserScout(myClub);
    return scout ? scout->_rating : 0;
}

// Goes by the country of the player's club, not his nationality. A player without a club therefore
// matches only a search for anywhere.
bool InCountry(const Player& player, Country country)
{
    if (country == kAnyCountry) return true;
    const Club* club = player.GetClub();
    if (!club) return false;
    // Has to come before the plain comparison, because here the id is a marker and not a country
    // to compare: it matches any club whose country has no league.
    if (country == kCountriesWithoutLeague) return CompetitionManager::GetLeagueCountForCountry(club->_countryID) == 0;
    return club->_countryID == country;
}

// A limit of -1 means no limit. The price and wage limits are exclusive: with a maximum wage of
// 5000, a player on 4999 passes and one on 5000 does not.
bool PassesConditions(Player& player, const PlayerSearchRequest& search)
{
    if (!InCountry(player, search._country)) return false;
    // Status 1 takes contracts with up to 365 days left and status 2 those with 366 or more, so
    // the two never overlap. Any other status ignores the contract, and the days are not fetched.
    const int days = search._contractStatus == 1 || search._contractStatus == 2 ? player.GetRemainingContractDays() : 0;
    if (search._contractStatus == 1 && days >= 366) return false;
    if (search._contractStatus == 2 && days <= 365) return false;
    if (search._maxPrice != -1 && player.GetGenericPlayerValuation() >= search._maxPrice) return false;
    if (search._maxWage != -1 && player._wage() >= search._maxWage) return false;
    return true;
}

bool InAgeBand(Player& player, const PlayerSearchRequest& search)
{
    // A scout search has no backup position; the field carries the number of the age band instead,
    // which IsFileable keeps between 0 and 3.
    const int band = static_cast<int>(search._backupPosition);
    const int age = player.GetAge();
    if (search._transferNotLoan) {
        switch (band) {
        case 1: return age >= 21 && age <= 27;
        case 2: return age > 28;
        case 3: return age <= 20;
        default: return true;
        }
    }
    // Loan searches have two bands, split between 20 and 21. Band 3 falls through to the default
    // and takes any age.
    switch (band) {
    case 1: return age > 20;
    case 2: return age <= 20;
    default: return true;
    }
}

// Leaves out the user's own players and those whose last club was his. The position is not tested
// here, so callers must pass players already picked by position.
bool PassesRating(Player& player, const PlayerSearchRequest& search, Club& myClub)
{
    if (player._clubID == myClub._clubID || player._lastClubID == myClub._clubID) return false;
    const Club* club = player.GetClub();
    // The seller needs at least 19 players, since a squad of exactly 18 is at the floor and is
    // refused.
    if (!club || club->_squadController->GetPlayerCount() <= kSellerSquadFloor) return false;
    // Without a minimum rating, the player's interest in the club decides and _targetRating is not
    // read. Otherwise both ends of the rating range are included.
    if (search._minRating == -1) return player.IsPlayerAttractedToClub(&myClub);
    const int rating = player.GetRoundedOverallRating();
    return rating >= search._minRating && rating <= search._targetRating;
}

bool IsCandidate(Player& player, const PlayerSearchRequest& search, Club& myClub)
{
    return PassesRating(player, search, myClub) && InAgeBand(player, search) && PassesConditions(player, search);
}

bool IsLoanCandidate(Player& player, const PlayerSearchRequest& search, Club& myClub)
{
    if (!player.IsPlayerLoanable() || !IsCandidate(player, search, myClub)) return false;
    if (TransferMarket::s_activeOffers.contains(player._pID)) return false;
    // For a loan the price limit also caps the wage, at five times its value: a limit of 1000
    // refuses a wage of 5000 and lets 4999 through. The product is taken in 64 bits so that a
    // large limit cannot overflow.
    if (search._maxPrice != -1 && static_cast<int64_t>(player._wage()) >= 5LL * search._maxPrice) return false;
    return player.IsPlayerLoanableByClub(&myClub, true);
}

using Players = std::vector<Player*>;
// GK is 0 and CF is 8, which makes nine slots. None lies past the end and must never be used as an
// index into these arrays.
constexpr int kPositions = static_cast<int>(PlayingPosition::CF) + 1;

// The poachable players of a club, by position: one walk over the players for every search due.
std::array<Players, kPositions> OpenMarket()
{
    std::array<Players, kPositions> open;
    for (const auto& held : World::Players()) {
        Player& player = *held;
        const int pos = static_cast<int>(player._position);
        if (pos < 0 || pos >= kPositions || !player.IsPoachable()) continue;
        // Players with no club to buy or borrow from are left out.
        if (player._clubID <= 0 || player._clubID == Club::FREE_AGENT) continue;
        open[static_cast<size_t>(pos)].push_back(&player);
    }
    return open;
}

// Transfer: the open market only. Loan: the loanable of the open market, then of the list.
Players Candidates(const PlayerSearchRequest& search, Club& myClub, const Players& open)
{
    Players found;
    for (Player* player : open) {
        const bool take = search._transferNotLoan ? IsCandidate(*player, search, myClub)
                                                  : IsLoanCandidate(*player, search, myClub);
        if (take) found.push_back(player);
    }
    // The transfer list mixes all positions, so the position is tested here, whereas the open
    // market arrives already split.
    if (!search._transferNotLoan)
        for (Player* player : TransferMarket::s_transferList)
            if (player && player->_position == search._position && IsLoanCandidate(*player, search, myClub))
                found.push_back(player);
    // Best first, because RunDueSearch shortlists from the front. The sort is stable, so players
    // of equal rating keep the order they were found in, open market before transfer list.
    std::stable_sort(found.begin(), found.end(), [](const Player* a, const Player* b) {
        return a->GetRoundedOverallRating() > b->GetRoundedOverallRating();
    });
    return found;
}

// The better the scout is against the club, the longer the list: a scout of 80 at a club of 75
// gives 80 - 75 + 5 = 10 names, while a scout of 60 gives -10, raised to 3. An expedited loan
// search adds 3 before that floor is applied.
size_t ShortlistCount(const PlayerSearchRequest& search, Club& myClub, size_t candidates)
{
    int32_t n = ScoutRating(myClub) - myClub.GetClubRating() + 5;
    if (!search._transferNotLoan && search.expedited) n += 3;
    // Must come before the cast below, where a negative number would turn into a huge size.
    n = std::max(n, 3);
    return std::min(static_cast<size_t>(n), candidates);
}

// Whether the search is over: it reported what it found, or that it found nothing.
bool RunDueSearch(const PlayerSearchRequest& search, Club& myClub, int32_t duration, const Players& open)
{
    const Players found = Candidates(search, myClub, open);
    Staff* scout = UserScout(myClub);
    const auto position = static_cast<int32_t>(search._position);
    if (found.empty()) {
        // With a duration of 5, a search that finds nobody on days 5, 6 and 7 stays open, and on
        // day 8 it reports no results and ends.
        if (search._searchDuration <= duration + kRetryDays) return false;
        TickerTapeList::NewMessage(scout, TickerTapePanelType::ScoutSearchNoResults, std::nullopt, "ButtonOkay", 0,
                                   position);
        return true;
    }
    TickerTapeList::NewMessage(scout, TickerTapePanelType::ScoutSearchResults, "ButtonOkay", "PlayerShortlists", 0,
                               position);
    const size_t n = ShortlistCount(search, myClub, found.size());
    for (size_t i = 0; i < n; ++i) TransferMarket::AddShortlistedPlayer(*found[i], StaffType::Scout);
    return true;
}

// The upper bound is CF and not None because UpdateScoutSearches visits only the field positions
// and uses them to index the open market. A search filed under None would never come due.
bool IsFileable(const PlayerSearchRequest& request)
{
    if (request._position < PlayingPosition::GK || request._position > PlayingPosition::CF) return false;
    const auto band = static_cast<int32_t>(request._backupPosition);
    if (band < 0 || band > kMaxAgeBand) return false;
    return request._country == kAnyCountry || request._country == kCountriesWithoutLeague ||
           CountryTable::IsCountry(request._country);
}

} // namespace

// Keeps one search per position: a second request for the same position leaves the first untouched
// and only posts a warning to the user. The request is shared with the caller, not copied.
void TransferMarket::AddScoutSearch(const PlayerSearchRequestPtr& request)
{
    if (!request || !IsFileable(*request)) {
        host::Log::Error("Scout search refused: no position, age band or country a search can have");
        return;
    }
    if (DoesScoutSearchAlreadyExist(request->_position)) {
        Club* myClub = World::MyClub();
        const Staff* scout = myClub ? UserScout(*myClub) : nullptr;
        ScreenRequests::Post(ScreenRequest::Warning{"SearchAlreadyActive", "AlreadySearchingForPlayersChangeCriteria",
                                                    scout ? scout->_avatarID : -1, false, false, -1,
                                                    scout ? scout->_staffID : -1});
        return;
    }
    s_scoutSearches.emplace(request->_position, request);
    OnScoutSearchCreated.Invoke();
}

void TransferMarket::CancelScoutSearch(PlayingPosition position) { s_scoutSearches.erase(position); }

// Adds enough days to make the search due at the next update, whatever it had reached. With a
// duration of 5, a search at day 0 goes to 6 and the update makes it 7, which still leaves a
// retry; one at day 2 goes to 8, then 9, and ends either way. The flag lengthens a loan shortlist.
void TransferMarket::OptimizeScoutSearch(PlayingPosition position)
{
    const auto it = s_scoutSearches.find(position);
    if (it == s_scoutSearches.end()) return;
    it->second->_searchDuration += GetSearchDuration() + 1;
    it->second->expedited = true;
    OnScoutSearchCreated.Invoke();
}

// Sets the count where OptimizeScoutSearch adds to it, so each search is due at the next update
// with retry days still ahead. It does not mark them as expedited, so their shortlists get no
// bonus.
void TransferMarket::ExpediteScoutSearches()
{
    const int32_t duration = GetSearchDuration();
    for (auto& [position, search] : s_scoutSearches) search->_searchDuration = duration;
}

bool TransferMarket::DoesScoutSearchAlreadyExist(PlayingPosition position) { return s_scoutSearches.contains(position); }

// Half the gap between club and scout, cut toward zero, plus 5. A club of 70 with a scout of 60
// waits 10 days; with a scout of 79 the gap is -9, which gives -4 + 5 = 1. Wider gaps are held at
// 1, since the formula would sink to 0 and below. Without a club the answer is 5.
int32_t TransferMarket::GetSearchDuration()
{
    Club* myClub = World::MyClub();
    const int32_t d = myClub ? myClub->GetClubRating() - ScoutRating(*myClub) : 0;
    return d < -9 ? 1 : d / 2 + 5;
}

int32_t TransferMarket::GetActiveScoutSearchCount() { return static_cast<int32_t>(s_scoutSearches.size()); }

// One search for each full 30 points of rating: 89 allows two and 90 allows three.
int32_t TransferMarket::GetMaxScoutSearches()
{
    Club* myClub = World::MyClub();
    return myClub ? ScoutRating(*myClub) / 30 : 0;
}

// Negative when more searches run than the present scout allows, for example three running after a
// change to a scout rated 60, so callers should test for more than zero.
int32_t TransferMarket::GetRemainingScoutSearches() { return GetMaxScoutSearches() - GetActiveScoutSearchCount(); }

void TransferMarket::ClearScoutSearches() { s_scoutSearches.clear(); }

// Each call counts as one day for every search. The searches that have come due are gathered
// first, then the players are walked once for all of them, and only finished searches are erased.
void TransferMarket::UpdateScoutSearches()
{
    if (s_scoutSearches.empty()) return;
    Club* myClub = World::MyClub();
    if (!myClub) {
        ClearScoutSearches();
        return;
    }
    const int32_t duration = GetSearchDuration();
    // Held: a search may leave the registry below.
    std::vector<PlayerSearchRequestPtr> due;
    // Going by position makes the order of the messages independent of the order in which the
    // searches were added. The day is counted inside the condition, so the test for a found search
    // must stay in front of it.
    for (int pos = 0; pos < kPositions; ++pos) {
        const auto it = s_scoutSearches.find(static_cast<PlayingPosition>(pos));
        if (it != s_scoutSearches.end() && ++it->second->_searchDuration >= duration) due.push_back(it->second);
    }
    if (due.empty()) return;
    const std::array<Players, kPositions> open = OpenMarket();
    for (const PlayerSearchRequestPtr& search : due)
        if (RunDueSearch(*search, *myClub, duration, open[static_cast<size_t>(search->_position)]))
            s_scoutSearches.erase(search->_position);
}

void TransferMarket::OutOfTransferWindowUpdate() { UpdateScoutSearches(); }

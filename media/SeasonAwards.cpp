/*
 * Steps through the end-of-season awards and works out what each page shows. Prepare fixes the
 * home country and the first other country with leagues; OnNext then moves through the intro, the
 * home country, the others in number order and the outro. PageCompetitions lists the competition
 * ids of the current page, and SetCompetition turns an id into a card of texts and trophy data.
 * Prepare has to run before OnNext, because the pages depend on the two countries it sets.
 */
#include "media/SeasonAwards.h"

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/CupData.h"
#include "competitions/League.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "messages/ShownPopUps.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

// The highest country number the scans try, itself included.
constexpr int32_t kLastCountry = 909;
constexpr int32_t kYoungAge = 21;
// The player of the year is sought only among this many of the best rated.
constexpr size_t kWorldShortList = 10;
// England's leagues fill two pages and its cups a third.
constexpr int32_t kEnglandTopTiers = 4;

struct Continental {
    const char* id;
    int32_t trophyTier;
};
// The order here is also the order on the intro page.
constexpr std::array<Continental, 3> kContinental = {{{"UEFA_1", 1}, {"UEFA_2", 2}, {"COPA_1", 3}}};
// One above the continental tiers 1 to 3, so a personal award does not share their trophy number.
constexpr int32_t kIndividualTrophyTier = 4;

// Lets the scans pass over country numbers that have no leagues.
bool HasLeagues(int32_t country) { return CompetitionManager::GetLeagueCountForCountry(static_cast<Country>(country)) > 0; }

// Null means the id is not continental, and SetCompetition then takes the trophy from the
// competition itself.
const Continental* FindContinental(const std::string& id)
{
    for (const Continental& c : kContinental)
        if (id == c.id) return &c;
    return nullptr;
}

League* FindLeague(const std::string& id)
{
    // A play-off id finds the league it belongs to. The test for an empty one keeps leagues
    // without play-offs from matching an empty id.
    for (const auto& league : CompetitionManager::Leagues)
        if (league->_compID == id || (!league->_playoffID.empty() && league->_playoffID == id)) return league.get();
    return nullptr;
}

const Competition* FindCup(const std::string& id)
{
    // The continental competitions live as long as the registry.
    if (FindContinental(id)) return CompetitionManager::GetCompetition(id).get();
    for (const auto& cup : CompetitionManager::Cups)
        if (cup->_compID == id) return cup.get();
    return nullptr;
}

std::string PlayerLine(const Player* player)
{
    // An empty line leaves the award blank on the card when nobody qualified.
    if (!player) return {};
    const Club* club = player->GetClub();
    return SeasonAwards::PersonLine(player->_playerName, club ? club->_clubName : std::string());
}

// The first of the most by `score` among the players `eligible` admits (a stable ranking).
const Player* Best(const std::vector<Player*>& players, const std::function<bool(Player&)>& eligible,
                   const std::function<int(const Player&)>& score)
{
    const Player* best = nullptr;
    int bestScore = 0;
    for (Player* player : players) {
        // Players without a club are left out before `eligible` sees them.
        if (!player || !player->GetClub() || !eligible(*player)) continue;
        const int value = score(*player);
        // The first admitted player is taken whatever his score, even 0; after him only a higher
        // score wins, so ties stay with the earlier player.
        if (!best || value > bestScore) {
            best = player;
            bestScore = value;
        }
    }
    return best;
}

int LeagueGoals(const Player& p) { return p._seasonStats._leagueGoals; }
int StarAwards(const Player& p) { return p._seasonStats._starPlayer; }
int Rating(const Player& p) { return p.GetRoundedOverallRating(); }

void FillLeagueLines(const League* league, SeasonAwards::Card& card)
{
    // Cleared first, so a card used again shows nothing of its former league, even when `league`
    // is null.
    card.winnerTxt.clear();
    card.managerOTYTxt.clear();
    card.topScorerTxt.clear();
    card.playerOTYTxt.clear();
    card.youngPlayerOTYTxt.clear();
    if (!league) return;
    const std::vector<Club*> table = league->GetLeagueTable();
    // The first row of the table is the winner.
    if (!table.empty() && table.front()) card.winnerTxt = table.front()->_clubName;
    if (const Staff* manager = league->GetManagerOfTheSeason()) {
        const Club* club = manager->GetClub();
        card.managerOTYTxt = SeasonAwards::PersonLine(manager->_name, club ? club->_clubName : std::string());
    }
    const std::vector<Player*> players = league->GetLeaguePlayers();
    // The limit is inclusive: a player of 21 still counts as young.
    const auto young = [](Player& p) { return p.GetAge() <= kYoungAge; };
    // Without this test the first player of a goalless list would be named top scorer with 0.
    const auto scored = [](Player& p) { return p._seasonStats._leagueGoals > 0; };
    const auto starred = [](Player& p) { return p._seasonStats._starPlayer > 0; };
    const auto youngStarred = [&](Player& p) { return young(p) && starred(p); };
    card.topScorerTxt = PlayerLine(Best(players, scored, LeagueGoals));
    card.playerOTYTxt = PlayerLine(Best(players, starred, StarAwards));
    const Player* youngest = Best(players, youngStarred, StarAwards);
    // If no young player has a star award, the best rated young one is named, so the line is blank
    // only when the league has none with a club.
    if (!youngest) youngest = Best(players, young, Rating);
    card.youngPlayerOTYTxt = PlayerLine(youngest);
}

} // namespace

std::string SeasonAwards::PersonLine(const std::string& name, const std::string& clubName)
{
    return Utils::StringFormat(host::Localisation::Get("EndOfSeasonPlayerStaffAward"), name, clubName);
}

void SeasonAwards::RequestCeremony()
{
    ShownPopUps::awardsPending = true;
    ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Awards, false});
}

void SeasonAwards::Prepare()
{
    const Club* club = World::MyClub();
    const TRVUser* user = World::CurrentUser();
    // The club's country comes first, then the user's preference, and England when there is
    // neither.
    startCountry = club ? club->_countryID : (user ? user->_prefCountry : Country::England);
    // Needs startCountry already set, since the search skips it.
    currentCountry = NextOtherCountry(0);
    countryPageNum = 0;
    SetState(AwardState::Intro);
}

// Returns the first country from `from` upwards that has leagues and is not the home country;
// Country::Max means there is none left.
Country SeasonAwards::NextOtherCountry(int32_t from) const
{
    for (int32_t c = from; c <= kLastCountry; ++c)
        if (c != static_cast<int32_t>(startCountry) && HasLeagues(c)) return static_cast<Country>(c);
    return Country::Max;
}

void SeasonAwards::SetState(AwardState newState) { awardState = newState; }

// Moves on one page, not one state: England takes three pages, so its state is set again until
// page 2 has been shown.
void SeasonAwards::OnNext()
{
    switch (awardState) {
    case AwardState::Intro:
        countryPageNum = 0;
        SetState(AwardState::YourCountryAwards);
        return;
    case AwardState::YourCountryAwards:
        if (startCountry == Country::England && countryPageNum < 2) {
            ++countryPageNum;
            SetState(AwardState::YourCountryAwards);
            return;
        }
        countryPageNum = 0;
        // With no other country to show, the ceremony goes straight to the outro.
        SetState(currentCountry == Country::Max ? AwardState::Outro : AwardState::OtherCountryAwards);
        return;
    case AwardState::OtherCountryAwards:
        if (currentCountry == Country::England && countryPageNum < 2) {
            ++countryPageNum;
            SetState(AwardState::OtherCountryAwards);
            return;
        }
        // Starting one past the present country is what moves the scan on; from the same number it
        // would find the same country again.
        currentCountry = NextOtherCountry(static_cast<int32_t>(currentCountry) + 1);
        countryPageNum = 0;
        SetState(currentCountry == Country::Max ? AwardState::Outro : AwardState::OtherCountryAwards);
        return;
    // The outro has no successor, so further calls change nothing.
    default:
        return;
    }
}

Country SeasonAwards::ShownCountry() const
{
    return awardState == AwardState::YourCountryAwards ? startCountry : currentCountry;
}

std::string SeasonAwards::GetDisplayText() const
{
    if (awardState == AwardState::Intro) return host::Localisation::Get("AwardsIntro");
    const bool countryPage = awardState == AwardState::YourCountryAwards || awardState == AwardState::OtherCountryAwards;
    // Only the first page of a country carries its introduction; England's second and third have
    // no text.
    if (!countryPage || countryPageNum != 0) return {};
    return Utils::StringFormat(host::Localisation::Get("AwardsCountryIntro"), Utils::GetCountryString(ShownCountry()));
}

// Outside England a page lists all leagues and then all cups. With 6 leagues England shows tiers 1
// to 4 on page 0, tiers 5 and 6 on page 1 and its cups on page 2.
std::vector<std::string> SeasonAwards::PageCompetitions() const
{
    std::vector<std::string> ids;
    if (awardState == AwardState::Intro) {
        for (const Continental& c : kContinental) ids.emplace_back(c.id);
        return ids;
    }
    if (awardState != AwardState::YourCountryAwards && awardState != AwardState::OtherCountryAwards) return ids;
    const Country country = ShownCountry();
    const int32_t leagues = CompetitionManager::GetLeagueCountForCountry(country);
    const int32_t cups = CompetitionManager::GetCupCountForCountry(country);
    const bool paged = country == Country::England;
    const bool showLeagues = !paged || countryPageNum < 2;
    const int32_t firstTier = paged && countryPageNum == 1 ? kEnglandTopTiers + 1 : 1;
    const int32_t lastTier = paged && countryPageNum == 0 ? std::min(leagues, kEnglandTopTiers) : leagues;
    if (showLeagues) {
        for (int32_t tier = firstTier; tier <= lastTier; ++tier)
            if (const League* league = CompetitionManager::GetLeague(country, tier)) ids.push_back(league->_compID);
    }
    if (!paged || countryPageNum == 2) {
        // Cup tiers count from 1, and a tier without an id is left out.
        for (int32_t cupTier = 1; cupTier <= cups; ++cupTier)
            if (std::string id = CompetitionManager::GetCupID(country, cupTier); !id.empty()) ids.push_back(id);
    }
    return ids;
}

// Finds the most cards a page can need by applying the page rules of PageCompetitions to each
// country number.
int32_t SeasonAwards::LargestPage()
{
    // Starts at 4: the three continental competitions and one card more.
    int32_t largest = static_cast<int32_t>(kContinental.size()) + 1;
    for (int32_t c = 0; c <= kLastCountry; ++c) {
        const Country country = static_cast<Country>(c);
        const int32_t leagues = CompetitionManager::GetLeagueCountForCountry(country);
        const int32_t cups = CompetitionManager::GetCupCountForCountry(country);
        // England's pages hold at most its four top tiers, the rest, or its cups.
        const int32_t page = country == Country::England
                                 ? std::max({std::min(leagues, kEnglandTopTiers), leagues - kEnglandTopTiers, cups})
                                 : leagues + cups;
        largest = std::max(largest, page);
    }
    return largest;
}

bool SeasonAwards::SetCompetition(const std::string& competitionID, Card& card)
{
    // Leagues are searched first, so a play-off id gives a league card.
    const League* league = FindLeague(competitionID);
    const Competition* competition = league ? league : FindCup(competitionID);
    if (!competition) {
        host::Log::Warning("Competition not found: " + competitionID);
        // The card has not been touched at this point, so it keeps its former content.
        return false;
    }
    card.competitionID = competitionID;
    card.badge = true;
    card.competitionName = CompetitionManager::GetCompetitionName(competitionID);
    card.league = league != nullptr;
    // Continental trophies go by the fixed tiers of the table and belong to no country, shown by
    // Country::Max.
    if (const Continental* c = FindContinental(competitionID)) {
        card.trophyCountry = Country::Max;
        card.trophyLeague = false;
        card.trophyTier = c->trophyTier;
    } else {
        card.trophyCountry = competition->_country;
        card.trophyLeague = card.league;
        card.trophyTier = competition->_tier;
    }
    if (card.league) {
        FillLeagueLines(CompetitionManager::GetLeagueByID(competitionID), card);
        return true;
    }
    const Club* winner = CompetitionManager::GetCompetitionWinner(competitionID);
    card.winnerTxt = winner ? winner->_clubName : std::string();
    return true;
}

// Fills a card for a personal award: with no competition behind it, the id is emptied and the
// badge turned off.
void SeasonAwards::SetCompetition(const std::string& name, const std::string& winner, const std::string& winnerClub,
                                  Card& card)
{
    card.competitionID.clear();
    card.badge = false;
    card.league = false;
    card.trophyCountry = Country::Max;
    card.trophyLeague = false;
    card.trophyTier = kIndividualTrophyTier;
    card.competitionName = name;
    card.winnerTxt = PersonLine(winner, winnerClub);
}

// Takes the ten best rated of the top-tier players who have played and won a star award, then the
// one with most star awards. Null when nobody qualifies.
Player* SeasonAwards::GetPlayerOfTheYear()
{
    std::vector<Player*> candidates;
    for (const auto& player : World::Players()) {
        const Club* club = player ? player->GetClub() : nullptr;
        const League* league = club ? club->GetCurrentLeague() : nullptr;
        // Also drops players without a club, whose league is null here.
        if (!league || league->_tier != 1) continue;
        if (player->_seasonStats._matchesPlayed > 0 && player->_seasonStats._starPlayer > 0)
            candidates.push_back(player.get());
    }
    // The stable sort keeps equally rated players in the order of the world's list, so the cut
    // after ten is repeatable.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Player* a, const Player* b) {
        return a->GetRoundedOverallRating() > b->GetRoundedOverallRating();
    });
    Player* winner = nullptr;
    // Equal star awards go to the better rated, who stands earlier: with 3, 5 and 5 awards the
    // second player wins. An eleventh with 9 is not looked at.
    for (size_t i = 0; i < candidates.size() && i < kWorldShortList; ++i)
        if (!winner || candidates[i]->_seasonStats._starPlayer > winner->_seasonStats._starPlayer) winner = candidates[i];
    return winner;
}

// The under-23 side's weekly friendly: arranged on a Monday, played on the Friday, reported by mail.
// The match never enters the fixture store and never fields the first teams.
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "match/MatchEngine.h"
#include "messages/MailManager.h"
#include "messages/MessageCounts.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/SquadStatus.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "simulation/YouthManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The cap is applied after the youngest-first sort, so of five eligible reserves the three
// youngest play.
constexpr int kFirstTeamPlayersInU23Match = 3;
// Both limits are exclusive: sharpness 69 with fitness 91 qualifies, while sharpness 70 or fitness
// 90 does not.
constexpr int kMaxSharpnessForU23Match = 70;
constexpr int kMinFitnessForU23Match = 90;
constexpr int kOpponentTiers = 3;
constexpr int kMailExpiryDays = 7;

bool MidweekDay(const host::Date& date)
{
    const int day = date.DayOfWeek();
    return day >= 2 && day <= 4;
}

// SelectU23OpponentAndSendMail asks this twice, once to count and once to pick, so it must give
// the same answer in both passes.
bool U23Candidate(const Club& club, const Club& own, int tiers, int32_t previousOpponent)
{
    return club._tier >= 1 && club._tier <= tiers && club._countryID == own._countryID && &club != &own &&
           club._clubID != previousOpponent;
}

void AppendScholars(std::vector<Player*>& players, const YouthManager::Year& year)
{
    for (Player* scholar : year)
        if (scholar) players.push_back(scholar);
}

} // namespace

// Needs a known next fixture: without one the club gets no friendly, just as in months 5 to 7, in
// an international break, without an under-23 manager or with the next match on day 2 to 4.
bool Club::CanPlayU23GameThisWeek()
{
    const int month = DateManager::gameDate.Month();
    if (month >= 5 && month <= 7) return false;
    if (CompetitionManager::IsInternationalBreak()) return false;
    const Fixture* next = FixtureManager::GetNextFixtureForClub(this);
    return next && GetStaffMember(StaffType::U23Manager) && !MidweekDay(next->_matchDate);
}

// Overwrites the stored opponent, so a week without a friendly leaves -1, the value at which
// CheckForU23Result stops. The old id must survive until the selection has read it, so it is
// replaced last.
void Club::CheckForU23Game()
{
    TRVUser* user = World::CurrentUser();
    if (!user) return;
    const Club* opponent = CanPlayU23GameThisWeek() ? SelectU23OpponentAndSendMail() : nullptr;
    user->U23OpponentClubID = opponent ? opponent->_clubID : -1;
}

Club* Club::SelectU23OpponentAndSendMail()
{
    TRVUser* user = World::CurrentUser();
    const Staff* u23Manager = GetStaffMember(StaffType::U23Manager);
    if (!user || !u23Manager) return nullptr;
    // A country with two leagues offers tiers 1 and 2; one with five still offers 1 to 3.
    const int tiers = std::min(kOpponentTiers, static_cast<int>(CompetitionManager::GetLeagueCountForCountry(_countryID)));
    // Keeps the last opponent out of the draw; when it is the sole eligible club, the count is 0
    // and no friendly is arranged.
    const int32_t previous = user->U23OpponentClubID;
    int count = 0;
    for (const auto& club : World::Clubs())
        if (club && U23Candidate(*club, *this, tiers, previous)) ++count;
    if (count == 0) {
        host::Log::Info("Under-23 friendly: no opponent in the club's country");
        return nullptr;
    }
    // The pick runs from 0 to count - 1, so the second pass is sure to reach it.
    int pick = host::Random::Range(0, count);
    Club* opponent = nullptr;
    // The decrement comes last in the condition, so it runs for candidates alone. With pick 1 the
    // first candidate sees 1, the second sees 0 and is taken, and later ones see negative numbers.
    for (const auto& club : World::Clubs())
        if (club && U23Candidate(*club, *this, tiers, previous) && pick-- == 0) opponent = club.get();

    // Each new friendly starts with the first-team players approved; GetAllPlayersInU23Match reads
    // the flag when the match is played.
    user->userMessageData.FirstTeamPlayersApprovedForNextU23Match = true;
    NewMail mail;
    const bool managerRole = user->PlayingInManagerRole;
    const Staff* sender = managerRole ? GetStaffMember(StaffType::AssistantManager) : u23Manager;
    mail.mailType = managerRole ? MailType::U23GameThisWeekToManager : MailType::U23GameThisWeek;
    mail.sender = sender ? sender->_name : std::string();
    mail.expiry = kMailExpiryDays;
    mail.actionFlag = -1;
    mail.clubID = opponent->_clubID;
    // These are the names eligible today. The list is worked out afresh for the match, so changes
    // in fitness or sharpness can alter it.
    mail.fixedText = GetFirstTeamPlayersInU23MatchString();
    MailManager::AddMail(mail);
    return opponent;
}

std::vector<Player*> Club::GetFirstTeamPlayersInU23Match() const
{
    std::vector<Player*> players;
    for (Player* player : _squad._allPlayers)
        if (player && player->_squadStatus == SquadStatus::Reserves && player->_matchSharpness < kMaxSharpnessForU23Match &&
            player->_fitness > kMinFitnessForU23Match && !player->_onInternationalDuty)
            players.push_back(player);
    // Players of equal age keep their squad order.
    std::stable_sort(players.begin(), players.end(), [](Player* a, Player* b) { return a->GetAge() < b->GetAge(); });
    // Without the size test, resize would lengthen a short list with null pointers.
    if (players.size() > kFirstTeamPlayersInU23Match) players.resize(kFirstTeamPlayersInU23Match);
    return players;
}

std::string Club::GetFirstTeamPlayersInU23MatchString() const
{
    std::string names;
    const std::string newLine = host::Localisation::Get("NewLine");
    for (const Player* player : GetFirstTeamPlayersInU23Match()) names += (names.empty() ? "" : newLine) + player->_playerName;
    return names;
}

std::vector<Player*> Club::GetAllPlayersInU23Match() const
{
    std::vector<Player*> players;
    for (Player* player : _squad._allPlayers)
        if (player && player->_squadStatus == SquadStatus::Prospects && !player->_onInternationalDuty) players.push_back(player);
    const TRVUser* user = World::CurrentUser();
    // Without a user or the approval, prospects and scholars make up the whole side.
    if (user && user->userMessageData.FirstTeamPlayersApprovedForNextU23Match)
        for (Player* player : GetFirstTeamPlayersInU23Match()) players.push_back(player);
    AppendScholars(players, YouthManager::secondYearScholars);
    AppendScholars(players, YouthManager::firstYearScholars);
    return players;
}

// Leaves U23OpponentClubID in place after the match, since the next selection uses it to exclude
// that club.
void Club::CheckForU23Result()
{
    TRVUser* user = World::CurrentUser();
    const Staff* u23Manager = GetStaffMember(StaffType::U23Manager);
    if (!user || !u23Manager || user->U23OpponentClubID == -1) return;
    // Of the hundred values 0 to 99, 51 to 99 give a home match and the rest an away one.
    const int r = host::Random::Range(0, 100);
    Club* opponent = World::ClubByID(user->U23OpponentClubID);
    if (!opponent) {
        host::Log::Info("Under-23 friendly: the arranged opponent " + std::to_string(user->U23OpponentClubID) + " is no club");
        return;
    }
    Fixture fixture;
    fixture._fixtureType = FixtureType::U23;
    fixture._replay = -1;
    fixture._compID = "U23";
    fixture._matchDate = DateManager::gameDate;
    fixture._homeTeam = r > 50 ? this : opponent;
    fixture._awayTeam = r > 50 ? opponent : this;
    fixture._homeTeamID = fixture._homeTeam->_clubID;
    fixture._awayTeamID = fixture._awayTeam->_clubID;
    // The first teams' line-ups, ratings, fitness and injuries are not this match's: only the score
    // is drawn, and only the under-23 players feel the match.
    MatchEngine::DrawStatisticalScore(fixture);
    fixture._played = true;
    _squadController->PostMatchUpdate(false, true, false, 0, nullptr);
    ++MessageCounts::u23Friendlies;

    const std::string result = fixture._homeTeam->_clubName + " " + std::to_string(fixture._homeScore) + " - " +
                               fixture._awayTeam->_clubName + " " + std::to_string(fixture._awayScore);
    std::vector<Player*> players = GetAllPlayersInU23Match();
    // The report names two different players. With fewer the match still counts, but no mail is
    // sent.
    if (players.size() < 2) return;
    const auto first = players.begin() + host::Random::Range(0, static_cast<int>(players.size()));
    // Copied out before the erase, which invalidates the iterator; removing the entry also keeps
    // the second draw from landing on it again.
    const Player* firstPlayer = *first;
    players.erase(first);
    const Player* secondPlayer = players[static_cast<size_t>(host::Random::Range(0, static_cast<int>(players.size())))];

    NewMail mail;
    mail.mailType = MailType::U23Game;
    mail.sender = u23Manager->_name;
    mail.expiry = kMailExpiryDays;
    mail.actionFlag = -1;
    mail.clubID = opponent->_clubID;
    mail.value1 = firstPlayer->_pID;
    mail.fixedText = result;
    mail.value2 = secondPlayer->_pID;
    MailManager::AddMail(mail);
}

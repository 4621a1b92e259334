// The international calendar: breaks, squads called up and sent home, and the four summer
// tournaments. National teams play no matches; only their effect on the clubs is simulated.
#include <algorithm>
#include <array>

#include "competitions/CompetitionManager.h"
#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/InjuryData.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/PlayingPosition.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

using Type = CompetitionManager::InternationalType;
using PlayerPtrs = std::vector<Player*>;

// Size of the per-nation table. Country values are used as indexes, so a new country numbered 910
// or more would be left out of every break until this is raised.
constexpr int NationCount = 910;
constexpr int Monday = 1;
constexpr int MajorNationMinimum = 0;
// The rating must be above the minimum, not equal to it: a nation without leagues in the game
// calls up players from 68, one with leagues takes anybody rated above 0.
constexpr int MinorNationMinimum = 67;
// Compared with "less than": 13 days left still allows a call-up, 14 does not.
constexpr int LongestRecoveryToPlay = 14;
// Fitness after a break is lowered by 30 but not below 60: 95 becomes 65, 80 becomes 60, and a
// player already at 60 or less keeps what he has.
constexpr int ReturnFitnessFloor = 60;
constexpr float ReturnFitnessLoss = 30.0f;
// A squad must have more than this many players before anyone gets hurt, so 11 is the smallest
// that risks an injury.
constexpr size_t SquadSizeForInjuries = 10;

bool IsBreakStart(int week)
{
    return week == CompetitionManager::internatioalBreak1 || week == CompetitionManager::internatioalBreak2 ||
           week == CompetitionManager::internatioalBreak3 || week == CompetitionManager::internatioalBreak4;
}
// A break ends on the Monday a week after it began.
bool IsBreakEnd(int week) { return IsBreakStart(week - 1); }

// Guards the array lookup by type further down, which has exactly five entries for the values 0 to
// 4.
bool Valid(Type type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 4; }

bool InRegion(Type type, int nation) { return CompetitionManager::IsInTournamentRegion(type, nation); }

int Nation(const Player& player) { return static_cast<int>(player._countryID); }

// Every player of the world under his nation, in player-list order: one walk for all nations.
std::vector<PlayerPtrs> PlayersByNation()
{
    std::vector<PlayerPtrs> byNation(NationCount);
    for (const auto& player : World::Players()) {
        const int nation = Nation(*player);
        // The value is checked before it is used as an index; a player whose nation lies outside
        // the table is skipped.
        if (nation >= 0 && nation < NationCount) byNation[static_cast<size_t>(nation)].push_back(player.get());
    }
    return byNation;
}

// Walks the whole player list on each call. That is fine for one nation, but a loop over all
// nations should group them once with PlayersByNation.
PlayerPtrs PlayersOf(Country nation)
{
    PlayerPtrs players;
    for (const auto& player : World::Players())
        if (player->_countryID == nation) players.push_back(player.get());
    return players;
}

// The duty flag is the only record of who is in a squad, so this works only between the selection
// and the clearing of the flags. The input order is kept.
PlayerPtrs OnDuty(const PlayerPtrs& players)
{
    PlayerPtrs squad;
    for (Player* player : players)
        if (player->_onInternationalDuty) squad.push_back(player);
    return squad;
}

// How many players of one position a squad takes at most, with separate numbers for a break and a
// tournament. The role groups the rows, so one selection call handles all positions of its role.
struct PositionQuota {
    PlayerRole role;
    PlayingPosition position;
    size_t breakSquad;
    size_t tournamentSquad;
};

// The rows add up to 27 players for a break and 23 for a tournament. These are upper limits: a
// position with too few candidates is not filled from another one.
constexpr std::array<PositionQuota, 9> Quotas = {{
    {PlayerRole::GoalKeeper, PlayingPosition::GK, 3, 3},
    {PlayerRole::Defender, PlayingPosition::FB, 4, 4},
    {PlayerRole::Defender, PlayingPosition::CB, 4, 4},
    {PlayerRole::Midfielder, PlayingPosition::CDM, 3, 1},
    {PlayerRole::Midfielder, PlayingPosition::CM, 3, 2},
    {PlayerRole::Midfielder, PlayingPosition::CAM, 2, 2},
    {PlayerRole::Midfielder, PlayingPosition::WM, 3, 2},
    {PlayerRole::Forward, PlayingPosition::WF, 3, 3},
    {PlayerRole::Forward, PlayingPosition::CF, 2, 2},
}};

// Flags the chosen players and returns nothing; flags set earlier are left alone. Long-term
// injured players are dropped first, then each role picks from the same eligible list.
void SelectSquad(const PlayerPtrs& nationPlayers, Country nation, Type type)
{
    PlayerPtrs eligible;
    for (Player* player : nationPlayers)
        if (!player->IsInjured() || player->GetEstimatedDaysLeftUntilRecovery() < LongestRecoveryToPlay)
            eligible.push_back(player);
    if (eligible.empty()) return;
    // A nation counts as major when the game has at least one league for its country, which lowers
    // the rating its players need.
    const bool major = CompetitionManager::GetLeagueCountForCountry(nation) > 0;
    for (PlayerRole role : {PlayerRole::GoalKeeper, PlayerRole::Defender, PlayerRole::Midfielder, PlayerRole::Forward})
        CompetitionManager::SelectInternationalPlayersForPosition(eligible, role, type, major);
}

void PostMail(MailType type, const std::string& sender, int expiry, int32_t club, int32_t value1, std::string text,
          int32_t value2)
{
    NewMail mail;
    mail.mailType = type;
    mail.sender = sender;
    mail.expiry = expiry;
    mail.actionFlag = -1;
    mail.clubID = club;
    mail.value1 = value1;
    mail.fixedText = std::move(text);
    mail.value2 = value2;
    MailManager::AddMail(mail);
}

std::string Board() { return host::Localisation::Get("The_Board"); }

// Tells the user about a squad only if it is of his preferred nation or of his club's country. The
// preference is tested first, so when both are the same nation the mail expires after 7 days and
// not 14.
void SendSquadMail(const PlayerPtrs& nationPlayers, Country nation, Type type)
{
    const TRVUser* user = CompetitionManager::CurrentUser();
    const Club* mine = World::MyClub();
    int expiry = 0;
    if (user && user->_prefCountry == nation) expiry = 7;
    else if (mine && mine->GetCountry() == nation) expiry = 14;
    else return;
    PlayerPtrs squad = OnDuty(nationPlayers);
    // Orders the names by position. The sort is stable, so players of the same position stay in
    // player-list order.
    std::stable_sort(squad.begin(), squad.end(), [](const Player* a, const Player* b) { return a->_position < b->_position; });
    const std::string text = CompetitionManager::GetSquadStringFromPlayerList(squad);
    if (squad.empty() || text.empty()) return;
    PostMail(type == Type::Friendly ? MailType::SquadAnnouncedQ : MailType::SquadAnnounced, Board(), expiry, -1,
             static_cast<int32_t>(nation), text, static_cast<int32_t>(type));
}

// Applies the cost of a break to one nation's squad: lost fitness, and perhaps an injury. It finds
// the squad by the duty flags and leaves them set, so it has to run before they are cleared.
void EndBreak(const PlayerPtrs& nationPlayers)
{
    const PlayerPtrs squad = OnDuty(nationPlayers);
    if (squad.empty()) return;
    // Range leaves out its upper bound, as the index drawn below also needs, so a squad gets 0 or
    // 1 injuries.
    const int injuries = squad.size() > SquadSizeForInjuries ? host::Random::Range(0, 2) : 0;
    for (Player* player : squad)
        if (player->_fitness > ReturnFitnessFloor)
            player->_fitness = std::max(player->_fitness - ReturnFitnessLoss, static_cast<float>(ReturnFitnessFloor));
    for (int i = 0; i < injuries; ++i)
        squad[static_cast<size_t>(host::Random::Range(0, static_cast<int>(squad.size())))]->InjurePlayer(
            InjuryData::GetRandomInjury(true));
}

// Touches only the nations of one region, because the Copa America and the European Championship
// overlap and the other one's squads must stay away. The flags are cleared last, once every squad
// has paid its cost.
void EndBreaksOfRegion(Type type)
{
    const std::vector<PlayerPtrs> byNation = PlayersByNation();
    for (int nation = 0; nation < NationCount; ++nation)
        if (InRegion(type, nation)) EndBreak(byNation[static_cast<size_t>(nation)]);
    CompetitionManager::ReturnInternationalPlayersAndCheckInjures(type);
}

} // namespace

// Sorts nations by ranges of their country value, both ends included; 399 is European and 400
// African. Friendly breaks and the World Cup fall to the default and take in every nation.
bool CompetitionManager::IsInTournamentRegion(InternationalType type, int nation)
{
    switch (type) {
    case InternationalType::EuroChamps: return nation >= 200 && nation <= 399;
    case InternationalType::AfricanCupOfNations: return (nation >= 400 && nation <= 499) || (nation >= 800 && nation <= 899);
    case InternationalType::CopaAmerica: return nation >= 0 && nation <= 199;
    default: return true;
    }
}

bool CompetitionManager::IsInternationalBreak() { return IsBreakStart(DateManager::GetFixtureWeek()); }

void CompetitionManager::CheckInternationalSchedule(const host::Date& today)
{
    // All steps belong to Mondays. Without this test a daily call would repeat a week's selection
    // or return up to seven times.
    if (today.DayOfWeek() != Monday) return;
    const int week = DateManager::GetFixtureWeek();
    const int seasonWeek = DateManager::GetWeek();
    // The calendar year picks the tournament. In 2025 the remainder is 1 and the World Cup
    // qualifiers are chosen; in 2026 it is 2 and the World Cup is played. Remainder 3 prepares the
    // two tournaments of the following year.
    const int cycle = today.Year() % 4;
    if (IsBreakStart(week)) StartInternationalBreakForAllNations();
    if (IsBreakEnd(week)) {
        EndInternationalBreakForAllNations(InternationalType::Friendly);
        // Counts only as the end of a break that began in week 19, since it sits inside the
        // break-end test. If the breaks move, no qualifiers are chosen unless this moves too.
        if (week == 20) {
            if (cycle == 1) SelectWorldCupQualifiers();
            else if (cycle == 3) {
                SelectEuropeanChampsQualifiers();
                SelectCopaAmericaQualifiers();
            } else SelectAfricanCupOfNationsQualifiers();
            return;
        }
    }
    // The Copa America starts a week before the others, which is why it has a branch of its own.
    // In other years nothing happens this week.
    if (week == 46) {
        if (cycle == 0) StartCopaAmerica();
        return;
    }
    if (week == 47) {
        if (cycle == 0) StartEuropeanChamps();
        else if (cycle == 2) StartWorldCup();
        else StartAfricanCupOfNations();
        return;
    }
    // From here on the week of the season decides, not the fixture week. Tournaments end in week
    // 4, and week 5 clears whatever is still flagged.
    if (seasonWeek == 5) {
        ForceEndAllInternationals();
    } else if (seasonWeek == 4) {
        if (cycle == 0) {
            EndCopaAmerica();
            EndEuropeanChamps();
        } else if (cycle == 2) EndWorldCup();
        else EndAfricanCupOfNations();
    }
}

// Groups the players once, then picks and announces each nation's squad in turn. The mail about
// the user's own club goes out last, because its players may belong to any of the nations.
void CompetitionManager::StartInternationalBreakForAllNations()
{
    const std::vector<PlayerPtrs> byNation = PlayersByNation();
    for (int nation = 0; nation < NationCount; ++nation) {
        const PlayerPtrs& players = byNation[static_cast<size_t>(nation)];
        if (players.empty()) continue;
        SelectSquad(players, static_cast<Country>(nation), InternationalType::Friendly);
        SendSquadMail(players, static_cast<Country>(nation), InternationalType::Friendly);
    }
    CheckForInternationalCallUpsForTournament(InternationalType::Friendly);
}

void CompetitionManager::SelectInternationalSquad(Country nation, InternationalType internationalType)
{
    SelectSquad(PlayersOf(nation), nation, internationalType);
}

// Sets the duty flag on the best players of each position in the given role. Ratings are stored
// negated so that an ascending sort puts the best first: ratings 80, 84, 80 at places 0, 1, 2 sort
// to places 1, 0, 2.
void CompetitionManager::SelectInternationalPlayersForPosition(const std::vector<Player*>& eligiblePlayers,
                                                               PlayerRole role, InternationalType internationalType,
                                                               bool majorNation)
{
    const int minimum = majorNation ? MajorNationMinimum : MinorNationMinimum;
    // Rating, then list position: equal ratings keep the list order. Reused, as every nation of a
    // break passes through here in one call.
    static std::vector<std::pair<int, size_t>> candidates;
    for (const PositionQuota& quota : Quotas) {
        if (quota.role != role) continue;
        candidates.clear();
        for (size_t i = 0; i < eligiblePlayers.size(); ++i) {
            const Player& player = *eligiblePlayers[i];
            const int rating = player.GetRoundedOverallRating();
            if (player._position == quota.position && rating > minimum) candidates.emplace_back(-rating, i);
        }
        std::sort(candidates.begin(), candidates.end());
        const size_t wanted = internationalType == InternationalType::Friendly ? quota.breakSquad : quota.tournamentSquad;
        // Takes fewer than wanted when there are not enough candidates; the stored place leads
        // back to the player in the eligible list.
        for (size_t i = 0; i < std::min(wanted, candidates.size()); ++i)
            eligiblePlayers[candidates[i].second]->_onInternationalDuty = true;
    }
}

// Gives names in the form "Name(Club), Name(Club)". A player without a club appears by name alone.
std::string CompetitionManager::GetSquadStringForPositionFromPlayerList(const std::vector<Player*>& squad, PlayerRole role)
{
    std::string text;
    for (const Player* player : squad) {
        if (player->GetRole() != role) continue;
        if (!text.empty()) text += ", ";
        text += player->_playerName;
        if (player->_currentClub) text += "(" + player->_currentClub->_clubName + ")";
    }
    return text;
}

std::string CompetitionManager::GetSquadStringFromPlayerList(const std::vector<Player*>& squad)
{
    const std::string gap = Term("NewLine") + Term("NewLine");
    std::string text;
    for (PlayerRole role : {PlayerRole::GoalKeeper, PlayerRole::Defender, PlayerRole::Midfielder, PlayerRole::Forward}) {
        const std::string part = GetSquadStringForPositionFromPlayerList(squad, role);
        // A role without players is skipped before the gap is added, so the text has no stray
        // blank lines.
        if (part.empty()) continue;
        if (!text.empty()) text += gap;
        text += part;
    }
    return text;
}

void CompetitionManager::SendSquadEmail(Country nation, InternationalType internationType)
{
    SendSquadMail(PlayersOf(nation), nation, internationType);
}

// Sends one mail naming the user's own players who are on duty for this tournament. It reads the
// flags, so the squads must be picked first; with nobody called up no mail is sent.
void CompetitionManager::CheckForInternationalCallUpsForTournament(InternationalType internationalType)
{
    Club* mine = World::MyClub();
    if (!mine || !Valid(internationalType)) return;
    std::string names;
    for (const Player* player : mine->_squad._allPlayers) {
        if (!player->_onInternationalDuty || !InRegion(internationalType, Nation(*player))) continue;
        names += (names.empty() ? "" : ", ") + player->_playerName;
    }
    if (names.empty()) return;
    // Indexed by the value of the tournament type, so the order here has to follow the order of
    // that enum.
    static constexpr std::array<MailType, 5> Kinds = {MailType::InternationalCallups, MailType::WorldCup,
                                                      MailType::EuropeanChampionships, MailType::AfricanCupOfNations,
                                                      MailType::CopaAmerica};
    PostMail(Kinds[static_cast<size_t>(internationalType)], Board(), 14, mine->_clubID, 0, names, 0);
}

// Applies only the fitness loss and injuries. The duty flags stay set until
// ReturnInternationalPlayersAndCheckInjures clears them.
void CompetitionManager::EndInternationalBreakForNation(Country nation) { EndBreak(PlayersOf(nation)); }

// Clears the duty flags of a region and reports on the user's players. It must come after
// EndBreak, which needs the flags and causes the injuries reported here.
void CompetitionManager::ReturnInternationalPlayersAndCheckInjures(InternationalType internationaltype)
{
    if (!Valid(internationaltype)) return;
    Club* mine = World::MyClub();
    PlayerPtrs injured;
    bool fitReturned = false;
    // Every flag is cleared, with or without a club: only the messages need one.
    for (const auto& player : World::Players()) {
        if (!player->_onInternationalDuty || !InRegion(internationaltype, Nation(*player))) continue;
        player->_onInternationalDuty = false;
        if (!mine || player->_currentClub != mine) continue;
        if (player->IsInjured()) injured.push_back(player.get());
        else fitReturned = true;
    }
    if (!mine) return;
    // Each injured player gets his own ticker message, but only if the club has a physiotherapist
    // to send it.
    if (Staff* physio = mine->GetStaffMember(StaffType::Physiotherapist))
        for (const Player* player : injured)
            TickerTapeList::NewMessage(physio, TickerTapePanelType::InjuredOnDuty, std::nullopt,
                                       host::Localisation::Get("ButtonOkay"), 0, player->_pID);
    // One mail covers all the fit players who came back, and it needs an assistant manager as its
    // sender.
    if (const Staff* assistant = mine->GetStaffMember(StaffType::AssistantManager); assistant && fitReturned)
        PostMail(MailType::PlayersReturn, assistant->_name, 7, -1, 0, std::string(), 0);
}

// The cost falls on every nation's squad, while the type limits only whose flags are cleared. It
// therefore suits the two types that cover the whole world, friendly breaks and the World Cup.
void CompetitionManager::EndInternationalBreakForAllNations(InternationalType internationaltype)
{
    const std::vector<PlayerPtrs> byNation = PlayersByNation();
    for (const PlayerPtrs& players : byNation) EndBreak(players);
    ReturnInternationalPlayersAndCheckInjures(internationaltype);
}

void CompetitionManager::EndInternationalBreakForEuroChampionships() { EndBreaksOfRegion(InternationalType::EuroChamps); }

void CompetitionManager::EndInternationalBreakForAfricanCupNations()
{
    EndBreaksOfRegion(InternationalType::AfricanCupOfNations);
}

void CompetitionManager::EndInternationalBreakForCopaAmerica() { EndBreaksOfRegion(InternationalType::CopaAmerica); }

/*
 * Grades sides of a club as Poor, Okay or Good and builds the keys of the matching tip texts.
 * Simple ratings go through one shared threshold helper, while squad averages, injuries, age and
 * finances have rules of their own. A missing club, manager or league gives Okay. The key builder
 * takes the grade from its caller, except for the dressing room, whose text comes from a finer
 * scale read afresh from the club. Nothing is kept between calls.
 */
#include "messages/ClubHealth.h"

#include "competitions/League.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "simulation/SquadController.h"

#include <array>
#include <vector>

namespace {

using Health = ClubHealth::Health;
using HintType = ClubHealth::HintType;

// Indexed by the value of HintType, so the order must match the enum. The strings become part of
// the term keys exactly as spelled here, so a respelling needs the same change in the terms.
// SquadDynamic has no entry because it takes its keys elsewhere.
constexpr std::array<const char*, 11> kTypeNames = {"ManagerRating", "ManagerMorale", "StaffRating",    "SquadRating",
                                                    "SquadMorale",   "SquadFitness",  "Injuries",       "AverageAge",
                                                    "Playstyle",     "Atrractiveness", "ProfitLoss"};
// Indexed by the value of Health, which must run from Poor up to Good.
constexpr std::array<const char*, 3> kHealthNames = {"Poor", "Okay", "Good"};

const std::vector<Player*>& Players(Club& club) { return club._squad._allPlayers; }

Health SquadMorale(Club& club)
{
    const std::vector<Player*>& players = Players(club);
    // An empty squad has no average: poor, with no division by zero.
    if (players.empty()) return Health::Poor;
    float sum = 0.0f;
    for (const Player* p : players) sum += p->_morale;
    const float average = sum / static_cast<float>(players.size());
    if (average > 70.0f) return Health::Good;
    // An average of exactly 50 is Okay here, while a manager's morale of exactly 50 is Poor,
    // because Above compares strictly.
    return average >= 50.0f ? Health::Okay : Health::Poor;
}

// Injured players are left out of both the sum and the count, so they do not drag the average
// down. With nobody fit the average is 0, which grades as Poor.
Health SquadFitness(Club& club)
{
    float sum = 0.0f;
    int fit = 0;
    for (const Player* p : Players(club)) {
        if (p->IsInjured()) continue;
        sum += p->_fitness;
        ++fit;
    }
    const float average = fit > 0 ? sum / static_cast<float>(fit) : 0.0f;
    if (average > 90.0f) return Health::Good;
    return average >= 70.0f ? Health::Okay : Health::Poor;
}

Health Injuries(Club& club)
{
    int injured = 0;
    for (const Player* p : Players(club)) injured += p->IsInjured() ? 1 : 0;
    if (injured == 0) return Health::Good;
    return injured < 4 ? Health::Okay : Health::Poor;
}

Health AverageAge(Club& club)
{
    // Judges the first-string players and falls back to the whole squad when there are none or
    // there is no squad controller.
    std::vector<Player*> players = club._squadController ? club._squadController->GetFirstStringPlayers() : std::vector<Player*>();
    if (players.empty()) players = Players(club);
    int sum = 0;
    for (Player* p : players) sum += p->GetAge();
    // Integer division drops the fraction: eleven players with 263 years between them average 23
    // and are Good, while 264 years give 24 and Okay. With no players the average is 0, which
    // counts as Good.
    const int average = players.empty() ? 0 : sum / static_cast<int>(players.size());
    if (average < 24) return Health::Good;
    return average < 29 ? Health::Okay : Health::Poor;
}

Health ProfitLoss(Club& club)
{
    const int32_t fans = club._fanbase;
    // The fraction is cut toward zero, so a loss of 29,000 with 10,000 fans is -2 per fan, still
    // Okay below the top tier, and 30,000 makes it -3 and Poor. A club without fans gets 0, which
    // is Okay in every tier.
    const int32_t perFan = fans == 0 ? 0 : club.GetFinanceController().GetAnnualNet() / fans;
    return ClubHealth::ProfitLossHealth(perFan, club.GetTier());
}

float DressingRoom(Club& club) { return club._squadController ? club._squadController->GetDressingRoomRating() : 0.0f; }

} // namespace

// Both bounds are exclusive: a value equal to `good` is Okay and one equal to `okay` is Poor.
Health ClubHealth::Above(float value, float good, float okay)
{
    if (value > good) return Health::Good;
    return value > okay ? Health::Okay : Health::Poor;
}

Health ClubHealth::GetHealth(Club* club, HintType type)
{
    if (!club) return Health::Okay;
    const float rating = static_cast<float>(club->GetClubRating());
    Staff* manager = club->GetStaffMember(StaffType::Manager);
    switch (type) {
    // The manager is measured against his club. At a club rated 60, a manager needs 64 for Good,
    // 59 to 63 is Okay and 58 is Poor.
    case HintType::ManagerRating: return manager ? Above(static_cast<float>(manager->_rating), rating + 3, rating - 2) : Health::Okay;
    case HintType::ManagerMorale: return manager ? Above(manager->_morale, 70, 50) : Health::Okay;
    case HintType::StaffRating: return Above(static_cast<float>(club->GetStaffRating()), rating + 3, rating - 2);
    case HintType::SquadRating: {
        const League* league = club->GetCurrentLeague();
        if (!league) return Health::Okay;
        const float average = static_cast<float>(league->GetAverageSquadRating());
        // Here the club's rating is the value being judged and the league's average sets the
        // bounds, the reverse of the staff cases above.
        return Above(rating, average + 3, average - 3);
    }
    case HintType::SquadMorale: return SquadMorale(*club);
    case HintType::SquadFitness: return SquadFitness(*club);
    case HintType::Injuries: return Injuries(*club);
    case HintType::AverageAge: return AverageAge(*club);
    case HintType::Playstyle: {
        // Without a squad controller the style rating is 0, which lands in Okay; a negative rating
        // is needed for Poor.
        const float style = club->_squadController ? club->_squadController->GetStyleRating() : 0.0f;
        if (style > 2.0f) return Health::Good;
        return style >= 0.0f ? Health::Okay : Health::Poor;
    }
    // Both bounds lie above the club's rating, so attractiveness that merely equals the rating is
    // Poor.
    case HintType::Atrractiveness: return Above(club->GetClubAttractiveness(), rating + 6, rating + 2);
    case HintType::ProfitLoss: return ProfitLoss(*club);
    case HintType::SquadDynamic: return DynamicHealth(DressingRoom(*club));
    case HintType::Max: break;
    }
    return Health::Okay;
}

std::string ClubHealth::GetHealthTextKey(Club* club, HintType type, Health health)
{
    const int index = static_cast<int>(type);
    // Must come before the bounds check, which would reject this type for having no name in the
    // table. The `health` argument is ignored here.
    if (type == HintType::SquadDynamic) {
        if (!club) return {};
        return DynamicTextKey(DressingRoom(*club));
    }
    const int level = static_cast<int>(health);
    if (index < 0 || index >= static_cast<int>(kTypeNames.size()) || level < 0 || level >= static_cast<int>(kHealthNames.size()))
        return {};
    // ManagerRating with Poor gives "TipsManagerRatingPoor".
    return std::string("Tips") + kTypeNames[static_cast<size_t>(index)] + kHealthNames[static_cast<size_t>(level)];
}

Health ClubHealth::ProfitLossHealth(int32_t perFan, int tier)
{
    const bool topTier = tier == 1;
    // The top tier has wider margins: 5 per fan is Good in tier 2 but Okay in tier 1, and -5 is
    // Poor in tier 2 but Okay in tier 1.
    if (perFan > (topTier ? 10 : 2)) return Health::Good;
    return perFan >= (topTier ? -8 : -2) ? Health::Okay : Health::Poor;
}

Health ClubHealth::DynamicHealth(float room)
{
    if (room >= 60.0f) return Health::Good;
    return room >= 40.0f ? Health::Okay : Health::Poor;
}

// The dressing room's own bands, finer than its health.
ClubHealth::RoomBand ClubHealth::DressingRoomBand(float room)
{
    // These limits do not line up with those of DynamicHealth, so one grade can carry different
    // texts: a rating of 57 is Okay and Supportive, 42 is Okay and Negative.
    if (room >= 65.0f) return RoomBand::Positive;
    if (room >= 55.0f) return RoomBand::Supportive;
    if (room >= 45.0f) return RoomBand::Divided;
    if (room >= 35.0f) return RoomBand::Negative;
    return RoomBand::Disruptive;
}

const char* ClubHealth::DynamicTextKey(float room)
{
    // Indexed by the value of RoomBand, so the keys must stay in the enum's order.
    static constexpr std::array<const char*, 5> keys = {"HintsDynamicPositive", "HintsDynamicSupportive", "HintsDynamicDivided",
                                                        "HintsDynamicNegative", "HintsDynamicDisruptive"};
    return keys[static_cast<size_t>(DressingRoomBand(room))];
}

Health ClubHealth::ConfidenceHealth(float confidence)
{
    if (confidence > 70.0f) return Health::Good;
    // The middle grade includes both ends: 46 and 70 are Okay.
    return confidence < 46.0f ? Health::Poor : Health::Okay;
}

std::string ClubHealth::HintKey(int number) { return "Hints" + std::to_string(number); }

// On the side stream: a hint is a look, and showing one must not move the game's own draws.
std::string ClubHealth::RandomHintKey() { return HintKey(host::Random::Side().Range(1, HintCount + 1)); }

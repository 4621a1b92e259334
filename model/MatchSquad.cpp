/*
 * Turns a lined-up team into the tactics and ratings it plays a match with. The raw formation,
 * style, pressing and mentality stay as chosen; the game plan is a layer on top, looked up in
 * fixed tables when a getter is asked for the bent value, so a change of plan does not overwrite
 * the choice underneath. The plan comes from one balance number before and during the match, then
 * from the lead alone in the late stage. Sector ratings and the players' positions work from the
 * raw formation, not the bent one. The staff modifier is cached in the squad, so ResetStaffMod has
 * to run before a new line-up or staff can count.
 */
#include "model/MatchSquad.h"

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FormationManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>
#include <cmath>

namespace {

using F = FormationID;

// Columns: VeryDefensive, Cautious, (Normal keeps the raw value), Attacking, AllOutAttack.
const std::array<std::array<FormationID, 4>, static_cast<size_t>(FormationID::Count)> kFormationMap = {{
    {F::_532, F::_352, F::_352, F::_334},     // _352
    {F::_541, F::_343, F::_343, F::_334},     // _343
    {F::_532, F::_343, F::_334, F::_334},     // _334
    {F::_541, F::_3421, F::_343, F::_334},    // _3412
    {F::_541, F::_3421, F::_3412, F::_334},   // _3421
    {F::_541, F::_451, F::_4411, F::_424},    // _451
    {F::_541, F::_442, F::_442, F::_424},     // _442
    {F::_451, F::_4321, F::_442D, F::_424},   // _442D
    {F::_4411, F::_442, F::_424, F::_424},    // _424
    {F::_451, F::_4321, F::_433, F::_424},    // _433
    {F::_451, F::_4141, F::_433, F::_424},    // _4231
    {F::_451, F::_4321, F::_4231, F::_433},   // _4321
    {F::_451, F::_4411, F::_442, F::_424},    // _4411
    {F::_451, F::_4141, F::_442D, F::_424},   // _4141
    {F::_541, F::_532, F::_532, F::_334},     // _532
    {F::_541, F::_541, F::_541, F::_343},     // _541
}};

using S = PlayStyle;
// Rows by plan as above; columns Possession, Direct, LongBall, Counter.
const std::array<std::array<PlayStyle, 4>, 4> kStyleMap = {{
    {S::Counter, S::Counter, S::Counter, S::Counter},
    {S::Possession, S::Counter, S::Counter, S::Counter},
    {S::Possession, S::Direct, S::LongBall, S::Direct},
    {S::Direct, S::LongBall, S::LongBall, S::LongBall},
}};

// Mentality and pressing share one pattern over their three levels (low, middle, high).
const std::array<std::array<int, 3>, 4> kLevelMap = {{
    {0, 0, 0},
    {0, 1, 1},
    {1, 2, 2},
    {2, 2, 2},
}};

// The column of a plan in the tables above; -1 for Normal or a value outside the plans.
int PlanColumn(GamePlan plan)
{
    // These numbers are the column order of kFormationMap and the row order of kStyleMap and
    // kLevelMap, so the tables and this switch must change together.
    switch (plan) {
    case GamePlan::VeryDefensive: return 0;
    case GamePlan::Cautious: return 1;
    case GamePlan::Attacking: return 2;
    case GamePlan::AllOutAttack: return 3;
    default: return -1;
    }
}

// Returns raw untouched for Normal or a level outside 0-2, which keeps the table index in range.
// VeryDefensive flattens every level to 0 and Cautious caps it at 1, while Attacking lifts 0 to 1
// and 1 to 2.
int MapLevel(int raw, GamePlan plan)
{
    const int column = PlanColumn(plan);
    if (column < 0 || raw < 0 || raw > 2) return raw;
    return kLevelMap[static_cast<size_t>(column)][static_cast<size_t>(raw)];
}

const char* PlanName(GamePlan plan)
{
    static const std::array<const char*, 5> names = {"VeryDefensive", "Cautious", "Normal", "Attacking",
                                                     "AllOutAttack"};
    // The names are picked by the enum's numeric value, so their order has to follow GamePlan; a
    // value outside 0-4 prints as a question mark.
    const int index = static_cast<int>(plan);
    return index >= 0 && index < 5 ? names[static_cast<size_t>(index)] : "?";
}

// The null test matters when no user club is set: two null pointers would otherwise compare equal
// and a squad without a club would pass as the user's.
bool IsMyClub(const Club* club) { return club != nullptr && club == World::MyClub(); }

}  // namespace

FormationID MatchSquad::MapFormation(FormationID raw, GamePlan plan)
{
    const int column = PlanColumn(plan);
    // The raw value is a row index, so the validity check must come before the lookup. For
    // example, _442 under AllOutAttack gives _424, and under Normal stays _442.
    if (column < 0 || !FormationManager::IsValid(raw)) return raw;
    return kFormationMap[static_cast<size_t>(raw)][static_cast<size_t>(column)];
}

PlayStyle MatchSquad::MapPlayStyle(PlayStyle raw, GamePlan plan)
{
    const int column = PlanColumn(plan);
    // Columns count from Possession, so its enum value is subtracted first; a style below it, or
    // more than three above it, comes back as it was.
    const int index = static_cast<int>(raw) - static_cast<int>(PlayStyle::Possession);
    if (column < 0 || index < 0 || index > 3) return raw;
    return kStyleMap[static_cast<size_t>(column)][static_cast<size_t>(index)];
}

Mentality MatchSquad::MapMentality(Mentality raw, GamePlan plan)
{
    return static_cast<Mentality>(MapLevel(static_cast<int>(raw), plan));
}

DefensiveTactic MatchSquad::MapDefensiveTactic(DefensiveTactic raw, GamePlan plan)
{
    return static_cast<DefensiveTactic>(MapLevel(static_cast<int>(raw), plan));
}

GamePlan MatchSquad::ChoosePlan(float x)
{
    // The Normal band includes both its ends: exactly -1 and exactly 1 give Normal, while -2 gives
    // Cautious and 2 gives Attacking.
    if (x < -2.0f) return GamePlan::VeryDefensive;
    if (x < -1.0f) return GamePlan::Cautious;
    if (x <= 1.0f) return GamePlan::Normal;
    if (x <= 2.0f) return GamePlan::Attacking;
    return GamePlan::AllOutAttack;
}

FormationID MatchSquad::GetFormation(bool withGamePlan) const
{
    return withGamePlan && !ignoreGamePlan ? MapFormation(_formation, gamePlan) : _formation;
}

PlayStyle MatchSquad::GetPlayStyle(bool withGamePlan) const
{
    return withGamePlan && !ignoreGamePlan ? MapPlayStyle(_playStyle, gamePlan) : _playStyle;
}

Mentality MatchSquad::GetMentality(bool withGamePlan) const
{
    return withGamePlan && !ignoreGamePlan ? MapMentality(_mentality, gamePlan) : _mentality;
}

DefensiveTactic MatchSquad::GetDefensiveTactic(bool withGamePlan) const
{
    return withGamePlan && !ignoreGamePlan ? MapDefensiveTactic(_defenseTactic, gamePlan) : _defenseTactic;
}

void MatchSquad::ResetFormation()
{
    // Without a manager the current formation stays in place.
    if (_manager) _formation = CheckedFormation(_manager->_preferredFormation);
}

void MatchSquad::ApplyManagerPreferences()
{
    if (_manager == nullptr) return;
    _formation = CheckedFormation(_manager->_preferredFormation);
    _playStyle = CheckedPlayStyle(_manager->_preferredPlaystyle());
    _defenseTactic = static_cast<DefensiveTactic>(CheckedLevel(_manager->_tactic, "tactic"));
    _mentality = static_cast<Mentality>(CheckedLevel(_manager->_mentality, "mentality"));
}

// Falls back to a formation that has a row in kFormationMap, so a bad saved value cannot become an
// index later.
FormationID MatchSquad::CheckedFormation(FormationID formation)
{
    if (FormationManager::IsValid(formation)) return formation;
    host::Log::Warning("Unknown formation " + std::to_string(static_cast<int32_t>(formation)) + ", playing 4-3-3");
    return FormationID::_433;
}

PlayStyle MatchSquad::CheckedPlayStyle(int style)
{
    if (style >= static_cast<int>(PlayStyle::Possession) && style < static_cast<int>(PlayStyle::max))
        return static_cast<PlayStyle>(style);
    host::Log::Warning("Unknown play style " + std::to_string(style) + ", playing possession");
    return PlayStyle::Possession;
}

// The fallback 1 is the middle level, valid for both pressing and mentality; what only names the
// setting in the log.
int MatchSquad::CheckedLevel(int level, const char* what)
{
    if (level >= 0 && level <= 2) return level;
    host::Log::Warning(std::string("Unknown ") + what + " " + std::to_string(level) + ", playing balanced");
    return 1;
}

void MatchSquad::SetFormationAndUpdateGamePlan(FormationID formation, bool preMatch)
{
    _formation = formation;
    // Normal leaves raw values unbent, so the formation just picked is the one played until the
    // plan is next worked out.
    gamePlan = GamePlan::Normal;
    // Makes UpdateGamePlan keep this plan until its late stage.
    if (preMatch) planAlteredPreMatch = true;
    if (IsMyClub(GetClub())) host::Log::Info("Changing my formation");
}

void MatchSquad::PrepareGamePlan(int ourRating, int oppRating, bool atHome)
{
    gamePlan = ChoosePlan(PlanBalance(ourRating, oppRating, atHome));
}

float MatchSquad::PlanBalance(int ourRating, int oppRating, bool atHome)
{
    // Ten rating points weigh as much as the whole difference between home and away. At home, 80
    // against 75 gives 0.5 + 0.5 = 1.0, still Normal; 81 against 75 gives 1.1, which is Attacking.
    return (atHome ? 0.5f : -0.5f) + static_cast<float>(ourRating - oppRating) / 10.0f;
}

GamePlan MatchSquad::LatePlan(bool atHome, int lead)
{
    // The away side is content with one goal less than the home side: at 1-1 the home team attacks
    // while the away team turns cautious.
    if (atHome) {
        if (lead >= 2) return GamePlan::VeryDefensive;
        if (lead == 1) return GamePlan::Cautious;
        return lead == 0 ? GamePlan::Attacking : GamePlan::AllOutAttack;
    }
    if (lead >= 1) return GamePlan::VeryDefensive;
    if (lead == 0) return GamePlan::Cautious;
    return lead == -1 ? GamePlan::Attacking : GamePlan::AllOutAttack;
}

void MatchSquad::UpdateGamePlan(int ourRating, int oppRating, bool atHome, int ourGoals, int oppGoals, int matchTime,
                                int minutesRemaining)
{
    // Saved before the early returns, so after a call that changes nothing the previous and
    // current plans are equal.
    previousGamePlan = gamePlan;
    // Kick-off lifts a cancelled plan. After that, a cancelled plan blocks updates for the rest of
    // the match, the late stage included, and minutes 1 to 30 keep the plan set at the start.
    if (matchTime == 0)
        ignoreGamePlan = false;
    else if (ignoreGamePlan || (matchTime >= 1 && matchTime <= 30))
        return;
    // Tested before planAlteredPreMatch, so a formation chosen before the match holds back the
    // balance but not the late plan.
    if (matchTime > 68) {
        gamePlan = LatePlan(atHome, ourGoals - oppGoals);
        return;
    }
    if (planAlteredPreMatch) return;
    // Goals behind raise the balance and goals ahead lower it, one point each, so a trailing side
    // leans towards attack.
    float x = PlanBalance(ourRating, oppRating, atHome) + static_cast<float>(oppGoals - ourGoals);
    // The balance counts for more as time runs out. A home side with equal ratings, one goal down
    // with 30 minutes remaining, has 1.5 * (70 / 120 + 0.6) = about 1.78, which is Attacking.
    if (matchTime != 0) x *= static_cast<float>(100 - minutesRemaining) / 120.0f + 0.6f;
    gamePlan = ChoosePlan(x);
}

PitchCoord MatchSquad::SectorPoint(Sector sector, int slot, bool shifted) const
{
    if (!shifted) return FormationManager::GetPositionOrigin(_formation, slot);
    // The type of the last argument selects the overload: pressing moves the points for defence,
    // mentality those for midfield and attack.
    if (sector == Sector::Defence) return FormationManager::GetPositionOrigin(_formation, slot, _defenseTactic);
    return FormationManager::GetPositionOrigin(_formation, slot, _mentality);
}

// A weighted mean of the players' skill, where the weight comes from the pitch row of the slot,
// not from the player. A squad that is not initialised rates 0.
float MatchSquad::SectorRating(Sector sector, bool withMods, bool shifted) const
{
    if (!_initialised) return 0.0f;
    float total = 0.0f;
    float weights = 0.0f;
    // Slot 0 is left out of all three sectors.
    for (int slot = 1; slot < SlotCount; ++slot) {
        const int row = SectorPoint(sector, slot, shifted).y;
        const Player* player = _activePlayers[static_cast<size_t>(slot)];
        int weight = 0;
        float skill = 0.0f;
        if (sector == Sector::Defence) {
            weight = Player::GetDefenseWeighting(row);
            if (player) skill = player->GetDefense(withMods);
        } else if (sector == Sector::Midfield) {
            weight = Player::GetMidfieldWeighting(row);
            if (player) skill = player->GetPossession(withMods);
        } else {
            weight = Player::GetAttackWeighting(row);
            if (player) skill = player->GetAttacking(withMods);
        }
        // The weight is added even when the slot is empty, so a missing player pulls the rating
        // down. With weights 2 and 1, a skill of 80 in the first slot and nobody in the second
        // give 160 / 3 = 53.3.
        weights += static_cast<float>(weight);
        total += static_cast<float>(weight) * skill;
    }
    // Guards the division when no slot has weight in this sector.
    return weights > 0.0f ? total / weights : 0.0f;
}

float MatchSquad::GetDefensiveRating(bool withMods, bool useDefTactic) const
{
    return SectorRating(Sector::Defence, withMods, useDefTactic);
}

float MatchSquad::GetMidRating(bool withMods, bool useMentality) const
{
    return SectorRating(Sector::Midfield, withMods, useMentality);
}

float MatchSquad::GetAttackRating(bool withMods, bool useMentality) const
{
    return SectorRating(Sector::Attack, withMods, useMentality);
}

float MatchSquad::GetStyleRating() const
{
    // Without a manager there is no style to agree with; a missing assistant or coach adds 0.
    if (_manager == nullptr) return 0.0f;
    const int8_t style = _manager->_preferredPlaystyle();
    float rating = 0.0f;
    for (const Staff* staff : {_assManager, _coach})
        if (staff) rating += staff->_preferredPlaystyle() == style ? 0.3f : -0.3f;
    for (const Player* player : _activePlayers)
        if (player) rating += player->_preferredPlaystyle == style ? 0.25f : -0.2f;
    return rating;
}

float MatchSquad::GetStaffRatingTerm() const
{
    // One missing member of staff drops the whole term to 0, which in GetStaffMod usually pushes
    // the result to its lower limit.
    if (!_manager || !_assManager || !_coach) return 0.0f;
    const float manager = static_cast<float>(_manager->_rating);
    const float assistant = static_cast<float>(_assManager->_rating);
    const float coach = static_cast<float>(_coach->_rating);
    const TRVUser* user = World::CurrentUser();
    if (user && IsMyClub(_manager->GetClub())) {
        // The weights 10, 6, 6 and 3 add up to the divisor 25, so this is a true average that
        // includes the user's own rating. Forcing the manager to the user's style costs 5 percent
        // of the manager's share.
        const float managerPart = user->ForceManagerToMatchYourPlayStyle == 1 ? manager * 0.95f * 10.0f : manager * 10.0f;
        return (managerPart + assistant * 6.0f + coach * 6.0f + user->GetRating() * 3.0f) / 25.0f;
    }
    return (manager * 8.0f + assistant * 1.2f + coach * 1.2f) / 10.0f;
}

// A boost for the user's club in 2020 while the user rates below 55, outside any-club mode. It
// shrinks with matches managed over current and past clubs: 9 at none, 6 after ten, 0 from thirty
// on.
float MatchSquad::GetNewManagerTerm() const
{
    const TRVUser* user = World::CurrentUser();
    if (!user || !_manager || user->playingAnyClubMode || user->GetRating() >= 55.0f) return 0.0f;
    if (DateManager::GetDate().Year() != 2020 || !IsMyClub(_manager->GetClub())) return 0.0f;
    int managed = user->_currentClubRecords ? user->_currentClubRecords->_played : 0;
    if (user->_playerClubRecords)
        for (const TRVUser::ClubRecord& record : *user->_playerClubRecords) managed += record._played;
    return std::max(static_cast<float>(30 - managed) * 0.3f, 0.0f);
}

int MatchSquad::GetStreakTerm()
{
    const Club* myClub = World::MyClub();
    if (myClub == nullptr) return 0;
    int run = 0;
    for (const Fixture* fixture : FixtureManager::GetLastXFixturesForClub(myClub->_clubID, 10)) {
        // Counts wins from the front of the list; a draw or a defeat ends the run.
        if (fixture->GetWinner() != myClub || run == 10) break;
        ++run;
    }
    // Up to six wins cost nothing, then each further win takes off one point: eight in a row give
    // -2, and ten give -4, the lowest value.
    return std::min(6 - run, 0);
}

float MatchSquad::GetStaffMod()
{
    // Zero marks a modifier not worked out yet; later calls reuse the stored value even if players
    // or staff have changed since.
    if (_staffMod == 0.0f) {
        float overall = 0.0f;
        for (const Player* player : _activePlayers)
            if (player) overall += player->_overall;
        const float sum = GetStyleRating() + GetStaffRatingTerm() + GetNewManagerTerm() +
                          static_cast<float>(GetStreakTerm()) - overall / static_cast<float>(SlotCount);
        // Each point of the sum moves the modifier by 0.005, so a sum of 6 gives 1.03. The clamp
        // takes effect below -12 and above 8; the stored value is the unclamped one.
        _staffMod = sum * 0.005f + 1.0f;
    }
    return std::clamp(_staffMod, 0.94f, 1.04f);
}

int MatchSquad::GetFitnessRating() const
{
    float fitness = 0.0f;
    for (const Player* player : _activePlayers)
        if (player) fitness += player->_fitness;
    // Divides by all eleven slots, so an empty one counts as zero fitness: ten players at 90 give
    // 900 / 11, cut to 81.
    return static_cast<int>(fitness / static_cast<float>(SlotCount));
}

void MatchSquad::UpdateRatings()
{
    // Stores plain figures, without modifiers or tactical shifts, as they stand now; they do not
    // follow later changes until this runs again.
    _attackRating = GetAttackRating(false, false);
    _possessionRating = GetMidRating(false, false);
    _defenseRating = GetDefensiveRating(false, false);
}

void MatchSquad::UpdateActivePlayers()
{
    for (int slot = 0; slot < SlotCount; ++slot)
        if (Player* player = _activePlayers[static_cast<size_t>(slot)])
            player->SetActivePosition(slot, FormationManager::GetPositionOrigin(_formation, slot));
}

Player* MatchSquad::GetBestSub(PitchCoord pos)
{
    Player* best = nullptr;
    float bestScore = 0.0f;
    for (Player* reserve : _reserves) {
        if (reserve == nullptr) {
            host::Log::Error("Null entry in reserves");
            continue;
        }
        // An end time of 0 or more rules a reserve out. The bench also holds players who have been
        // replaced, so being on it is not enough.
        if (reserve->_lastMatchStats._endTime >= 0) continue;
        const float score = reserve->GetRatingForLocation(pos, true);
        // The strict comparison keeps the earlier reserve on a tie and leaves out anyone rated 0
        // or less.
        if (score > bestScore) {
            best = reserve;
            bestScore = score;
        }
    }
    return best;
}

// Swaps the two so that a player is either on the pitch or on the bench. A bad index, a null sub
// or one who is not on the bench leaves the squad unchanged. Neither player's match figures nor
// active position is updated here.
void MatchSquad::SubstitutePlayer(int index, Player* sub)
{
    if (index < 0 || index >= SlotCount || sub == nullptr) return;
    const auto found = std::find(_reserves.begin(), _reserves.end(), sub);
    if (found == _reserves.end()) return;
    _reserves.erase(found);
    // A reference to the array element, so the assignment at the end changes the line-up itself.
    // If the slot was empty, the bench just gets one shorter.
    Player*& slot = _activePlayers[static_cast<size_t>(index)];
    if (slot) _reserves.push_back(slot);
    slot = sub;
}

bool MatchSquad::IsSubAvailable(PlayingPosition pos) const
{
    return std::any_of(_reserves.begin(), _reserves.end(),
                       [pos](const Player* reserve) { return reserve && reserve->_position == pos; });
}

int MatchSquad::GetRemainingPlayers() const
{
    return static_cast<int>(std::count_if(_activePlayers.begin(), _activePlayers.end(),
                                          [](const Player* player) { return player != nullptr; }));
}

Club* MatchSquad::GetClub() const
{
    // A manager without a club falls through to the players, so the club is still found when only
    // they are set.
    if (_manager && _manager->GetClub()) return _manager->GetClub();
    for (const Player* player : _activePlayers)
        if (player && player->_currentClub) return player->_currentClub;
    return nullptr;
}

std::string MatchSquad::GetDebugFormationText() const
{
    const Club* club = GetClub();
    // The last name goes through GetFormation, so with a cancelled plan it equals the default even
    // though the plan is still printed.
    return (club ? club->_clubName : std::string()) + " default formation = " +
           FormationManager::GetFormationName(_formation) + ", gamePlan = " + PlanName(gamePlan) +
           ", actual formation = " + FormationManager::GetFormationName(GetFormation(true));
}

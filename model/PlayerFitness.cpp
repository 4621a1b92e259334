// A player's fitness between and during matches, and his match sharpness.
#include "model/Player.h"

#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Staff.h"
#include "model/StaffDataCardTrainingIntensity.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <algorithm>

namespace {

// Balanced training changes nothing.
float TrainingIntensityTerm()
{
    const TRVUser* user = World::CurrentUser();
    if (!user) return 0.0f;
    if (user->trainingIntensity == StaffDataCardTrainingIntensity::VeryIntense) return 0.025f;
    if (user->trainingIntensity == StaffDataCardTrainingIntensity::Relaxed) return -0.025f;
    return 0.0f;
}

// Fitness regained per day and per 105 / age, before the user's training.
float RecoveryRate(Club* club)
{
    if (!club) return 0.9f;
    float rate = 0.9f;
    if (const Staff* scientist = club->GetStaffMember(StaffType::SportsScientist)) {
        const float edge = static_cast<float>(scientist->_rating) - 0.005f * static_cast<float>(club->GetClubRating());
        rate = 1.0f + std::clamp(edge, -0.05f, 0.05f);
    }
    return rate * (static_cast<float>(club->_fitnessLevel) * 0.015f + 0.965f);
}

} // namespace

void Player::UpdateFitnessLevel()
{
    if (!IsInjured()) UpdateFitnessLevelAtAge(std::max(GetAge(), 1));
}

void Player::UpdateFitnessLevelAtAge(int age)
{
    // An injured player's fitness moves only with his recovery.
    if (IsInjured()) return;
    const int32_t today = DateManager::GetDayIndex();
    // The day index starts again each season.
    if (today < _lastFitnessUpdate) _lastFitnessUpdate -= 365;
    float rate = RecoveryRate(_currentClub);
    // The user's training reaches his own players, or the unattached while he has no club.
    if (_currentClub == World::MyClub()) rate += TrainingIntensityTerm();
    const float days = static_cast<float>(today - _lastFitnessUpdate);
    _fitness = std::min(_fitness + 105.0f / static_cast<float>(age) * days * rate, 100.0f);
    _lastFitnessUpdate = today;
}

void Player::DecrementFitness() { ApplyFitnessChange(_fitnessDecrement); }

void Player::DecrementFitness(int matchEvents) { ApplyFitnessChange(_fitnessDecrement * static_cast<float>(matchEvents)); }

void Player::DropFitnessAfterBadBehaviour()
{
    if (!IsInjured() && _fitness > 50.0f) _fitness = 50.0f;
}

void Player::AdjustMatchSharpness(int amount)
{
    _matchSharpness = static_cast<int8_t>(std::clamp(_matchSharpness + amount, 0, 100));
}

void Player::NewSeason()
{
    ResetSeasonStats();
    _fitness = 40.0f;
}

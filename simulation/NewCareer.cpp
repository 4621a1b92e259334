#include "simulation/NewCareer.h"

#include "host/core/Clock.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/EnteredText.h"
#include "model/PrefKeys.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "services/AchievementManager.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int32_t kContractExpiryYear = 2020;
constexpr int32_t kMatchSpeedFast = 2;
constexpr int32_t kHighlightsOn = 0;

Club* ClubToJoin(const DataManager& store, int32_t clubID)
{
    Club* club = clubID == 0 ? NewCareer::DefaultClub() : store.FindClub(clubID);
    return club && club->GetCurrentLeague() ? club : nullptr;
}

} // namespace

void NewCareer::FillProfile(TRVUser& user, const Profile& profile)
{
    user._firstName = profile.firstName;
    user._lastName = profile.lastName;
    user._nationality = profile.nationality;
    user._prefCountry = profile.prefCountry;
    user._gameDate = DateManager::gameDate.ToString();
    if (PrefKeys::BackedUpCoins.Exists()) user.OverrideCoinBalance(PrefKeys::BackedUpCoins.Get());
    else user.AddCoins(StartingCoins, false);
    // The daily bonus counts from this first log-on, and today is the first day played: the
    // hub's check sees the stored date and counts on from it tomorrow.
    PrefKeys::LastLogOn.Set(host::Clock::Now().ToGeneralString());
    user.ConsecutiveDaysPlayed = 1;
    user.reputation = std::max(StartingReputation, PrefKeys::BackedUpRep.Get());
    user.managerialRating = std::max(StartingManagerialRating, PrefKeys::BackedUpManRating.Get());
    user.experience = StartingExperience;
    // Fresh books: today's start date and "none" in every record field.
    user.ClearCurrentManagerRecords();
    user._currentClubRecords = TRVUser::ClubRecord();
    // A new career starts with the built-in honours lists, so each title is kept after them.
    user.competitionHistoryManager.SetupHistoryForNewGame();
    user._club = TRVUser::Unemployed;
    user.contractExpiry = kContractExpiryYear;
    user.currentAgent = -1;
    user.leaveAddBoardsToStaff = false;
    user.leaveLoaningOutPlayersToStaff = false;
    user.matchSpeed = kMatchSpeedFast;
    user.highlightMode = kHighlightsOn;
    // The starting values are in place: the confidence values start, and a badge reached in an
    // earlier career comes back.
    user.ResetForNewJob();
    user.Initialise();
}

std::string NewCareer::ProfileRefusal(const Profile& profile)
{
    if (!EnteredText::Accept(profile.firstName) || !EnteredText::Accept(profile.lastName))
        return "a name must hold 1 to 64 bytes of text without control characters";
    if (!EnteredText::Accept(profile.nationality))
        return "the nationality must hold 1 to 64 bytes of text without control characters";
    return Refusal(0);
}

std::string NewCareer::CreateUser(const Profile& profile)
{
    std::string refusal = ProfileRefusal(profile);
    if (!refusal.empty()) return refusal;
    DataManager& store = *DataManager::Instance;
    if (!store.CurrentUser) store.CurrentUser = std::make_unique<TRVUser>();
    Profile entered{*EnteredText::Accept(profile.firstName), *EnteredText::Accept(profile.lastName),
                    *EnteredText::Accept(profile.nationality), profile.prefCountry};
    FillProfile(*store.CurrentUser, entered);
    JobManager::GenerateVacancies();
    // Marked before the controller is made: a new manager's reputation is not raised to his club's.
    PrefKeys::RepFixed.Set(1);
    GameController::Create();
    try {
        AchievementManager::CheckForCompletedAchievementsOnFirstPlay();
    } catch (const std::exception& e) {
        // The manager is made all the same.
        host::Log::Error(std::string("Checking the account's achievements failed: ") + e.what());
    }
    return {};
}

Club* NewCareer::DefaultClub()
{
    const DataManager* store = DataManager::Instance;
    if (!store) return nullptr;
    for (const auto& club : store->Clubs)
        if (club->GetCurrentLeague()) return club.get();
    return nullptr;
}

std::string NewCareer::Refusal(int32_t clubID)
{
    const DataManager* store = DataManager::Instance;
    if (!store || !store->DataLoaded) return "the game has not finished loading";
    if (GameController::Instance || store->currentUserRead) return "a career is already saved in the data folder";
    if (ClubToJoin(*store, clubID)) return {};
    if (clubID == 0) return "no club of the world plays in a league";
    if (!store->FindClub(clubID)) return "no club has the id " + std::to_string(clubID);
    return "club " + std::to_string(clubID) + " plays in no league";
}

bool NewCareer::CareerSaved()
{
    // The data store's folder may not be set yet: the slots are looked for in the data folder.
    const std::string folder = host::Files::DataFolder() + "/";
    for (const std::string& slot : {std::string(), std::string("1/"), std::string("2/"), std::string("3/")})
        if (host::Files::FileExists(folder + slot + DataManager::kUserFile)) return true;
    return false;
}

std::string NewCareer::Start(int32_t clubID, const std::string& firstName, const std::string& lastName)
{
    std::string refusal = Refusal(clubID);
    if (!refusal.empty()) return refusal;
    Club* club = ClubToJoin(*DataManager::Instance, clubID);
    // The command line's manager is of his club's country and prefers it.
    refusal = CreateUser({firstName, lastName, Utils::GetNationality(club->_countryID), club->_countryID});
    if (!refusal.empty()) return refusal;

    // Taking the club starts the job's record from today and sends the user to its hub.
    GameController::Instance->SetClub(club, false, false, false);
    host::Log::Info("New career at " + club->_clubName);
    return {};
}

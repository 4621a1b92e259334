/*
 * Reports career achievements and a leaderboard score to the platform's game services, and answers
 * questions about each achievement from one constant table. Signing in runs from Start through
 * AutoInit and ManagedInit to Initialise, and the result arrives in Authenticated; a counter kept
 * in the preferences links these steps and limits the attempts. The reporting methods are static,
 * so they need no instance, but they do nothing while the player is signed out. Lookups by
 * achievement go through Row, which gives null for a number outside the table.
 */
#include "services/AchievementManager.h"

#include "host/core/GameObject.h"
#include "host/core/GameServices.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Object.h"
#include "host/core/Prefs.h"
#include "model/PrefKeys.h"
#include "model/TRVUser.h"
#include "model/World.h"

#include <array>
#include <exception>

namespace {

using A = Achievement;
using R = AchievementManager::AchievementRewardType;

// Ties an achievement's number to its text term, its service identifier and its reward, so that a
// lookup needs one index.
struct AchievementRow {
    Achievement achievement;
    // Also the term of how to earn it; "ACH" after it, the term once earned.
    const char* name;
    // The identifier on the game-services account.
    const char* id;
    R rewardType;
    // Counted in the unit of rewardType: 300.0f beside R::Coins is 300 coins, while 0.5f beside
    // R::Tactical is half a unit, hence the float.
    float rewardAmount;
};

constexpr size_t kCount = static_cast<size_t>(Achievement::NumAchievements);

// One row an achievement, in the order of its number (checked below).
constexpr std::array<AchievementRow, kCount> kAchievements = {{
    {A::MeetTarget, "MeetTarget", "trevallo_award_000", R::Coins, 1000.0f},
    {A::GiantKiller, "GiantKiller", "trevallo_award_001", R::Coins, 300.0f},
    {A::TenGamesUnbeaten, "TenGamesUnbeaten", "trevallo_award_002", R::Coins, 300.0f},
    {A::ManagerOfTheMonth, "ManagerOfTheMonth", "trevallo_award_003", R::None, 0.0f},
    {A::EarnNewContract, "EarnNewContract", "trevallo_award_004", R::None, 500.0f},
    {A::WinLeagueGame, "WinLeagueGame", "trevallo_award_005", R::Coins, 200.0f},
    {A::KeepCleanSheet, "KeepCleanSheet", "trevallo_award_006", R::Coins, 200.0f},
    {A::DoTheTreble, "DoTheTreble", "trevallo_award_007", R::Tactical, 3.0f},
    {A::WinE1, "WinE1", "trevallo_award_008", R::Tactical, 2.0f},
    {A::WinE2, "WinE2", "trevallo_award_009", R::Tactical, 1.0f},
    {A::WinE3, "WinE3", "trevallo_award_010", R::Tactical, 1.0f},
    {A::WinE4, "WinE4", "trevallo_award_011", R::Tactical, 1.0f},
    {A::WinE5, "WinE5", "trevallo_award_012", R::Tactical, 1.0f},
    {A::WinF1, "WinF1", "trevallo_award_013", R::Tactical, 2.0f},
    {A::WinF2, "WinF2", "trevallo_award_014", R::Tactical, 1.0f},
    {A::WinG1, "WinG1", "trevallo_award_015", R::Tactical, 2.0f},
    {A::WinG2, "WinG2", "trevallo_award_016", R::Tactical, 1.0f},
    {A::WinI1, "WinI1", "trevallo_award_017", R::Tactical, 2.0f},
    {A::WinI2, "WinI2", "trevallo_award_018", R::Tactical, 1.0f},
    {A::WinS1, "WinS1", "trevallo_award_019", R::Tactical, 2.0f},
    {A::WinS2, "WinS2", "trevallo_award_020", R::Tactical, 1.0f},
    {A::WinSco1, "WinSco1", "trevallo_award_021", R::Tactical, 1.0f},
    {A::WinSco2, "WinSco2", "trevallo_award_022", R::Tactical, 1.0f},
    {A::WinP1, "WinP1", "trevallo_award_023", R::Tactical, 1.0f},
    {A::WinN1, "WinN1", "trevallo_award_024", R::Tactical, 1.0f},
    {A::WinT1, "WinT1", "trevallo_award_025", R::Tactical, 1.0f},
    {A::WinR1, "WinR1", "trevallo_award_026", R::Tactical, 1.0f},
    {A::WinUS1, "WinUS1", "trevallo_award_027", R::Tactical, 1.0f},
    {A::WinA1, "WinA1", "trevallo_award_028", R::Tactical, 1.0f},
    {A::WinB1, "WinB1", "trevallo_award_029", R::Tactical, 1.0f},
    {A::WinM1, "WinM1", "trevallo_award_030", R::Tactical, 1.0f},
    {A::WinEC1, "WinEC1", "trevallo_award_031", R::Tactical, 1.0f},
    {A::WinEC2, "WinEC2", "trevallo_award_032", R::Tactical, 0.5f},
    {A::WinEC3, "WinEC3", "trevallo_award_033", R::Tactical, 0.5f},
    {A::WinEC4, "WinEC4", "trevallo_award_034", R::Tactical, 0.5f},
    {A::WinFC1, "WinFC1", "trevallo_award_035", R::Tactical, 1.0f},
    {A::WinGC1, "WinGC1", "trevallo_award_036", R::Tactical, 1.0f},
    {A::WinIC1, "WinIC1", "trevallo_award_037", R::Tactical, 1.0f},
    {A::WinSC1, "WinSC1", "trevallo_award_038", R::Tactical, 1.0f},
    {A::WinAC1, "WinAC1", "trevallo_award_039", R::Tactical, 0.5f},
    {A::WinBC1, "WinBC1", "trevallo_award_040", R::Tactical, 0.5f},
    {A::WinMC1, "WinMC1", "trevallo_award_041", R::Tactical, 0.5f},
    {A::WinNC1, "WinNC1", "trevallo_award_042", R::Tactical, 0.5f},
    {A::WinPC1, "WinPC1", "trevallo_award_043", R::Tactical, 0.5f},
    {A::WinRC1, "WinRC1", "trevallo_award_044", R::Tactical, 0.5f},
    {A::WinScoC1, "WinScoC1", "trevallo_award_045", R::Tactical, 0.5f},
    {A::WinTC1, "WinTC1", "trevallo_award_046", R::Tactical, 0.5f},
    {A::WinUSC1, "WinUSC1", "trevallo_award_047", R::Tactical, 0.5f},
    {A::WinChampionsLeague, "WinChampionsLeague", "trevallo_award_048", R::Tactical, 3.0f},
    {A::WinEurpaLeague, "WinEurpaLeague", "trevallo_award_049", R::Tactical, 2.0f},
    {A::WinLeagueAndCupDouble, "WinLeagueAndCupDouble", "trevallo_award_050", R::Tactical, 2.0f},
    {A::FireManagerAfterLosingStreak, "FireManagerAfterLosingStreak", "trevallo_award_051", R::Coins, 150.0f},
    {A::PromoteYouthPlayer, "PromoteYouthPlayer", "trevallo_award_052", R::Coins, 150.0f},
    {A::SignPlayer1Mil, "SignPlayer1Mil", "trevallo_award_053", R::Coins, 150.0f},
    {A::SignPlayer10Mil, "SignPlayer10Mil", "trevallo_award_054", R::Coins, 200.0f},
    {A::SignPlayer30Mil, "SignPlayer30Mil", "trevallo_award_055", R::Coins, 300.0f},
    {A::SignPlayer50Mil, "SignPlayer50Mil", "trevallo_award_056", R::Coins, 300.0f},
    {A::BounceBack, "BounceBack", "trevallo_award_057", R::Coins, 300.0f},
    {A::UpgradeYouth, "UpgradeYouth", "trevallo_award_058", R::Coins, 200.0f},
    {A::UpgradeTraining, "UpgradeTraining", "trevallo_award_059", R::Coins, 200.0f},
    {A::UpgradeSeating, "UpgradeSeating", "trevallo_award_060", R::Coins, 200.0f},
    {A::UpgradeFacilities, "UpgradeFacilities", "trevallo_award_061", R::Coins, 300.0f},
    {A::Play100ConsecutiveDays, "Play100ConsecutiveDays", "trevallo_award_062", R::Coins, 500.0f},
    {A::Play10Seasons, "Play10Seasons", "trevallo_award_063", R::Coins, 750.0f},
    {A::Play20Seasons, "Play20Seasons", "trevallo_award_064", R::Coins, 1000.0f},
    {A::StadiumSellOut, "StadiumSellOut", "trevallo_award_065", R::Coins, 300.0f},
    {A::HomeAttendance10000, "HomeAttendance10000", "trevallo_award_066", R::Coins, 300.0f},
    {A::HomeAttendance20000, "HomeAttendance20000", "trevallo_award_067", R::Coins, 300.0f},
    {A::HomeAttendance40000, "HomeAttendance40000", "trevallo_award_068", R::Coins, 300.0f},
    {A::HomeAttendance80000, "HomeAttendance80000", "trevallo_award_069", R::Coins, 500.0f},
    {A::SeasonUnbeaten, "SeasonUnbeaten", "trevallo_award_070", R::Coins, 1000.0f},
    {A::SellPlayerFor10Mil, "SellPlayerFor10Mil", "trevallo_award_071", R::Coins, 200.0f},
    {A::SellPlayerFor20Mil, "SellPlayerFor20Mil", "trevallo_award_072", R::Coins, 300.0f},
    {A::SellPlayerFor40Mil, "SellPlayerFor40Mil", "trevallo_award_073", R::Coins, 500.0f},
    {A::Achieve1MilRevenue, "Achieve1MilRevenue", "trevallo_award_074", R::Coins, 100.0f},
    {A::Achieve100MilRevenue, "Achieve100MilRevenue", "trevallo_award_075", R::Coins, 300.0f},
    {A::Achieve1BilRevenue, "Achieve1BilRevenue", "trevallo_award_076", R::Coins, 500.0f},
    {A::HireU23Manager, "HireU23Manager", "trevallo_award_077", R::Coins, 300.0f},
    {A::HireOverseasScout, "HireOverseasScout", "trevallo_award_078", R::Coins, 300.0f},
    {A::ManageClubInDifferentCountry, "ManageClubInDifferentCountry", "trevallo_award_079", R::Coins, 200.0f},
    {A::Make500PassesInMatch, "Make500PassesInMatch", "trevallo_award_080", R::Coins, 200.0f},
    {A::Have20ShotsOnTargetInAMatch, "Have20ShotsOnTargetInAMatch", "trevallo_award_081", R::Coins, 200.0f},
    {A::Win3LeagueTitles, "Win3LeagueTitles", "trevallo_award_082", R::Coins, 1000.0f},
    {A::Win5LeagueTitles, "Win5LeagueTitles", "trevallo_award_083", R::Coins, 1500.0f},
    {A::Win10LeagueTitles, "Win10LeagueTitles", "trevallo_award_084", R::Tactical, 2.0f},
    {A::BackToBackPromotions, "BackToBackPromotions", "trevallo_award_085", R::Tactical, 2.0f},
    {A::Achieve3Promotions, "Achieve3Promotions", "trevallo_award_086", R::Coins, 500.0f},
    {A::Achieve3CupWins, "Achieve3CupWins", "trevallo_award_087", R::Coins, 500.0f},
    {A::Win3GamesInARow, "Win3GamesInARow", "trevallo_award_088", R::Coins, 300.0f},
    {A::Win10GamesInARow, "Win10GamesInARow", "trevallo_award_089", R::Coins, 1000.0f},
    {A::Generate10MillTransferProfit, "Generate10MillTransferProfit", "trevallo_award_090", R::Coins, 300.0f},
    {A::Generate50MillTransferProfit, "Generate50MillTransferProfit", "trevallo_award_091", R::Coins, 500.0f},
    {A::Sign50Players, "Sign50Players", "trevallo_award_092", R::Coins, 500.0f},
    {A::Sign100Players, "Sign100Players", "trevallo_award_093", R::Coins, 1000.0f},
    {A::ScoreLastMinuteWinner, "ScoreLastMinuteWinner", "trevallo_award_094", R::Coins, 200.0f},
    {A::WinOnPenalties, "WinOnPenalties", "trevallo_award_095", R::Coins, 200.0f},
    {A::Have90PlusRatedSquad, "Have90PlusRatedSquad", "trevallo_award_096", R::Coins, 500.0f},
    {A::Have90PlusRatedStaff, "Have90PlusRatedStaff", "trevallo_award_097", R::Coins, 500.0f},
    {A::Sign10MillSponsorshipDeal, "Sign10MillSponsorshipDeal", "trevallo_award_098", R::Coins, 500.0f},
    {A::Sign100MillSponsorshipDeal, "Sign100MillSponsorshipDeal", "trevallo_award_099", R::Coins, 1000.0f},
}};

// Checks at compile time that kAchievements[i] holds achievement number i, which Row relies on
// when it indexes without searching. A row left out at the end would be filled with zeros and so
// carry number 0, which fails the comparison at its index, as does a swapped pair.
constexpr bool NumberedInOrder()
{
    for (size_t i = 0; i < kAchievements.size(); ++i)
        if (static_cast<size_t>(kAchievements[i].achievement) != i) return false;
    return true;
}
static_assert(NumberedInOrder(), "each achievement's row stands at its number");

// Finds the row by direct indexing: GiantKiller is number 1 and gives kAchievements[1].
// NumAchievements and beyond give null, so callers must test the pointer.
const AchievementRow* Row(Achievement achievement)
{
    // A negative number turns into a huge size_t here, so the one comparison below catches both
    // ends of the range.
    const auto index = static_cast<size_t>(achievement);
    return index < kCount ? &kAchievements[index] : nullptr;
}

// Receives the outcome of the sign-in started by Initialise. Success clears the attempt counter,
// so the limit in ManagedInit counts attempts since the last success; failure leaves the counter
// as ManagedInit stored it.
void Authenticated(bool signedIn)
{
    if (!signedIn) {
        host::Log::Info("Failed to authenticate user to GameServiceManager.");
        return;
    }
    PrefKeys::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY.Set(0);
    host::Prefs::Save();
    host::GameServices::Current().LoadAchievements([](const AchievementManager::Records& records) {
        if (records.empty()) host::Log::Info("No achievements found.");
        else host::Log::Info("Got " + std::to_string(records.size()) + " achievements.");
    });
}

} // namespace

// Keeps the first manager as Instance. A later one destroys its whole game object, not just this
// component.
void AchievementManager::Awake()
{
    if (Instance && Instance != this) {
        Destroy(gameObject());
        return;
    }
    Instance = this;
}

void AchievementManager::Start()
{
    // A duplicate turned away by Awake must neither outlive its scene nor start a second sign-in.
    if (Instance != this) return;
    host::Object::DontDestroyOnLoad(gameObject());
    StartCoroutine(AutoInit());
}

void AchievementManager::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

// Waits autoInitDelay, 0.5 seconds, before signing in. Being static, the coroutine reads no member
// of the object while it is suspended.
host::Task AchievementManager::AutoInit()
{
    co_await host::WaitForSeconds(static_cast<float>(autoInitDelay));
    ManagedInit();
}

// Reports the achievement as 100 percent done unless the current user has playingAnyClubMode set.
// With no current user the report still goes ahead, since only a user in that mode blocks it.
void AchievementManager::UnlockAchievement(Achievement achievement)
{
    const TRVUser* user = World::CurrentUser();
    if (user && user->playingAnyClubMode) return;
    SetAchievementProgress(achievement, 100.0);
}

// Sends the progress under the identifier from the achievement's row. Nothing is queued: a call
// made while signed out, or with a number outside the table, is dropped without telling the
// caller, and a failed report is only logged.
void AchievementManager::SetAchievementProgress(Achievement achievement, double percent)
{
    host::GameServices& services = host::GameServices::Current();
    const AchievementRow* row = Row(achievement);
    if (!services.IsSignedIn() || !row) return;
    services.ReportProgress(row->id, percent, [](bool reported) {
        host::Log::Info(reported ? "Achievement progress set" : "Failed to get achievement");
    });
}

void AchievementManager::PostToLeaderboard(int32_t value)
{
    host::GameServices& services = host::GameServices::Current();
    if (!services.IsSignedIn()) return;
    // A standard exception from the service ends in the log, so a failed post does not interrupt
    // the caller.
    try {
        services.ReportScore(kLeaderboardID, value);
    } catch (const std::exception& e) {
        host::Log::Info(std::string("Leaderboard post failed: ") + e.what());
    }
}

// Guards Initialise with a counter that is kept in the preferences and so survives a restart. With
// androidMaxLoginRequests at 3, stored counts of 0, 1 and 2 each allow an attempt and become 1, 2
// and 3; at 3 the sign-in is refused. Authenticated sets the count back to 0 once a sign-in
// succeeds.
void AchievementManager::ManagedInit()
{
    if (IsInitialised()) return;
    const int32_t attempts = PrefKeys::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY.Get();
    if (attempts >= androidMaxLoginRequests) {
        host::Log::Info("Game Service Init FAILED: max login requests exceeded. Requests attempted: " +
                        std::to_string(attempts));
        return;
    }
    // Counted and saved before the attempt, so that one which never answers, or ends with the app
    // closing, still uses up a try.
    PrefKeys::ANDROID_LOGIN_REQUEST_NUMBER_PPKEY.Set(attempts + 1);
    host::Prefs::Save();
    Initialise();
}

// Starts one sign-in without reading or raising the attempt counter, which is ManagedInit's work.
// The result goes to Authenticated, so returning from here does not mean that the player is signed
// in.
void AchievementManager::Initialise()
{
    try {
        host::GameServices::Current().Authenticate(&Authenticated);
    } catch (const std::exception& e) {
        host::Log::Warning(std::string("Game services sign-in failed: ") + e.what());
    }
}

bool AchievementManager::IsInitialised() { return host::GameServices::Current().IsSignedIn(); }

// Passes the callback straight to the service. While signed out the callback is not called at all,
// not even with empty records, so a caller must not wait for it.
void AchievementManager::GetAchievementDetails(const std::function<void(const Records&)>& callback)
{
    host::GameServices& services = host::GameServices::Current();
    // Calling an empty std::function throws, so one is turned away here.
    if (!services.IsSignedIn() || !callback) return;
    services.LoadAchievements(callback);
}

std::string AchievementManager::GetAchievementID(Achievement achievement)
{
    const AchievementRow* row = Row(achievement);
    return row ? row->id : "";
}

// The reverse of GetAchievementID, by a search through the table: trevallo_award_007 gives 7, and
// an unknown identifier gives kCount, which is 100. Test the result against kCount before using it
// as an index.
int32_t AchievementManager::GetAchievementEnum(const std::string& achievementID)
{
    for (const AchievementRow& row : kAchievements)
        if (achievementID == row.id) return static_cast<int32_t>(row.achievement);
    return static_cast<int32_t>(kCount);
}

// None stands both for a number outside the table and for a row such as ManagerOfTheMonth, so the
// result alone does not tell the two apart.
AchievementManager::AchievementRewardType AchievementManager::GetAchievementRewardType(Achievement achievement)
{
    const AchievementRow* row = Row(achievement);
    return row ? row->rewardType : R::None;
}

float AchievementManager::GetAchievementRewardAmount(Achievement achievement)
{
    const AchievementRow* row = Row(achievement);
    return row ? row->rewardAmount : 0.0f;
}

std::string AchievementManager::GetAchievementObtainString(Achievement achievement)
{
    const AchievementRow* row = Row(achievement);
    if (!row) return {};
    // ManagerOfTheMonth is the one achievement whose term here differs from its row's name.
    return host::Localisation::Get(achievement == A::ManagerOfTheMonth ? "ManagerOfTheMonthDesc" : row->name);
}

// Appends ACH to the row's name to form the term: GiantKiller becomes GiantKillerACH.
// ManagerOfTheMonth follows the same pattern here.
std::string AchievementManager::GetAchievementWonString(Achievement achievement)
{
    const AchievementRow* row = Row(achievement);
    return row ? host::Localisation::Get(std::string(row->name) + "ACH") : std::string();
}

// Copies the account's completed achievements into the user's achievementAwardGiven flags. It sets
// flags but clears none, so running it again keeps what was already marked. While signed out
// nothing happens, because GetAchievementDetails then drops the callback.
void AchievementManager::CheckForCompletedAchievementsOnFirstPlay()
{
    GetAchievementDetails([](const Records& records) {
        if (records.empty()) {
            host::Log::Info("No achievements found.");
            return;
        }
        // Looked up inside the callback, since the records may arrive later, when another user or
        // none is current.
        TRVUser* user = World::CurrentUser();
        if (!user) return;
        for (const auto& [id, completed] : records) {
            // An identifier that the table lacks comes back as 100, and the test below keeps it
            // from being used as an index. No lower bound is needed, as the result is never
            // negative.
            const int32_t achievement = GetAchievementEnum(id);
            if (completed && achievement < static_cast<int32_t>(kCount))
                user->achievementAwardGiven[static_cast<size_t>(achievement)] = true;
        }
    });
}

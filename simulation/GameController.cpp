#include "simulation/GameController.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/SceneManager.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "simulation/DaySteps.h"
#include "simulation/JobManager.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "simulation/YouthManager.h"

#include <algorithm>
#include <exception>

namespace {

constexpr int kContractYears = 2;
// Taken in November or December, when much of the season has gone.
constexpr int kLateContractYears = 3;
constexpr int kAnyClubContractYears = 1;
constexpr int kFoundedClubContractYears = 100;

} // namespace

void GameController::Install()
{
    // The bodies stay registered across careers.
    if (!DaySteps::HasBody("AdvanceDate")) RegisterDaySteps();
    DateManager::DailyUpdates = [] {
        DayState state;
        state.controller = GameController::Instance;
        state.date = DateManager::gameDate;
        DaySteps::RunCalendar(state);
    };
}

void GameController::Create()
{
    if (Instance) return;
    host::GameObject* object = host::GameObject::Create("Game Manager");
    object->AddComponent<GameController>()->Initialise();
    MoraleManager::Create();
}

void GameController::Initialise()
{
    if (Instance && Instance != this) {
        host::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    gameObject()->SetTag("DestroyOnRestart");
    host::Object::DontDestroyOnLoad(gameObject());

    _currentUser = World::CurrentUser();
    _myClub = nullptr;
    if (_currentUser) _myClub = World::ClubByID(_currentUser->_club);
    World::SetMyClub(_myClub);

    if (PrefKeys::RepFixed.Get() == 0 && _myClub && _currentUser) {
        const float floor = static_cast<float>(_myClub->GetClubRating() - 8);
        if (_currentUser->reputation < floor) {
            _currentUser->reputation = floor;
            _currentUser->ReputationChanged.Invoke();
        }
    }
    PrefKeys::RepFixed.Set(1);
}

void GameController::OnDestroy()
{
    if (Instance != this) return;
    Instance = nullptr;
    World::SetMyClub(nullptr);
    AdvanceStarted.Clear();
    AdvanceFinished.Clear();
}

void GameController::Advance()
{
    if (_advancing) return;
    if (MailManager::GetFirstMailAwaitingAnswer()) return;
    if (_matchDay) {
        LoadMatchDay();
        _matchDay = false;
        return;
    }
    StartCoroutine(AdvancementProcess());
}

void GameController::HaltAdvance()
{
    if (_advancing) _haltAdvancement = true;
}

void GameController::ResumeAdvance() { _pauseAdvance = false; }

// The listeners are screens: one that fails must not leave the loop marked as running for ever.
void GameController::RaiseAdvanceEvent(host::Event<>& event, const char* name)
{
    try {
        event.Invoke();
    } catch (const std::exception& e) {
        host::Log::Error(std::string("A listener of ") + name + " failed: " + e.what());
    }
}

void GameController::StartAdvance()
{
    _advancing = true;
    RaiseAdvanceEvent(AdvanceStarted, "AdvanceStarted");
}

void GameController::StopAdvance()
{
    _advancing = false;
    RaiseAdvanceEvent(AdvanceFinished, "AdvanceFinished");
}

void GameController::FinishAdvance()
{
    _haltAdvancement = false;
    StopAdvance();
}

void GameController::SetClub(Club* club, bool customClub, bool anyClubMode, bool playingInManagerRole)
{
    if (!_currentUser) {
        host::Log::Error("A change of club without a user record");
        return;
    }
    TRVUser& user = *_currentUser;
    Club* oldClub = _myClub;
    if (oldClub) LeaveJob(*oldClub);

    _myClub = club;
    World::SetMyClub(club);
    user.CustomClub = club && customClub ? club->_clubID : TRVUser::NoCustomClub;
    user.PlayingInManagerRole = playingInManagerRole;
    user.playingAnyClubMode = anyClubMode;
    if (!club) user._club = TRVUser::Unemployed;
    const int contractYears = club ? SignAtClub(*club, anyClubMode) : -1;
    _matchDay = false;

    // Nothing said or recorded in the old job survives into the new one.
    MailManager::ClearMail(true);
    TickerTapeList::ClearAllMessages();
    user.ClearCurrentClubRecords();
    if (club && user.HasManagedInAnotherCountry(club->GetCountry()))
        AchievementManager::UnlockAchievement(Achievement::ManageClubInDifferentCountry);
    TransferMarket::ClearTransferHistory();
    // The old job's message data goes before the new job's welcome, whose headline it holds; the
    // new club judges the manager before his move is in the papers.
    user.userMessageData.NewClub();
    user.ClearLoanOffers();
    user.ClearLoanPlayerData();
    ResetJobState(club);
    if (club) {
        SettleInAtClub(*club, anyClubMode);
        club->SetupNewClubMessage(oldClub != nullptr, contractYears);
    }
    TransferMarket::ClearManagerRequest(false);

    if (club) {
        YouthManager::GenerateYouthAtNewClub();
        ScreenRequests::Post(ScreenRequest::LoadScene{SceneID::Hub});
    } else {
        GoToJobsScreen();
    }
    JobManager::UpdateJobs();
    CheckForAgentJobOffers();
}

// The squad hears that the manager leaves; the targets and the manager's record end with the job.
void GameController::LeaveJob(Club& oldClub)
{
    MoraleManager::ResetAllPlayersMorale(&oldClub);
    _currentUser->targets.OnLeaveJob();
    _currentUser->CheckManagersCareerForRecords(oldClub.GetStaffMember(StaffType::Manager));
}

// The contract: a year in any-club mode, for life at a founded club, a year longer when the season
// is already under way.
int GameController::SignAtClub(Club& club, bool anyClubMode)
{
    _currentUser->_club = club._clubID;
    club.SetSponsorsForNewManager();
    int years = DateManager::gameDate.Month() >= 11 ? kLateContractYears : kContractYears;
    if (anyClubMode) {
        club.GetFinanceController().CalculateBudgets();
        _currentUser->AnyClubModePurchased = false;
        years = kAnyClubContractYears;
    } else if (club.IsCustomClub()) {
        years = kFoundedClubContractYears;
    }
    _currentUser->SignContract(years);
    return years;
}

void GameController::ResetJobState(Club* club)
{
    TRVUser& user = *_currentUser;
    user.ForceManagerToMatchYourPlayStyle = 0;
    user.ForceCoachToMatchYourPlayStyle = 0;
    user.ResetForNewJob();
    // The agents start afresh with the user at a new club.
    if (club) Utils::ResetAllAgentsConfidenceInYou();
    user.RelegatedLastSeason = false;
    user.U23OpponentClubID = -1;
    user.campaignController.ChangeClub(club);
    user.reviewScoreOneYearAgo = 0;
    user.reviewScoreTwoYearsAgo = 0;
    user.upgradesThisSeason.fill(false);
}

// The fans, the board, the staff and the squad judge the new manager by his rating against the club's.
void GameController::SettleInAtClub(Club& club, bool anyClubMode)
{
    TRVUser& user = *_currentUser;
    const int32_t clubRating = club.GetClubRating();
    user.userMessageData.SquadRatingAtStartOfTransferWindow = clubRating;
    const float difference = user.GetRating() - static_cast<float>(clubRating);
    UserMoraleData& morale = user.userMoraleData;
    morale.FansConfidenceInYou(MoraleManager::StartAtNewClub(morale.FansConfidenceInYou(), difference));
    morale.BoardConfidenceInYou(MoraleManager::StartAtNewClub(morale.BoardConfidenceInYou(), difference));
    club._staffController->AdjustStaffMoraleForAnyClubMode();
    club._squadController->AdjustSquadMoraleForAnyClubMode();
    for (Player* player : club._squad._allPlayers)
        if (player) player->_totalMatchesPlayedForClub = 0;
    user.monthlyWage = anyClubMode ? 0 : club.GetMonthlyWageCalc();
    user.winBonus = anyClubMode ? 0 : club.GetWinBonusCalc();
    user.hitTargetBonus = club.GetHitTargetBonusCalc();
}

// Without a club the day runs on to its end and the jobs screen opens with the agent's word.
void GameController::GoToJobsScreen()
{
    Advance();
    if (_advancing) _haltAdvancement = true;
    ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::JobScreen, _currentUser->GetFiredFromJob()});
}

host::Task GameController::AdvancementProcess()
{
    StartAdvance();
    co_await host::WaitForSeconds(0.3f);
    // A season end halted on its way to 7 June goes on from there, and stops there as it would have.
    if (m_seasonEndDatesPending) {
        co_await MoveThroughSeasonEnd();
        if (!m_seasonEndDatesPending) co_await NotifiedSave();
        FinishAdvance();
        co_return;
    }
    // A new season whose preparation failed is finished first: no day is played without it.
    if (m_newSeason) {
        std::string failure;
        try {
            co_await PrepareNewSeason();
        } catch (const std::exception& e) {
            failure = e.what();
        }
        if (!failure.empty()) {
            host::Log::Error("The new season's preparation failed again: " + failure);
            FinishAdvance();
            ScreenRequests::Post(ScreenRequest::Warning{"DayAdvanceFailedTitle", "NewSeasonPreparationFailed"});
            co_return;
        }
    }
    for (;;) {
        const host::Date day = DateManager::gameDate;
        DayEnd end = DayEnd::NextDay;
        std::string failure;
        bool failed = false;
        try {
            co_await RunDay(end);
        } catch (const std::exception& e) {
            failed = true;
            failure = e.what();
        } catch (...) {
            failed = true;
            failure = "unknown error";
        }
        if (failed) {
            RecoverFromFailedDay(day, failure);
            co_return;
        }
        if (end == DayEnd::Stop) {
            FinishAdvance();
            co_return;
        }
    }
}

// A step that throws leaves its day half done: the day is closed (the date moves on unless the
// failure came after the move) so the next advance never applies that half day again.
void GameController::RecoverFromFailedDay(const host::Date& day, const std::string& cause)
{
    host::Log::Error("Day advance failed on " + day.ToString() + ": " + cause);
    _pauseAdvance = false;
    if (DateManager::gameDate == day) {
        try {
            DateManager::AdvanceDate();
        } catch (const std::exception& e) {
            host::Log::Error(std::string("Daily updates failed after a failed day: ") + e.what());
        }
    }
    FinishAdvance();
    ScreenRequests::Post(ScreenRequest::Warning{"DayAdvanceFailedTitle", m_newSeason ? "NewSeasonPreparationFailed" : "DayAdvanceFailed"});
}

host::Task GameController::AdvanceDate()
{
    DateManager::AdvanceDate();
    _pauseAdvance = true;
    // Without the calendar strip nobody would resume: the loop goes on by itself.
    if (!ScreenRequests::CalendarStripActive()) _pauseAdvance = false;
    while (_pauseAdvance) {
        // A strip that is taken away before its animation ends would never resume the loop.
        if (IsScene(host::SceneManager::GetActiveScene().name, SceneID::Loading) || !ScreenRequests::CalendarStripActive())
            _pauseAdvance = false;
        co_await host::NextFrame();
    }
    co_await host::WaitForSeconds(0.1f);
}

// The save runs whole at the day boundary: the next day waits until it has been written.
host::Task GameController::NotifiedSave()
{
    ScreenRequests::Post(ScreenRequest::NotifiedSave{});
    co_await host::WaitUntil([] { return !ScreenRequests::NotifiedSavePending(); });
}

void GameController::LoadMatchDay()
{
    ScreenRequests::Post(ScreenRequest::LoadScene{SceneID::MatchDay});
}

// A mail from the board that names no player, staff member or club and carries no values.
void GameController::BoardMail(MailType mailType, int expiry, const std::string& text)
{
    NewMail mail;
    mail.mailType = mailType;
    mail.sender = host::Localisation::Get("The Board");
    mail.expiry = expiry;
    mail.fixedText = text;
    MailManager::AddMail(mail);
}

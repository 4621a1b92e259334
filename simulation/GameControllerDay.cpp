// One game day of the advance loop, its steps in their fixed order.
#include "simulation/GameController.h"

#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/SceneManager.h"
#include "model/Club.h"
#include "model/CompetitionsLink.h"
#include "model/DateManager.h"
#include "model/MarketsLink.h"
#include "model/MediaLink.h"
#include "model/OnlineLink.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "simulation/GameMessageIds.h"
#include "simulation/ModelSteps.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "model/World.h"
#include "simulation/YouthManager.h"

namespace {

constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kThursday = 4;
constexpr int kSaturday = 6;

bool Is(const host::Date& date, int month, int day) { return date.Month() == month && date.Day() == day; }

bool Between(const host::Date& date, int month, int fromDay, int toDay)
{
    return date.Month() == month && date.Day() >= fromDay && date.Day() <= toDay;
}

bool IsCloseSeason(const host::Date& date) { return Between(date, 6, 1, 23); }

bool InSeasonEndWindow(const host::Date& date) { return Is(date, 5, 31) || Between(date, 6, 1, 6); }

bool IsLastDayOfMonth(const host::Date& date)
{
    return date.Day() == host::Date::DaysInMonth(date.Year(), date.Month());
}

bool IsOddWeek() { return DateManager::GetWeek() % 2 == 1; }

} // namespace

host::Task GameController::RunDay(DayEnd& end)
{
    const host::Date date = DateManager::gameDate;
    // After the user's match the day runs again: its contract turnover and international calendar
    // (squads picked, injuries drawn, mails sent) must not happen twice.
    const bool repeatAfterMatch = m_matchStopDate == date;
    m_matchStopDate.reset();
    if (!repeatAfterMatch) {
        if (Is(date, 6, 30)) SeasonContractUpdates();
        CompetitionsLink::Get().CompetitionManagerCheckInternationalSchedule(date);
    }

    if (!IsCloseSeason(date)) {
        co_await ProcessTeamFitness(date);
        co_await ProcessMatches(date);
        if (_matchDay) {
            // The user's match: the rest of the day runs after it, the date stays.
            m_matchStopDate = date;
            end = DayEnd::Stop;
            co_return;
        }
        co_await host::NextFrame();
    } else {
        co_await RunCloseSeasonDay(date);
    }

    bool saveAtEnd = PrefKeys::ForceLoss.Get() == 1;
    const bool monthly = IsLastDayOfMonth(date);
    const bool weekly = DateManager::IsWeeklyProcessDay();

    RunStaffMarket(date);
    co_await host::NextFrame();

    if (monthly) RunMonthlySteps(date);

    if (date.DayOfWeek() == kThursday && (date.Month() == 5 || date.Month() == 6) &&
        InSeasonEndWindow(date.AddDays(1))) {
        ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Awards, false});
        _haltAdvancement = true;
    }

    if (weekly) {
        if (Between(date, 5, 24, 30)) co_await AwardFinalTvMoney();
        if (InSeasonEndWindow(date)) {
            co_await EndOfSeason();
            co_await NotifiedSave();
            end = DayEnd::Stop;
            co_return;
        }
        RunWeeklySteps(date);
        // Awaited: last week's leftovers are played before the next step and any save.
        co_await CheckAllLastWeeksFixturesArePlayed(date);
    }

    if (Between(date, 5, 25, 31) && date.DayOfWeek() == kSaturday)
        BoardMail(MailType::EndOfYearFinance, 7);

    if (date.DayOfWeek() == kSunday && IsOddWeek()) MoraleManager::UpdateMoraleBiWeekly();

    const bool windowOpen = IsTransferWindowOpen();
    if (Is(date, 1, 1)) _awaitingRating = true;

    if (date.DayOfWeek() == kMonday && _myClub) RunMondaySteps(date, windowOpen);
    RunDailySteps(date, windowOpen);

    const bool windowDay = RunWindowSteps(date);
    ModelSteps::Get().UtilsUpdateAllAgentsConfidenceInYou();
    if (windowDay)
        MarketsLink::Get().TransferMarketRecommendOverseasPlayer();
    else
        MarketsLink::Get().TransferMarketOutOfTransferWindowUpdate();
    if (_currentUser) ModelSteps::Get().FanbaseCampaignControllerDailyUpdate(*_currentUser, _myClub);

    co_await AdvanceDate();

    const host::Date tomorrow = date.AddDays(1);
    if (saveAtEnd || Is(tomorrow, 7, 1) || Is(tomorrow, 7, 16)) co_await NotifiedSave();

    if (_haltAdvancement) end = DayEnd::Stop;
}

host::Task GameController::RunCloseSeasonDay(host::Date date)
{
    const bool firstSeason = date.Year() == DateManager::startYear;
    if (Is(date, 6, 7) && _myClub) {
        if (_myClub->_squadController) _myClub->_squadController->FinalPlayerContractsExpiringReminder();
        if (_myClub->_staffController) _myClub->_staffController->FinalStaffContractsExpiringReminder();
    }
    if (Is(date, 6, 8) && _myClub && _myClub->_staffController)
        _myClub->_staffController->RetireRetirees(firstSeason);
    if (Is(date, 6, 9) && _myClub) {
        for (const auto& club : World::Clubs())
            if (club->_staffController) club->_staffController->RenegotiateContractsAndDetermineRetirees(firstSeason);
    }

    if (Is(date, 6, 7) && date.Year() > DateManager::startYear) {
        if (IsScene(host::SceneManager::GetActiveScene().name, SceneID::Hub))
            ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Processing, false});
        co_await CheckAllSeasonsFixturesArePlayed();
        co_await PrepareNewSeason();
        const size_t players = World::Players().size();
        host::Log::Info("Total Players: " + std::to_string(players));
        _haltAdvancement = true;
        co_await host::NextFrame();
        co_await host::NextFrame();
        co_return;
    }

    if (Is(date, 6, 15) && _myClub) {
        ScreenRequests::Post(ScreenRequest::TickerAboutClub(*_myClub, TickerTapePanelType::FriendlyGameSelect, "", "ButtonOkay"));
        if (_currentUser && ModelSteps::Get().TRVUserGetTimeInCurrentJob(*_currentUser) > 15)
            YouthManager::GenerateNewYouthAtStartOfSeason();
        ModelSteps::Get().FinanceControllerFinaliseSeasonTicketSales(*_myClub);
    }
    co_await host::NextFrame();
}

void GameController::RunStaffMarket(const host::Date& date)
{
    MarketsLink& markets = MarketsLink::Get();
    if (Between(date, 6, 8, 30)) {
        for (int round = 0; round < 2; ++round) {
            markets.StaffTransferMarketProcessSearches();
            for (const auto& club : World::Clubs())
                if (club->_staffController) club->_staffController->ProcessStaffActions(club.get() == _myClub);
        }
        markets.StaffTransferMarketProcessOffers();
    } else if (DateManager::GetDayIndex() % 3 == 0) {
        markets.StaffTransferMarketProcessOffers();
    } else {
        markets.StaffTransferMarketProcessSearches();
    }
}

void GameController::RunMonthlySteps(const host::Date& date)
{
    ModelSteps& model = ModelSteps::Get();
    const int month = date.Month();
    for (const auto& player : World::Players()) model.PlayerApplyGrowth(*player);
    for (const auto& club : World::Clubs()) {
        if (club->_squadController) club->_squadController->RetrieveLoans(false);
        model.ClubMonthlyUpdate(*club);
    }
    if (month == 11) CheckForJobOfferAfterErraticSackings();
    if (month == 11 || month == 12 || month == 1 || month == 5) MoraleManager::UpdateMoraleBoardReview();
    if ((month == 3 || month == 4) && _myClub && _myClub->_squadController)
        _myClub->_squadController->CheckOnYouthContracts(month);
    if (month != 6 && month != 7) {
        const Country country = _myClub ? _myClub->GetCountry()
                                        : (_currentUser ? _currentUser->_prefCountry : Country::England);
        SendManagerOfTheMonthAndTopScorersEmails(country);
    }

    if (_myClub) {
        MediaLink& media = MediaLink::Get();
        if (month != 5 && month != 6) media.ClubCheckForMonthlyMessages(_myClub);
        if (month == 5 && _myClub->GetCurrentRank() <= 6)
            ScreenRequests::Post(ScreenRequest::TickerAboutClub(*_myClub, TickerTapePanelType::ShareRequest, "", "ButtonOkay"));
        if (month == 6 || month == 12 || month == 4) media.ClubCheckAgentRecommendations(_myClub, date);

        if (month == 1 && _myClub->GetCurrentRank() <= 12)
            ScreenRequests::Post(ScreenRequest::TickerAboutClub(*_myClub, TickerTapePanelType::CommunityJoin, "Decline", ""));
        // Every month: a small chance of a takeover, and the manager's wage.
        const bool takenOver = _currentUser && _currentUser->userMessageData.BoardTakenOver;
        if (!model.ClubIsCustomClub(*_myClub) && !takenOver) {
            const float roll = host::Random::Range(1.0f, 320.0f);
            if (roll < 1.5f * _myClub->GetFinanceController()._financialHealth) media.ClubSetupNewBoard(_myClub);
        }
        if (_currentUser && _currentUser->GetMonthlyWage() >= 1)
            OnlineLink::Get().RewardsListNewReward(RewardType::MonthlyWage, 0);
    }
    if (_currentUser) model.FanbaseCampaignControllerMonthlyUpdate(*_currentUser, _myClub);
}

host::Task GameController::AwardFinalTvMoney()
{
    const auto& clubs = World::Clubs();
    for (size_t i = 0; i < clubs.size(); ++i) {
        ModelSteps::Get().ClubAwardFinalTvMoney(*clubs[i]);
        if (i % TvMoneyClubsPerFrame == 0) co_await host::NextFrame();
    }
}

void GameController::RunWeeklySteps(const host::Date& date)
{
    CheckForStaffAndPlayerRumours(date);
    for (const auto& club : World::Clubs()) ModelSteps::Get().ClubWeeklyUpdate(*club);
    if (Between(date, 6, 12, 18)) {
        for (const auto& club : World::Clubs())
            if (club->_squadController) club->_squadController->ExtendTopPlayerDeals();
    }
    if (!_myClub) return;
    MediaLink& media = MediaLink::Get();
    if (Between(date, 6, 24, 30) && date.Year() > DateManager::startYear) {
        media.ClubCheckManagersTacticsStartOfSeason(_myClub);
    } else if (Between(date, 1, 1, 7)) {
        media.ClubCheckManagersTacticsMidSeason(_myClub);
    } else if (Between(date, 8, 8, 14)) {
        Staff* manager = _myClub->GetStaffMember(StaffType::Manager);
        const int loaned = _myClub->_squadController ? _myClub->_squadController->GetNumLoanedPlayers() : 0;
        if (loaned > 0 && manager)
            ScreenRequests::Post(ScreenRequest::TickerFromStaff(*manager, TickerTapePanelType::LoanWatch, "", "ButtonOkay"));
    }
}

void GameController::RunMondaySteps(const host::Date& date, bool windowOpen)
{
    if (IsOddWeek() && date.Month() != 6 && _myClub->_squadController)
        _myClub->_squadController->UpdateDressingRoom();
    MediaLink& media = MediaLink::Get();
    media.ClubCheckForBiWeeklyFeedbackMessages(_myClub, windowOpen);
    media.ClubCheckTrainingFocus(_myClub, FixtureManager::GetNextFixtureForClub(_myClub));
    MarketsLink& markets = MarketsLink::Get();
    if (Between(date, 1, 12, 18)) markets.TransferMarketFindYouthPlayerToRecommend();
    if (Between(date, 7, 12, 18)) markets.TransferMarketFindLoaneeOffer();
    const bool loanWeeks = Between(date, 7, 2, 8) || Between(date, 7, 16, 22) || Between(date, 1, 2, 8) ||
                           Between(date, 1, 16, 22);
    if (loanWeeks) ModelSteps::Get().ClubFindLoanTargetsForProspects(*_myClub);
}

void GameController::RunDailySteps(const host::Date& date, bool windowOpen)
{
    ModelSteps& model = ModelSteps::Get();
    if (_myClub) {
        if (Staff* u23Manager = _myClub->GetStaffMember(StaffType::U23Manager)) {
            const int interval = std::max(_myClub->GetClubRating() + 14 - u23Manager->_rating, 8);
            if (DateManager::GetDayIndex() % interval == 0)
                MarketsLink::Get().TransferMarketFindU23PlayerToRecommend(windowOpen);
        }
    }
    for (const auto& club : World::Clubs()) model.ClubDailyUpdate(*club, date.DayOfWeek());
    MarketsLink::Get().TransferMarketUpdateScoutReports();
    for (const auto& player : World::Players())
        if (player->IsInjured()) model.PlayerUpdateRecovery(*player);

    if (_myClub) {
        if ((Is(date, 6, 30) || Is(date, 12, 31)) && !ManagerRoleByUser())
            TickerFromManager(TickerTapePanelType::ManagersSquadReport, "ButtonOkay", "Squad Report");
        if (Is(date, 12, 14)) {
            CheckForJobOfferFromTeamBelowExpectations();
            CheckForAgentJobOffers();
        }
        CheckForTelevisedFixtureTomorrow(date);
    }
    CheckForLoanRecalls(date);
}

// Returns whether the day is a window day (a window opens tomorrow or is open today).
bool GameController::RunWindowSteps(const host::Date& date)
{
    const host::Date tomorrow = date.AddDays(1);
    bool windowDay = false;
    if (tomorrow == GetSummerTransferWindowStartDate()) {
        OpenTransferWindow(tomorrow);
        if (_myClub) MediaLink::Get().ClubTransferWindowOpenCheckManagersThoughts(_myClub);
        windowDay = true;
    } else if (tomorrow == GetWinterTransferWindowStartDate()) {
        OpenTransferWindow(tomorrow);
        windowDay = true;
    }

    if (date == GetSummerTransferWindowEndDate() || date == GetWinterTransferWindowEndDate()) {
        CloseTransferWindow();
    } else if (IsTransferWindowOpen()) {
        MarketsLink::Get().TransferMarketTransferWindowUpdate();
        if (date.AddDays(2) == GetSummerTransferWindowEndDate() || date.AddDays(2) == GetWinterTransferWindowEndDate())
            WarnAboutClosingTransferWindow();
        windowDay = true;
    }
    return windowDay;
}

bool GameController::ManagerRoleByUser() const { return _currentUser && _currentUser->PlayingInManagerRole; }

void GameController::TickerFromManager(int32_t panelType, const std::string& backBtn, const std::string& advanceBtn)
{
    Staff* manager = _myClub ? _myClub->GetStaffMember(StaffType::Manager) : nullptr;
    if (!manager) return;
    ScreenRequests::Post(ScreenRequest::TickerFromStaff(*manager, panelType, backBtn, advanceBtn));
}

// One game day of the advance loop: a walk over the step table, and the bodies of its steps.
#include "simulation/GameController.h"

#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/SceneManager.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "media/SeasonAwards.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "messages/TickerTapeList.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/RewardType.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/RewardsList.h"
#include "simulation/ConstructionController.h"
#include "simulation/DaySteps.h"
#include "simulation/JobManager.h"
#include "simulation/MoraleManager.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"
#include "simulation/YouthManager.h"

namespace {

// Both day bounds are inclusive and the range stays within one month: (date, 6, 8, 30) holds from
// 8 June to 30 June and fails on 7 June and 1 July.
bool Between(const host::Date& date, int month, int fromDay, int toDay)
{
    return date.Month() == month && date.Day() >= fromDay && date.Day() <= toDay;
}

} // namespace

// Goes through the step table in its fixed order and runs the rows of the Day phase whose
// condition holds. A condition is tested only when the walk reaches its row, so values that
// earlier bodies wrote into the state decide whether later rows run. The function writes end only
// to stop the loop, so the caller has to set it to NextDay beforehand.
host::Task GameController::RunDay(DayEnd& end)
{
    DayState state;
    state.controller = this;
    // The processed day is copied once, and the bodies read it from the state. A step that moves
    // the game date during the walk therefore leaves state.date as it was for the rows after it.
    state.date = DateManager::gameDate;
    // After the user's match the day runs again: its contract turnover and international calendar
    // (squads picked, injuries drawn, mails sent) must not happen twice.
    state.repeatAfterMatch = m_matchStopDate == state.date;
    // The mark serves one repeat only and must be cleared after the comparison above, not before
    // it. If the loop stopped on 12 March, the next walk over 12 March counts as a repeat. A walk
    // that stops at the match row again sets the mark anew.
    m_matchStopDate.reset();

    const auto& table = DaySteps::Table();
    for (size_t i = 0; i < table.size(); ++i) {
        const DaySteps::Row& row = table[i];
        // The phase is tested first, so the condition of a row from another phase is not evaluated
        // against a day's state.
        if (row.phase != DaySteps::Phase::Day || !row.when(state)) continue;
        switch (row.kind) {
        // A row of this kind has no body. It only gives up the frame at its place in the table.
        case DaySteps::Kind::Frame:
            co_await host::NextFrame();
            break;
        case DaySteps::Kind::MatchDayStop:
            // The user's match: the rest of the day runs after it, the date stays.
            m_matchStopDate = state.date;
            // Returning from here skips the remaining rows and also the halt check after the loop,
            // so end has to be set by hand.
            end = DayEnd::Stop;
            co_return;
        case DaySteps::Kind::SeasonEndStop:
            // Saved once the season's end has reached 7 June.
            if (!m_seasonEndDatesPending) co_await NotifiedSave();
            // The loop stops here whether or not the save was made. With dates still pending, only
            // the save is left out.
            end = DayEnd::Stop;
            co_return;
        case DaySteps::Kind::Step:
            // The row's index is also the key to its body. An async body is awaited to its end, so
            // the next row's condition sees everything this one changed, even when the work took
            // several frames.
            if (DaySteps::IsAsync(i))
                co_await DaySteps::RunAsync(i, state);
            else
                DaySteps::RunPlain(i, state);
            // A day of many heavy steps is spread over frames as well.
            if (FrameBudgetSpent()) co_await host::NextFrame();
            break;
        }
    }
    // The walk itself does not look at the halt flag between rows. A body that sets it, such as
    // NewSeasonHalt or AwardsPanel, lets the rest of the day's rows have their turn, and the loop
    // ends only after them.
    if (_haltAdvancement) end = DayEnd::Stop;
}

// Runs on the day before the window opens and passes on the following date: on 31 May it would
// hand over 1 June. The manager's word is given for a summer window and only when the user has a
// club. The day is marked as a window day last, after the frames the opening may take, for the
// rows that follow.
host::Task GameController::OpenWindowOfTheDay(DayState& state, bool summer)
{
    co_await OpenTransferWindow(state.date.AddDays(1));
    if (summer && _myClub) _myClub->TransferWindowOpenCheckManagersThoughts();
    state.windowDay = true;
}

// From 8 to 30 June the market does its full work daily. On other dates, the first week of June
// included, one half of it runs each day: with day index 9 the offers are answered, with 10 and 11
// searches run, and with 12 offers come round again.
void GameController::RunStaffMarket(const host::Date& date, const Club* myClub)
{
    if (Between(date, 6, 8, 30)) {
        for (int round = 0; round < 2; ++round) {
            StaffTransferMarket::ProcessSearches();
            // The clubs act after each search pass, so the second pass already works on what they
            // did in the first. The argument is true for the user's club alone; without one the
            // pointer is null and it is false for every club.
            for (const auto& club : World::Clubs())
                club->_staffController->ProcessStaffActions(club.get() == myClub);
        }
        // Answered once, after both rounds, so the offers of both are dealt with together.
        StaffTransferMarket::ProcessOffers();
    } else if (DateManager::GetDayIndex() % 3 == 0) {
        StaffTransferMarket::ProcessOffers();
    } else {
        StaffTransferMarket::ProcessSearches();
    }
}

host::Task GameController::AwardFinalTvMoney()
{
    const auto& clubs = World::Clubs();
    for (size_t i = 0; i < clubs.size(); ++i) {
        clubs[i]->AwardFinalTvMoney();
        // The remainder is zero for the very first club too, so the first wait comes after one
        // club and the later ones after each further hundred. With 250 clubs the waits follow
        // indices 0, 100 and 200, three in all.
        if (i % TvMoneyClubsPerFrame == 0) co_await host::NextFrame();
    }
}

// Each body runs when its row's condition holds (simulation/DaySteps.cpp); the conditions name the
// dates, the bodies do the work.
void GameController::RegisterDaySteps()
{
    using S = DayState;
    // These two small helpers are copied into the bodies below, which outlive this function, so
    // capturing them by reference would leave them dangling.
    auto gc = [](S& s) -> GameController& { return *s.controller; };
    // Dereferences the user's club without a test. A row whose body uses it needs a condition that
    // requires a club.
    auto club = [](S& s) -> Club& { return *s.controller->_myClub; };

    // The name links a body to its row in the table and must match it exactly. Register takes a
    // body that finishes at once, RegisterTask one that returns a task for the walk to await.
    DaySteps::Register("SeasonContractUpdates", [=](S& s) { gc(s).SeasonContractUpdates(); });
    DaySteps::RegisterTask("ProcessTeamFitness", [=](S& s) { return gc(s).ProcessTeamFitness(s.date); });
    DaySteps::RegisterTask("ProcessMatches", [=](S& s) { return gc(s).ProcessMatches(s.date); });

    // ---- Close season.
    DaySteps::Register("FinalContractsExpiringReminders", [=](S& s) {
        Club& mine = club(s);
        mine._squadController->FinalPlayerContractsExpiringReminder();
        mine._staffController->FinalStaffContractsExpiringReminder();
    });
    DaySteps::Register("RetireRetirees", [=](S& s) {
        // The argument compares calendar years: with a start year of 2020 it is true on any date
        // in 2020 and false from 1 January 2021.
        club(s)._staffController->RetireRetirees(s.date.Year() == DateManager::startYear);
    });
    DaySteps::Register("RenegotiateStaffContracts", [](S& s) {
        const bool firstSeason = s.date.Year() == DateManager::startYear;
        for (const auto& each : World::Clubs())
            each->_staffController->RenegotiateContractsAndDetermineRetirees(firstSeason);
    });
    DaySteps::Register("ShowProcessingPanel", [](S&) {
        // The panel is requested only while the hub is the active scene; elsewhere the step does
        // nothing.
        if (IsScene(host::SceneManager::GetActiveScene().name, SceneID::Hub))
            ScreenRequests::Post(ScreenRequest::ShowPanel{ScreenRequest::Panel::Processing, false});
    });
    DaySteps::RegisterTask("SeasonCatchUp", [=](S& s) { return gc(s).CheckAllSeasonsFixturesArePlayed(); });
    DaySteps::RegisterTask("PrepareNewSeason", [=](S& s) { return gc(s).PrepareNewSeason(); });
    DaySteps::Register("NewSeasonHalt", [=](S& s) {
        host::Log::Debug("Total Players: " + std::to_string(World::Players().size()));
        gc(s)._haltAdvancement = true;
    });
    DaySteps::Register("FriendlyGameSelect", [=](S& s) {
        TickerTapeList::NewMessage(&club(s), TickerTapePanelType::FriendlyGameSelect, std::nullopt, "ButtonOkay", 0);
    });
    DaySteps::Register("YouthIntake", [](S&) { YouthManager::GenerateNewYouthAtStartOfSeason(); });
    DaySteps::Register("SeasonTicketSales",
                       [=](S& s) { club(s).GetFinanceController().FinaliseSeasonTicketSales(); });

    // ---- Every day: flags and the staff market.
    DaySteps::Register("DayFlags", [](S& s) {
        // Both flags are taken into the state once, so a later change of the stored preference
        // does not alter this day's value.
        s.saveAtEnd = PrefKeys::ForceLoss.Get() == 1;
        s.weekly = DateManager::IsWeeklyProcessDay();
    });
    DaySteps::Register("StaffMarket", [=](S& s) { RunStaffMarket(s.date, gc(s)._myClub); });

    // ---- Month end.
    DaySteps::Register("PlayerApplyGrowth", [](S&) {
        for (const auto& player : World::Players()) player->ApplyGrowth();
    });
    DaySteps::Register("ClubMonthlyUpdate", [](S&) {
        for (const auto& each : World::Clubs()) {
            // Loans come back before the same club's monthly update, so the update works on the
            // squad after their return. The two calls go club by club: a club early in the list is
            // updated before later clubs have retrieved theirs.
            each->_squadController->RetrieveLoans(false);
            each->MonthlyUpdate();
        }
    });
    DaySteps::Register("JobOfferAfterErraticSackings", [=](S& s) { gc(s).CheckForJobOfferAfterErraticSackings(); });
    DaySteps::Register("MoraleBoardReview", [](S&) { MoraleManager::UpdateMoraleBoardReview(); });
    DaySteps::Register("CheckOnYouthContracts", [=](S& s) {
        club(s)._squadController->CheckOnYouthContracts(s.date.Month());
    });
    DaySteps::Register("MonthlyAwards", [=](S& s) {
        GameController& controller = gc(s);
        // The user's club decides the country; without a club the user's preferred country does,
        // and without a user it is England.
        const Country country = controller._myClub ? controller._myClub->GetCountry()
                                                   : (controller._currentUser ? controller._currentUser->_prefCountry
                                                                              : Country::England);
        SendManagerOfTheMonthAndTopScorersEmails(country);
    });
    DaySteps::Register("MonthlyMessages", [=](S& s) { club(s).CheckForMonthlyMessages(); });
    DaySteps::Register("ShareRequest", [=](S& s) {
        TickerTapeList::NewMessage(&club(s), TickerTapePanelType::ShareRequest, std::nullopt, "ButtonOkay", 0);
    });
    DaySteps::Register("AgentRecommendations", [=](S& s) { club(s).CheckAgentRecommendations(s.date); });
    DaySteps::Register("CommunityJoin", [=](S& s) {
        TickerTapeList::NewMessage(&club(s), TickerTapePanelType::CommunityJoin, "Decline", std::nullopt, 0);
    });
    // Every month a small chance of a takeover.
    DaySteps::Register("BoardTakeover", [=](S& s) {
        // The chance grows with financial health. At health 4 the limit is 6, so about 5 parts of
        // the 319 wide range succeed, roughly 1.6 percent. At health 0 the limit is 0, below the
        // lowest roll, and no takeover can happen.
        const float roll = host::Random::Range(1.0f, 320.0f);
        if (roll < 1.5f * club(s).GetFinanceController()._financialHealth) club(s).SetupNewBoard();
    });
    DaySteps::Register("MonthlyWageReward", [](S&) {
        RewardsList::NewReward(RewardType::MonthlyWage, 0);
    });
    // The user is dereferenced untested, so the row's condition has to ensure there is one. The
    // club is passed on as a pointer and may be null.
    DaySteps::Register("FanbaseMonthly",
                       [=](S& s) { gc(s)._currentUser->campaignController.MonthlyUpdate(gc(s)._myClub); });

    DaySteps::Register("AwardsPanel", [=](S& s) {
        SeasonAwards::RequestCeremony();
        gc(s)._haltAdvancement = true;
    });

    // ---- The weekly processing day.
    DaySteps::RegisterTask("AwardFinalTvMoney", [=](S& s) { return gc(s).AwardFinalTvMoney(); });
    DaySteps::RegisterTask("EndOfSeason", [=](S& s) { return gc(s).EndOfSeason(); });
    DaySteps::Register("StaffAndPlayerRumours", [=](S& s) { gc(s).CheckForStaffAndPlayerRumours(s.date); });
    DaySteps::Register("ClubWeeklyUpdate", [](S&) {
        for (const auto& each : World::Clubs()) each->WeeklyUpdate();
    });
    DaySteps::Register("ExtendTopPlayerDeals", [](S&) {
        for (const auto& each : World::Clubs())
            each->_squadController->ExtendTopPlayerDeals();
    });
    DaySteps::Register("ManagersTacticsStartOfSeason", [=](S& s) { club(s).CheckManagersTacticsStartOfSeason(); });
    DaySteps::Register("ManagersTacticsMidSeason", [=](S& s) { club(s).CheckManagersTacticsMidSeason(); });
    DaySteps::Register("LoanWatch", [=](S& s) {
        Club& mine = club(s);
        Staff* manager = mine.GetStaffMember(StaffType::Manager);
        const int loaned = mine._squadController->GetNumLoanedPlayers();
        // The reminder is sent in the manager's name, so it is dropped when the club has no
        // manager, as well as when no player is on loan.
        if (loaned > 0 && manager)
            TickerTapeList::NewMessage(manager, TickerTapePanelType::LoanWatch, std::nullopt, "ButtonOkay", 0);
    });
    // Awaited: last week's leftovers are played before the next step and any save.
    DaySteps::RegisterTask("LastWeeksCatchUp", [=](S& s) { return gc(s).CheckAllLastWeeksFixturesArePlayed(s.date); });

    DaySteps::Register("EndOfYearFinanceMail", [](S&) { BoardMail(MailType::EndOfYearFinance, 7); });
    DaySteps::Register("MoraleBiWeekly", [](S&) { MoraleManager::UpdateMoraleBiWeekly(); });
    // Stored for later rows: the feedback messages and the under-23 recommendation read this value
    // instead of asking again, so this row has to come before them in the table.
    DaySteps::Register("WindowState", [](S& s) { s.windowOpen = IsTransferWindowOpen(); });
    DaySteps::Register("AwaitingRating", [=](S& s) { gc(s)._awaitingRating = true; });

    // ---- Mondays.
    DaySteps::Register("UpdateDressingRoom", [=](S& s) {
        club(s)._squadController->UpdateDressingRoom();
    });
    DaySteps::Register("BiWeeklyFeedback", [=](S& s) { club(s).CheckForBiWeeklyFeedbackMessages(s.windowOpen); });
    DaySteps::Register("TrainingFocus",
                       [=](S& s) { club(s).CheckTrainingFocus(FixtureManager::GetNextFixtureForClub(&club(s))); });
    DaySteps::Register("FindLoanTargetsForProspects", [=](S& s) { club(s).FindLoanTargetsForProspects(); });

    // ---- Every day.
    DaySteps::Register("U23Recommendation", [=](S& s) {
        Club& mine = club(s);
        Staff* u23Manager = mine.GetStaffMember(StaffType::U23Manager);
        if (!u23Manager) return;
        // The better the manager is compared with the club, the shorter the interval. A club rated
        // 70 with a manager rated 60 gives 24 days; a manager rated 80 would give 4, which is
        // raised to 8. The lower bound also keeps the divisor below from reaching zero.
        const int interval = std::max(mine.GetClubRating() + 14 - u23Manager->_rating, 8);
        if (DateManager::GetDayIndex() % interval == 0)
            TransferMarket::FindU23PlayerToRecommend(s.windowOpen);
    });
    DaySteps::Register("ClubDailyUpdate", [](S& s) {
        for (const auto& each : World::Clubs()) each->DailyUpdate(s.date.DayOfWeek());
    });
    DaySteps::Register("PlayerUpdateRecovery", [](S&) {
        for (const auto& player : World::Players())
            if (player->IsInjured()) player->UpdateRecovery();
    });
    DaySteps::Register("ManagersSquadReport", [=](S& s) {
        gc(s).TickerFromManager(TickerTapePanelType::ManagersSquadReport, "ButtonOkay", "Squad Report");
    });
    // The two checks are independent and may both post on the same day. The first needs a club and
    // 180 days in the job; the agent's check also works for a user without a club and waits only
    // 90 days after a job's start.
    DaySteps::Register("JobOffersBelowExpectations", [=](S& s) {
        gc(s).CheckForJobOfferFromTeamBelowExpectations();
        gc(s).CheckForAgentJobOffers();
    });
    DaySteps::Register("TelevisedFixtureTomorrow", [=](S& s) { gc(s).CheckForTelevisedFixtureTomorrow(s.date); });
    DaySteps::Register("LoanRecalls", [=](S& s) { gc(s).CheckForLoanRecalls(s.date); });

    // ---- Windows: a window day is one on which a window opens tomorrow or is open today.
    DaySteps::RegisterTask("OpenSummerWindow", [=](S& s) { return gc(s).OpenWindowOfTheDay(s, true); });
    DaySteps::RegisterTask("OpenWinterWindow", [=](S& s) { return gc(s).OpenWindowOfTheDay(s, false); });
    DaySteps::Register("CloseTransferWindow", [=](S& s) { gc(s).CloseTransferWindow(); });
    DaySteps::Register("TransferWindowUpdate", [](S& s) {
        TransferMarket::TransferWindowUpdate();
        // Set here for a window already open, as OpenWindowOfTheDay does for one opening tomorrow,
        // so later rows can test a single flag for both cases.
        s.windowDay = true;
    });
    DaySteps::Register("WarnClosingWindow", [=](S& s) { gc(s).WarnAboutClosingTransferWindow(); });
    DaySteps::Register("AgentsConfidence", [](S&) { Utils::UpdateAllAgentsConfidenceInYou(); });
    DaySteps::Register("FanbaseDaily",
                       [=](S& s) { gc(s)._currentUser->campaignController.DailyUpdate(gc(s)._myClub); });
    DaySteps::RegisterTask("AdvanceDate", [=](S& s) { return gc(s).AdvanceDate(); });
    DaySteps::RegisterTask("EndOfDaySave", [=](S& s) { return gc(s).NotifiedSave(); });

    // ---- The calendar's daily updates.
    DaySteps::Register("UpdateJobs", [](S&) { JobManager::UpdateJobs(); });
    DaySteps::Register("UpdateConstruction", [](S&) { ConstructionController::UpdateConstruction(); });
    DaySteps::Register("UpdateRetraining", [](S&) { World::CurrentUser()->UpdateRetraining(); });
    DaySteps::Register("AdvanceLoanOffers", [](S&) { World::CurrentUser()->AdvanceLoanOffers(1); });
    DaySteps::Register("SquadContractWarnings", [](S& s) {
        // Used without a null test, as in the other club steps of this group, so their rows must
        // require a club.
        Club* mine = s.controller->_myClub;
        mine->_squadController->CheckForAndWarnAboutEndingContracts();
    });
    DaySteps::Register("StaffContractWarnings", [](S& s) {
        Club* mine = s.controller->_myClub;
        mine->_staffController->CheckForAndWarnAboutEndingContracts();
    });
    DaySteps::Register("SponsorshipRenewals",
                       [](S& s) { s.controller->_myClub->GetFinanceController().CheckSponsorshipRenewals(); });
    DaySteps::Register("StadiumAdvertisers",
                       [](S& s) { s.controller->_myClub->GetFinanceController().UpdateStadiumAdvertoserEmails(); });
    DaySteps::Register("DailyMessage", [](S& s) { s.controller->_myClub->CheckDailyMessage(); });

    RegisterNewSeasonStages();
}

// False when there is no user, so callers need no test of their own.
bool GameController::ManagerRoleByUser() const { return _currentUser && _currentUser->PlayingInManagerRole; }

// Posts a message with the club's manager as its subject. Without a club or a manager it is
// silently dropped, so callers may use it on any day.
void GameController::TickerFromManager(TickerTapePanelType panelType, const char* backBtn, const char* advanceBtn)
{
    Staff* manager = _myClub ? _myClub->GetStaffMember(StaffType::Manager) : nullptr;
    if (!manager) return;
    TickerTapeList::NewMessage(manager, panelType, backBtn, advanceBtn, 0);
}

#pragma once

#include "host/core/Component.h"
#include "host/core/Date.h"
#include "host/core/Event.h"
#include "host/core/Task.h"
#include "model/Country.h"
#include "model/MailType.h"
#include "model/TickerTapePanelType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Club;
class Fixture;
class MatchEngine;
class Player;
class Staff;
class TRVUser;
struct DayState;

// The game's calendar engine, on the "Game Manager" object that lives across scene changes. One
// request of the user runs game days one after another, every club of the world simulated in the
// same pass, until something needs the user.
class GameController : public host::Component {
public:
    static inline GameController* Instance = nullptr;

    // Screens may listen; no step of the game raises it.
    host::Event<> ClubChanged;
    static inline host::Event<> AdvanceStarted;
    static inline host::Event<> AdvanceFinished;
    // The new-season preparation's stages 1 to 5.
    static inline host::Event<int> ProcessingStageChanged;

    bool _pauseAdvance = false;
    TRVUser* _currentUser = nullptr;
    Club* _myClub = nullptr;
    bool _matchDay = false;
    Fixture* _todaysFixture = nullptr;
    bool _haltAdvancement = false;
    bool _awaitingRating = false;
    bool _advancing = false;

    // Fixtures played by the quick simulation since the controller was made (the headless runner's
    // figures).
    int64_t fixturesSimulated = 0;
    // Of those, the ones played tick by tick (the rest took a statistical result), and the goals
    // of all of them without shoot-outs.
    int64_t fixturesTicked = 0;
    int64_t goalsSimulated = 0;
    // Of those goals, the ones of ticked fixtures; and the results by regular and extra time.
    int64_t goalsTicked = 0;
    int64_t homeWins = 0;
    int64_t draws = 0;
    int64_t awayWins = 0;
    // The job-offer mails each check has posted since the controller was made (the headless
    // runner's figures).
    struct JobOffersPosted {
        int64_t agent = 0;
        int64_t erraticSackings = 0;
        int64_t belowExpectations = 0;
        int64_t endOfSeason = 0;
    };
    JobOffersPosted jobOffersPosted;

    // Fixtures checked for fitness camps, and fixtures played tick by tick, per frame.
    static constexpr int MatchesPerFrame = 50;
    static constexpr int CatchUpSimulationsPerFrame = 20;
    static constexpr int EndOfSeasonClubsPerFrame = 30;
    static constexpr int TvMoneyClubsPerFrame = 100;
    // Real seconds of work after which the matches, fitness checks and catch-ups of a day (and its
    // plain steps, and a window's opening) wait for the next frame even short of their count, so
    // that a slow device keeps its frame rate; 0 never (tests, screenshots and the season runner,
    // whose frames then hold exactly their counts). What is simulated does not depend on it, only
    // how many frames it takes.
    static inline double FrameBudgetSeconds = 0.0;
    // The budget the game's window runs with: room left in a 60 fps frame for drawing.
    static constexpr double WindowFrameBudgetSeconds = 0.010;
    // Whether this frame's work has used the budget (never without one).
    static bool FrameBudgetSpent();
    // A catch-up gives up after this many passes that still left fixtures unplayed.
    static constexpr int MaxCatchUpPasses = 5;

    // The bodies of the day's steps (simulation/DaySteps.h) owned by the season simulation.
    static void RegisterDaySteps();
    // The bodies of the new season's stages, rows of the same table.
    static void RegisterNewSeasonStages();

    // Start-up, once per program: the bodies of the season simulation's day steps and the calendar's
    // daily updates.
    static void Install();
    // Makes the "Game Manager" object when there is no controller yet.
    static void Create();
    void Initialise();

    void Advance();
    host::Task AdvancementProcess();
    host::Task AdvanceDate();
    void HaltAdvance();
    void ResumeAdvance();
    void StartAdvance();
    void StopAdvance();

    bool IsAdvancing() const { return _advancing; }
    bool IsMatchDay() const { return _matchDay; }
    // The user's match is today but the day's matches have not been gone through yet (the loop
    // stopped at the day's start, for a mail): the next advance stops at the match at once.
    bool MatchDayAhead() const;
    // The flag "ForceLoss" stands for a match of an earlier run left unfinished: it is played as lost.
    static bool MatchAbandoned();
    Club* GetMyClub() const { return _myClub; }
    Fixture* GetTodaysFixture() const { return _todaysFixture; }

    // The players of the pool, whose retirement the new season checks, and whether the world is so
    // crowded with employed players that they retire more readily.
    static std::vector<Player*> FreeAgents();
    static bool IsWorldCrowded();

    // The goal records of a finished season: a record is taken only when beaten.
    void RecordSeasonGoals(int scored, int conceded, int year);

    // ---- Taking and leaving a club; job offers.
    // The one way the user's career moves between clubs: closes the old job, resets what belongs to
    // a job and opens the new one. club may be none (resigned, sacked, or the club lost its league).
    void SetClub(Club* club, bool customClub, bool anyClubMode, bool playingInManagerRole);
    // Up to three offers through the user's agent.
    void CheckForAgentJobOffers();
    // One offer from a club of the league above that is run by a caretaker.
    void CheckForJobOfferAfterErraticSackings();
    // One offer from a club of the league above that is struggling below its expectations.
    void CheckForJobOfferFromTeamBelowExpectations();
    // The best club, a random good one, a rich one and one lower down with new money.
    void CheckForEndOfSeasonJobOffers(bool targetsReached, bool financesAcceptable);
    // While the user's club ranks 5th or better: the table of the league one tier above (the same
    // league for a top-tier club); otherwise none.
    std::vector<Club*> GetPotentialEmployers() const;

    // ---- Season steps.
    void SeasonContractUpdates();
    host::Task ProcessTeamFitness(host::Date date);
    host::Task ProcessMatches(host::Date date);
    host::Task CheckAllLastWeeksFixturesArePlayed(host::Date today);
    host::Task CheckAllLastMonthsFixturesArePlayed(host::Date today);
    host::Task CheckAllSeasonsFixturesArePlayed();
    host::Task EndOfSeason();
    // The date moves of the season's end, from where a halt left them to 7 June.
    host::Task MoveThroughSeasonEnd();
    host::Task PrepareNewSeason();
    static void SendManagerOfTheMonthAndTopScorersEmails(Country forCountry);
    void CheckForTelevisedFixtureTomorrow(host::Date today);
    void CheckForLoanRecalls(host::Date today);
    // Plays one fixture at once with the match engine's quick simulation, and counts it: with the
    // engine of the game day, or outside one with an engine of its own.
    bool QuickSimFixture(Fixture& fixture, bool forceLoss, MatchEngine* dayEngine = nullptr);

    // ---- Transfer windows.
    static host::Date GetSummerTransferWindowStartDate();
    static host::Date GetSummerTransferWindowEndDate();
    static host::Date GetWinterTransferWindowStartDate();
    static host::Date GetWinterTransferWindowEndDate();
    static bool IsTransferWindowOpen();
    static int GetDaysLeftOfTransferWindow();
    // Every squad's window update, spread over frames by the frame budget.
    host::Task OpenTransferWindow(host::Date tomorrowDate);
    void WarnAboutClosingTransferWindow();
    void CloseTransferWindow();
    void CheckManagersThoughtsOnSummerWindow();
    void CheckManagersThoughtsOnWinterWindow();
    void CheckForStaffAndPlayerRumours(host::Date today);
    // The staff market's work of the day: in June two search passes with every club's staff
    // steps and then the answers; otherwise the answers every third day and a search pass between.
    static void RunStaffMarket(const host::Date& date, const Club* myClub);

protected:
    void OnDestroy() override;

private:
    static void RaiseAdvanceEvent(host::Event<>& event, const char* name);
    // How a processed day ends the loop.
    enum class DayEnd { NextDay, Stop };

    // A walk over the day's rows of the step table.
    host::Task RunDay(DayEnd& end);
    // The window opening tomorrow, with the summer's word from the manager.
    host::Task OpenWindowOfTheDay(DayState& state, bool summer);
    host::Task AwardFinalTvMoney();
    host::Task NotifiedSave();
    void RecoverFromFailedDay(const host::Date& day, const std::string& cause);
    void FinishAdvance();

    host::Task CatchUp(std::function<std::vector<Fixture*>()> source);

    static void BoardMail(MailType mailType, int expiry, const std::string& text = "");
    // The steps of SetClub that only apply with a club, and those that only apply without one.
    void LeaveJob(Club& oldClub);
    int SignAtClub(Club& club, bool anyClubMode);
    void ResetJobState(Club* club);
    void SettleInAtClub(Club& club, bool anyClubMode);
    void GoToJobsScreen();
    void TickerFromManager(TickerTapePanelType panelType, const char* backBtn, const char* advanceBtn);
    bool ManagerRoleByUser() const;
public:
    // The manager's word on a window: impressedFrom signings always impress; from improvedFrom
    // they impress when the squad improved. lowerBound is the club's expected-finish lower bound.
    void ManagersVerdict(int impressedFrom, int improvedFrom, bool summer, int lowerBound);

private:
    static void LoadMatchDay();

    // The day the loop last stopped on for the user's match: when the next advance repeats it, the
    // day's opening steps have already run and are not run again.
    std::optional<host::Date> m_matchStopDate;
    // The new season's preparation while it is not finished: its state and the next row of the
    // step table to run. A stage that failed runs again at the next advance, before anything else.
    std::shared_ptr<DayState> m_newSeason;
    // The season's end was halted before its date reached 7 June.
    bool m_seasonEndDatesPending = false;
    size_t m_newSeasonNext = 0;

public:
    // The new season's preparation stopped at a failed stage and is still to be finished.
    bool NewSeasonPending() const { return m_newSeason != nullptr; }
};

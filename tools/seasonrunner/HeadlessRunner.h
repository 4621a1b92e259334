#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FinanceReport.h"
#include "ScriptedDeals.h"
#include "ScriptedMail.h"
#include "ScriptedTicker.h"
#include "ScriptedAwards.h"
#include "SeasonAdvice.h"
#include "ScriptedRewards.h"
#include "SeasonCareer.h"
#include "SeasonMarket.h"
#include "SeasonMorale.h"
#include "SeasonPeople.h"
#include "SeasonSquad.h"
#include "SeasonStaff.h"
#include "SeasonReport.h"
#include "SeasonTargets.h"
#include "SeasonWorld.h"

// Runs the game with no window: starts it in a data folder, makes a career at a club for a
// scripted user who takes every default but keeps himself in a job (ScriptedUser), advances days
// or seasons on a simulated clock (the loop's waits cost one frame each) and saves every so many
// days.
class Fixture;

class HeadlessRunner {
public:
    struct Options {
        std::string dataFolder;
        // Club of the new career; 0 takes the first club of the world.
        int32_t clubID = 0;
        int32_t days = 0;
        int32_t seasons = 1;
        int32_t saveEveryDays = 0;
        uint64_t seed = 1;
        // Empty the data folder first, so the run starts a new career.
        bool fresh = false;
        // The user leaves his club at the start and takes no job: every fixture is ticked.
        bool unemployed = false;
        // The user negotiates: approaches in the windows and renewals (ScriptedDeals).
        bool userDeals = false;
        // Called once the career is running, before the first advance, and after the last advance,
        // before the game is shut down (tests set up and inspect the world there).
        std::function<void()> started;
        std::function<void()> finished;
    };

    struct Figures {
        std::string gameDate;
        int64_t daysAdvanced = 0;
        int64_t seasonsCompleted = 0;
        int64_t fixturesPlayed = 0;
        // Of those, played tick by tick and given a statistical result; their goals.
        int64_t fixturesTicked = 0;
        int64_t fixturesStatistical = 0;
        int64_t goals = 0;
        int64_t saves = 0;
        double wallSeconds = 0.0;
        // The time inside the advances alone: no start-up, no saves.
        double advanceSeconds = 0.0;
        double slowestDaySeconds = 0.0;
        int64_t peakMemoryKB = 0;
        // What the season told the user: mails posted, ticker-tape messages queued, headlines
        // queued, and the terms that were shown without a text.
        int64_t mails = 0;
        int64_t tickerMessages = 0;
        int64_t headlines = 0;
        int64_t termsWithoutText = 0;
        // Newspaper pages filled (each read and its effect applied), and those with an empty
        // headline.
        int64_t newspapers = 0;
        int64_t newspaperEmpty = 0;
        // The user's match days and the result strings of their news bars.
        int64_t newsbarDays = 0;
        int64_t newsbarResults = 0;
        // The user's matches that are no friendlies, and the social cards shown after them.
        int64_t socialMatches = 0;
        int64_t socialPress = 0;
        int64_t socialFans = 0;
        int64_t socialPlayers = 0;
        // The season reviews' decisions on the user's contract (offers, no deals, dismissals).
        int64_t contractDecisions = 0;
        // Press conferences held before the user's matches, and the answers given.
        int64_t press = 0;
        int64_t pressAnswers = 0;
        // The club's checks after the user's matches, his ended matches but friendlies and
        // under-23 ones, the competitions' checks, and the managers' statements after them (and
        // those that came out blank).
        int64_t postMatch = 0;
        int64_t userCompetitive = 0;
        int64_t competitionMsgs = 0;
        int64_t pressPost = 0;
        int64_t pressPostEmpty = 0;
        // Players of any club who took their coach's style; the user's under-23 friendlies.
        int64_t playStyleChanges = 0;
        int64_t u23Friendlies = 0;
        // "kinds mail_types=T:N,... ticker_kinds=... headline_kinds=...": postings by kind.
        std::string kindsLine;
        bool failed = false;
        std::string failure;
        // The world's mean overall rating at the start and at each season's end.
        std::vector<double> meanOverall;
        // Per season and league: matches, champion, and the clubs moved at the turnover.
        std::vector<SeasonReport::League> leagueSeasons;
        // Per season: every club's money at its end.
        std::vector<FinanceReport::Season> financeSeasons;
        // Per season: the players injured and retired.
        std::vector<SeasonPeople::Season> peopleSeasons;
        // Per season: caretakers by role, managers sacked by computer clubs, staff retired; and the
        // faults of the posts found at each turnover and at the end.
        std::vector<SeasonStaff::Season> staffSeasons;
        std::vector<std::string> staffFaults;
        // Per season: squad sizes, signings, releases, retirements, loans and wages; and the faults
        // of the world's squads found on each 1 May and 7 June.
        std::vector<SeasonSquad::Season> squadSeasons;
        std::vector<std::string> squadFaults;
        std::vector<host::Date> squadCheckDates;
        // Per season: the user club's morale and confidence at its end.
        std::vector<SeasonMorale::Season> moraleSeasons;
        // Per season and cup, super cup, friendlies and continental competition.
        std::vector<SeasonReport::Competition> competitionSeasons;
        // Per season: the board's targets of the user's club, set and met.
        std::vector<SeasonTargets::Season> targetSeasons;
        // Per season: the user's standing, contract, coins, academy, job offers and agents.
        std::vector<SeasonCareer::Season> careerSeasons;
        // Per season: the world at its end (see SeasonWorld).
        std::vector<SeasonWorld::Season> worldSeasons;
        // The jobs the scripted user took after losing one.
        int64_t jobsTaken = 0;
        // Per transfer window: the market's searches, what its close left and the moves' fees.
        std::vector<SeasonMarket::Window> marketWindows;
        // The user's negotiations, with userDeals.
        ScriptedDeals::Tally deals;
        // The scripted user's answers, and the mails, tickers and headlines they posted.
        int64_t mailAnswers = 0;
        int64_t mailFollowups = 0;
        std::vector<std::string> mailAnswerLines;
        // The same for the ticker-tape messages; the calls placed and the coins the answers spent.
        int64_t tickerAnswers = 0;
        int64_t tickerFollowups = 0;
        int64_t calls = 0;
        int64_t coinsSpent = 0;
        std::vector<std::string> tickerAnswerLines;
        // The rewards shown and claimed, and the achievements the local account holds at the end.
        ScriptedRewards::Tally rewards;
        // One line per awards ceremony.
        std::vector<std::string> awardLines;
        // The warnings handed to the screens; one line of the manager's squad analysis per 1 June.
        int64_t warnings = 0;
        std::vector<std::string> adviceLines;
        int64_t achievements = 0;
        // The market's faults found after the last day, outside a window.
        std::vector<std::string> marketFaults;

        double SecondsPerDay() const { return daysAdvanced > 0 ? advanceSeconds / daysAdvanced : 0.0; }
        // The one line the runner prints.
        std::string Line() const;
    };

    explicit HeadlessRunner(Options options) : m_options(std::move(options)), m_mail(m_options.seed), m_ticker(m_options.seed + 1) {}
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;
    Figures Run();

private:
    bool StartGame(Figures& figures);
    // Empty, or why no career could start.
    std::string CreateCareer();
    // The user's fixture of the day, none without one.
    const Fixture* PlayUsersMatch();
    static void CountSocialCards(const Fixture& fixture, Figures& figures);
    // Both managers' words after a match that is no friendly.
    static void CountPostMatchPress(const Fixture& fixture, Figures& figures);
    static void CountNewsBar(Figures& figures);
    void HoldPressConference(Fixture* fixture);
    void AnswerMails();
    void Shutdown();

    Options m_options;
    ScriptedMail m_mail;
    ScriptedTicker m_ticker;
    // This run made the career (a new one); otherwise it goes on with a saved one.
    bool m_careerCreated = false;
    int64_t m_press = 0;
    int64_t m_pressAnswers = 0;
};

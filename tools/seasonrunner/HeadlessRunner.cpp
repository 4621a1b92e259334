/*
 * Plays a career without a window, from an empty or saved data folder to a shut-down game, and
 * gathers the figures of the run. StartGame puts the game on a simulated clock and brings it to a
 * running career; Run then alternates between what the user does between days and an advance of
 * the controller. Counting happens in two places: the DateChanged callback sees every day pass
 * inside an advance, while the loop sees the places where advances stop. The game's state is
 * static and shared by the whole process, so its figures must be read before Shutdown resets it.
 */
#include "HeadlessRunner.h"

#include "ScriptedUser.h"

#include "app/GameServices.h"
#include "app/StandInScenes.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/GameServices.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/Random.h"
#include "host/core/SceneManager.h"
#include "markets/staff/StaffTransferMarket.h"
#include "markets/transfers/TransferMarket.h"
#include "media/MatchDayPrePressConference.h"
#include "media/PMPressConference.h"
#include "media/NewsBarNews.h"
#include "media/SocialMediaPosts.h"
#include "messages/MailDecisions.h"
#include "messages/MailManager.h"
#include "messages/MessageCounts.h"
#include "messages/TickerAnswers.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "model/Player.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/JobManager.h"
#include "simulation/NewCareer.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

// The limit for loading: at 0.1 simulated seconds a frame, 20000 frames give the game 2000
// simulated seconds to reach a career or the user creation.
constexpr int kStartFrames = 20000;
// No advance of a season needs anywhere near this many frames; reaching it means a hang.
constexpr int kAdvanceFrames = 5000000;
// With this frame length every wait of the loop (0.1 s, 0.3 s) lasts one to three frames.
constexpr float kFrameSeconds = 0.1f;

// The value is the high-water mark of the whole process, not of one run: a second run in the same
// process reports at least the peak of the first. Linux gives ru_maxrss in kilobytes, which is the
// unit printed.
int64_t PeakMemoryKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// This posts a request and returns; the caller has to run frames afterwards for the scene to
// change, as PlayUsersMatch does.
void GoToScene(SceneID scene)
{
    ScreenRequests::Post(ScreenRequest::LoadScene{scene});
}

// The start day of the start year is left out, because a career begins there and no season has
// ended yet. With a start year of 2024, that day in 2024 gives false and the same day in 2025
// gives true.
bool IsSeasonEnd(const host::Date& date)
{
    return date.Month() == DateManager::startMonth && date.Day() == DateManager::startDay &&
           date.Year() > DateManager::startYear;
}

// Over the players at a club or in the pool; free and retired records do not count.
double WorldMeanOverall()
{
    double sum = 0.0;
    int64_t count = 0;
    for (const auto& player : World::Players()) {
        if (player->_clubID <= 0) continue;
        sum += player->_overall;
        ++count;
    }
    // A world without a counted player gives 0 instead of a division by zero.
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

// The completed records of the account the game services hold.
int64_t CompletedAchievements()
{
    int64_t completed = 0;
    // The total is returned straight after this call, so it holds what the callback has added by
    // then.
    host::GameServices::Current().LoadAchievements([&completed](const std::map<std::string, bool>& records) {
        for (const auto& [id, done] : records) completed += done ? 1 : 0;
    });
    return completed;
}

} // namespace

std::string HeadlessRunner::Figures::Line() const
{
    std::string means;
    // Joins the means with commas, the first without one: 61.237 and 61.5 become "61.24,61.50".
    for (double mean : meanOverall) {
        char value[32];
        std::snprintf(value, sizeof value, "%s%.2f", means.empty() ? "" : ",", mean);
        means += value;
    }
    char line[2048];
    // The arguments follow the format by position, so a new figure needs its key and its argument
    // at the same place in both lists. The casts to long long match %lld on platforms where
    // int64_t is another type. Times are kept in seconds and scaled here: 0.002 s a day prints as
    // per_day=2.000ms and per_season=0.730s, a season being taken as 365 days. A text beyond the
    // buffer is cut at its end, where the failure reason stands.
    std::snprintf(line, sizeof line,
                  "date=%s days=%lld seasons=%lld fixtures=%lld saves=%lld wall=%.3fs advancing=%.3fs "
                  "per_day=%.3fms per_season=%.3fs slowest_day=%.3fms peak_memory=%lldKB mails=%lld ticker=%lld "
                  "headlines=%lld terms_without_text=%lld contract_decisions=%lld mean_overall=%s "
                  "matches_ticked=%lld statistical=%lld goals_per_match=%.2f jobs_taken=%lld mail_answers=%lld "
                  "mail_followups=%lld ticker_answers=%lld ticker_followups=%lld calls=%lld coins_spent=%lld "
                  "press=%lld press_answers=%lld newspapers=%lld newspaper_empty=%lld newsbar_days=%lld "
                  "newsbar_results=%lld social_matches=%lld social_press=%lld social_fans=%lld social_players=%lld "
                  "rewards=%lld rewards_claimed=%lld coins_granted=%lld achievements=%lld postmatch=%lld "
                  "user_competitive=%lld competition_msgs=%lld press_post=%lld press_post_empty=%lld warnings=%lld "
                  "playstyle_changes=%lld u23_friendlies=%lld%s%s",
                  gameDate.c_str(), static_cast<long long>(daysAdvanced), static_cast<long long>(seasonsCompleted),
                  static_cast<long long>(fixturesPlayed), static_cast<long long>(saves), wallSeconds, advanceSeconds,
                  SecondsPerDay() * 1000.0, SecondsPerDay() * 365.0, slowestDaySeconds * 1000.0,
                  static_cast<long long>(peakMemoryKB), static_cast<long long>(mails),
                  static_cast<long long>(tickerMessages), static_cast<long long>(headlines),
                  static_cast<long long>(termsWithoutText), static_cast<long long>(contractDecisions), means.c_str(),
                  static_cast<long long>(fixturesTicked), static_cast<long long>(fixturesStatistical),
                  fixturesPlayed > 0 ? static_cast<double>(goals) / static_cast<double>(fixturesPlayed) : 0.0,
                  static_cast<long long>(jobsTaken), static_cast<long long>(mailAnswers),
                  static_cast<long long>(mailFollowups), static_cast<long long>(tickerAnswers),
                  static_cast<long long>(tickerFollowups), static_cast<long long>(calls),
                  static_cast<long long>(coinsSpent), static_cast<long long>(press),
                  static_cast<long long>(pressAnswers), static_cast<long long>(newspapers),
                  static_cast<long long>(newspaperEmpty), static_cast<long long>(newsbarDays),
                  static_cast<long long>(newsbarResults), static_cast<long long>(socialMatches),
                  static_cast<long long>(socialPress), static_cast<long long>(socialFans),
                  static_cast<long long>(socialPlayers), static_cast<long long>(rewards.shown),
                  static_cast<long long>(rewards.claimed), static_cast<long long>(rewards.coins),
                  static_cast<long long>(achievements), static_cast<long long>(postMatch),
                  static_cast<long long>(userCompetitive), static_cast<long long>(competitionMsgs),
                  static_cast<long long>(pressPost), static_cast<long long>(pressPostEmpty),
                  static_cast<long long>(warnings), static_cast<long long>(playStyleChanges),
                  static_cast<long long>(u23Friendlies), failed ? " failed=" : "",
                  failure.c_str());
    return line;
}

// Brings the game from nothing to a running career, new or saved. A true result promises that
// GameController::Instance is set, which Run dereferences at once.
bool HeadlessRunner::StartGame(Figures& figures)
{
    // Deleting comes before creating, so a fresh run finds an existing but empty folder; without
    // fresh, a saved career in it is carried on.
    if (m_options.fresh) host::Files::DeleteFolder(m_options.dataFolder);
    host::Files::CreateFolder(m_options.dataFolder);
    host::Files::SetDataFolder(m_options.dataFolder);
    host::Prefs::Reset();
    host::App::Reset();
    host::App::SetClock(host::App::Clock::Simulated);
    host::App::SetFixedDeltaTime(kFrameSeconds);
    // Seeded before the first scene loads, so the random draws of start-up and career creation
    // follow the seed as well.
    host::Random::InitState(m_options.seed);

    StandInScenes::Register();
    m_ticker.Install();
    GameServices::Install();
    host::SceneManager::LoadScene(SceneName(SceneID::Startup));
    // Loading can end in two ways: a GameController exists, so there is a career to go on with, or
    // the user creation scene is active, so one has to be made.
    const bool ready = host::App::RunUntil(
        [] { return GameController::Instance || IsScene(host::SceneManager::GetActiveScene().name, SceneID::UserCreation); },
        kStartFrames);
    if (!ready || !DataManager::Instance) {
        figures.failed = true;
        figures.failure = "the game did not load";
        return false;
    }
    if (!GameController::Instance) {
        // An empty string means success here; anything else is the reason and ends the start.
        if (const std::string refusal = CreateCareer(); !refusal.empty()) {
            figures.failed = true;
            figures.failure = "no career started: " + refusal;
            return false;
        }
        // Run hands this to SeasonCareer::Started, which is told whether the career is new or
        // continued.
        m_careerCreated = true;
    }
    // Done after the career exists, since NewCareer::Start is given a club; the manager is taken
    // out of it afterwards.
    if (m_options.unemployed && GameController::Instance) GameController::Instance->SetClub(nullptr, false, false, false);
    host::App::RunFrames(3);
    return GameController::Instance != nullptr;
}

// The scripted user: a new manager with the starting values, at the chosen club.
std::string HeadlessRunner::CreateCareer()
{
    return NewCareer::Start(m_options.clubID, "Headless", "Runner");
}

// The scripted user opens every mail that waits for him and answers it as the mail display
// would, after the advance button; then the hub shows what is due, and he answers each message.
void HeadlessRunner::AnswerMails()
{
    // Run calls this twice in each pass: before the match, and again after it for whatever the
    // match brought. A mail still waiting is one of the reasons an advance can be refused, so the
    // second call has to come before Advance.
    m_mail.AnswerWaiting();
    TickerTapeList::ShowNextMessage();
    m_ticker.AnswerShown();
}

// The question before the user's match, its texts read as the screen shows them, and an answer
// picked at random among the three.
void HeadlessRunner::HoldPressConference(Fixture* fixture)
{
    MatchDayPrePressConference conference;
    // Without a conference nothing is counted, so press can be lower than the number of match
    // days.
    if (!conference.ShowPressConference(fixture)) return;
    ++m_press;
    conference.GetIntroText();
    conference.GetQuestionText();
    conference.GetPositiveBtnText();
    conference.GetNegativeBtnText();
    conference.GetNeutralBtnText();
    // The draw comes from the generator StartGame seeds, so adding or removing a draw here shifts
    // later draws and changes the outcome of a run with the same seed.
    conference.ApplyAnswer(static_cast<MatchDayPrePressConference::Answer>(host::Random::Range(0, 3)));
    ++m_pressAnswers;
    conference.GetFinishText();
}

// The user's own match, played at once as the match screens would end it.
// The results bar of the user's match day: the day's fixtures that matter to him.
void HeadlessRunner::CountNewsBar(Figures& figures)
{
    // The day counts even when its bar is empty; a result counts only if both teams of the fixture
    // are set.
    ++figures.newsbarDays;
    for (const Fixture* fixture : NewsBarNews::GetTodaysFixtures())
        if (fixture->_homeTeam && fixture->_awayTeam) ++figures.newsbarResults;
}

const Fixture* HeadlessRunner::PlayUsersMatch()
{
    GameController& controller = *GameController::Instance;
    // Fetched before Advance and kept, so the same fixture can be checked, simulated and returned
    // afterwards. It can be null, which is why it is tested below and why the caller tests the
    // result.
    Fixture* fixture = controller.GetTodaysFixture();
    HoldPressConference(fixture);
    controller.Advance();
    host::App::RunFrames(2);
    // Simulated here only if the advance and its two frames left it unplayed, so that a match is
    // not given a second result.
    if (fixture && !fixture->_played) controller.QuickSimFixture(*fixture, false);
    GoToScene(SceneID::Hub);
    host::App::RunFrames(2);
    return fixture;
}

// The three cards the end of a match shows, for the user's matches that are no friendlies.
void HeadlessRunner::CountSocialCards(const Fixture& fixture, Figures& figures)
{
    Club* club = World::MyClub();
    // A competition id of one character is treated as a friendly. A manager without a club has no
    // cards to count.
    if (!club || fixture._compID.size() == 1) return;
    ++figures.socialMatches;
    using Kind = SocialMediaPosts::Kind;
    // Each card is decided separately, so one match adds 1 to socialMatches and between 0 and 3 to
    // the cards.
    if (SocialMediaPosts::MakePost(Kind::press, fixture, *club).shown) ++figures.socialPress;
    if (SocialMediaPosts::MakePost(Kind::fans, fixture, *club).shown) ++figures.socialFans;
    if (SocialMediaPosts::MakePost(Kind::player, fixture, *club).shown) ++figures.socialPlayers;
}

void HeadlessRunner::CountPostMatchPress(const Fixture& fixture, Figures& figures)
{
    if (!fixture._played) return;
    // This count goes by the fixture's type, while the statements below go by the length of the
    // competition id, so a match can count for one and not for the other.
    if (fixture._fixtureType != FixtureType::Friendly && fixture._fixtureType != FixtureType::U23) ++figures.userCompetitive;
    if (fixture._compID.size() == 1) return;
    // One statement for the home side and one for the away side: a played league match adds 2 to
    // pressPost, and 1 to pressPostEmpty for each whose first part is blank.
    for (const bool home : {true, false}) {
        const PMPressConference::Statement statement = PMPressConference::Build(fixture, home);
        ++figures.pressPost;
        if (statement.part1.empty()) ++figures.pressPostEmpty;
    }
}

// Runs the whole career and returns its figures, also after a failure, with failed and failure set
// by the step that stopped it. Each way out passes through Shutdown.
HeadlessRunner::Figures HeadlessRunner::Run()
{
    Figures figures;
    const Clock::time_point started = Clock::now();
    // Counted from the career's start: what its creation posts too.
    MessageCounts::Reset();
    if (!StartGame(figures)) {
        Shutdown();
        return figures;
    }
    GameController& controller = *GameController::Instance;
    ScriptedRewards rewards;
    ScriptedAwards awards;
    SeasonAdvice advice;
    // Called before the season trackers and the scripted user below are made, so they start from
    // the world as the hook leaves it.
    if (m_options.started) m_options.started();

    SeasonCareer career;
    // A fault here marks the run as failed but does not stop it. The daily checks in the callback
    // are skipped once failed is set, so they do not overwrite this reason.
    if (!career.Started(m_careerCreated, figures.failure)) figures.failed = true;
    ScriptedUser user(m_options.unemployed);
    ScriptedDeals deals;
    SeasonWorld world;
    // The first entry is the state at the start, so a run of three counted seasons ends with four
    // means.
    figures.meanOverall.push_back(WorldMeanOverall());
    int64_t daysSinceSave = 0;
    Clock::time_point dayStarted = Clock::now();
    SeasonReport report;
    FinanceReport finance;
    SeasonPeople people;
    SeasonTargets targets;
    SeasonStaff staff;
    SeasonSquad squads;
    SeasonMarket market;
    // Both subscriptions capture locals of this method by reference, so they have to be removed
    // before it returns.
    const auto decisionToken = Club::ContractDecided.Subscribe([&figures](int32_t) { ++figures.contractDecisions; });
    const auto token = DateManager::DateChanged.Subscribe([&] {
        // The date moves to the turnover day before its steps run, and on past it after them.
        if (report.AwaitingTurnover()) {
            // Closing the old season stands before the season-end branch below. The turnover day
            // opens the wait in BeforeTurnover, and the next change of date finds it here; in the
            // other order a season would be closed before its turnover had run.
            report.AfterTurnover();
            finance.AfterNewSeason();
            people.CloseSeason();
            staff.CloseSeason();
            squads.CloseSeason();
        }
        squads.DateChanged(DateManager::gameDate);
        market.DateChanged(DateManager::gameDate);
        advice.DateChanged(DateManager::gameDate);
        if (IsSeasonEnd(DateManager::gameDate)) {
            // A season is named by the year it began in: the turnover day in 2025 closes season
            // 2024.
            report.BeforeTurnover(DateManager::gameDate.Year() - 1);
            finance.SeasonEnd(DateManager::gameDate.Year() - 1);
            targets.SeasonEnd(DateManager::gameDate.Year() - 1);
            career.SeasonEnd(DateManager::gameDate.Year() - 1);
            // The market has already been told of this date above, so the windows passed on are up
            // to date.
            world.SeasonEnd(DateManager::gameDate.Year() - 1, market.Windows());
            figures.moraleSeasons.push_back(SeasonMorale::Take(DateManager::gameDate.Year() - 1));
        }
        if (!figures.failed && !SeasonMorale::Check(figures.failure)) figures.failed = true;
        if (!figures.failed && !career.Check(figures.failure)) figures.failed = true;
        const Clock::time_point now = Clock::now();
        // A day is measured from the previous change of date, or from the start of the advance for
        // its first day.
        figures.slowestDaySeconds = std::max(figures.slowestDaySeconds, std::chrono::duration<double>(now - dayStarted).count());
        dayStarted = now;
        ++figures.daysAdvanced;
        ++daysSinceSave;
        const bool saveDue = m_options.saveEveryDays > 0 && daysSinceSave >= m_options.saveEveryDays;
        const bool daysDone = m_options.days > 0 && figures.daysAdvanced >= m_options.days;
        // Saving is not done inside the callback: the advance is asked to halt, and the loop saves
        // once it has stopped. With saveEveryDays at 30, the thirtieth day since the last save
        // halts the advance. The day limit halts it in the same way, or the advance could run past
        // it.
        if (saveDue || daysDone) controller.HaltAdvance();
    });

    for (;;) {
        user.BetweenDays();
        if (m_options.userDeals) deals.BetweenDays();
        // A mail that came with the day stands between the user and his match.
        AnswerMails();
        if (controller.IsMatchDay()) {
            CountNewsBar(figures);
            // Null when the controller has no fixture for the day, in which case there is nothing
            // to count.
            if (const Fixture* played = PlayUsersMatch()) {
                CountSocialCards(*played, figures);
                CountPostMatchPress(*played, figures);
            }
        }
        // The match may have posted new mails or ticker messages, and an unanswered mail would
        // block the advance below.
        AnswerMails();
        // A day's time is the loop's own: saves and start-up between advances do not count.
        dayStarted = Clock::now();
        const Clock::time_point advanceStarted = dayStarted;
        controller.Advance();
        // An accepted advance is still under way when Advance returns. If it is not, the game
        // refused it, and going round again would repeat the same refusal without end.
        if (!controller.IsAdvancing()) {
            figures.failed = true;
            figures.failure =
                MailManager::GetFirstMailAwaitingAnswer() ? "a mail awaits an answer" : "the advance was refused";
            break;
        }
        // The frames run until the controller stops by itself or is halted by the callback; the
        // limit turns a hang into a reported failure.
        if (!host::App::RunUntil([&controller] { return !controller.IsAdvancing(); }, kAdvanceFrames)) {
            figures.failed = true;
            figures.failure = "an advance never ended";
            break;
        }
        figures.advanceSeconds += std::chrono::duration<double>(Clock::now() - advanceStarted).count();
        // Judged by where the advance stopped, not by the days it passed, and only if no match of
        // the user is due on that day.
        if (IsSeasonEnd(DateManager::gameDate) && !controller.IsMatchDay()) {
            ++figures.seasonsCompleted;
            figures.meanOverall.push_back(WorldMeanOverall());
        }
        if (m_options.saveEveryDays > 0 && daysSinceSave >= m_options.saveEveryDays) {
            if (DataManager::Instance->TrySaveGame()) ++figures.saves;
            // The count restarts even if the save failed, so the next attempt comes a full
            // interval later and not after the next day.
            daysSinceSave = 0;
        }
        // A limit of 0 is switched off; with both set, the first one reached ends the run. Since
        // seasons defaults to 1, a longer run by days needs seasons set to 0 or to a higher
        // number. With both at 0 only a failure ends the loop.
        const bool seasonsDone = m_options.seasons > 0 && figures.seasonsCompleted >= m_options.seasons;
        const bool daysDone = m_options.days > 0 && figures.daysAdvanced >= m_options.days;
        if (seasonsDone || daysDone) break;
    }
    // Removed before the results are collected and the game is torn down, so no later change of
    // date can add to them.
    DateManager::DateChanged.Unsubscribe(token);
    Club::ContractDecided.Unsubscribe(decisionToken);
    figures.leagueSeasons = report.Leagues();
    figures.financeSeasons = finance.Seasons();
    figures.peopleSeasons = people.Seasons();
    figures.staffSeasons = staff.Seasons();
    figures.staffFaults = staff.Faults();
    figures.squadSeasons = squads.Seasons();
    figures.squadFaults = squads.Faults();
    figures.squadCheckDates = squads.CheckDates();
    // The posts and vacancies are checked once more on the final state; the "end: " prefix tells
    // these faults from those found at a turnover.
    if (std::string fault = StaffController::CheckWorldPosts(); !fault.empty()) figures.staffFaults.push_back("end: " + fault);
    if (std::string fault = SeasonStaff::CheckVacancies(); !fault.empty()) figures.staffFaults.push_back("end: " + fault);
    figures.competitionSeasons = report.Competitions();
    figures.targetSeasons = targets.Seasons();
    figures.careerSeasons = career.Seasons();
    figures.worldSeasons = world.Seasons();
    figures.jobsTaken = user.JobsTaken();
    figures.press = m_press;
    figures.pressAnswers = m_pressAnswers;
    figures.marketWindows = market.Windows();
    figures.deals = deals.GetTally();
    figures.mailAnswers = m_mail.GetTally().answers;
    // This is a static count that Shutdown resets, as is the ticker's below, so both must be read
    // before it.
    figures.mailFollowups = MailDecisions::FollowUps();
    figures.mailAnswerLines = m_mail.GetTally().Lines();
    figures.tickerAnswers = m_ticker.GetTally().answers;
    figures.tickerFollowups = TickerAnswers::FollowUpsQueued();
    figures.calls = m_ticker.GetTally().calls;
    figures.coinsSpent = m_ticker.GetTally().coinsSpent;
    figures.tickerAnswerLines = m_ticker.GetTally().Lines();
    figures.rewards = rewards.GetTally();
    figures.awardLines = awards.Lines();
    figures.warnings = static_cast<int64_t>(advice.Warnings().size());
    figures.adviceLines = advice.Lines();
    figures.achievements = CompletedAchievements();
    // The check applies to a closed market only. If the run ends inside a window, marketFaults
    // stays empty because nothing was checked.
    if (!GameController::IsTransferWindowOpen()) figures.marketFaults = SeasonMarket::CheckOutsideWindow();

    figures.gameDate = DateManager::gameDate.ToString();
    figures.fixturesPlayed = controller.fixturesSimulated;
    figures.fixturesTicked = controller.fixturesTicked;
    // Derived, not counted: 1000 simulated fixtures of which 50 were ticked leave 950 statistical
    // ones.
    figures.fixturesStatistical = controller.fixturesSimulated - controller.fixturesTicked;
    figures.goals = controller.goalsSimulated;
    // Spans start-up, matches, saves and the collecting so far, unlike advanceSeconds, but not the
    // shutdown.
    figures.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    figures.peakMemoryKB = PeakMemoryKB();
    figures.mails = MessageCounts::mailsPosted;
    figures.tickerMessages = MessageCounts::tickerMessagesQueued;
    figures.headlines = MessageCounts::headlinesQueued;
    figures.newspapers = MessageCounts::newspapersFilled;
    figures.newspaperEmpty = MessageCounts::newspapersEmpty;
    figures.postMatch = MessageCounts::postMatchChecks;
    figures.competitionMsgs = MessageCounts::competitionChecks;
    figures.playStyleChanges = MessageCounts::playStyleChanges;
    figures.u23Friendlies = MessageCounts::u23Friendlies;
    figures.kindsLine = "kinds mail_types=" + MessageCounts::KindsLine(MessageCounts::mailTypes) +
                        " ticker_kinds=" + MessageCounts::KindsLine(MessageCounts::tickerKinds) +
                        " headline_kinds=" + MessageCounts::KindsLine(MessageCounts::headlineKinds);
    figures.termsWithoutText = static_cast<int64_t>(host::Localisation::MissingTermCount());
    // The world still exists here, so the hook can inspect it; what it changes no longer reaches
    // the figures.
    if (m_options.finished) m_options.finished();
    Shutdown();
    return figures;
}

// Clears the static state that would otherwise leak into the next run of the process. It also has
// to work after a failed start, when no career may exist. The ticker is not removed here but in
// the destructor.
void HeadlessRunner::Shutdown()
{
    host::GameObject::DestroyAll();
    host::SceneManager::Reset();
    host::App::Reset();
    CompetitionManager::HardReset();
    FixtureManager::HardReset();
    JobManager::HardReset();
    DateManager::HardReset();
    // The answers' counts are the run's own: a second run in the process starts from nothing.
    MailDecisions::HardReset();
    TickerAnswers::HardReset();
}

// The run's own servers step aside last: the rewards' one, a local of the run, before this.
HeadlessRunner::~HeadlessRunner() { m_ticker.Uninstall(); }

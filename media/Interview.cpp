/*
 * Decides what the interview panel says and where its buttons lead, without keeping state itself:
 * the caller holds the State and Type and passes them in. GetDisplayText builds a page's text,
 * ButtonsFor gives its captions, and Accept or Decline answers with the next page or the way out.
 * Texts are terms filled in from the club, the game date and the current user. The logic leans on
 * the numeric order of State, so its values cannot be reordered freely.
 */
#include "media/Interview.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "messages/MessageTexts.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using State = Interview::State;
using Type = Interview::Type;

// The text itself is the lookup key, so changing a single letter or space loses the term. The
// order must match GameIntro1 to GameIntro8, because Page turns the state into an index.
constexpr std::array<const char*, 8> kIntroPages = {
    "Welcome to Trevallo This is your career as a Director at a real football club Your job is to successfully run "
    "the club and to report to the board",
    "You are responsible for everything The manager the staff the squad income sponsorships deals stadium "
    "developments and much more",
    "I have been a Director of Football at several top clubs and let me tell you it can be a tough job I will give "
    "you some advice to help you in your career",
    "You have three important ratings your overall rating reputation and tactical knowledge Your overall rating is "
    "an average of the other two ratings and will help you get better jobs and attract better players and staff",
    "Your reputation rating is important as this will boost your overall rating Your reputation will go up and down "
    "with results financial performance and how successful you are at managing football clubs",
    "Lastly your tactical knowledge which also boosts your overall rating This will remain at the same level until "
    "you upgrade your coaching badge",
    "To be successful you must establish your own way of playing hire a good manager and management team and "
    "recruit the right players and staff to fit into the way you want the team to play",
    "Remember managers can be difficult to work with but look after them and try not to interfere with team matters "
    "especially with managers that are controlling and assertive Good luck",
};

int Page(State state) { return static_cast<int>(state) - static_cast<int>(State::GameIntro1); }

bool Introduction(State state) { return state >= State::GameIntro1 && state <= State::GameIntro8; }

// Wraps around the new year: October to April is late, May to September is early.
bool LateInSeason(int month) { return month >= 10 || month <= 4; }

std::string Worded(const std::string& key, const std::vector<FormatArg>& args = {})
{
    return Utils::StringFormatList(MessageTexts::Term(key), args);
}

std::string IntroText(Type type)
{
    switch (type) {
    case Type::Standard: return Worded("InterviewIntoStandard");
    case Type::EmailJob1:
    case Type::EmailJob2: return Worded("InterviewIntoJob1");
    case Type::EmailJob3BestInLeague: return Worded("InterviewIntoJobBestInLeague");
    case Type::EmailJob3PlusFive: return Worded("InterviewIntoJobPlusFive");
    case Type::EmailJob4: return Worded("InterviewIntoJob4");
    case Type::EmailJob5: return Worded("InterviewIntoJob5");
    case Type::AnyClub: return Worded("InterviewIntoJobanyclub");
    default: return {};
    }
}

std::string ClubInfoText(Club& club)
{
    if (LateInSeason(DateManager::gameDate.Month()))
        return Worded("InterviewClubInfoLate", {club.GetExpectedFinishAsString(), club.GetCurrentPositionString()});
    return Worded("InterviewClubInfoEarly",
                  {Utils::GetPlayingStyleString(static_cast<int>(club._playingStyle)), club.GetExpectedFinishAsString()});
}

std::string ManagerText(Club& club)
{
    const Staff* manager = club.GetStaffMember(StaffType::Manager);
    // An id of -1 counts as no manager, just like a missing record.
    if (!manager || manager->_staffID == -1) return Worded("InterviewCurrentManagerNone");
    const int clubRating = club.GetClubRating();
    // The higher limit must be tested first. At club rating 60, above 66 is good, above 57 average
    // and the rest poor.
    const char* judgement = manager->_rating > clubRating + 6   ? "InterviewCurrentManagerGood"
                            : manager->_rating > clubRating - 3 ? "InterviewCurrentManagerAverage"
                                                                : "InterviewCurrentManagerPoor";
    return Worded("InterviewCurrentManager", {manager->_name, MessageTexts::Term(judgement)});
}

// Compares the club's place by club rating within its league with its expected rank. The result is
// empty when the league, or the club within it, is not found.
std::string SquadText(Club& club)
{
    League* league = CompetitionManager::GetLeague(club.GetCountry(), club.GetTier(false));
    if (!league) return {};
    // A copy of the table, so the sort below leaves the league's own order alone.
    std::vector<Club*> table = league->GetLeagueTable();
    std::stable_sort(table.begin(), table.end(),
                     [](Club* a, Club* b) { return a->GetClubRating() > b->GetClubRating(); });
    const auto found = std::find(table.begin(), table.end(), &club);
    if (found == table.end()) return {};
    const auto place = static_cast<int>(found - table.begin());
    // With an expected rank of 5, places 0 to 3 read as strong, 4 to 6 as good and 7 or more as
    // not strong.
    const int expected = club._expectedRank;
    if (place < expected - 1) return Worded("InterviewSquadStrong");
    if (place > expected + 1) return Worded("InterviewSquadNotStrong");
    return Worded("InterviewSquadGood");
}

std::string SummaryText(Club& club, Type type)
{
    if (type == Type::AnyClub) return Worded("InterviewSummaryContractanyclub");
    const bool endOfYear = DateManager::gameDate.Month() >= 11;
    TRVUser* user = World::CurrentUser();
    // Without a user the qualification text is used, for the badge that goes with rating 0.
    if (user && user->CanApplyForJob(&club))
        return Worded(endOfYear ? "InterviewSummaryEndYearContract" : "InterviewSummaryContract");
    return Worded(endOfYear ? "InterviewSummaryEndYearContractQualifications" : "InterviewSummaryContractQualifications",
                  {Interview::GetDesiredCoachingBadge(&club)});
}

} // namespace

int Interview::GetDesiredRatingForClub(Club& club)
{
    TRVUser* user = World::CurrentUser();
    if (!user) return 0;
    const int managerial = user->managerialRating;
    // Adds two points for each point the club is rated above the user, less 12, but asks no less
    // than the managerial rating. Managerial 50, club 70 and user 60 give 50 + 140 - 120 - 12 =
    // 58; with club 65 the sum is 48, so 50 stands.
    const int desired = managerial + 2 * club.GetClubRating() - 2 * static_cast<int>(user->GetRating()) - 12;
    return std::max(desired, managerial);
}

std::string Interview::GetDesiredCoachingBadge(Club* club)
{
    if (!club) return {};
    // The qualification is a term: the board names it in the user's language.
    return MessageTexts::Term(Staff::GetCoachingQualification(GetDesiredRatingForClub(*club)));
}

Interview::Buttons Interview::ButtonsFor(State state)
{
    switch (state) {
    case State::checkTier: return {"Back", ""};
    case State::intro: return {"Skip", "ButtonOkay"};
    case State::clubInfo:
    case State::currentManager:
    case State::squadDetails:
    case State::funds: return {"", "ButtonOkay"};
    case State::summary: return {"DeclineRole", "ViewDetails"};
    // The last introduction page has nothing left to skip. Its case must stand apart, since
    // Introduction is true for it too.
    case State::GameIntro8: return {"", "ButtonOkay"};
    default: return Introduction(state) ? Buttons{"Skip Intro", "ButtonOkay"} : Buttons{"", ""};
    }
}

std::string Interview::GetDisplayText(Club* club, Type type, State state)
{
    // The introduction needs no club, so it is handled before the club test.
    if (Introduction(state)) return type == Type::GameIntroduction ? Worded(kIntroPages[Page(state)]) : std::string();
    if (!club) return {};
    switch (state) {
    case State::checkTier: return Worded("InterviewCheckTier", {GetDesiredCoachingBadge(club)});
    case State::intro: return IntroText(type);
    case State::clubInfo: return ClubInfoText(*club);
    case State::currentManager: return ManagerText(*club);
    case State::squadDetails: return SquadText(*club);
    case State::funds: return Worded("InterviewFunds");
    case State::summary: return SummaryText(*club, type);
    default: return {};
    }
}

Interview::Step Interview::Accept(State state, Type type)
{
    switch (state) {
    case State::squadDetails:
        // The funds page is shown for the Standard and AnyClub types; the EmailJob types go from
        // the squad straight to the summary.
        return {Leave::Stay, type == Type::Standard || type == Type::AnyClub ? State::funds : State::summary};
    case State::summary: return {Leave::ShowJob, state};
    case State::GameIntro8: return {Leave::CareerOptions, state};
    case State::checkTier: return {Leave::Stay, state};
    default:
        // Rejects values outside the enum's pages. As the cases above take out both last pages,
        // adding 1 lands on a named state, such as funds (5) to summary (6).
        if (state < State::intro || state > State::GameIntro8) return {Leave::Stay, state};
        return {Leave::Stay, static_cast<State>(static_cast<int>(state) + 1)};
    }
}

Interview::Leave Interview::Decline(State state, Type type)
{
    if (type == Type::GameIntroduction) return Leave::CareerOptions;
    return state == State::intro ? Leave::ShowJob : Leave::Close;
}

int Interview::LettersShown(float seconds, int length)
{
    // A hair over the exact quotient: 2.25 s at 0.015 s a letter is all 150 letters.
    const int typed = static_cast<int>(std::floor(seconds / SecondsPerLetter + 1e-4f));
    // A negative time shows nothing, and a negative length counts as 0 because std::clamp needs
    // its low limit no greater than the high one.
    return std::clamp(typed, 0, std::max(length, 0));
}

const char* Interview::IntroKey(int page)
{
    return page >= 0 && page < static_cast<int>(kIntroPages.size()) ? kIntroPages[static_cast<size_t>(page)] : "";
}

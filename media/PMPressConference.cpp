/*
 * Builds one side's press statement from a played fixture. Build gathers the clubs, statistics and
 * manager, then tries its sources for the first part in a fixed order: a cup or play-off text, a
 * winning player's own words, and last a text picked by the match points. A flag passed by
 * reference down that chain lets a decisive result suppress the second part, which is drawn from a
 * list of statistics remarks. Texts are chosen as localisation keys with random variants, so the
 * same fixture can read differently each time. Besides returning the statement, Build may set a
 * pending newspaper headline.
 */
#include "media/PMPressConference.h"

#include "competitions/CompetitionManager.h"
#include "competitions/CupData.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "messages/Newspaper.h"
#include "model/Club.h"
#include "model/MatchStats.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <array>
#include <climits>

namespace {

using Key = PMPressConference::Key;

// A match seen from one side. ResultOf lets penalties settle a level score and GoalsResult does
// not, so a shoot-out win is Win by the first and Draw by the second.
enum class Result { Draw, Win, Loss };

// "K1" when a draw of 100 is 50 or more, else "K2".
std::string TwoVariants(const char* stem) { return stem + std::string(host::Random::Range(0, 100) >= 50 ? "1" : "2"); }

// "K1" to "K3" by a draw of 300.
std::string ThreeVariants(const char* stem) { return stem + std::to_string(host::Random::Range(0, 300) / 100 + 1); }

// The score turned round to the speaking side, so that the text choice needs no separate home and
// away cases.
struct Sides {
    const Club* ours;
    int ourGoals, theirGoals, ourPens, theirPens;
};

// A stored score holds the shoot-out's goals too; the match's own are the rest.
int HomeGoals(const Fixture& fixture) { return fixture._homeScore - fixture._homePenalties; }
// An away score stored as 5 with 4 penalties gives 1 goal.
int AwayGoals(const Fixture& fixture) { return fixture._awayScore - fixture._awayPenalties; }

// Goals and penalties are turned together with the club: a 2-1 home win reads 2 and 1 for the home
// side, 1 and 2 for the away side.
Sides SidesOf(const Fixture& fixture, bool home)
{
    const int homeGoals = HomeGoals(fixture);
    const int awayGoals = AwayGoals(fixture);
    const int homePens = fixture._homePenalties;
    const int awayPens = fixture._awayPenalties;
    // The values must follow the field order of Sides: four plain ints in a row would compile just
    // as well if swapped.
    if (home) return {fixture._homeTeam, homeGoals, awayGoals, homePens, awayPens};
    return {fixture._awayTeam, awayGoals, homeGoals, awayPens, homePens};
}

// Judges this match alone, not a two-legged tie; TieText does that.
Result ResultOf(const Sides& s)
{
    // Penalties count only when the goals are level: 1-1 with 4-3 on penalties is a win.
    if (s.ourGoals > s.theirGoals || (s.ourGoals == s.theirGoals && s.ourPens > s.theirPens)) return Result::Win;
    if (s.ourGoals < s.theirGoals || (s.ourGoals == s.theirGoals && s.ourPens < s.theirPens)) return Result::Loss;
    return Result::Draw;
}

Result GoalsResult(int ours, int theirs)
{
    if (ours > theirs) return Result::Win;
    return ours < theirs ? Result::Loss : Result::Draw;
}

// Through or out of a tie: by the penalties when they differ, else over both legs. Empty when the
// first leg is missing.
std::string TieText(const Fixture& fixture, const Sides& s, const char* through, const char* out,
                    bool threeVariants)
{
    // A shoot-out settles the tie by itself, so the first leg is fetched only when the penalties
    // are equal.
    bool won = false;
    if (s.ourPens != s.theirPens) {
        won = s.ourPens > s.theirPens;
    } else {
        // For a second leg, _replay holds the id under which the first leg is looked up.
        const Fixture* first = FixtureManager::GetFixture(fixture._replay);
        if (!first) {
            host::Log::Info("Post-match press: the first leg of " + std::to_string(fixture._gameID) + " is missing");
            // The empty text becomes an empty key term, and Build then goes on to its next source
            // for the first part.
            return {};
        }
        // Comparing pointers is enough: AggregateWinner returns one of this fixture's two clubs,
        // and s.ours was taken from the same fixture.
        won = PMPressConference::AggregateWinner(fixture, *first) == s.ours;
    }
    const char* stem = won ? through : out;
    return threeVariants ? ThreeVariants(stem) : TwoVariants(stem);
}

// A semi-final shares its three-variant keys with the single-leg semi-final in CupRoundKey; any
// other second leg has keys with two variants.
std::string SecondLegText(const Fixture& fixture, const Sides& s, bool semi)
{
    if (semi) return TieText(fixture, s, "PostMatchWinSemi", "PostMatchLossSemi", true);
    return TieText(fixture, s, "PostMatchSecondLegThrough", "PostMatchSecondLegOut", false);
}

// Only the goals of this leg matter here, as nothing is decided yet.
std::string FirstLegText(const Sides& s)
{
    if (s.ourGoals > s.theirGoals) return TwoVariants("PostMatchWinFirstLeg");
    if (s.ourGoals == s.theirGoals) return TwoVariants("PostMatchDrawFirstLeg");
    return TwoVariants("PostMatchLossFirstLeg");
}

// A win or loss of the result, none on a draw.
Key WinOrLoss(Result result, const char* win, const char* loss, bool threeVariants, bool opponent)
{
    // An empty key tells Build that there is no cup text, so it looks further.
    if (result == Result::Draw) return {};
    const char* stem = result == Result::Win ? win : loss;
    return {threeVariants ? ThreeVariants(stem) : TwoVariants(stem), opponent};
}

// The fixture type is tested before the round type, so the Euro and Champs finals get their own
// texts whatever the round type. All texts of a final name the opponent.
Key FinalKey(const Fixture& fixture, const Sides& s, Result result, int32_t roundType, bool& showSecondaryStats)
{
    if (fixture._fixtureType == FixtureType::Euro)
        return WinOrLoss(result, "PostMatchWinEurFinal", "PostMatchLossEurFinal", false, true);
    if (fixture._fixtureType == FixtureType::Champs) {
        // Among the finals only a Champs win drops the statistics part here; the others leave the
        // flag as it came.
        if (result == Result::Win) showSecondaryStats = false;
        return WinOrLoss(result, "PostMatchWinCLFinal", "PostMatchLossCLFinal", false, true);
    }
    // A two-legged final is judged over the tie and not by `result`, which knows only this match.
    if (roundType == static_cast<int32_t>(CupData::RoundType::TwoLeg))
        return {TieText(fixture, s, "PostMatchWinCupFinal", "PostMatchLossCupFinal", false), true};
    if (roundType == static_cast<int32_t>(CupData::RoundType::OneLeg))
        return WinOrLoss(result, "PostMatchWinCupFinal", "PostMatchLossCupFinal", false, true);
    // A final of any other round type has no text of its own.
    return {};
}

// Picks the text by the place of the round in its cup: the final first, then single-leg rounds,
// then first and second legs. The flag is cleared only where the match decides who goes through.
Key CupRoundKey(const Fixture& fixture, const Sides& s, Result result, bool& showSecondaryStats)
{
    int32_t numRounds = 0;
    int32_t roundType = 0;
    // The call fills both numbers; when it fails they mean nothing, so no cup text is given.
    if (!CompetitionManager::GetCupFixtureDetails(fixture, numRounds, roundType)) return {};
    const int r = fixture._round;
    // Rounds are compared with the cup's last one: with numRounds 5, round 5 is the final and
    // round 4 the semi-final.
    if (r == numRounds) return FinalKey(fixture, s, result, roundType, showSecondaryStats);
    if (roundType == static_cast<int32_t>(CupData::RoundType::OneLeg)) {
        // Must return before the flag is cleared, so that a drawn match keeps its statistics part.
        if (result == Result::Draw) return {};
        showSecondaryStats = false;
        if (r == numRounds - 1) return WinOrLoss(result, "PostMatchWinSemi", "PostMatchLossSemi", true, false);
        return WinOrLoss(result, "PostMatchWinKOCup", "PostMatchLossKOCup", true, false);
    }
    if (roundType != static_cast<int32_t>(CupData::RoundType::TwoLeg)) return {};
    // A negative _replay marks a first leg, which has no earlier match to point to. The flag stays
    // set, so the statistics still follow.
    if (fixture._replay < 0) return {FirstLegText(s)};
    showSecondaryStats = false;
    // The same semi-final test as for single legs, written the other way round.
    return {SecondLegText(fixture, s, numRounds == r + 1)};
}

// One row of a text table: `top` is the highest points value it covers, itself included, and
// `numbers` holds the text number for each of the five columns drawn.
struct Band {
    int top;
    std::array<int, 5> numbers;
};

// Rows must rise by `top`, because BandNumber takes the first that fits: -9 points miss -10 and
// land in the -8 row. A number standing twice in a row, like 4 in the first, comes up twice as
// often.
constexpr Band kLossBands[] = {
    {-10, {1, 2, 3, 4, 4}},      {-8, {5, 6, 7, 8, 8}},       {-5, {9, 10, 11, 12, 82}},
    {-3, {13, 14, 15, 16, 83}},  {-1, {17, 18, 19, 20, 84}},  {1, {21, 22, 23, 24, 85}},
    {3, {25, 26, 27, 28, 86}},   {5, {29, 30, 31, 32, 87}},   {8, {33, 34, 35, 36, 36}},
    {INT_MAX, {37, 38, 39, 40, 40}},
};
// Balanced draws sit in the row with top 0, which covers -1 and 0 points as whole numbers.
constexpr Band kDrawBands[] = {
    {-8, {1, 2, 3, 4, 4}},      {-6, {5, 6, 7, 8, 8}},      {-4, {9, 10, 11, 12, 76}},
    {-2, {13, 14, 15, 16, 77}}, {0, {17, 18, 19, 20, 78}},  {2, {21, 22, 23, 24, 79}},
    {4, {25, 26, 27, 28, 80}},  {6, {29, 30, 31, 32, 81}},  {INT_MAX, {33, 34, 35, 36, 36}},
};
// In the -2 row the repeated number 15 stands in the third and fifth columns, with 71 between
// them; the order has no effect on the odds.
constexpr Band kWinBands[] = {
    {-7, {1, 2, 3, 4, 4}},      {-6, {5, 6, 7, 8, 8}},      {-4, {9, 10, 11, 12, 70}},
    {-2, {13, 14, 15, 71, 15}}, {0, {17, 18, 19, 20, 72}},  {2, {21, 22, 23, 24, 73}},
    {5, {25, 26, 27, 28, 74}},  {7, {29, 30, 31, 32, 75}},  {9, {33, 34, 35, 36, 36}},
    {INT_MAX, {37, 38, 39, 40, 40}},
};

// The row count N is deduced from the table, so rows can be added without touching this code.
// `column` must lie in 0 to 4, as the array access is unchecked.
template <size_t N>
int BandNumber(const Band (&bands)[N], int points, int column)
{
    for (const Band& band : bands)
        if (points <= band.top) return band.numbers[static_cast<size_t>(column)];
    // The INT_MAX row already ends the loop for any int; this return gives the function a value on
    // every path.
    return bands[N - 1].numbers[static_cast<size_t>(column)];
}

// Draw / win / loss numbers of one statistics rule.
void AddByResult(std::vector<std::string>& keys, Result result, int draw, int win, int loss)
{
    // With numbers 1, 2 and 3 a draw adds MatchStatsText1, a win 2 and a loss 3.
    const int number = result == Result::Draw ? draw : result == Result::Win ? win : loss;
    keys.push_back("MatchStatsText" + std::to_string(number));
}

// The best player is praised only after a win and the worst named only after a loss, so at most
// one of the two applies.
void AddPlayerRule(std::vector<std::string>& keys, Result result, float bestRating, const Player* best,
                   float worstRating, const Player* worst)
{
    const char* stem = nullptr;
    // Both limits are strict: a rating of exactly 9.0 or 5.0 adds nothing.
    if (bestRating > 9.0f && best && result == Result::Win) stem = "MatchStatsTextStarPlayer";
    else if (worstRating < 5.0f && worst && result == Result::Loss) stem = "MatchStatsTextWorstPlayer";
    if (!stem) return;
    // All three variants enter the list, which makes this remark three times as likely to be drawn
    // as a rule that adds one key.
    for (int i = 1; i <= 3; ++i) keys.push_back(stem + std::to_string(i));
}

// Speaks only of telling scores: 2-2 gives 61 and 0-0 gives 62, a 3-2 win 80 and a 2-0 win 81, a
// loss with two or more conceded 99. A 1-1 draw, a 2-1 win and a 0-1 loss add nothing.
void AddGoalsRule(std::vector<std::string>& keys, Result result, int ourGoals, int theirGoals)
{
    if (result == Result::Draw) {
        if (ourGoals > 1) keys.push_back("MatchStatsText61");
        else if (ourGoals == 0) keys.push_back("MatchStatsText62");
    } else if (result == Result::Win) {
        if (theirGoals > 1) keys.push_back("MatchStatsText80");
        else if (theirGoals == 0) keys.push_back("MatchStatsText81");
    } else if (theirGoals > 1) {
        keys.push_back("MatchStatsText99");
    }
}

// Counts for the user's club whichever side is speaking; no club or no squad controller counts as
// zero.
int InjuredOfUsersClub()
{
    const Club* mine = World::MyClub();
    return mine && mine->_squadController ? mine->_squadController->GetNumInjuredPlayers() : 0;
}

// The first of the last eleven, then the substitutes who came on, with the strictly most goals.
struct Scorers {
    // Null exactly when `count` is 0. `count` is the number of players who scored, not the number
    // of goals.
    const Player* top = nullptr;
    int count = 0;
};

// Goals of 1, 2 and 2 in list order give a count of 3 and the first player with 2 as top.
Scorers ScorersOf(Club& club)
{
    Scorers scorers;
    auto consider = [&scorers](const Player* player) {
        if (!player) return;
        const int goals = player->_lastMatchStats._goals;
        if (goals <= 0) return;
        ++scorers.count;
        // The strict comparison keeps the earlier player when goals are equal, so starters come
        // before substitutes.
        if (!scorers.top || goals > scorers.top->_lastMatchStats._goals) scorers.top = player;
    };
    for (const Player* player : club._squad._lastStartingEleven) consider(player);
    // A negative start time means the substitute stayed on the bench, and his figures are passed
    // over.
    for (const Player* player : club._squad._lastStartingSubs)
        if (player && player->_lastMatchStats._startTime >= 0) consider(player);
    return scorers;
}

} // namespace

// The clubs change grounds between the legs, so the home side of the second leg adds its away
// goals of the first. Shoot-out goals are left out of both sums.
const Club* PMPressConference::AggregateWinner(const Fixture& secondLeg, const Fixture& firstLeg)
{
    // After a 2-1 first leg and a 1-0 second, the second leg's home side has 1 + 1 = 2 and its
    // visitors 2 + 0 = 2.
    const int home = AwayGoals(firstLeg) + HomeGoals(secondLeg);
    const int away = HomeGoals(firstLeg) + AwayGoals(secondLeg);
    if (home != away) return home > away ? secondLeg._homeTeam : secondLeg._awayTeam;
    // Level sums go to away goals: in that example the visitors have 0 against 1, so the home side
    // goes through. Equal away goals also give the home side.
    return AwayGoals(secondLeg) > AwayGoals(firstLeg) ? secondLeg._awayTeam : secondLeg._homeTeam;
}

// A missing club leaves its name empty instead of failing.
std::string PMPressConference::ScoreLine(const Fixture& fixture)
{
    const std::string home = fixture._homeTeam ? fixture._homeTeam->_clubName : std::string();
    const std::string away = fixture._awayTeam ? fixture._awayTeam->_clubName : std::string();
    // One non-zero count is enough, so a shoot-out of 3-0 still shows its brackets.
    if (fixture._homePenalties != 0 || fixture._awayPenalties != 0)
        return Utils::StringFormat("{0} {1} ({2}) - {3} {4} ({5})", home, HomeGoals(fixture), fixture._homePenalties,
                                   away, AwayGoals(fixture), fixture._awayPenalties);
    return Utils::StringFormat("{0} {1} - {2} {3}", home, HomeGoals(fixture), away, AwayGoals(fixture));
}

// A 2-1 home win with 5 shots on and 10 off target against 3 and 5 gives 2 + 7 - 4 = 5 points; the
// visitors of the same match get 4 - 7 = -3.
float PMPressConference::MatchPoints(const MatchStats& ours, const MatchStats& theirs, bool home)
{
    auto shots = [](const MatchStats& s) {
        // The casts keep the fraction: 3 shots off target add 0.6, where whole-number division
        // would add 0.
        return static_cast<float>(s._shotsOnTarget) + static_cast<float>(s._shotsOffTarget) / 5.0f;
    };
    const float goals = home ? 2.0f * static_cast<float>(ours._goals - theirs._goals) : 0.0f;
    return goals + shots(ours) - shots(theirs);
}

PMPressConference::Key PMPressConference::MatchSpecificKey(const Fixture& fixture, bool homeTeam, bool& showSecondaryStats)
{
    const FixtureType type = fixture._fixtureType;
    // These types have no cup text, and the flag stays as the caller set it.
    if (type == FixtureType::Friendly || type == FixtureType::League || type == FixtureType::U23) return {};
    const Sides s = SidesOf(fixture, homeTeam);
    const Result result = ResultOf(s);
    // Play-offs are told apart by round number alone: round 2 is the final and round 1 the
    // two-legged round before it.
    if (type == FixtureType::Playoffs && fixture._round == 2) {
        showSecondaryStats = false;
        if (result != Result::Draw)
            return WinOrLoss(result, "PostMatchWinPlayOffFinal", "PostMatchLossPlayOffFinal", false, true);
    } else if (type == FixtureType::Playoffs && fixture._round == 1) {
        // As in cup rounds, a first leg keeps the statistics part and a second leg drops it.
        if (fixture._replay < 0) return {FirstLegText(s)};
        showSecondaryStats = false;
        // Passes false for the semi-final, so this round uses the general second-leg texts.
        return {SecondLegText(fixture, s, false)};
    }
    return CupRoundKey(fixture, s, result, showSecondaryStats);
}

// Prefers a scorer in 60 of 100 draws, if one stands out, and otherwise takes the star player.
std::string PMPressConference::WinningPlayerKey(Club& club, const Player*& player)
{
    // Cleared first because Build tests the player, not the returned key, to learn whether
    // somebody speaks.
    player = nullptr;
    const Player* star = club._squadController ? club._squadController->GetLastMatchStarPlayer().second : nullptr;
    const Scorers scorers = ScorersOf(club);
    if (!scorers.top && !star) return {};
    if (scorers.top && host::Random::Range(0, 100) > 39) {
        // A top scorer with two or more goals is named however many others scored; one with a
        // single goal only if nobody else scored.
        if (scorers.top->_lastMatchStats._goals >= 2) {
            player = scorers.top;
            return ThreeVariants("PostMatch2GoalsorMore");
        }
        if (scorers.count == 1) {
            player = scorers.top;
            return ThreeVariants("PostMatchWinningGoal");
        }
    }
    // The star can be null while a scorer exists. The key is then returned with no player, and
    // Build drops it.
    player = star;
    return ThreeVariants("PostMatchStarPlayer");
}

// Chooses the manager's text in the order of shoot-out, low morale, then goals with the points
// band.
std::string PMPressConference::MatchPointsKey(int points, int ourGoals, int theirGoals, int ourPens, int theirPens,
                                              const Staff& speaker)
{
    // Only a manager with morale under 40 gets a draw; -1 keeps all others out of the unhappy
    // texts.
    const int m = speaker._morale < 40.0f ? host::Random::Range(0, 100) : -1;
    // One draw serves two uses: the variant after a shoot-out, where 0 and 1 of 0 to 4 pick the
    // first, and the column of a band.
    const int b = host::Random::Range(0, 5);
    if (ourPens != theirPens) {
        const char* stem = ourPens < theirPens ? "PostMatchLosePens" : "PostMatchWinPens";
        return stem + std::string(b < 2 ? "1" : "2");
    }
    // Draws of 0 to 30 count, 31 in 100: 0 to 10 give variant 1, 11 to 20 variant 2 and 21 to 30
    // variant 3.
    if (m >= 0 && m <= 30) return "PostMatchLoseManUnhappy" + std::to_string(m <= 10 ? 1 : m <= 20 ? 2 : 3);
    switch (GoalsResult(ourGoals, theirGoals)) {
    // A loss with 0 points falls in the row with top 1, so column 4 gives PostMatchLoseText85.
    case Result::Loss: return "PostMatchLoseText" + std::to_string(BandNumber(kLossBands, points, b));
    case Result::Draw: return "PostMatchDrawText" + std::to_string(BandNumber(kDrawBands, points, b));
    // Leaves the switch for the return below it, so that the function ends with a value on every
    // path.
    case Result::Win: break;
    }
    return "PostMatchWinText" + std::to_string(BandNumber(kWinBands, points, b));
}

// Collects a key for each rule the figures meet, then ten general keys for the result. The rules
// come first because `specific` marks the border by position.
PMPressConference::StatsCandidates PMPressConference::MatchStatsCandidates(const MatchStats& ours, const MatchStats& theirs,
                                                                           float bestRating, const Player* best,
                                                                           float worstRating, const Player* worst)
{
    StatsCandidates candidates;
    std::vector<std::string>& keys = candidates.keys;
    const Result result = GoalsResult(ours._goals, theirs._goals);
    // Nothing of the possession is known when neither side had the ball.
    const float possession = ours._possession + theirs._possession;
    if (possession > 0.0f) {
        // The share is taken of both sides' sum, so the two figures need not add up to 100. From
        // 46 to 54 per cent nothing is said.
        const float share = ours._possession / possession * 100.0f;
        if (share < 46.0f) AddByResult(keys, result, 1, 2, 3);
        else if (share > 54.0f) AddByResult(keys, result, 4, 5, 6);
    }
    const float passing = ours.GetPassAccuracy();
    // An accuracy from 70 to 74 is ordinary and adds no remark.
    if (passing > 74.0f) AddByResult(keys, result, 7, 8, 9);
    else if (passing < 70.0f) AddByResult(keys, result, 10, 11, 12);
    // Tested from the top down, so 8 shots do not also count as 4. Exactly 3 on target adds
    // nothing.
    if (ours._shotsOnTarget >= 8) AddByResult(keys, result, 13, 14, 15);
    else if (ours._shotsOnTarget >= 4) AddByResult(keys, result, 16, 17, 18);
    else if (ours._shotsOnTarget <= 2) AddByResult(keys, result, 19, 20, 21);
    // Between 6 and 14 shots off target nothing is added.
    if (ours._shotsOffTarget >= 15) AddByResult(keys, result, 22, 23, 24);
    else if (ours._shotsOffTarget <= 5) AddByResult(keys, result, 25, 26, 27);
    if (result == Result::Win && ours._redCards < theirs._redCards) keys.push_back("MatchStatsText28");
    if (result == Result::Loss && ours._redCards > theirs._redCards) keys.push_back("MatchStatsText29");
    AddPlayerRule(keys, result, bestRating, best, worstRating, worst);
    const int shots = ours.GetTotalShots();
    // Zero shots are tested first to avoid dividing by zero. The division is in whole numbers: 1
    // goal from 5 shots gives 0 and adds the remark, 2 from 2 gives 1 and does not.
    if (shots == 0 || ours._goals / shots < 1) AddByResult(keys, result, 60, 79, 98);
    AddGoalsRule(keys, result, ours._goals, theirs._goals);
    if (InjuredOfUsersClub() > 3) AddByResult(keys, result, 63, 82, 100);
    // Must be taken after the last rule and before the general keys, or GetMatchStatsText would
    // favour the wrong part of the list.
    candidates.specific = keys.size();
    // Draws use 30 to 39, wins 40 to 49 and losses 50 to 59. These ten keys are added whatever the
    // figures, so the list is never empty and can be drawn from.
    const int pool = result == Result::Draw ? 30 : result == Result::Win ? 40 : 50;
    for (int i = pool; i < pool + 10; ++i) keys.push_back("MatchStatsText" + std::to_string(i));
    return candidates;
}

std::string PMPressConference::GetMatchStatsText(const MatchStats& ours, const MatchStats& theirs, float bestRating,
                                                 const Player* best, float worstRating, const Player* worst)
{
    const StatsCandidates candidates = MatchStatsCandidates(ours, theirs, bestRating, best, worstRating, worst);
    const int count = static_cast<int>(candidates.keys.size());
    // The match's own remarks are favoured: a general one stands only on the third draw.
    int index = host::Random::Range(0, count);
    // Stops at the first specific key. With 5 specific keys among 15, a general one is left only
    // after three general draws, 8 in 27.
    for (int draw = 1; draw < 3 && static_cast<size_t>(index) >= candidates.specific; ++draw)
        index = host::Random::Range(0, count);
    const std::string text = host::Localisation::Get(candidates.keys[static_cast<size_t>(index)]);
    // The best player's name is offered to any text drawn; without one the name is empty.
    return Utils::StringFormat(text, best ? best->_playerName : std::string());
}

void PMPressConference::CheckMatchPointsForHeadline(const Fixture& fixture, float points, int ourGoals, int theirGoals,
                                                    const Club& ourClub, const Player* best, const Player* worst)
{
    // A headline already waiting is not replaced, and only the user's own club can make one.
    if (Newspaper::IsPendingNewsPaperHeadline() || &ourClub != World::MyClub()) return;
    // Points and goals must agree, and a player is needed because his id goes into the headline. A
    // 3-0 home win with equal shots scores 6 and qualifies; the same win away scores 0 and does
    // not.
    if (points > 4.0f && ourGoals > theirGoals && best)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewsHeadlineScoreWin, fixture._gameID, std::nullopt, best->_pID, -1, 1);
    else if (points < -4.0f && ourGoals < theirGoals && worst)
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewsHeadlineScoreLose, fixture._gameID, std::nullopt, worst->_pID, -1, 1);
}

// The order matters: each source of the first part is tried only while that part is empty, and the
// speaker set for the manager may be replaced by a player's.
PMPressConference::Statement PMPressConference::Build(const Fixture& fixture, bool homeTeam)
{
    Statement statement;
    Club* ours = homeTeam ? fixture._homeTeam : fixture._awayTeam;
    const Club* theirs = homeTeam ? fixture._awayTeam : fixture._homeTeam;
    const MatchStats* ourStats = fixture.GetTeamStats(homeTeam);
    const MatchStats* theirStats = fixture.GetTeamStats(!homeTeam);
    // Everything below dereferences these four pointers, so one missing ends the statement before
    // a speaker or score is set.
    if (!ours || !theirs || !ourStats || !theirStats) {
        host::Log::Warning("Post-match press: fixture " + std::to_string(fixture._gameID) + " lacks a club or its statistics");
        return statement;
    }
    const Staff* manager = ours->GetStaffMember(StaffType::Manager);
    // Without a manager the name stays empty and the seed -1, but a winning player may still
    // speak.
    if (manager) {
        statement.speaker = manager->_name;
        statement.avatarSeed = manager->_avatarID;
    }
    statement.roleOrTeam = host::Localisation::Get("Manager");
    statement.score = ScoreLine(fixture);
    host::Log::Info(std::string("Post-match press: ") + (homeTeam ? "home " : "away ") + statement.speaker);

    // Stays true unless the match-specific text or a speaking player takes over the whole
    // statement.
    bool showSecondaryStats = true;
    const Key key = manager ? MatchSpecificKey(fixture, homeTeam, showSecondaryStats) : Key{};
    if (!key.term.empty()) {
        const std::string text = host::Localisation::Get(key.term);
        // Only a text that names the opponent goes through the formatter.
        statement.part1 = key.namesOpponent ? Utils::StringFormat(text, theirs->_clubName) : text;
    }
    const float points = MatchPoints(*ourStats, *theirStats, homeTeam);
    const Sides s = SidesOf(fixture, homeTeam);
    // The draw comes last in the condition, so it is made only for the winner without a cup text;
    // 0 to 9 pass, 10 in 100.
    if (statement.part1.empty() && fixture.GetWinner() == ours && host::Random::Range(0, 100) <= 9) {
        const Player* player = nullptr;
        const std::string playerKey = WinningPlayerKey(*ours, player);
        // All speaker fields change together here. If no player was found the manager's fields
        // stay, and the next step supplies his text.
        if (player) {
            statement.part1 = Utils::StringFormat(host::Localisation::Get(playerKey), player->_playerName);
            showSecondaryStats = false;
            statement.speaker = player->_playerName;
            statement.roleOrTeam = ours->_clubName;
            statement.avatarSeed = player->_avatarID;
            statement.player = player;
        }
    }
    // The cast cuts towards zero before the bands are read: -3.6 points become -3.
    if (statement.part1.empty() && manager)
        statement.part1 = host::Localisation::Get(
            MatchPointsKey(static_cast<int>(points), s.ourGoals, s.theirGoals, s.ourPens, s.theirPens, *manager));
    // Unequal penalties mean a shoot-out, which takes no statistics part. The headline check sits
    // inside too, so a statement without this part queues no headline.
    if (fixture._homePenalties == fixture._awayPenalties && showSecondaryStats && ours->_squadController) {
        // The pair holds the rating first and the player second; either player may be null, which
        // the rules below allow for.
        const auto [bestRating, best] = ours->_squadController->GetLastMatchStarPlayer();
        const auto [worstRating, worst] = ours->_squadController->GetLastMatchWorstPlayer();
        statement.part2 = GetMatchStatsText(*ourStats, *theirStats, bestRating, best, worstRating, worst);
        CheckMatchPointsForHeadline(fixture, points, s.ourGoals, s.theirGoals, *ours, best, worst);
    }
    return statement;
}

/*
 * Picks one question for the press conference before a match, supplies its texts and carries out
 * the chosen answer. ShowPressConference has to run first: it sets conferenceType, which the
 * question and answer texts and ApplyAnswer read. The sources have an order of priority, from a
 * decisive match through a stored question, the second leg and the calendar to current troubles. A
 * question's number indexes both tables and selects its term keys, so the enum, the tables and the
 * number ranges must change together. The user's message data carries the stored question, its
 * parameter and the weeks of earlier askings.
 */
#include "media/MatchDayPrePressConference.h"

#include "competitions/CompetitionManager.h"
#include "competitions/CupData.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/MoraleManager.h"

#include <algorithm>
#include <array>

namespace {

using Q = PreConferenceType;

constexpr int kQuestions = static_cast<int>(Q::Max);

// Entries stand in the order of PreConferenceType. They are also pieces of term keys, so a renamed
// entry changes which texts are looked up. A missing last entry would compile and leave a null
// pointer.
constexpr std::array<const char*, kQuestions> kNames = {
    "None", "ThoughtsOnManager", "General1", "General2", "General3", "General4", "General5", "General6",
    "ManagerLowerThanSquad", "ManagerHigherThanSquad", "FinancialIssues", "LowPlayerMorale1", "LowPlayerMorale2",
    "Points1", "Points2", "Points3", "BoardConfInManager1", "BoardConfInManager2", "FansConfInYou", "BoardConf",
    "BehindExpectations", "ManagerMorale", "FansConfInManager1", "FansConfInManager2", "ManagerNoConfidence1",
    "ManagerNoConfidence2", "BigGame", "BigGame1", "SoldFirstStringPlayer", "NoMajorAdditions", "ManagerChange",
    "PressConfQ1", "PressConfQ2", "PressConfQ3", "PressConfQ4", "PressConfQ5", "PressConfQ6", "PressConfQ7",
    "PressConfQ8", "PressConfQ9", "PressConfQ10", "PressConfQ11", "PressConfCanYouKeepStriker",
    "PressConf2LGoodLeadQ1", "PressConf2LGoodLeadQ2", "PressConf2LeadQ1", "PressConf2LeadQ2", "PressConf2LevelQ1",
    "PressConf2LevelQ2", "PressConf2behindQ1", "PressConf2behindQ2", "PressConf2behindalotQ1",
    "PressConf2behindalotQ2",
};

// ---- What an answer does.

enum class Target : uint8_t { Manager, Players, Staff, Board, Fans, NamedPlayer };

struct Effect {
    Target target;
    int8_t amount;
};

// Entries beyond count are filler: a default Effect would read as Manager by 0, so loops must stop
// at count.
struct Effects {
    std::array<Effect, 3> list{};
    uint8_t count = 0;
};

struct Row {
    Effects positive;
    Effects negative;
    Effects neutral;
};

// A count of 0 makes the answer change nothing, and Answers uses it where a row gives no neutral
// effect.
constexpr Effects None() { return {}; }
constexpr Effects One(Target t, int8_t n) { return {{Effect{t, n}}, 1}; }
constexpr Effects Two(Target a, int8_t n, Target b, int8_t m) { return {{Effect{a, n}, Effect{b, m}}, 2}; }
constexpr Effects ManagerPlayers(int8_t n) { return Two(Target::Manager, n, Target::Players, n); }
constexpr Effects StaffPlayers(int8_t n) { return Two(Target::Staff, n, Target::Players, n); }

constexpr Row Answers(Effects positive, Effects negative, Effects neutral = None()) { return {positive, negative, neutral}; }

using T = Target;

// Rows are found by question number, so their order must follow the enum; the comment beside a row
// is its sole label. Missing rows at the end would compile as questions without effect. Some
// questions turn the sign round: the positive answer to FansConfInManager2 passes -5 to the
// board's confidence, the negative one +5.
const std::array<Row, kQuestions> kEffects = {
    Answers(None(), None()),                                             // None
    Answers(One(T::Manager, 2), One(T::Manager, -5)),                    // ThoughtsOnManager
    Answers(None(), None()),                                             // General1
    Answers(ManagerPlayers(2), ManagerPlayers(-2)),                      // General2
    Answers(ManagerPlayers(2), ManagerPlayers(-5)),                      // General3
    Answers(ManagerPlayers(2), ManagerPlayers(-5)),                      // General4
    Answers(StaffPlayers(2), StaffPlayers(-5)),                          // General5
    Answers(ManagerPlayers(2), ManagerPlayers(-2)),                      // General6
    Answers(One(T::Manager, 2), One(T::Manager, -5)),                    // ManagerLowerThanSquad
    Answers(ManagerPlayers(2), ManagerPlayers(2)),                       // ManagerHigherThanSquad
    Answers(One(T::Board, 2), One(T::Board, -5)),                        // FinancialIssues
    Answers(ManagerPlayers(2), ManagerPlayers(-5)),                      // LowPlayerMorale1
    Answers(ManagerPlayers(2), ManagerPlayers(-2)),                      // LowPlayerMorale2
    Answers(ManagerPlayers(2), ManagerPlayers(-5)),                      // Points1
    Answers(ManagerPlayers(2), ManagerPlayers(-5)),                      // Points2
    Answers(ManagerPlayers(2), ManagerPlayers(-5)),                      // Points3
    Answers(One(T::Manager, 5), One(T::Manager, -2)),                    // BoardConfInManager1
    Answers(One(T::Manager, 5), One(T::Manager, -5)),                    // BoardConfInManager2
    Answers(One(T::Fans, 5), One(T::Fans, -5)),                          // FansConfInYou
    Answers(One(T::Board, 5), One(T::Board, -5)),                        // BoardConf
    Answers(StaffPlayers(2), StaffPlayers(-5)),                          // BehindExpectations
    Answers(One(T::Manager, 2), One(T::Manager, -5)),                    // ManagerMorale
    Answers(One(T::Board, -2), One(T::Board, 2)),                        // FansConfInManager1
    Answers(One(T::Board, -5), One(T::Board, 5)),                        // FansConfInManager2
    Answers(One(T::Manager, 2), One(T::Manager, -5)),                    // ManagerNoConfidence1
    Answers(One(T::Board, 2), One(T::Board, -5)),                        // ManagerNoConfidence2
    Answers(StaffPlayers(5), StaffPlayers(2)),                           // BigGame
    Answers(StaffPlayers(5), StaffPlayers(2)),                           // BigGame1
    Answers(One(T::Players, 5), One(T::Players, -5)),                    // SoldFirstStringPlayer
    Answers(One(T::Players, 5), {{Effect{T::Players, -5}, Effect{T::Board, -5}, Effect{T::Fans, -5}}, 3}), // NoMajorAdditions
    Answers(ManagerPlayers(2), ManagerPlayers(-2)),                      // ManagerChange
    Answers(One(T::Board, 1), One(T::Fans, 1), One(T::Fans, -1)),        // PressConfQ1
    Answers(One(T::Fans, 1), One(T::Fans, -1)),                          // PressConfQ2
    Answers(None(), One(T::Fans, -1), One(T::Fans, -1)),                 // PressConfQ3
    Answers(One(T::Board, 1), One(T::Board, -1)),                        // PressConfQ4
    Answers(One(T::Fans, 1), None(), One(T::Fans, -1)),                  // PressConfQ5
    Answers(One(T::NamedPlayer, -1), One(T::Fans, -1)),                  // PressConfQ6
    Answers(None(), None(), One(T::Board, -1)),                          // PressConfQ7
    Answers(One(T::Manager, 1), One(T::Manager, -1), One(T::Manager, -1)), // PressConfQ8
    Answers(None(), None()),                                             // PressConfQ9
    Answers(One(T::Fans, 1), One(T::Fans, -1), One(T::Fans, -1)),        // PressConfQ10
    Answers(None(), One(T::Manager, 2)),                                 // PressConfQ11
    Answers(None(), None()),                                             // PressConfCanYouKeepStriker
    Answers(None(), None()), Answers(None(), None()),                    // second legs: no effect
    Answers(None(), None()), Answers(None(), None()),
    Answers(None(), None()), Answers(None(), None()),
    Answers(None(), None()), Answers(None(), None()),
    Answers(None(), None()), Answers(None(), None()),
};

// The manager, players and staff targets act on the given club, while the board and fans targets
// concern confidence in the user and take no club.
void Apply(const Effect& effect, Club* club, int32_t namedPlayer)
{
    const auto n = static_cast<float>(effect.amount);
    switch (effect.target) {
    case Target::Manager: MoraleManager::AdjustStaffMoraleByPercentage(club, StaffType::Manager, n); break;
    case Target::Players: MoraleManager::AdjustAllPlayersMoraleByPrecentage(club, n); break;
    case Target::Staff: MoraleManager::AdjustAllStaffMoraleByPercentage(club, n); break;
    case Target::Board: MoraleManager::UpdateBoardConfidenceInYou(n); break;
    case Target::Fans: MoraleManager::UpdateFansConfidenceInYou(n); break;
    case Target::NamedPlayer:
        // PressConfQ6 relies on this test: TakePending does not check that its player still
        // exists, so the lookup can come back empty.
        if (Player* player = World::PlayerByID(namedPlayer)) MoraleManager::AdjustPlayersMorale(player, n);
        break;
    }
}

// ---- Which question.

bool Heads() { return host::Random::Range(1, 100) > 50; }

bool InManagerRole()
{
    const TRVUser* user = World::CurrentUser();
    return user && user->PlayingInManagerRole;
}

int Index(Q q) { return static_cast<int>(q); }

// For these questions the stored parameter is a player id. TakePending drops them when the player
// is gone, and GetQuestionText puts the name in the text.
bool NamesPlayer(Q q) { return q == Q::SoldFirstStringPlayer || q == Q::PressConfQ9 || q == Q::PressConfCanYouKeepStriker; }

bool NamesManager(Q q)
{
    switch (q) {
    case Q::ThoughtsOnManager:
    case Q::ManagerLowerThanSquad:
    case Q::ManagerHigherThanSquad:
    case Q::BoardConfInManager1:
    case Q::BoardConfInManager2:
    case Q::ManagerMorale:
    case Q::ManagerNoConfidence1:
    case Q::ManagerNoConfidence2: return true;
    default: return false;
    }
}

// A negative _replay means no earlier leg is linked. The Euro, Champs and Copa types then qualify
// at once, while a domestic cup must have its round marked as two-legged.
bool IsSecondLeg(const Fixture& fixture)
{
    if (fixture._replay < 0) return false;
    switch (fixture._fixtureType) {
    case FixtureType::Euro:
    case FixtureType::Champs:
    case FixtureType::Copa: return true;
    case FixtureType::DomCup: {
        for (const auto& cup : CompetitionManager::Cups) {
            if (!cup || cup->_compID != fixture._compID) continue;
            const CupData::Round* round = cup->GetRound(fixture._round);
            // The first cup with the fixture's id settles it; a round it does not know counts as
            // no second leg.
            return round && round->_roundType == CupData::RoundType::TwoLeg;
        }
        return false;
    }
    default: return false;
    }
}

// Reads the first leg from our side and asks by the goal difference. A 1-3 defeat away gives ours
// 1, theirs 3 and d -2, which leads to the PressConf2behindalot pair.
Q SecondLegQuestion(const Fixture& fixture, const Club* myClub)
{
    if (!IsSecondLeg(fixture)) return Q::None;
    const Fixture* first = FixtureManager::GetFixture(fixture._replay);
    if (!first) return Q::None;
    const bool wasHome = first->_homeTeam == myClub;
    const int ours = wasHome ? first->_homeScore : first->_awayScore;
    const int theirs = wasHome ? first->_awayScore : first->_homeScore;
    const int d = ours - theirs;
    const Q tails = d >= 2 ? Q::PressConf2LGoodLeadQ1 : d == 1 ? Q::PressConf2LeadQ1 : d == 0 ? Q::PressConf2LevelQ1
                                                     : d == -1 ? Q::PressConf2behindQ1 : Q::PressConf2behindalotQ1;
    // Q1 and Q2 of each pair must be neighbours in the enum, since heads simply adds 1.
    return Heads() ? static_cast<Q>(Index(tails) + 1) : tails;
}

// Ties a question to the second or fourth match of a month: k counts from 0, so k == 1 is the
// second match and k == 3 the fourth. When no match falls today k is -1 and no case fits.
Q CalendarQuestion(Club& club)
{
    int k = -1;
    int total = 0;
    MatchDayPrePressConference::GetFixtureNumberForMonth(club, k, total);
    const int m = DateManager::gameDate.Month();
    // A higher rank number is a lower place: 12th with 8 expected is behind.
    const bool behind = club._leagueRank > club._expectedRank;
    const bool managerRole = InManagerRole();
    switch (m) {
    case 1:
        if (k == 1 && club.GetFinanceController().GetRemainingTransferBudget(true) <= 999) return Q::FinancialIssues;
        break;
    case 2:
        if (k == 1) return Q::General4;
        if (k == 3 && behind && !managerRole) return Q::BehindExpectations;
        break;
    case 3:
        if (k == 1) return Q::General1;
        break;
    case 9:
        // Both outcomes are questions, so the second match of September gets one whenever no
        // earlier source has supplied it.
        if (k == 1) return TransferMarket::GetNumPlayersBoughtByUsThisWindow() < 3 ? Q::NoMajorAdditions : Q::General5;
        break;
    case 11: {
        const Staff* manager = club.GetStaffMember(StaffType::Manager);
        if (k != 1 || managerRole || !manager) break;
        const int rating = club.GetClubRating();
        if (manager->_rating < rating && behind) return Q::ManagerLowerThanSquad;
        if (manager->_rating > rating) return Q::ManagerHigherThanSquad;
        break;
    }
    case 12:
        if (k == 1 && !managerRole) return Q::ThoughtsOnManager;
        if (k == 3) return Q::General6;
        break;
    default: break;
    }
    return Q::None;
}

// Returns a pointer so that the same lookup serves to read the week of the last asking and to
// write it. Questions without such a limit give null.
int32_t* Stamp(UserMessageData& data, Q q)
{
    switch (q) {
    case Q::LowPlayerMorale1: return &data.PreMatchLowPlayerMorale1Asked;
    case Q::LowPlayerMorale2: return &data.PreMatchLowPlayerMorale2Asked;
    case Q::BoardConfInManager1: return &data.PreMatchBoardConfInManager1Asked;
    case Q::BoardConfInManager2: return &data.PreMatchBoardConfInManager2Asked;
    case Q::FansConfInYou: return &data.PreMatchFansConfInYouAsked;
    case Q::BoardConf: return &data.PreMatchBoardConfAsked;
    case Q::FansConfInManager1: return &data.PreMatchFansConfInManager1Asked;
    case Q::FansConfInManager2: return &data.PreMatchFansConfInManager2Asked;
    case Q::ManagerMorale: return &data.PreMatchManagerMoraleQuestioned;
    default: return nullptr;
    }
}

// Collects the troubles that apply and were not asked about lately, then draws one or none. The
// caller stamps the one chosen, so a topic that loses the draw stays available.
Q TroublesQuestion(const Club& club, TRVUser& user)
{
    UserMessageData& data = user.userMessageData;
    const UserMoraleData& morale = user.userMoraleData;
    const bool managerRole = user.PlayingInManagerRole;
    const int week = DateManager::GetWeek();
    std::vector<Q> topics;
    // A stamp of 0 means not asked yet; one of 10 blocks the question until week 14. The stamp is
    // read without a null test, so each question passed in needs a case in Stamp.
    const auto consider = [&](bool condition, Q q) {
        const int32_t stamp = *Stamp(data, q);
        if (condition && (stamp == 0 || week >= stamp + 4)) topics.push_back(q);
    };
    const auto& players = club._squad._allPlayers;
    float sum = 0.0f;
    int count = 0;
    for (const Player* p : players) {
        if (!p) continue;
        sum += p->_morale;
        ++count;
    }
    // An empty squad has no average morale to be low.
    const bool hasSquad = count > 0;
    const float average = hasSquad ? sum / static_cast<float>(count) : 0.0f;
    consider(hasSquad && average < 50.0f, Q::LowPlayerMorale1);
    // An average of 30 passes both limits and puts two topics on the list, which makes low morale
    // likelier to come up. The paired confidence limits for the manager work likewise.
    consider(hasSquad && average < 35.0f, Q::LowPlayerMorale2);
    consider(!managerRole && morale.BoardConfidenceInManager() < 40.0f, Q::BoardConfInManager2);
    consider(!managerRole && morale.BoardConfidenceInManager() < 25.0f, Q::BoardConfInManager1);
    consider(morale.FansConfidenceInYou() < 30.0f, Q::FansConfInYou);
    consider(morale.BoardConfidenceInYou() < 28.0f, Q::BoardConf);
    consider(morale.FansConfidenceInManager() < 40.0f && !managerRole, Q::FansConfInManager1);
    consider(morale.FansConfidenceInManager() < 25.0f && !managerRole, Q::FansConfInManager2);
    const int n = static_cast<int>(topics.size());
    // The range is sized for at least ten topics, and r / 100 is the slot: r = 250 gives slot 2,
    // the third topic, or no question when the list holds two.
    const int r = host::Random::Range(0, std::max(n, 10) * MatchDayPrePressConference::multiplierForBetterRand);
    const int i = r / 100;
    return i < n ? topics[static_cast<size_t>(i)] : Q::None;
}

// The pending question, cleared; none when there is none, when it is damaged or when the player
// it names is gone.
Q TakePending(UserMessageData& data)
{
    const int32_t pending = data.PendingPreMatchQuestion;
    if (pending == 0) return Q::None;
    // Cleared before the checks, so a damaged or outdated question is not met again at the next
    // match. PendingPreMatchParam stays, because the question text and the answer still need the
    // player's id.
    data.PendingPreMatchQuestion = 0;
    if (pending < 0 || pending >= kQuestions) {
        host::Log::Warning("Press conference: damaged pending question " + std::to_string(pending));
        return Q::None;
    }
    const Q q = static_cast<Q>(pending);
    if (NamesPlayer(q) && !World::PlayerByID(data.PendingPreMatchParam)) {
        host::Log::Info(std::string("Press conference: the player of ") + kNames[static_cast<size_t>(pending)] + " is gone");
        return Q::None;
    }
    return q;
}

std::string Term(const std::string& key) { return host::Localisation::Get(key); }

const Player* NamedPlayer()
{
    return World::PlayerByID(MatchDayPrePressConference::PendingParam());
}

std::string ManagerName()
{
    Club* club = World::MyClub();
    const Staff* manager = club ? club->GetStaffMember(StaffType::Manager) : nullptr;
    return manager ? manager->_name : std::string();
}

// The number ranges follow the enum, and each builds its key in its own way: General2 gives
// PressConfGeneral2Pos and number 34 gives PressConfQ4Answer1. Numbers outside the ranges give an
// empty key, for which the buttons get no text.
std::string AnswerTerm(Q q, bool positive)
{
    const int v = Index(q);
    const std::string name = kNames[static_cast<size_t>(v)];
    if (v >= 1 && v <= 29) return "PressConf" + name + (positive ? "Pos" : "Neg");
    if (q == Q::ManagerChange) return positive ? "PressManagerChangePos" : "PressManagerChangeNeg";
    if (v >= 31 && v <= 41) return "PressConfQ" + std::to_string(v - 30) + (positive ? "Answer1" : "Answer2");
    if (q == Q::PressConfCanYouKeepStriker) return positive ? "PressConfCanYouKeepStrikerA1" : "PressConfCanYouKeepStrikerA2";
    static constexpr std::array<const char*, 5> kPairs = {"PressConf2LGoodLead", "PressConf2Lead", "PressConf2Level",
                                                          "PressConf2behind", "PressConf2behindalot"};
    // Two questions share one pair of answers: 45 and 46 both give (v - 43) / 2 = 1, the
    // PressConf2Lead texts.
    if (v >= 43 && v <= 52) return std::string(kPairs[static_cast<size_t>((v - 43) / 2)]) + (positive ? "A1" : "A2");
    return {};
}

} // namespace

// Holds one question at a time: a new one replaces the one waiting. It stays until the next
// conference that is not about a big game.
void MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType question, int32_t param)
{
    TRVUser* user = World::CurrentUser();
    if (!user) {
        host::Log::Info("Press conference: no user to keep a question for");
        return;
    }
    user->userMessageData.PendingPreMatchQuestion = static_cast<int32_t>(question);
    user->userMessageData.PendingPreMatchParam = param;
}

// Looks without taking: the question stays pending, and a number out of range reads as None.
PreConferenceType MatchDayPrePressConference::PendingQuestion()
{
    const TRVUser* user = World::CurrentUser();
    const int32_t pending = user ? user->userMessageData.PendingPreMatchQuestion : 0;
    return pending > 0 && pending < kQuestions ? static_cast<Q>(pending) : Q::None;
}

int32_t MatchDayPrePressConference::PendingParam()
{
    const TRVUser* user = World::CurrentUser();
    return user ? user->userMessageData.PendingPreMatchParam : -1;
}

const char* MatchDayPrePressConference::Name(PreConferenceType type)
{
    const int v = Index(type);
    return v >= 0 && v < kQuestions ? kNames[static_cast<size_t>(v)] : "";
}

// The number counts from 0: with matches on the 3rd, 10th and 17th, the 10th gives number 1 and
// total 3. The total is filled in even when no match is played today and the number is -1.
bool MatchDayPrePressConference::GetFixtureNumberForMonth(const Club& club, int& fixtureNumber, int& totalFixtures)
{
    std::vector<Fixture*> month = FixtureManager::GetFixturesForClubForMonth(&club, DateManager::gameDate.Month());
    totalFixtures = static_cast<int>(month.size());
    // Position in the list becomes the fixture number, so the list has to be in date order.
    std::stable_sort(month.begin(), month.end(), [](const Fixture* a, const Fixture* b) { return a->_matchDate < b->_matchDate; });
    fixtureNumber = -1;
    for (size_t i = 0; i < month.size(); ++i) {
        if (month[i]->_matchDate == DateManager::gameDate) {
            fixtureNumber = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool MatchDayPrePressConference::ShowPressConference(Fixture* fixture)
{
    conferenceType = Q::None;
    Club* myClub = World::MyClub();
    TRVUser* user = World::CurrentUser();
    if (!fixture || !myClub || !user) return false;
    // Covers a round with a single match and the playoffs. A stored question is left untouched
    // here and waits for a later match.
    if (CompetitionManager::GetMatchCount(fixture->_compID, fixture->_round) == 1 ||
        fixture->_fixtureType == FixtureType::Playoffs) {
        // In the manager role this is BigGame1 without a toss; otherwise the two are drawn.
        conferenceType = user->PlayingInManagerRole || Heads() ? Q::BigGame1 : Q::BigGame;
    } else {
        // Each source below runs only if those before it gave nothing. Taking the stored question
        // clears it even if it proves unusable.
        conferenceType = TakePending(user->userMessageData);
        if (conferenceType == Q::None) conferenceType = SecondLegQuestion(*fixture, myClub);
        if (conferenceType == Q::None) conferenceType = CalendarQuestion(*myClub);
        if (conferenceType == Q::None) conferenceType = TroublesQuestion(*myClub, *user);
        // The stamp is set here, not in TroublesQuestion, so a stored question from the same group
        // also starts the four-week pause.
        if (int32_t* stamp = Stamp(user->userMessageData, conferenceType)) *stamp = DateManager::GetWeek();
    }
    if (conferenceType == Q::None) return false;
    host::Log::Info(std::string("Press conference: ") + Name(conferenceType));
    return true;
}

// Tosses anew on each call, as GetFinishText does, so two calls can give different wordings; a
// caller that redraws has to keep the string.
std::string MatchDayPrePressConference::GetIntroText() const
{
    if (!Heads()) return Term("PressConfIntro1");
    const TRVUser* user = World::CurrentUser();
    const Club* club = World::MyClub();
    return Utils::StringFormat(Term("PressConfIntro2"), user ? user->_firstName : std::string(),
                               user ? user->_lastName : std::string(), club ? club->_clubName : std::string());
}

std::string MatchDayPrePressConference::GetQuestionText() const
{
    const Q q = conferenceType;
    if (q == Q::None) return {};
    const int v = Index(q);
    if (v < 0 || v >= kQuestions) return {};
    const std::string name = kNames[static_cast<size_t>(v)];
    // Three naming patterns: General2 becomes PressConfGeneral2Qtn, ManagerChange has its own key,
    // and the later names, such as PressConfQ4, are keys already.
    const std::string key = v <= 29 ? "PressConf" + name + "Qtn" : q == Q::ManagerChange ? "PressManagerChangeQtn" : name;
    if (NamesPlayer(q)) {
        const Player* player = NamedPlayer();
        return player ? Utils::StringFormat(Term(key), player->_playerName) : std::string();
    }
    if (NamesManager(q)) return Utils::StringFormat(Term(key), ManagerName());
    return Term(key);
}

std::string MatchDayPrePressConference::GetPositiveBtnText() const
{
    const std::string key = AnswerTerm(conferenceType, true);
    return key.empty() ? std::string() : Term(key);
}

std::string MatchDayPrePressConference::GetNegativeBtnText() const
{
    const std::string key = AnswerTerm(conferenceType, false);
    return key.empty() ? std::string() : Term(key);
}

std::string MatchDayPrePressConference::GetNeutralBtnText() const { return Term("PressConfNeutral"); }

std::string MatchDayPrePressConference::GetFinishText() const
{
    if (Heads()) return Term("PressConfOutro2");
    const TRVUser* user = World::CurrentUser();
    return Utils::StringFormat(Term("PressConfOutro1"), user ? user->_firstName : std::string());
}

// Applies the effects on each call and leaves conferenceType as it is, so calling it twice for one
// answer doubles the change.
void MatchDayPrePressConference::ApplyAnswer(Answer answer) const
{
    const int v = Index(conferenceType);
    if (v <= 0 || v >= kQuestions) return;
    const Row& row = kEffects[static_cast<size_t>(v)];
    // An answer that is neither positive nor negative takes the neutral effects.
    const Effects& effects = answer == Answer::Positive ? row.positive : answer == Answer::Negative ? row.negative : row.neutral;
    Club* club = World::MyClub();
    if (!club) return;
    for (uint8_t i = 0; i < effects.count; ++i) Apply(effects.list[i], club, PendingParam());
}

/*
 * Turns match engine events into single sentences on a commentary line, coloured for the club
 * concerned. Event handlers pick a numbered sentence at random, fill in player or club names, and
 * either show it at once or queue it with a delay. The per-frame step ages the current line,
 * clears it, releases queued lines that have come due and then lets waiting game-plan news
 * through. The time since the last line is shared state: it decides when a line is cleared and
 * when an observation on the play may appear. Once a match is skipped, a flag silences further
 * lines until the panel is brought in again.
 */
#include "screens/matchday/CommentaryManager.h"

#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/MatchStats.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "screens/matchday/MatchDisplayPanel_Pitch.h"
#include "screens/matchday/MatchNames.h"
#include "services/Avatar.h"

#include <algorithm>

namespace {

using ShotType = MatchEngine::ShotType;

// A sentence formatted with its fill-ins.
template <typename... Args>
std::string Term(const std::string& term, const Args&... args)
{
    return Utils::StringFormat(host::Localisation::Get(term), args...);
}

// Variant n of a family of numbered sentences.
template <typename... Args>
std::string Say(const std::string& family, int variant, const Args&... args)
{
    // The sentence key is the family with the number appended, so family "SS_" and variant 7 look
    // up "SS_7". Draw ranges in the callers must match the numbered sentences that exist.
    return Term(family + std::to_string(variant), args...);
}

Club* ClubOf(const Player* player) { return player ? player->GetClub() : nullptr; }

// Which game-plan sentences name the club (true) or its manager (false), by plan and draw.
struct PlanLines {
    const char* prefix;
    // Indexed from 0 while the sentences count from 1: entry 2 belongs to sentence 3.
    std::array<bool, 5> namesClub;
};

// The draw matters for the cautious plan alone, which has one set of sentences when level and
// another otherwise. The tables are static, so the returned pointer stays valid; a plan outside
// the switch gives null and the caller must check for it.
const PlanLines* LinesFor(GamePlan plan, bool areTied)
{
    static const PlanLines kVeryDefensive{"UD", {true, false, true, false, false}};
    static const PlanLines kCautiousLevel{"CD", {true, true, false, false, true}};
    static const PlanLines kCautious{"CA", {true, false, true, false, false}};
    static const PlanLines kNormal{"NO", {true, true, false, false, true}};
    static const PlanLines kAttacking{"AT", {false, true, false, false, true}};
    static const PlanLines kAllOut{"AOA", {true, false, false, false, true}};
    switch (plan) {
    case GamePlan::VeryDefensive: return &kVeryDefensive;
    case GamePlan::Cautious: return areTied ? &kCautiousLevel : &kCautious;
    case GamePlan::Normal: return &kNormal;
    case GamePlan::Attacking: return &kAttacking;
    case GamePlan::AllOutAttack: return &kAllOut;
    }
    return nullptr;
}

} // namespace

// The upper bound of Range is exclusive, as its use for array indices below requires. For n = 7
// the draw is 100 to 798: 1 to 6 have a hundred values apiece and 7 has ninety-nine, so the result
// never reaches 8.
int CommentaryManager::DrawVariant(int n) { return host::Random::Range(100, 100 * n + 99) / 100; }

void CommentaryManager::PanelBringIn()
{
    // Clearing first keeps a second bring-in from subscribing the handlers twice, which would say
    // each event's line twice.
    m_subscriptions.Clear();
    if (engine) {
        MatchEngine& e = *engine;
        m_subscriptions.Add(e.ShotMade_Event, [this](Player* p, bool on, ShotType t, bool c) { ShotMade(p, on, t, c); });
        m_subscriptions.Add(e.GoalScored_Event, [this](Player* p, ShotType t) { GoalScored(p, t); });
        m_subscriptions.Add(e.FoulEvent, [this](bool pen, int card, Player* a, Player* b) { FoulEvent(pen, card, a, b); });
        m_subscriptions.Add(e.Kickoff_Event, [this] { KickOff(); });
        m_subscriptions.Add(e.CornerTaken_Event, [this](Player* p) { CornerTaken(p); });
        m_subscriptions.Add(e.GamePlan_Event, [this](Club* c, GamePlan g, bool tied) { GamePlanChanged(c, g, tied); });
        m_subscriptions.Add(e.KeeperSave_Event, [this](Player* p, bool parry) { KeeperSave(p, parry); });
        m_subscriptions.Add(e.Cross_Event, [this](Player* p) { CrossMade(p); });
        m_subscriptions.Add(e.EndOfHalf_Event, [this](int half) { EndOfHalf(half); });
        m_subscriptions.Add(e.EndOfMatch_Event, [this] { EndOfMatch(); });
        m_subscriptions.Add(e.QuietCommentaryEvent, [this](MatchSquad* h, MatchSquad* a, int t) { SetupAdditionallCommentary(h, a, t); });
        m_subscriptions.Add(e.SkipMatch_Event, [this] { SkipMatch(); });
    }
    // Must be reset before the next call, because ShowCommentary does nothing while the flag is
    // set and the old line would stay.
    skipMatch = false;
    ShowCommentary("", nullptr);
    for (GamePlanCommentary& slot : gamePlanCommentary) slot = GamePlanCommentary();
    lastCrosser = nullptr;
    nextQuietCommentaryIdx = 0;
}

void CommentaryManager::PanelDismiss() { m_subscriptions.Clear(); }

void CommentaryManager::ShowCommentary(const std::string& text, Club* club)
{
    // This check also stops clearing calls, so whoever sets the flag has to blank the line
    // beforehand.
    if (skipMatch) return;
    if (commentator) commentator->Speak(!text.empty());
    m_line = text;
    m_lineClub = club;
    if (commentary) commentary->SetText(text);
    // Blanking the line restarts the clock too. Quiet observations therefore need a further second
    // of silence after a line has been cleared.
    timeSinceLastCommentary = 0.0f;
    const host::Color grey(109.0f / 255.0f, 109.0f / 255.0f, 109.0f / 255.0f, 1.0f);
    if (commentary) commentary->SetColor(club ? Utils::HexToColor(club->_color1) : grey);
    if (background) background->SetColor(club ? Utils::HexToColor(club->_color2) : host::Color(1, 1, 1, 1));
}

void CommentaryManager::AddCommentary(const std::string& text, Club* club, float delay)
{
    if (skipMatch) return;
    // A line without delay replaces the current one immediately, even if that was shown a moment
    // ago. A delayed one is counted down by Step.
    if (delay <= 0.0f) ShowCommentary(text, club);
    else upcomingCommentary.push_back({delay, club, text});
}

void CommentaryManager::Update() { Step(host::Time::deltaTime); }

void CommentaryManager::Step(float frameSeconds)
{
    timeSinceLastCommentary += frameSeconds;
    // Runs before the queue, so a line that expires in the same frame as a queued one comes due is
    // replaced without a blank frame between them.
    if (!m_line.empty() && timeSinceLastCommentary >= ClearAfter) ShowCommentary("", nullptr);
    // Last to first: of several due in one frame, the earliest queued is shown last and stays.
    for (size_t i = upcomingCommentary.size(); i-- > 0;) {
        UpcomingCommentary& entry = upcomingCommentary[i];
        // With frames of 0.2 seconds a delay of 0.5 runs 0.3, 0.1, -0.1 and the line appears on
        // the third frame.
        if (entry.delay > 0.0f) entry.delay -= frameSeconds;
        if (entry.delay > 0.0f) continue;
        // Copied because the erase below would leave the reference pointing at another entry or
        // past the end. Erasing at i moves just the entries already visited, so the backward walk
        // skips none.
        const UpcomingCommentary due = entry;
        upcomingCommentary.erase(upcomingCommentary.begin() + static_cast<std::ptrdiff_t>(i));
        ShowCommentary(due.commentary, due.club);
    }
    // Comes last so that event lines take precedence: news is held back while anything is queued
    // or still on show.
    ShowGamePlanCommentaryIfPossible();
}

bool CommentaryManager::CanPostMiscCommentary() const { return m_line.empty() || timeSinceLastCommentary > 1.5f; }

void CommentaryManager::ShowGamePlanCommentaryIfPossible()
{
    if (!upcomingCommentary.empty() || !CanPostMiscCommentary()) return;
    for (GamePlanCommentary& slot : gamePlanCommentary) {
        if (slot.commentary.empty()) continue;
        ShowCommentary(slot.commentary, slot.club);
        // Only the text is emptied; the club keeps its slot for later news. Returning after one
        // slot makes the other club's news wait until this line is gone.
        slot.commentary.clear();
        return;
    }
}

void CommentaryManager::AddGamePlanCommentary(Club* club, const std::string& text)
{
    for (GamePlanCommentary& slot : gamePlanCommentary) {
        // Takes the club's own slot or the first free one. Newer news overwrites news of the same
        // club that has not been shown yet, so a quick series of changes yields the latest alone.
        // A third club would find no slot and its text would be dropped.
        if (slot.club != club && slot.club) continue;
        slot.club = club;
        slot.commentary = text;
        break;
    }
    ShowGamePlanCommentaryIfPossible();
}

void CommentaryManager::KickOff()
{
    ShowCommentary("", nullptr);
    // Starts the quiet moments again from the first; those already behind the match clock are
    // passed over in SetupAdditionallCommentary.
    nextQuietCommentaryIdx = 0;
}

void CommentaryManager::CrossMade(Player* crosser) { lastCrosser = crosser; }

void CommentaryManager::CornerTaken(Player* taker)
{
    // Recorded even in a skipped match, and before the line is built. A header from this corner
    // can then name the taker through CrossLine.
    lastCrosser = taker;
    if (skipMatch) return;
    AddCommentary(Say("CO_", DrawVariant(7), MatchNames::Of(taker)), ClubOf(taker), 0.0f);
}

// Sentences that mention two players want them in different orders, so the draw decides how the
// names are passed. Draw 3 gives crosser then striker, draw 8 striker then crosser, and the others
// take the striker alone.
std::string CommentaryManager::CrossLine(Player* striker)
{
    const std::string s = MatchNames::Of(striker);
    const int draw = DrawVariant(31);
    const bool strikerFirst = draw == 1 || draw == 8 || draw == 18 || draw == 19 || draw == 20;
    const bool crosserFirst = draw == 3 || draw == 12 || draw == 29;
    if (lastCrosser && strikerFirst) return Say("CR_", draw, s, MatchNames::Of(lastCrosser));
    if (lastCrosser && crosserFirst) return Say("CR_", draw, MatchNames::Of(lastCrosser), s);
    if (!strikerFirst && !crosserFirst) return Say("CR_", draw, s);
    // Without a crosser the two-name lines fall back to their one-name neighbours.
    const int fallback = draw >= 18 && draw <= 20 ? 21 : draw + 1;
    return Say("CR_", fallback, s);
}

bool CommentaryManager::AddShotLine(Player* striker, ShotType shotType)
{
    const std::string s = MatchNames::Of(striker);
    Club* club = ClubOf(striker);
    switch (shotType) {
    case ShotType::ShortShot: AddCommentary(Say("SS_", DrawVariant(32), s), club, 0.0f); return true;
    case ShotType::LongShot: {
        // There is no second long-shot line: 2 and 3 both give the third.
        const int draw = DrawVariant(20);
        // Sentence 3 is therefore about twice as likely as the others.
        AddCommentary(Say("LS_", draw == 2 ? 3 : draw, s), club, 0.0f);
        return true;
    }
    case ShotType::Cross: AddCommentary(CrossLine(striker), club, 0.0f); return true;
    // Held back so that the corner taker's own line, shown without delay, can be read first.
    case ShotType::Corner: AddCommentary(CrossLine(striker), club, 0.75f); return true;
    case ShotType::Freekick: AddCommentary(Say("FKS_", DrawVariant(11), s), club, 0.0f); return true;
    case ShotType::Penalty: AddCommentary(Say("PE_", DrawVariant(3), s), club, 0.0f); return true;
    case ShotType::Rebound: AddCommentary(Say("RS_", DrawVariant(6), s), club, 0.0f); return true;
    }
    return false;
}

void CommentaryManager::ShotMade(Player* striker, bool onTarget, ShotType shotType, bool /*cornerAwarded*/)
{
    // Kept in a member because KeeperSave uses it too: the save must be told after the shot line,
    // and a corner's shot line itself appears only after 0.75 seconds. The save takes its delay
    // from the latest ShotMade.
    shotResultDelay = shotType == ShotType::Corner ? 1.5f : shotType == ShotType::Penalty ? 1.0f : 0.5f;
    // A skipped match is silent: nothing is drawn for it either.
    if (skipMatch) return;
    // A shot on target gets no result here, since a save or a goal reports it through its own
    // event. A shot type without a line gets no miss line either.
    if (!AddShotLine(striker, shotType) || onTarget) return;
    AddCommentary(Say("MS_", DrawVariant(20)), ClubOf(striker), shotResultDelay);
}

void CommentaryManager::KeeperSave(Player* goalKeeper, bool parry)
{
    if (skipMatch) return;
    const std::string k = MatchNames::Of(goalKeeper);
    std::string line;
    if (parry) {
        const int draw = DrawVariant(10);
        // The keeper's name is passed just for the sentences that use it: 2 and 3 for a parry, and
        // below all but 6 to 9.
        line = draw == 2 || draw == 3 ? Say("SR_", draw, k) : Say("SR_", draw);
    } else {
        const int draw = DrawVariant(10);
        line = draw >= 6 && draw <= 9 ? Say("KS_", draw) : Say("KS_", draw, k);
    }
    AddCommentary(line, ClubOf(goalKeeper), shotResultDelay);
}

void CommentaryManager::GoalScored(Player* scorer, ShotType shotType)
{
    if (skipMatch) return;
    // The shot line is queued before the goal line. After a corner they appear at 0.75 and 1.0
    // seconds, so the goal replaces the shot after a quarter of a second.
    AddShotLine(scorer, shotType);
    const int draw = DrawVariant(16);
    const bool named = draw == 5 || draw == 8 || draw == 10 || draw == 15;
    const std::string line = named ? Say("GS_", draw, MatchNames::Of(scorer)) : Say("GS_", draw);
    const float delay = shotType == ShotType::Corner || shotType == ShotType::Penalty ? 1.0f : 0.5f;
    AddCommentary(line, ClubOf(scorer), delay);
}

void CommentaryManager::AddPenaltyFoulLines(Player* fouler, Player* victim)
{
    const std::string a = MatchNames::Of(fouler);
    const std::string b = MatchNames::Of(victim);
    const int draw = DrawVariant(5);
    // Sentences 2 and 3 name the victim first, the others the fouler.
    const std::string line = draw == 2 || draw == 3 ? Say("PF_", draw, b, a) : Say("PF_", draw, a, b);
    AddCommentary(line, ClubOf(fouler), 0.0f);
    // The award follows in the victim's club colours, one second later, just as the foul line
    // expires.
    AddCommentary(Term("PEN_1"), ClubOf(victim), 1.0f);
}

void CommentaryManager::AddCardLine(int card, Player* fouler, Player* victim)
{
    const std::string a = MatchNames::Of(fouler);
    if (card == 1) {
        AddCommentary(Say("FKY_", DrawVariant(5), a), ClubOf(fouler), 0.0f);
        return;
    }
    const int draw = DrawVariant(5);
    const std::string b = MatchNames::Of(victim);
    // Cards 2 and 3 share this family. Draws 1 to 3 name the fouler alone, 4 names fouler then
    // victim, and 5 victim then fouler.
    const std::string line = draw <= 3 ? Say("FKR_", draw, a) : draw == 4 ? Say("FKR_", draw, a, b) : Say("FKR_", draw, b, a);
    AddCommentary(line, ClubOf(fouler), 0.0f);
}

void CommentaryManager::FoulEvent(bool isPenalty, int card, Player* challenger, Player* victim)
{
    if (skipMatch) return;
    // A penalty takes precedence, so a card shown for the same foul gets no line. A foul outside
    // the box without a card from 1 to 3 passes in silence.
    if (isPenalty) AddPenaltyFoulLines(challenger, victim);
    else if (card >= 1 && card <= 3) AddCardLine(card, challenger, victim);
}

void CommentaryManager::GamePlanChanged(Club* club, GamePlan gamePlan, bool areTied)
{
    if (skipMatch) return;
    const PlanLines* lines = LinesFor(gamePlan, areTied);
    const int r = host::Random::Range(0, 500);
    if (!lines) {
        // Empty text wipes news of this club still waiting, which would otherwise announce a plan
        // no longer in force.
        AddGamePlanCommentary(club, "");
        return;
    }
    // With r = 237 the variant is 2, so an attacking plan uses sentence "AT3", and its table entry
    // 2 is false: the manager is named. The upper bound 500 is exclusive, which keeps the index
    // within the five entries.
    const int variant = r / 100;
    std::string name;
    if (lines->namesClub[static_cast<size_t>(variant)]) {
        name = MatchNames::Of(club);
    } else {
        const Staff* manager = club ? club->GetStaffMember(StaffType::Manager) : nullptr;
        name = manager ? manager->_name : "???";
    }
    AddGamePlanCommentary(club, Say(lines->prefix, variant + 1, name));
}

void CommentaryManager::EndOfHalf(int /*half*/) { ShowCommentary("", nullptr); }

void CommentaryManager::EndOfMatch() { AddCommentary(Term("C_Fulltime"), nullptr, 0.0f); }

void CommentaryManager::SkipMatch()
{
    // The order matters: with the flag already set, this call would return early and leave the
    // last line standing.
    ShowCommentary("", nullptr);
    skipMatch = true;
}

void CommentaryManager::AddPossessionCandidates(std::vector<Candidate>& out) const
{
    const float home = homeTeam->_stats._possession;
    const float away = awayTeam->_stats._possession;
    // Before anyone has had the ball both values are zero, and the division below would have no
    // meaning.
    if (home + away <= 0.0f) return;
    Club* club = nullptr;
    // With 60 against 48 the home share is about 55.6 percent and the home club is named. Shares
    // from 47 to 53 count as even and add nothing.
    if (home / (home + away) * 100.0f > 53.0f) club = MatchNames::ClubOf(homeTeam);
    else if (away / (home + away) * 100.0f > 53.0f) club = MatchNames::ClubOf(awayTeam);
    else return;
    for (int i = 1; i <= 4; ++i) out.push_back({Say("POS_", i, MatchNames::Of(club)), club});
}

void CommentaryManager::AddTerritoryCandidates(std::vector<Candidate>& out) const
{
    if (!pitchDisplay) return;
    float left = 0, middle = 0, right = 0;
    pitchDisplay->GetThirdsPosessions(left, middle, right);
    Club* club = nullptr;
    // The home side is credited for play in the right third and the away side for play in the
    // left. The lead must exceed 2, so a smaller difference leaves the subject out.
    if (right - left > 2.0f) club = MatchNames::ClubOf(homeTeam);
    else if (left - right > 2.0f) club = MatchNames::ClubOf(awayTeam);
    else return;
    for (int i = 1; i <= 4; ++i) out.push_back({Say("AREAS_", i, MatchNames::Of(club)), club});
}

void CommentaryManager::AddStyleCandidates(MatchSquad* side, MatchSquad* other, std::vector<Candidate>& out) const
{
    Club* club = MatchNames::ClubOf(side);
    const std::string name = MatchNames::Of(club);
    const char* family = nullptr;
    switch (side->GetPlayStyle(true)) {
    case PlayStyle::Possession: family = "PS_POS_"; break;
    case PlayStyle::Direct: family = "PS_DIR_"; break;
    case PlayStyle::LongBall: family = "PS_LB_"; break;
    case PlayStyle::Counter: family = "PS_CO_"; break;
    default: return;
    }
    // The first sentence of a style names both clubs, the second just the side that plays it.
    // Styles outside the switch add no candidates.
    out.push_back({Say(family, 1, name, MatchNames::Of(MatchNames::ClubOf(other))), club});
    out.push_back({Say(family, 2, name), club});
}

void CommentaryManager::AddScoreAndShotCandidates(std::vector<Candidate>& out) const
{
    Club* home = MatchNames::ClubOf(homeTeam);
    Club* away = MatchNames::ClubOf(awayTeam);
    const int homeGoals = engine->GetHomeScore();
    const int awayGoals = engine->GetAwayScore();
    if (homeGoals > awayGoals) {
        // The trailing club is named and coloured in one line, the leading one in the other; a
        // draw adds neither.
        out.push_back({Term("SC_L_1", MatchNames::Of(away)), away});
        out.push_back({Term("SC_HW_1"), home});
    } else if (awayGoals > homeGoals) {
        out.push_back({Term("SC_L_1", MatchNames::Of(home)), home});
        out.push_back({Term("SC_AW_1"), away});
    }
    const MatchStats& h = homeTeam->_stats;
    const MatchStats& a = awayTeam->_stats;
    if (h._shotsOnTarget == 0) out.push_back({Term("SH_Low_1", MatchNames::Of(home)), home});
    if (a._shotsOnTarget == 0) out.push_back({Term("SH_Low_1", MatchNames::Of(away)), away});
    // Counts shots of both sides, on and off target. The remark concerns the match as a whole, so
    // it carries no club and is shown in the neutral colours.
    if (h._shotsOnTarget + h._shotsOffTarget + a._shotsOnTarget + a._shotsOffTarget <= 7) out.push_back({Term("SH_Low_2"), nullptr});
}

void CommentaryManager::SetupAdditionallCommentary(MatchSquad* homeSquad, MatchSquad* awaySquad, int matchTicks)
{
    // A moment can be used for 50 ticks. At tick 420 the moments 100 and 250 have lapsed, while
    // 400 remains open through tick 450. Several can be passed in one call, as after a kick-off
    // has reset the index.
    while (nextQuietCommentaryIdx < QuietMoments && quietCommentaryTimes[static_cast<size_t>(nextQuietCommentaryIdx)] + 50 < matchTicks)
        ++nextQuietCommentaryIdx;
    if (skipMatch || nextQuietCommentaryIdx >= QuietMoments || !engine || !homeSquad || !awaySquad) return;
    // Being too early or too soon after another line does not use the moment up; a later call can
    // still take it within its 50 ticks.
    if (matchTicks < quietCommentaryTimes[static_cast<size_t>(nextQuietCommentaryIdx)] || timeSinceLastCommentary < ClearAfter) return;

    std::vector<Candidate> candidates;
    AddPossessionCandidates(candidates);
    AddTerritoryCandidates(candidates);
    // Style, score and shots are a fallback, considered when neither possession nor territory
    // favours a side.
    if (candidates.empty()) {
        AddStyleCandidates(homeSquad, awaySquad, candidates);
        AddStyleCandidates(awaySquad, homeSquad, candidates);
        AddScoreAndShotCandidates(candidates);
    }
    if (!candidates.empty()) {
        const Candidate& pick = candidates[static_cast<size_t>(host::Random::Range(0, static_cast<int>(candidates.size())))];
        ShowCommentary(pick.text, pick.club);
    }
    // The moment is spent even when there was nothing to say, so each gives at most one
    // observation.
    ++nextQuietCommentaryIdx;
}

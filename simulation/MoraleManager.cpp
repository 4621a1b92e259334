/*
 * Moves the morale of a club's staff and players, and the confidence that fans and board have in
 * the user and the manager. An event works out a change, the club helpers pass it to the manager
 * first and then to the others, and the single updaters limit it by the manager's morale and damp
 * it near the extremes. The confidence updaters also watch for thresholds and set off board mails,
 * headlines, press questions or the sacking call. Many events end with checks that may send a
 * message about low or high morale. Week numbers and stages kept in the user's message data stop
 * these from repeating too soon.
 */
#include "simulation/MoraleManager.h"

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "markets/staff/StaffTransferMarket.h"
#include "media/MatchDayPrePressConference.h"
#include "messages/Newspaper.h"
#include "model/BoardStyle.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DateManager.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/StoreManager.h"
#include "simulation/GameController.h"
#include "simulation/StaffController.h"

#include <algorithm>

namespace {

// A caretaker's id (the user's own manager record is -2).
constexpr int16_t CaretakerID = -1;
// The chairman's call that sacks the user.
constexpr int32_t SackedByBoardCall = 3;
// Below this the manager's morale is a worry for the press and the assistant.
constexpr float LowManagerMorale = 40.0f;
// An injured player's morale is not pushed below this by a setback.
constexpr float InjuredMoraleFloor = 40.0f;
// The fans boo a manager whose confidence falls through this.
constexpr float FansBooLevel = 24.0f;

// The pairs are day, then month: the fortnightly changes run from 1 August to 31 May, and the
// expectation term from 1 October to 31 May.
void SetDefaultWindows(MoraleTuning& tuning)
{
    tuning.startAddingBiWeeklyMorale = {1, 8};
    tuning.stopAddingBiWeeklyMorale = {31, 5};
    tuning.startAddingExpectationMorale = {1, 10};
    tuning.stopAddingExpectationMorale = {31, 5};
}

MoraleTuning MadeTuning()
{
    MoraleTuning tuning;
    SetDefaultWindows(tuning);
    return tuning;
}

TRVUser* User() { return World::CurrentUser(); }
Club* MyClub() { return World::MyClub(); }
int32_t Week() { return DateManager::GetWeek(); }
// False when there is no user. Where it is true, the user is the manager, so press questions and
// messages about the manager's mood are held back.
bool InManagerRole()
{
    const TRVUser* user = User();
    return user && user->PlayingInManagerRole;
}

Staff* ManagerOf(Club* club) { return club ? club->GetStaffMember(StaffType::Manager) : nullptr; }

// Board style 1-5 as a row of the level tables.
int BoardStyleRow(const Club& club) { return ValidBoardStyle(club) - 1; }

// Post 0 is left out because callers deal with the manager themselves before coming here. Vacant
// posts are skipped.
template <typename Fn> void ForEachOtherPost(Club& club, Fn&& fn)
{
    for (int post = 1; post < static_cast<int>(StaffType::Max); ++post)
        if (Staff* staff = club.GetStaffMember(static_cast<StaffType>(post))) fn(*staff);
}

template <typename Fn> void ForEachPlayer(Club& club, Fn&& fn)
{
    for (Player* player : club._squad._allPlayers)
        if (player) fn(*player);
}

// The manager under himself, every other post under him, then every player, each with its own
// change; `except` (a new signing) is left as he is.
template <typename StaffFn, typename PlayerFn>
void ApplyToClub(Club& club, StaffFn&& staffChange, PlayerFn&& playerChange, const Player* except = nullptr)
{
    // The manager must move first, because his new morale sets the ceiling for the gains of all
    // the others. With the post vacant nobody changes, since both updaters return without a
    // manager.
    Staff* manager = ManagerOf(&club);
    if (manager) MoraleManager::UpdateStaffMorale(manager, manager, staffChange(*manager));
    ForEachOtherPost(club, [&](Staff& staff) { MoraleManager::UpdateStaffMorale(&staff, manager, staffChange(staff)); });
    ForEachPlayer(club, [&](Player& player) {
        if (&player != except) MoraleManager::UpdatePlayersMorale(&player, manager, playerChange(player));
    });
}

void ApplyToAll(Club& club, float change, const Player* except = nullptr)
{
    // The generic parameter lets one lambda serve as both the staff and the player callback.
    auto same = [change](const auto&) { return change; };
    ApplyToClub(club, same, same, except);
}

// The three confidence values the staff and player comings and goings move.
void FansAndBoardInYouAndBoardInManager(float change)
{
    MoraleManager::UpdateFansConfidenceInYou(change);
    MoraleManager::UpdateBoardConfidenceInYou(change);
    MoraleManager::UpdateBoardConfidenceInManager(change);
}

// A club-wide change followed by those three values and the checks.
void SquadEvent(float change)
{
    // Stops before the confidence values when the user has no club, so they move together with the
    // squad or not at all.
    Club* club = MyClub();
    if (!club) return;
    ApplyToAll(*club, change);
    FansAndBoardInYouAndBoardInManager(change);
    MoraleManager::PostMoraleUpdateChecks();
}

void BoardMail(MailType type, Staff* manager)
{
    NewMail mail = ClubMessages::FromTheBoard(type, 7, 0);
    mail.actionFlag = -2;
    // With the post vacant the mail goes out with its default staffID.
    if (manager) mail.staffID = manager->_staffID;
    MailManager::AddMail(mail);
}

// A value held at `cap` by a boost: raised by `boost`, or set to the cap when above it or when the
// boost would pass it. Returns the change to add.
float BoostUpTo(float value, float boost, float cap) { return value > cap || value + boost > cap ? cap - value : boost; }

} // namespace

// ---- The object.

void MoraleManager::Create()
{
    // Calling this again is harmless: an existing instance is kept with its tuning.
    if (Instance) return;
    // It rides on the game's persistent object when there is one, else on its own.
    host::GameObject* object =
        GameController::Instance ? GameController::Instance->gameObject() : host::GameObject::Create("Morale Manager");
    MoraleManager* manager = object->AddComponent<MoraleManager>();
    // The same windows go into the fallback tuning, so date checks agree whether or not the
    // component exists.
    SetDefaultWindows(*manager);
    manager->Initialise();
}

void MoraleManager::Initialise()
{
    // A second copy removes just its own component. The game object may be shared with the game
    // controller, so it is left alone.
    if (Instance && Instance != this) {
        host::Object::Destroy(this);
        return;
    }
    Instance = this;
    gameObject()->SetTag("DestroyOnRestart");
    host::Object::DontDestroyOnLoad(gameObject());
}

void MoraleManager::OnDestroy()
{
    // The test keeps a discarded duplicate from clearing the pointer to the live instance.
    if (Instance == this) Instance = nullptr;
}

const MoraleTuning& MoraleManager::Tuning()
{
    // Static updaters can run before Create or after the instance is destroyed, so they fall back
    // on a default set built at the first call.
    static const MoraleTuning defaults = MadeTuning();
    return Instance ? *Instance : defaults;
}

// ---- Damping.

float MoraleManager::GetAdjustedMoraleChange(float currentMorale, float moraleChange)
{
    // Splits a move at the band's edge. As an illustration, take a lower bound of 30 and a scale
    // of 2: from 35 a change of -15 aims at 20, so 5 points lie inside and 10 outside, giving -5 -
    // 10 / 2 = -10.
    const float next = currentMorale + moraleChange;
    // Only the stretch of the move beyond the band's edge that goes away from it is slowed.
    if (moraleChange < 0.0f && next < lowerBound) {
        const float inside = std::max(currentMorale - lowerBound, 0.0f);
        const float outside = std::min(currentMorale, lowerBound) - next;
        return -inside - outside / scaleAppliedToLowHighMorale;
    }
    // The mirror case. A value already past the upper bound has nothing inside, so its whole rise
    // is slowed, while a fall back towards the band goes through at full size.
    if (moraleChange > 0.0f && next > upperBound) {
        const float inside = std::max(upperBound - currentMorale, 0.0f);
        const float outside = next - std::max(currentMorale, upperBound);
        return inside + outside / scaleAppliedToLowHighMorale;
    }
    return moraleChange;
}

// ---- Single updates.

void MoraleManager::UpdateStaffMorale(Staff* staffMember, Staff* manager, float moraleChange)
{
    // Passing the same person as staffMember and manager selects the manager's own branch, which
    // has no ceiling. If either pointer is null, nothing changes.
    if (!staffMember || !manager) return;
    if (staffMember != manager) {
        // Gains stop at the manager's morale plus a tuned allowance. If that ceiling were 70, a
        // member on 65 offered +10 would get +5 before damping, and one on 72 would get nothing
        // but would not be pulled down. Losses are not limited here.
        const float cap = manager->_morale + Tuning().maxPlayerMoraleRelativeToManager;
        if (moraleChange > 0.0f && staffMember->_morale + moraleChange > cap) {
            moraleChange = cap - staffMember->_morale;
            if (moraleChange <= 0.0f) return;
        }
        staffMember->AdjustMorale(GetAdjustedMoraleChange(staffMember->_morale, moraleChange));
        return;
    }
    // The old value is kept to spot the moment morale falls through 40. A manager who was already
    // below it does not raise the question again.
    const float before = manager->_morale;
    manager->AdjustMorale(GetAdjustedMoraleChange(before, moraleChange));
    if (before < LowManagerMorale || manager->_morale >= LowManagerMorale || InManagerRole()) return;
    const TRVUser* user = User();
    const int32_t asked = user ? user->userMessageData.PreMatchManagerMoraleQuestioned : 0;
    // The stored value is a week number, with 0 meaning not asked yet. Once asked in week 10, the
    // question can return from week 16.
    if (asked == 0 || Week() >= asked + 6) MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::ManagerMorale, -1);
}

void MoraleManager::UpdatePlayersMorale(Player* player, Staff* manager, float moraleChange)
{
    if (!player || !manager) return;
    // The ceiling works as it does for staff: a gain that would pass it is cut to what is left,
    // and a player already above it keeps his morale.
    const float morale = player->_morale;
    const float cap = manager->_morale + Tuning().maxPlayerMoraleRelativeToManager;
    if (moraleChange > 0.0f && morale + moraleChange > cap) {
        if (cap - morale > 0.0f) player->AdjustMorale(GetAdjustedMoraleChange(morale, cap - morale));
        return;
    }
    float change = GetAdjustedMoraleChange(morale, moraleChange);
    // The floor is tested after damping, on the change that would really be applied. An injured
    // player on 45 facing -10 loses 5 and stops at 40; one already at 40 or below loses nothing.
    if (change < 0.0f && player->IsInjured() && morale + change < InjuredMoraleFloor) {
        if (morale <= InjuredMoraleFloor) return;
        change = InjuredMoraleFloor - morale;
    }
    player->AdjustMorale(change);
}

// Damps the change but applies neither the manager's ceiling nor the press question, so it also
// works for staff without a manager.
void MoraleManager::AdjustSTaffMorale(Staff* staffMember, float moraleChange)
{
    if (staffMember) staffMember->AdjustMorale(GetAdjustedMoraleChange(staffMember->_morale, moraleChange));
}

// A preview that changes nothing. It follows the manager's own branch, so for other staff it
// leaves out the ceiling that UpdateStaffMorale would apply.
float MoraleManager::GetNewMoraleAfterMoraleChange(Staff* staffMember, float moraleChange)
{
    if (!staffMember) return 0.0f;
    return staffMember->_morale + GetAdjustedMoraleChange(staffMember->_morale, moraleChange);
}

// ---- Confidence values.

void MoraleManager::UpdateFansConfidenceInYou(float confidenceChange)
{
    // Confidence values go through the same damping as morale, each measured from its own current
    // level. Without a user there is nothing to update.
    if (TRVUser* user = User()) {
        UserMoraleData& data = user->userMoraleData;
        data.AdjustFansConfidenceInYou(GetAdjustedMoraleChange(data.FansConfidenceInYou(), confidenceChange));
    }
}

void MoraleManager::UpdateBoardConfidenceInFinances(float confidenceChange)
{
    if (TRVUser* user = User()) {
        UserMoraleData& data = user->userMoraleData;
        data.AdjustBoardConfidenceInFinances(GetAdjustedMoraleChange(data.BoardConfidenceInFinances(), confidenceChange));
    }
}

void MoraleManager::UpdateBoardMorale(float moraleChange)
{
    if (TRVUser* user = User()) {
        UserMoraleData& data = user->userMoraleData;
        data.AdjustBoardMorale(GetAdjustedMoraleChange(data.BoardMorale(), moraleChange));
    }
}

void MoraleManager::UpdateFansConfidenceInManager(float confidenceChange)
{
    TRVUser* user = User();
    Club* club = MyClub();
    // A user without a club keeps the value unchanged, because the headline test below needs a
    // club id.
    if (!user || !club) return;
    UserMoraleData& data = user->userMoraleData;
    UserMessageData& messages = user->userMessageData;
    const float current = data.FansConfidenceInManager();
    const float change = GetAdjustedMoraleChange(current, confidenceChange);
    // A zero week means no such headline has run. After one in week 10 the fans stay quiet through
    // week 14, and week 15 can bring another.
    const bool booedLately = messages.FansBooManagerHeadline != 0 && messages.FansBooManagerHeadline + 4 >= Week();
    // The headline needs a true crossing, from 24 or above to below it, while season fixtures
    // remain and within 2 days of a match of this club. Falling further from below 24 prints
    // nothing.
    if (change < 0.0f && current >= FansBooLevel && current + change < FansBooLevel && !booedLately &&
        FixtureManager::AnyRemainingSeasonFixtures() && FixtureManager::MatchPlayedInLastXDaysForClub(2, club->_clubID)) {
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::FansBooManager, -1, std::nullopt, -1, -1, 1);
        messages.FansBooManagerHeadline = Week();
    }
    // Applied after the tests, which compare the old value with the one about to be set.
    data.AdjustFansConfidenceInManager(change);
}

void MoraleManager::UpdateBoardConfidenceInManager(float confidenceChange)
{
    TRVUser* user = User();
    if (!user) return;
    UserMoraleData& data = user->userMoraleData;
    UserMessageData& messages = user->userMessageData;
    const float current = data.BoardConfidenceInManager();
    const float change = GetAdjustedMoraleChange(current, confidenceChange);
    Club* club = MyClub();
    Staff* manager = ManagerOf(club);
    const bool caretaker = manager && manager->_staffID == CaretakerID;
    // ConfidenceInManagerQuestioned is a stage: 0 no warning, 1 first mail sent, 2 second mail
    // sent, 3 sacked. Caretakers and managers hired in mid-season get no warnings, and a rise
    // cannot trigger one.
    if (club && !caretaker && !messages.ManagerHiredMidSeason && change < 0.0f) {
        const float* levels = Tuning().emailLevels[BoardStyleRow(*club)];
        // The two branches exclude each other, so one call sends one warning at most, however
        // steep the fall.
        if (messages.ConfidenceInManagerQuestioned == 0 && current + change < levels[0]) {
            BoardMail(MailType::BoardConfInManager1, manager);
            messages.ConfidenceInManagerQuestioned = 1;
            messages.LastBoardActionOnManager = Week();
            if (!InManagerRole()) MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::ManagerNoConfidence1, -1);
            Newspaper::SetPendingNewspaper(NewsPaperHeadline::ManagerSackingRumour, -1, std::nullopt, -1, -1, 1);
        } else if (messages.ConfidenceInManagerQuestioned == 1 && current + change < levels[1] &&
                   messages.LastBoardActionOnManager != Week()) {
            // The second warning needs a lower limit and a different week from the first, so two
            // bad results in one week do not bring both mails.
            BoardMail(MailType::BoardConfInManager2, manager);
            messages.ConfidenceInManagerQuestioned = 2;
            messages.LastBoardActionOnManager = Week();
            if (!InManagerRole()) {
                MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::ManagerNoConfidence2, -1);
                // The plea for support goes out once; the flag stays set until the season finish
                // clears it.
                if (!messages.ManagerRequestedSupport && manager) {
                    ClubMessages::FromStaff(*manager, TickerTapePanelType::ManagerRequestsSupport, "SupportManager", 1,
                                            {}, "NotNow");
                    messages.ManagerRequestedSupport = true;
                }
            }
        }
    }
    // The change is applied whether or not a warning was sent, and after the tests, which add it
    // to the old value themselves.
    data.AdjustBoardConfidenceInManager(change);
}

void MoraleManager::UpdateBoardConfidenceInYou(float confidenceChange)
{
    TRVUser* user = User();
    if (!user) return;
    UserMoraleData& data = user->userMoraleData;
    // Here the change comes first, because the sacking test below reads the new value. That test
    // also runs after a rise or a zero change.
    data.AdjustBoardConfidenceInYou(GetAdjustedMoraleChange(data.BoardConfidenceInYou(), confidenceChange));
    Club* club = MyClub();
    // The board does not dismiss the user from a custom club or within the first 120 days in the
    // job.
    if (!club || club->IsCustomClub() || user->GetTimeInCurrentJob() <= 120) return;
    const int month = DateManager::GetDate().Month();
    // June to September is a closed period for sackings, although the confidence itself still
    // moves.
    if (month >= 6 && month <= 9) return;
    // The lowest confidence each board style tolerates; a loyal board never sacks.
    static constexpr float SackingLimits[5] = {-1.0f, 18.0f, 19.0f, 21.0f, 23.0f};
    // Style 3 uses row 2 of the table, so a confidence below 19 gets the user sacked. This sets a
    // pending call and does not remove him here.
    if (data.BoardConfidenceInYou() < SackingLimits[BoardStyleRow(*club)])
        user->userMessageData.PendingPhoneCall = SackedByBoardCall;
}

// ---- After a match.

void MoraleManager::UpdateMoralePostMatch(Fixture* _activeFixture)
{
    Club* club = MyClub();
    TRVUser* user = User();
    // A match without the user's club leaves morale and confidence untouched.
    if (!_activeFixture || !club || !user || !_activeFixture->InvolvesClub(club)) return;
    const MoraleTuning& t = Tuning();
    const bool home = _activeFixture->_homeTeam == club;
    Club* opponent = home ? _activeFixture->_awayTeam : _activeFixture->_homeTeam;
    const float own = static_cast<float>(club->GetClubRating());
    const float theirs = opponent ? static_cast<float>(opponent->GetClubRating()) : own;
    // A tenth of the rating gap, held within half a point. Against a side rated 74, a club rated
    // 70 gets +0.4 on any result, so beating a stronger side is worth more and losing to one costs
    // less. An unknown opponent counts as equal.
    const float o = std::clamp(theirs / 10.0f - own / 10.0f, -0.5f, 0.5f);
    // Kept apart because players outside the matchday squad scale the loss alone. At most one of
    // the two is set, and a draw goes into positive whatever its sign.
    float positive = 0.0f;
    float negative = 0.0f;
    if (_activeFixture->GetWinner() == club) positive = o + t.winMoraleChange;
    else if (_activeFixture->GetLoser() == club) negative = o + t.loseMoraleChange;
    else positive = o + t.drawMoraleChange;
    const float result = positive + negative;
    const int conceded = home ? _activeFixture->_awayScore : _activeFixture->_homeScore;
    const float cleanSheet = conceded == 0 ? t.cleanSheetMoraleChange : 0.0f;

    const std::vector<Player*>& eleven = club->_squad._lastStartingEleven;
    const std::vector<Player*>& bench = club->_squad._lastStartingSubs;
    // The starting eleven is searched before the bench, so a player found in both lists counts as
    // a starter. Cards count for everyone, including players in neither list.
    auto playerChange = [&](const Player& player) {
        const float cards = t.yellowCardMoraleChange * player._lastMatchStats._yellowCards +
                            t.redCardMoraleChange * player._lastMatchStats._redCards;
        if (std::find(eleven.begin(), eleven.end(), &player) != eleven.end())
            return result + cleanSheet + t.inTeamMoraleChange + cards;
        if (std::find(bench.begin(), bench.end(), &player) != bench.end())
            return result + cleanSheet + t.onBenchMoraleChange + cards;
        const float leftOut = player._squadStatus == SquadStatus::Prospects
                                  ? t.notInSquadMoraleChange * t.lossMultiplierWhenNotInSquad
                                  : t.notInSquadMoraleChange;
        // A player left out shares a win or a draw in full, but takes a loss through its
        // multiplier and gets no clean sheet bonus. For prospects the left-out term is scaled by
        // that same multiplier.
        return positive + negative * t.lossMultiplierWhenNotInSquad + cards + leftOut;
    };
    // Staff feel the bare result, without cards, clean sheet or selection.
    ApplyToClub(*club, [result](const Staff&) { return result; }, playerChange);

    UpdateFansConfidenceInYou(result);
    UpdateFansConfidenceInManager(result);
    UpdateBoardConfidenceInManager(result);
    // A user who is not the manager is judged less directly: a result of -2 moves the board's view
    // of him by -0.8.
    UpdateBoardConfidenceInYou(InManagerRole() ? result : 0.4f * result);
    // Runs after the confidence updates so that it reads the board's view with this match
    // included.
    BoardMaySackManager(*club);
    PostMoraleUpdateChecks();
}

// After the second warning the board may lose patience with the manager: the lower its
// confidence, the likelier.
void MoraleManager::BoardMaySackManager(Club& club)
{
    // Relies on the caller having checked that there is a user.
    TRVUser* user = User();
    UserMessageData& messages = user->userMessageData;
    const float confidence = user->userMoraleData.BoardConfidenceInManager();
    // A second warning sent this week, perhaps over this same match, rules out a sacking until the
    // week has changed.
    if (messages.ConfidenceInManagerQuestioned != 2 || messages.LastBoardActionOnManager == Week()) return;
    // Confidence that has climbed back to the first warning level protects the manager, even
    // though the stage is still 2.
    if (confidence >= Tuning().emailLevels[BoardStyleRow(club)][0]) return;
    Staff* manager = ManagerOf(&club);
    if (!manager || host::Random::Range(0.0f, 100.0f) >= 2.0f * confidence) return;
    // The mail takes the manager's id, so it is written while he still holds the post.
    BoardMail(MailType::BoardSacksManager, manager);
    club._staffController->Fire(manager, true, false, true);
    StaffTransferMarket::SetUpStaffApplicants(StaffType::Manager);
    // Stage 3 matches neither warning branch, which silences them until a new manager or the
    // season finish sets the stage back to 0.
    messages.ConfidenceInManagerQuestioned = 3;
    messages.LastBoardActionOnManager = Week();
}

// ---- Reactions to single events.

void MoraleManager::UpdateMoraleAfterLosingStaff(Staff& lostStaff, bool /*firedByBoard*/)
{
    Club* club = MyClub();
    // Half the gap between club and staff rating. At a club rated 70, losing someone rated 60
    // gives +5 and losing someone rated 80 gives -5.
    if (club) SquadEvent((static_cast<float>(club->GetClubRating()) - lostStaff._rating) * 0.5f);
}

void MoraleManager::UpdateMoraleAfterHiringStaff(Staff& gainedStaff)
{
    Club* club = MyClub();
    // The gap is reversed for an arrival: at a club rated 70, hiring someone rated 80 gives +5.
    if (club) SquadEvent((gainedStaff._rating - static_cast<float>(club->GetClubRating())) * 0.5f);
}

void MoraleManager::UpdateMoraleAfterLosingPlayer(Player& lostPlayer)
{
    Club* club = MyClub();
    // Judged by potential rather than present ability. Losing a player of potential 90 from a club
    // rated 70 would give -10, which the clamp holds at -8.
    if (club) SquadEvent(std::clamp((static_cast<float>(club->GetClubRating()) - lostPlayer._potential) * 0.5f, -8.0f, 8.0f));
}

void MoraleManager::UpdateMoraleAfterHiringPlayer(Player& hiredPlayer)
{
    Club* club = MyClub();
    if (!club) return;
    // Only an experienced signing impresses the dressing room he joins.
    if (hiredPlayer.GetAge() > 21) {
        // Half the gap again: an overall of 78 at a club rated 70 gives +4.
        const float change = (hiredPlayer._overall - static_cast<float>(club->GetClubRating())) * 0.5f;
        ApplyToAll(*club, change, &hiredPlayer);
        FansAndBoardInYouAndBoardInManager(change);
    }
    // His morale is written directly, without ceiling or damping, and before the checks, whose
    // squad average may include him.
    hiredPlayer._moraleChange = 0.0f;
    hiredPlayer._morale = host::Random::Range(70.0f, 80.0f);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleAfterHiringManager()
{
    Club* club = MyClub();
    TRVUser* user = User();
    Staff* manager = ManagerOf(club);
    // This also covers a user without a club, since ManagerOf gives null for a null club.
    if (!manager || !user) return;
    // Eight times as sensitive as other staff hires: a manager rated 75 at a club rated 70 gives
    // +20, and a gap of 7.5 points or more reaches the limit of 30.
    const float change = std::clamp((manager->_rating - static_cast<float>(club->GetClubRating())) * 4.0f, -30.0f, 30.0f);
    // The stage and the flag must be set before the board's confidence moves below, because that
    // updater reads both. For a manager hired after week 4, a poor rating then brings no warning
    // mail.
    user->userMessageData.ConfidenceInManagerQuestioned = 0;
    user->userMessageData.ManagerHiredMidSeason = Week() > 4;
    ApplyToAll(*club, change);
    UpdateFansConfidenceInManager(change);
    UpdateBoardConfidenceInManager(change);
    UpdateFansConfidenceInYou(change);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleAfterSackingManager(bool firedByBoard, float oldManagerRating, bool severance)
{
    Club* club = MyClub();
    TRVUser* user = User();
    if (!club || !user) return;
    UserMoraleData& data = user->userMoraleData;
    // Both readings are taken before the values are reset to 70 below; they describe how the
    // departed manager stood.
    const float fans = data.FansConfidenceInManager();
    // Positive when the board had lost faith: a confidence of 30 gives +20, one of 70 gives -20.
    const float boardGap = std::clamp(50.0f - data.BoardConfidenceInManager(), -25.0f, 25.0f);
    // Three ways to judge the user. Without severance he loses a flat 5. In the first 90 days the
    // ratings decide, so a club rated 70 losing a manager rated 65 gives +5. Later on, the board's
    // and the fans' former opinion of the manager decides.
    if (!severance) {
        UpdateBoardConfidenceInYou(-5.0f);
    } else if (DateManager::GetDayIndex() <= 90) {
        UpdateBoardConfidenceInYou(static_cast<float>(club->GetClubRating()) - oldManagerRating);
    } else {
        // When the board did the firing itself, the user earns no credit for removing an unpopular
        // manager, but a negative gap still counts against him.
        UpdateBoardConfidenceInYou(firedByBoard && boardGap > 0.0f ? 0.0f : boardGap);
        // Fans who had the manager at 30 reward the user with +15; at 60 they take 15 away.
        UpdateFansConfidenceInYou(45.0f - fans);
    }
    // These setters write the value outright, without damping or threshold tests, so the successor
    // starts afresh.
    data.FansConfidenceInManager(70.0f);
    data.BoardConfidenceInManager(70.0f);
    // The dressing room settles towards a neutral mood under the stand-in.
    if (Staff* standIn = ManagerOf(club)) standIn->_morale = host::Random::Range(70.0f, 80.0f);
    Staff* manager = ManagerOf(club);
    // Closes half the distance to 70 from either side: 40 gets +15 and 90 gets -10, before ceiling
    // and damping.
    ForEachOtherPost(*club, [manager](Staff& staff) { UpdateStaffMorale(&staff, manager, (70.0f - staff._morale) * 0.5f); });
    ForEachPlayer(*club, [manager](Player& player) { UpdatePlayersMorale(&player, manager, (70.0f - player._morale) * 0.5f); });
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateConfidenceImmediatlyAfterPromotion()
{
    UpdateBoardConfidenceInManager(50.0f);
    UpdateFansConfidenceInManager(50.0f);
    // A user who is not the manager gets half the credit. All four boosts are damped above the
    // upper bound, so they seldom land in full.
    const float inYou = InManagerRole() ? 50.0f : 25.0f;
    UpdateBoardConfidenceInYou(inYou);
    UpdateFansConfidenceInYou(inYou);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateConfidenceImmediatlyAfterWinningCompetition(bool /*isLeague*/, int /*tier*/,
                                                                     const std::string& /*compID*/)
{
    // Any competition counts the same, since the parameters are not used.
    UpdateBoardConfidenceInManager(20.0f);
    UpdateFansConfidenceInManager(20.0f);
    UpdateBoardConfidenceInYou(20.0f);
    UpdateFansConfidenceInYou(20.0f);
    PostMoraleUpdateChecks();
}

void MoraleManager::IncreaseMoraleAfterInvestment(int type)
{
    using Investment = FinanceController::InvestmentType;
    const auto investment = static_cast<Investment>(type);
    // Types other than Billionaire and 1 to 4 do nothing, not even the checks.
    if (investment != Investment::Billionaire && (type < 1 || type > 4)) return;
    const float boost = investment == Investment::Billionaire ? 30.0f : 20.0f;
    UpdateBoardConfidenceInYou(boost);
    UpdateFansConfidenceInYou(boost);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleAfterBonusRequest(float moraleAdjustment)
{
    Club* club = MyClub();
    if (!club) return;
    // The adjustment is a fraction of each person's own morale: 0.1 gives +6 to someone on 60, and
    // a negative fraction takes away. Confidence values stay as they are.
    ApplyToClub(
        *club, [moraleAdjustment](const Staff& staff) { return staff._morale * moraleAdjustment; },
        [moraleAdjustment](const Player& player) { return player._morale * moraleAdjustment; });
}

void MoraleManager::UpdateStaffMoraleAfterRefusedTransferOrContract(Staff& staff)
{
    // The size before damping; the fall below the lower bound is slowed.
    ChangeOneStaffMember(staff, -30.0f);
}

void MoraleManager::UpdateStaffMoraleAfterGettingNewContract(Staff& staff)
{
    ChangeOneStaffMember(staff, 30.0f);
    // A new deal for the manager also pleases fans and board. For other posts the change ends with
    // the person himself.
    if (staff._position != StaffType::Manager) return;
    UpdateFansConfidenceInManager(15.0f);
    UpdateBoardConfidenceInManager(15.0f);
}

void MoraleManager::UpdatePlayerMoraleAfterRefusedTransferOrContract(Player& player) { AdjustPlayersMorale(&player, -30.0f); }

void MoraleManager::UpdatePlayerMoraleAfterGettingNewContract(Player& player) { AdjustPlayersMorale(&player, 30.0f); }

void MoraleManager::UpdateStaffMoraleAfterTrainingComplete(Staff& staff)
{
    // Only the user's own manager's course matters to the user's board.
    Club* club = MyClub();
    // The board's confidence moves here, not the morale of the person who took the course.
    if (club && staff._position == StaffType::Manager && staff.GetClub() == club) UpdateBoardConfidenceInManager(10.0f);
}

// A share of his present morale, so a happier person loses more: 60 loses 15, while 20 loses 5.
void MoraleManager::AdjustMoraleAfterForcingPlayStyle(Staff& staff) { ChangeOneStaffMember(staff, staff._morale * -0.25f); }

// The milder form, a tenth: 60 loses 6.
void MoraleManager::AdjustMoraleAfterForcingTactics(Staff& staff) { ChangeOneStaffMember(staff, staff._morale * -0.1f); }

void MoraleManager::OnAcceptPlayerFine(Player& player, int defaultMoraleLoss)
{
    Club* club = MyClub();
    if (!club) return;
    // The manager is moved before the player because his morale sets the ceiling for any gain of
    // the player's.
    AdjustStaffMoraleByPercentage(club, StaffType::Manager, 10.0f);
    // The amount is added as given, so the caller must pass a negative number for the player to
    // lose morale.
    AdjustPlayersMorale(&player, static_cast<float>(defaultMoraleLoss));
    UpdateBoardConfidenceInYou(5.0f);
}

void MoraleManager::OnRejectPlayerFine(Player& player, int defaultMoraleLoss)
{
    Club* club = MyClub();
    if (!club) return;
    AdjustStaffMoraleByPercentage(club, StaffType::Manager, -30.0f);
    // Half the usual amount, by integer division that rounds towards zero: -15 becomes -7.
    AdjustPlayersMorale(&player, static_cast<float>(defaultMoraleLoss / 2));
    UpdateBoardConfidenceInYou(-5.0f);
    PostMoraleUpdateChecks();
}

void MoraleManager::OnPlayerManagerBustUp(Player& player, int defaultMoraleLoss)
{
    Club* club = MyClub();
    if (!club) return;
    // A quarrel costs the manager morale too, but leaves the board's view of the user alone.
    AdjustStaffMoraleByPercentage(club, StaffType::Manager, -15.0f);
    AdjustPlayersMorale(&player, static_cast<float>(defaultMoraleLoss));
    PostMoraleUpdateChecks();
}

void MoraleManager::ChangeOneStaffMember(Staff& staff, float change)
{
    // Uses the manager of the person's own club, who may be the person himself. Someone without a
    // club or without a manager above him is left unchanged.
    UpdateStaffMorale(&staff, ManagerOf(staff.GetClub()), change);
}

// ---- Percentage adjusters.

void MoraleManager::AdjustStaffMoraleByPercentage(Club* club, StaffType staffType, float percentage)
{
    if (club) UpdateStaffMorale(club->GetStaffMember(staffType), ManagerOf(club), percentage);
}

void MoraleManager::AdjustAllStaffMoraleByPercentage(Club* club, float percentage)
{
    if (!club) return;
    // The manager goes first so that the ceiling for the other posts reflects his new morale.
    AdjustStaffMoraleByPercentage(club, StaffType::Manager, percentage);
    Staff* manager = ManagerOf(club);
    ForEachOtherPost(*club,
                     [manager, percentage](Staff& staff) { UpdateStaffMorale(&staff, manager, percentage / 100.0f * staff._morale); });
}

void MoraleManager::AdjustAllPlayersMoraleByPrecentage(Club* club, float percentage)
{
    if (!club) return;
    Staff* manager = ManagerOf(club);
    ForEachPlayer(*club, [manager, percentage](Player& player) { UpdatePlayersMorale(&player, manager, percentage); });
}

void MoraleManager::AdjustPlayersMorale(Player* player, float amount)
{
    // A free agent has no club and so no manager to measure against; his morale stays as it is.
    if (player && player->GetClub()) UpdatePlayersMorale(player, ManagerOf(player->GetClub()), amount);
}

void MoraleManager::ResetAllPlayersMorale(Club* club)
{
    if (!club) return;
    // Written directly with a separate draw for each player, bypassing the ceiling and the
    // damping.
    ForEachPlayer(*club, [](Player& player) { player._morale = host::Random::Range(70.0f, 80.0f); });
}

// ---- Periodic checks.

bool MoraleManager::IsDateValidForBiWeeklyChecks(host::Date checkDate, DayMonthType start, DayMonthType stop)
{
    // A zero in any field switches the window off, and each date passes.
    if (start.day == 0 || start.month == 0 || stop.day == 0 || stop.month == 0) return true;
    // The window wraps over the new year: from start to 31 December, or from 1 January to stop.
    const int month = checkDate.Month();
    const int day = checkDate.Day();
    // Both end days count. With 1 August to 31 May, 15 June fails and 31 May passes. The test
    // relies on start lying later in the year than stop; a window inside one calendar year would
    // let each date through.
    return month < stop.month || (month == stop.month && day <= stop.day) || month > start.month ||
           (month == start.month && day >= start.day);
}

namespace {

// The fortnightly check's terms; each is 0 where the person it needs is missing.
struct BiWeeklyTerms {
    // Filled once by ComputeTerms and then combined differently for manager, staff, players and
    // the confidence values.
    float managerRating = 0, managerMorale = 0, coachRating = 0, assistantRating = 0;
    float training = 0, youth = 0, commercial = 0, finances = 0, expectation = 0;
    float coachStyle = 0, assistantStyle = 0, clubStyle = 0;
    float squadRating = 0, user = 0, intensity = 0, health = 0;
    // Counted from 1, unlike the result of PlaceInLeague; 0 means the club was not found in a
    // league table.
    int wagePosition = 0;
};

float Pair(bool match, float yes, float no) { return match ? yes : no; }

float FacilityTerm(Club& club, int level, float adequate, float inadequate)
{
    // A facility is behind when its level is below both the stadium's tier and the highest tier.
    // Level 3 beside a tier 5 stadium is inadequate, while one at the maximum is adequate whatever
    // the stadium.
    const bool behind = level < club.GetStadiumTier() && level < Club::GetMaxFacilityTier();
    return behind ? inadequate : adequate;
}

// The club's place, from 0, among the league's clubs ordered by `key`, highest first; -1 when absent.
template <typename Key> int PlaceInLeague(Club& club, Key&& key)
{
    League* league = club.GetCurrentLeague();
    if (!league) return -1;
    // Sorted as a copy, so the league's own order is not disturbed. Clubs with equal keys may come
    // out in either order.
    std::vector<Club*> table = league->GetLeagueTable();
    if (std::find(table.begin(), table.end(), &club) == table.end()) return -1;
    std::sort(table.begin(), table.end(), [&key](Club* a, Club* b) { return key(*a) > key(*b); });
    return static_cast<int>(std::find(table.begin(), table.end(), &club) - table.begin());
}

BiWeeklyTerms ComputeTerms(Club& club, const TRVUser& user, Staff* manager, Staff* coach, Staff* assistant)
{
    const MoraleTuning& t = MoraleManager::Tuning();
    const float cr = static_cast<float>(club.GetClubRating());
    BiWeeklyTerms terms;
    if (manager) {
        terms.managerRating = t.managersRatingEffectPerPoint * (manager->_rating - cr);
        // Neutral at a morale of 60: 80 gives +1 and 40 gives -1 before the multiplier.
        terms.managerMorale = (manager->_morale / 20.0f - 3.0f) * t.managersMoraleEffectMultiplier;
        terms.clubStyle = Pair(manager->_preferredPlaystyle() == club._playingStyle, t.matchManagersPlayingStyle,
                               t.doesntMatchManagersPlayingStyle);
    }
    if (coach) terms.coachRating = (coach->_rating - cr) * t.coachesRatingEffectPerPoint;
    if (assistant) terms.assistantRating = (assistant->_rating - cr) * t.assManagersRatingEffectPerPoint;
    // Style terms need both people; with one post vacant the term stays 0 and counts as neither
    // match nor clash.
    if (coach && manager)
        terms.coachStyle = Pair(coach->_preferredPlaystyle() == manager->_preferredPlaystyle(), t.matchCoachesPlayingStyle,
                                t.doesntMatchCoachesPlayingStyle);
    if (assistant && manager)
        terms.assistantStyle = Pair(assistant->_preferredPlaystyle() == manager->_preferredPlaystyle(),
                                    t.matchAssManagersPlayingStyle, t.doesntMatchAssManagersPlayingStyle);
    terms.training = FacilityTerm(club, club._trainingLevel, t.trainingGroundFacilitiesAdequateChange,
                                  t.trainingGroundFacilitiesInSdequateChange);
    terms.youth = FacilityTerm(club, club._youthLevel, t.youthFacilitiesAdequateChange, t.youthFacilitiesInAdequateChange);
    terms.commercial = FacilityTerm(club, club._facilitiesLevel, t.commercialFacilitiesAdequateChange,
                                    t.commercialFacilitiesInAdequateChange);
    const int health = club.GetFinanceController()._financialHealth;
    terms.finances = health < 4 ? t.financialHealthAboveEffect : t.financialHealthBelowEffect;
    // Lower health numbers are better. The term is 0 at 3, +0.5 at 1 and -0.75 at 6.
    terms.health = (6.0f - static_cast<float>(health)) * 0.25f - 0.75f;
    // Outside its window the expectation term stays 0. Inside it, a rank number above the expected
    // one means the club stands lower than hoped, and an equal rank counts as in line.
    if (MoraleManager::IsDateValidForBiWeeklyChecks(DateManager::GetDate(), t.startAddingExpectationMorale,
                                                    t.stopAddingExpectationMorale))
        terms.expectation = club._leagueRank > club._expectedRank ? t.notInLineWExpectationsEffect : t.inLineWExpectationsEffect;
    const int ratingPlace = PlaceInLeague(club, [](Club& c) { return c.GetClubRating(); });
    // The place counts from 0, so the fifth best rated club has 4, and with an expected rank of 5
    // it takes the higher value.
    if (ratingPlace >= 0) terms.squadRating = ratingPlace < club._expectedRank ? t.higherThanSquadRatingExp : t.lowerThanSquadRatingExp;
    terms.wagePosition = PlaceInLeague(club, [](Club& c) { return c.GetFinanceController()._wageBudget; }) + 1;
    // A gentle slope: a user rated 77 at a club rated 70 contributes +0.1.
    terms.user = (user.GetRating() - cr) / 70.0f;
    static constexpr float Intensity[3] = {-0.5f, 0.0f, 0.5f};
    // The range test guards the table index; an unexpected setting leaves the term at 0.
    if (user.trainingIntensity >= 0 && user.trainingIntensity <= 2) terms.intensity = Intensity[user.trainingIntensity];
    return terms;
}

// The board judges the user's appointments by the weighted staff rating; caretakers count.
float StaffRating(Club& club)
{
    return club._staffController->GetWeightedStaffRating();
}

} // namespace

void MoraleManager::UpdateMoraleBiWeekly()
{
    const MoraleTuning& t = Tuning();
    Club* club = MyClub();
    TRVUser* user = User();
    if (!club || !user ||
        !IsDateValidForBiWeeklyChecks(DateManager::GetDate(), t.startAddingBiWeeklyMorale, t.stopAddingBiWeeklyMorale))
        return;
    Staff* manager = club->GetStaffMember(StaffType::Manager);
    Staff* coach = club->GetStaffMember(StaffType::Coach);
    Staff* assistant = club->GetStaffMember(StaffType::AssistantManager);
    // Worked out once, before anything moves, so staff and players react to the manager's morale
    // as it was at the start of this check.
    const BiWeeklyTerms x = ComputeTerms(*club, *user, manager, coach, assistant);
    const float facilities = x.training + x.youth + x.commercial;

    // The manager's sum leaves out his own rating and morale, which would otherwise feed back on
    // himself.
    UpdateStaffMorale(manager, manager,
                      x.coachRating + x.assistantRating + x.coachStyle + x.assistantStyle + facilities + x.expectation +
                          x.finances + x.squadRating + x.user);
    // Staff look to the manager, facilities, finances and results; the ratings of coach and
    // assistant are not in their sum.
    const float staffBase = x.managerRating + x.managerMorale + facilities + x.expectation + x.finances;
    // Without a manager there is no style to compare, so the term is 0 instead of a clash.
    auto styleWith = [&](int style, float yes, float no) {
        return manager ? Pair(style == manager->_preferredPlaystyle(), yes, no) : 0.0f;
    };
    ForEachOtherPost(*club, [&](Staff& staff) {
        UpdateStaffMorale(&staff, manager,
                          staffBase + styleWith(staff._preferredPlaystyle(), t.matchManagersPlayingStyle,
                                                t.doesntMatchManagersPlayingStyle));
    });
    // Of the facilities, players feel the training ground alone, and in its place staff have no
    // share in the training intensity.
    const float playerBase = x.managerRating + x.managerMorale + x.assistantRating + x.coachRating + x.training + x.intensity;
    ForEachPlayer(*club, [&](Player& player) {
        // Injury and playing style differ from player to player, so they are added inside the loop
        // to the shared base.
        float change = playerBase + (player.IsInjured() ? t.injuredMoraleChange : 0.0f);
        change += styleWith(player._preferredPlaystyle, t.matchManagersPlayingStyle, t.doesntMatchManagersPlayingStyle);
        if (coach)
            change += Pair(player._preferredPlaystyle == coach->_preferredPlaystyle(), t.matchCoachesPlayingStyle,
                           t.doesntMatchCoachesPlayingStyle);
        if (assistant)
            change += Pair(player._preferredPlaystyle == assistant->_preferredPlaystyle(), t.matchAssManagersPlayingStyle,
                           t.doesntMatchAssManagersPlayingStyle);
        UpdatePlayersMorale(&player, manager, change);
    });

    // When the user is the manager, this rating term is kept out of the confidence values.
    const float managerRatingUnlessUser = InManagerRole() ? 0.0f : x.managerRating;
    // Compares the club's place by wage budget with its expected rank. Third by wages but expected
    // eighth gives 0.3 - 0.8 = -0.5, so high spending with low expectations counts against those
    // in charge.
    const float wageStanding = static_cast<float>(x.wagePosition) / 10.0f - static_cast<float>(club->_expectedRank) / 10.0f;
    const FinanceController& finances = club->GetFinanceController();
    const float cr = static_cast<float>(club->GetClubRating());
    UpdateFansConfidenceInYou(facilities + x.squadRating + x.health + x.user);
    UpdateFansConfidenceInManager(x.expectation + x.clubStyle + x.squadRating + managerRatingUnlessUser);
    UpdateBoardConfidenceInManager(x.expectation + wageStanding + managerRatingUnlessUser);
    // A remaining budget of exactly 0 still counts as within the budget.
    UpdateBoardConfidenceInFinances(x.health + (finances.GetRemainingWageBudget(true) >= 0 ? t.underWageBudgetEffect
                                                                                          : t.overWageBudgetEffect));
    // The widest sum of the confidence values. Financial confidence is neutral at 75, so 85 adds
    // 0.1, and the staff term grows with the gap between weighted staff rating and club rating.
    UpdateBoardConfidenceInYou(facilities + x.expectation + (StaffRating(*club) - cr) * t.staffRatingMultiplier +
                               x.squadRating + wageStanding +
                               (static_cast<float>(finances.GetFinancialConfidence()) - 75.0f) / 100.0f + x.user +
                               managerRatingUnlessUser);
    PostMoraleUpdateChecks();
}

void MoraleManager::UpdateMoraleBoardReview()
{
    TRVUser* user = User();
    Club* club = MyClub();
    if (!club || !user) return;
    const int behind = club->_leagueRank - club->_expectedRank;
    // The share of confidence lost grows with the places behind: 1 to 6 cost 10%, 7 to 12 cost
    // 15%, more cost 25%. Ranked 15th when expected 7th, the club is 8 behind, so a confidence of
    // 60 drops by 9 before damping.
    const float x = behind > 12 ? 0.25f : behind > 6 ? 0.15f : behind > 0 ? 0.1f : 0.0f;
    const UserMoraleData& data = user->userMoraleData;
    UpdateBoardConfidenceInManager(-x * data.BoardConfidenceInManager());
    // At or above the expected rank this passes a zero change, yet the updater still runs its
    // sacking test on the current value.
    UpdateBoardConfidenceInYou(-x * data.BoardConfidenceInYou());
    UpdateFansConfidenceInManager(-x * data.FansConfidenceInManager());
}

void MoraleManager::UpdateMoraleAfterSeasonFinish()
{
    TRVUser* user = User();
    Club* club = MyClub();
    if (!club || !user) return;
    // Finishing exactly where expected counts as meeting the target.
    const bool metExpectations = club->GetRankDifference() < 1;
    auto fresh = [metExpectations] {
        return metExpectations ? host::Random::Range(68.0f, 72.0f) : host::Random::Range(58.0f, 62.0f);
    };
    // Starts at post 0, so the manager is included. Morale is overwritten, with a separate draw
    // for each person, and the season's mood is not carried over.
    for (int post = 0; post < static_cast<int>(StaffType::Max); ++post)
        if (Staff* staff = club->GetStaffMember(static_cast<StaffType>(post))) staff->_morale = fresh();
    ForEachPlayer(*club, [&fresh](Player& player) { player._morale = fresh(); });

    UserMoraleData& data = user->userMoraleData;
    const float boost = Tuning().fansAndBoardMoraleBoostAfterSeasonFinish;
    // A missed target lowers the board's cap to 60, while the fans' cap stays at 75.
    const float boardCap = metExpectations ? 75.0f : 60.0f;
    // The boost also pulls down: a value of 90 with a cap of 75 gets -15. These changes go
    // straight to the data, without the damping or the sacking and warning tests of the updaters.
    data.AdjustFansConfidenceInYou(BoostUpTo(data.FansConfidenceInYou(), boost, 75.0f));
    data.AdjustFansConfidenceInManager(BoostUpTo(data.FansConfidenceInManager(), boost, 75.0f));
    data.AdjustBoardConfidenceInYou(BoostUpTo(data.BoardConfidenceInYou(), boost, boardCap));
    data.AdjustBoardConfidenceInManager(BoostUpTo(data.BoardConfidenceInManager(), boost, boardCap));

    UserMessageData& messages = user->userMessageData;
    // Clears the warning stage and the message gaps for the new season. This comes before the
    // checks, so an old message week cannot hold back a new one.
    messages.ConfidenceInManagerQuestioned = 0;
    messages.ManagerHiredMidSeason = false;
    messages.ManagerRequestedSupport = false;
    messages.LastSquadMoraleMessage = 0;
    messages.LastManagerMoraleMessage = 0;
    PostMoraleUpdateChecks();
}

void MoraleManager::PostMoraleUpdateChecks()
{
    // Both checks handle a null club and limit their own frequency, so an event can call this
    // freely.
    CheckAverageSquadMorale(MyClub());
    CheckManagerMorale(MyClub());
}

void MoraleManager::CheckAverageSquadMorale(Club* myClub)
{
    TRVUser* user = User();
    if (!myClub || !user) return;
    const int month = DateManager::GetDate().Month();
    if (month == 6 || month == 7) return;
    // Out of season the squad's mood is not reported: the club needs fixtures still to play or a
    // match within the last 7 days.
    if (!FixtureManager::AnyRemainingSeasonFixturesForClub(myClub->_clubID) &&
        !FixtureManager::MatchPlayedInLastXDaysForClub(7, myClub->_clubID))
        return;
    UserMessageData& messages = user->userMessageData;
    // At least 12 weeks between squad messages, high or low alike: after week 10 the next can come
    // in week 22. A stored 0 means none has been sent.
    if (messages.LastSquadMoraleMessage != 0 && Week() < messages.LastSquadMoraleMessage + 12) return;
    float sum = 0.0f;
    int count = 0;
    ForEachPlayer(*myClub, [&](const Player& player) {
        sum += player._morale;
        ++count;
    });
    // An empty squad has no average, and going on would divide by zero.
    if (count == 0) return;
    const float mean = sum / static_cast<float>(count);
    // A mean from 50 to 70, ends included, sends nothing and leaves the gap unstarted.
    if (mean > 70.0f) {
        if (Staff* assistant = myClub->GetStaffMember(StaffType::AssistantManager)) {
            ClubMessages::FromStaff(*assistant, TickerTapePanelType::SquadMoraleHigh, "View Squad", 1, {}, "ButtonOkay");
            // Recorded only when there was an assistant to speak, so with the post vacant the good
            // news can still come later.
            messages.LastSquadMoraleMessage = Week();
        }
    } else if (mean < 50.0f) {
        // The week is noted before the speaker is looked up, so the gap starts even when that post
        // is vacant.
        messages.LastSquadMoraleMessage = Week();
        // A user in the manager's role cannot write to himself, so the assistant speaks for the
        // squad.
        const StaffType speaker = InManagerRole() ? StaffType::AssistantManager : StaffType::Manager;
        if (Staff* staff = myClub->GetStaffMember(speaker))
            ClubMessages::FromStaff(*staff, TickerTapePanelType::ManagerRequestMoraleCamp, "BtnYes", 1,
                                    {StoreManager::GetBasePrice(StoreManager::PurchaseID::MoraleCamp)}, "BtnNo");
    }
}

void MoraleManager::CheckManagerMorale(Club* myClub)
{
    TRVUser* user = User();
    if (!myClub || !user || InManagerRole()) return;
    UserMessageData& messages = user->userMessageData;
    // Unlike the squad check, 0 has no special meaning here: after a reset, the first message can
    // come in week 9.
    if (Week() < messages.LastManagerMoraleMessage + 9) return;
    Staff* manager = myClub->GetStaffMember(StaffType::Manager);
    Staff* assistant = myClub->GetStaffMember(StaffType::AssistantManager);
    // The assistant does the reporting, so both posts must be filled. The gap is not started when
    // this returns.
    if (!manager || !assistant || manager->_morale >= LowManagerMorale) return;
    ClubMessages::FromStaff(*assistant, TickerTapePanelType::ManagerMoraleLow, "BtnYes", 1,
                            {StoreManager::GetBasePrice(StoreManager::PurchaseID::ManagerAwayTrip)}, "BtnNo");
    messages.LastManagerMoraleMessage = Week();
}

void MoraleManager::SeasonPlayerMoraleChecks()
{
    Club* club = MyClub();
    if (!club) return;
    ForEachPlayer(*club, [](const Player& player) {
        // Prospects are not expected to complain. The others are reported one by one, and no week
        // is stored, so each call repeats the message for players still below 25.
        if (player._squadStatus == SquadStatus::Prospects || player._morale >= 25.0f) return;
        TickerTapeList::NewMessage(&player, TickerTapePanelType::PlayerUnhappy, "Refuse", "AGREE", 0);
    });
}

void MoraleManager::SendManagerAway()
{
    Staff* manager = ManagerOf(MyClub());
    // Half of his present morale is added: 50 asks for +25, with the part above the upper bound
    // slowed.
    if (manager) UpdateStaffMorale(manager, manager, manager->_morale * 0.5f);
}

std::string MoraleManager::GetManagerMoraleStringAfterSendManagerAway()
{
    Staff* manager = ManagerOf(MyClub());
    if (!manager) return {};
    // The factor must stay equal to the one in SendManagerAway, or the text shown would not match
    // the effect of the trip. An empty string is returned when there is no manager.
    return Utils::GetMoraleString(GetNewMoraleAfterMoraleChange(manager, manager->_morale * 0.5f));
}

void MoraleManager::SendStaffAndPlayersOnMoraleCamp()
{
    Club* club = MyClub();
    if (!club) return;
    // The manager gains first, which lifts the ceiling before the rest are raised. Those limits
    // still apply, so few will gain the full 50 or 40.
    ApplyToClub(
        *club, [](const Staff&) { return 50.0f; }, [](const Player&) { return 40.0f; });
}

void MoraleManager::DebugCheckMorale()
{
    const Club* myClub = MyClub();
    for (const auto& player : World::Players()) {
        // Free agents and the user's own players are skipped. The search ends at the first match,
        // so one call logs one line at most.
        if (!player->GetClub() || player->_morale >= 70.0f || (myClub && player->GetClub() == myClub)) continue;
        host::Log::Info("we have AI club players with low morale");
        return;
    }
}

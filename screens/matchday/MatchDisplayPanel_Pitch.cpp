/*
 * Shows the live match as a row of chevrons for each side with an arrow label, driven by engine
 * events. PanelBringIn subscribes the handlers; on a tick UpdateChevrons reads which team has the
 * ball and how far up it is, counts the thirds and lights chevrons. Shots, goals, corners and
 * penalties write labels, at once or through delayed coroutines. Some handlers set skipUpdate so
 * that the next update leaves their display alone, and skippingMatch silences drawing after a
 * skip. A shootout ends the ticks and goes on with labels alone.
 */
#include "screens/matchday/MatchDisplayPanel_Pitch.h"

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "screens/matchday/MatchNames.h"
#include "screens/matchday/PitchDisplay_Card.h"
#include "screens/matchday/PitchDisplay_Sub.h"

#include <utility>

namespace {

// Length of one fade; FadeTask runs two in a row, out and then in.
constexpr float kFadeSeconds = 0.1f;

std::string WithName(const Player* player) { return " - " + MatchNames::Of(player); }

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

void MatchDisplayPanel_Pitch::SetEngine(MatchEngine* matchEngine) { MatchDisplayPanel::SetEngine(matchEngine); }

void MatchDisplayPanel_Pitch::PanelBringIn()
{
    if (!engine) return;
    // The names come from the squads SetEngine cached, so the engine must be set before the panel
    // is brought in.
    if (_homeArrow) _homeArrow->SetTeam(MatchNames::Of(MatchNames::ClubOf(homeTeam)));
    if (_awayArrow) _awayArrow->SetTeam(MatchNames::Of(MatchNames::ClubOf(awayTeam)));
    UpdateChevrons();
    // Drops subscriptions from an earlier bring-in, so that no handler runs twice for one event.
    PanelDismiss();
    MatchEngine& e = *engine;
    if (!e._isShootOut) {
        // The tick has its own subscription so that PenaltyShootout can end it while the other
        // events keep arriving.
        m_tickSubscription.Add(e.MatchUpdated_Event, [this] { UpdateChevrons(); });
        m_subscriptions.Add(e.CornerGiven_Event, [this](int team) { CornerGiven(team); });
        m_subscriptions.Add(e.FoulEvent, [this](bool pen, int card, Player* a, Player* b) { FoulEvent(pen, card, a, b); });
        m_subscriptions.Add(e.SubstitutionEvent, [this](Player* on, Player* off) { SubMade(on, off); });
        m_subscriptions.Add(e.Kickoff_Event, [this] { KickOff(); });
    }
    m_subscriptions.Add(e.ShotMade_Event, [this](Player* p, bool on, ShotType t, bool c) { ShotMade(p, on, t, c); });
    m_subscriptions.Add(e.GoalScored_Event, [this](Player* p, ShotType t) { GoalScored(p, t); });
    m_subscriptions.Add(e.PenaltyShootout_Event, [this] { PenaltyShootout(); });
    m_subscriptions.Add(e.SkipMatch_Event, [this] { SkipMatch(); });
}

// The handlers capture this panel, so they must be cleared before it goes away.
void MatchDisplayPanel_Pitch::PanelDismiss()
{
    m_tickSubscription.Clear();
    m_subscriptions.Clear();
}

void MatchDisplayPanel_Pitch::GetThirdsPosessions(float& leftThird, float& middleThird, float& rightThird) const
{
    const int total = _leftThirdCount + _middleThirdCount + _rightThirdCount;
    if (total == 0) {
        leftThird = middleThird = rightThird = 0.0f;
        return;
    }
    // Integer division rounds down, so the shares can add up to less than 100: counts of 1, 1 and
    // 1 give 33 each.
    leftThird = static_cast<float>(_leftThirdCount * 100 / total);
    middleThird = static_cast<float>(_middleThirdCount * 100 / total);
    rightThird = static_cast<float>(_rightThirdCount * 100 / total);
}

int MatchDisplayPanel_Pitch::SideOf(const Player* player) const
{
    // A null player, or a missing engine, counts as side 0.
    return player && engine && player->_squadRef == engine->GetTeam(1) ? 1 : 0;
}

host::RectTransform* MatchDisplayPanel_Pitch::ChevronRect(int side, int index) const
{
    const auto& chevrons = side == 0 ? _homeChevrons : _awayChevrons;
    host::Image* chevron = chevrons[static_cast<size_t>(index)];
    return chevron ? host::RectTransform::Of(chevron->gameObject()) : nullptr;
}

void MatchDisplayPanel_Pitch::SetChevron(int side, int index, bool on)
{
    // The flag is stored even where the image is missing, so the chevron state doesn't depend on
    // the scene's images.
    m_chevronOn[static_cast<size_t>(side)][static_cast<size_t>(index)] = on;
    const auto& chevrons = side == 0 ? _homeChevrons : _awayChevrons;
    if (host::Image* chevron = chevrons[static_cast<size_t>(index)]) chevron->gameObject()->SetActive(on);
}

void MatchDisplayPanel_Pitch::AllChevronsOff(int side)
{
    for (int i = 0; i < Chevrons; ++i) SetChevron(side, i, false);
}

void MatchDisplayPanel_Pitch::CountThird(int team, int y)
{
    // As seen from the home side: the home side attacks to the right.
    const bool ownEnd = y <= 9;
    // y runs from the end of the team on the ball: up to 9 is its own end, 10 to 17 the middle, 18
    // and over the far end. Team 1 is mirrored, so its ball at y 20 counts as the left third.
    const bool farEnd = y >= 18;
    if (!ownEnd && !farEnd) ++_middleThirdCount;
    else if ((team == 0) == ownEnd) ++_leftThirdCount;
    else ++_rightThirdCount;
}

void MatchDisplayPanel_Pitch::ShowShares()
{
    float left = 0, middle = 0, right = 0;
    GetThirdsPosessions(left, middle, right);
    SetText(_leftThird, std::to_string(static_cast<int>(left)) + "%");
    SetText(_middleThird, std::to_string(static_cast<int>(middle)) + "%");
    SetText(_rightThird, std::to_string(static_cast<int>(right)) + "%");
}

void MatchDisplayPanel_Pitch::LabelNow(int side, DisplayEvent event, const std::string& extraText)
{
    // Event labels sit at the last chevron of the side, while possession labels in UpdateChevrons
    // follow the chevron just lit.
    if (DisplayArrow* arrow = Arrow(side)) arrow->SetEvent(ChevronRect(side, Chevrons - 1), event, extraText);
}

void MatchDisplayPanel_Pitch::UpdateChevrons()
{
    if (skippingMatch || !engine) return;
    const int team = engine->GetTeamOnBall();
    const int y = engine->GetBallPos(true).y;
    // Counted before the skipUpdate check, so the shares include updates that draw nothing.
    CountThird(team, y);
    ShowShares();
    // The flag holds back one update only and is used up here.
    if (skipUpdate) {
        skipUpdate = false;
        return;
    }
    const bool changed = team != _teamInPos;
    if (changed) {
        host::CanvasGroup* in = team == 0 ? _homeChevronContainer : _awayChevronContainer;
        host::CanvasGroup* out = team == 0 ? _awayChevronContainer : _homeChevronContainer;
        StartTask(FadeTask(in, out));
        _teamInPos = team;
        if (DisplayArrow* other = Arrow(1 - team)) other->Hide();
        // The new team's chevrons may still be lit from its last possession; clearing them lets
        // the code below light them afresh from the current y.
        AllChevronsOff(team);
    }
    if (y < 9) {
        if (team == 1 && _awayArrow) _awayArrow->Hide();
    } else {
        // Chevrons light at y 9, 15 and 22 and stay lit while the team keeps the ball, even if it
        // moves back. Only a newly lit one changes the label: a fresh possession at y 16 lights
        // two and shows Attacking at the second, while one at y 23 lights all three and leaves the
        // label as it was.
        const bool on0 = !ChevronOn(team, 0);
        if (on0) SetChevron(team, 0, true);
        const bool on1 = y >= 15 && !ChevronOn(team, 1);
        if (on1) SetChevron(team, 1, true);
        if (y >= 22 && !ChevronOn(team, 2)) {
            SetChevron(team, 2, true);
        } else if (DisplayArrow* arrow = Arrow(team)) {
            if (on1) arrow->SetEvent(ChevronRect(team, 1), DisplayEvent::Attacking, "");
            else if (on0) arrow->SetEvent(ChevronRect(team, 0), DisplayEvent::Possession, "");
        }
    }
    // The 0.2 matches the two 0.1-second fades of a change of side.
    if (changed) engine->AddDelay(0.2f);
}

host::Task MatchDisplayPanel_Pitch::FadeTask(host::CanvasGroup* in, host::CanvasGroup* out)
{
    // A group that is already transparent, as after KickOff, is skipped, so the other fades in
    // without waiting.
    if (out && out->alpha() > 0.0f) {
        for (float t = 0.0f; t < kFadeSeconds; t += host::Time::deltaTime) {
            out->SetAlpha(1.0f - t / kFadeSeconds);
            co_await host::NextFrame();
        }
        // The loop ends on elapsed time and its last step rarely lands on zero, so the end value
        // is set outright.
        out->SetAlpha(0.0f);
    }
    if (!in) co_return;
    for (float t = 0.0f; t < kFadeSeconds; t += host::Time::deltaTime) {
        in->SetAlpha(t / kFadeSeconds);
        co_await host::NextFrame();
    }
    in->SetAlpha(1.0f);
}

host::Task MatchDisplayPanel_Pitch::KickOffTask()
{
    co_await host::WaitForSeconds(0.8f);
    if (_kickoffDisplay) _kickoffDisplay->SetActive(false);
    UpdateChevrons();
}

// The text is taken by value because the coroutine outlives the caller's string.
host::Task MatchDisplayPanel_Pitch::DelayedLabelTask(int side, DisplayEvent event, std::string extraText, float delay)
{
    co_await host::WaitForSeconds(delay);
    LabelNow(side, event, extraText);
}

void MatchDisplayPanel_Pitch::DelayedLabel(int side, DisplayEvent event, const std::string& extraText, float delay)
{
    StartTask(DelayedLabelTask(side, event, extraText, delay));
}

void MatchDisplayPanel_Pitch::StartTask(host::Task task)
{
    // Hidden (the screen not yet in, or left), the pitch skips its animations.
    if (gameObject()->activeInHierarchy()) StartCoroutine(std::move(task));
}

void MatchDisplayPanel_Pitch::KickOff()
{
    if (skippingMatch) return;
    // Keeps the next update from drawing chevrons while the kickoff display is up.
    skipUpdate = true;
    if (_kickoffDisplay) _kickoffDisplay->SetActive(true);
    for (host::CanvasGroup* group : {_homeChevronContainer, _awayChevronContainer})
        if (group) group->SetAlpha(0.0f);
    StartTask(KickOffTask());
}

void MatchDisplayPanel_Pitch::CornerGiven(int team)
{
    if (skippingMatch) return;
    LabelNow(team == 1 ? 1 : 0, DisplayEvent::Corner, "");
    skipUpdate = true;
}

void MatchDisplayPanel_Pitch::FoulEvent(bool isPenalty, int card, Player* fouler, Player* victim)
{
    if (skippingMatch) return;
    if (card != 0 && _cardDisplay) _cardDisplay->ShowCardDisplay(fouler, card);
    // The label goes to the side of the fouled player, which takes the penalty. A foul with
    // neither card nor penalty shows nothing.
    if (isPenalty) LabelNow(SideOf(victim), DisplayEvent::PenaltyGiven, "");
}

void MatchDisplayPanel_Pitch::SubMade(Player* on, Player* off)
{
    if (skippingMatch) return;
    skipUpdate = true;
    if (_subDisplay) _subDisplay->ShowSubDisplay(on, off);
}

void MatchDisplayPanel_Pitch::ShotMade(Player* striker, bool onTarget, ShotType shotType, bool /*cornerAwarded*/)
{
    if (skippingMatch) return;
    skipUpdate = true;
    const int side = SideOf(striker);
    // A shot on target reads as a save here; goals are labelled by GoalScored.
    const DisplayEvent outcome = onTarget ? DisplayEvent::Save : DisplayEvent::Miss;
    if (shotType == ShotType::Corner) {
        // After a corner the shot waits 0.75 seconds, which leaves the Corner label time to be
        // read, and the outcome follows at 1.5.
        DelayedLabel(side, DisplayEvent::Shot, WithName(striker), 0.75f);
        DelayedLabel(side, outcome, "", 1.5f);
    } else if (shotType == ShotType::Penalty && _shootout) {
        // With the ticks ended, no change of possession hides the other side's arrow, so each
        // shootout kick does it.
        if (DisplayArrow* other = Arrow(1 - side)) other->Hide();
        LabelNow(side, DisplayEvent::PenaltyTaken, WithName(striker));
        DelayedLabel(side, outcome, "", 1.0f);
    } else {
        LabelNow(side, shotType == ShotType::Penalty ? DisplayEvent::PenaltyTaken : DisplayEvent::Shot, WithName(striker));
        DelayedLabel(side, outcome, "", 0.5f);
    }
}

// Follows the branches of ShotMade, but names the scorer in the goal label too. After a corner the
// goal comes 0.25 seconds behind the shot, at 1.0.
void MatchDisplayPanel_Pitch::GoalScored(Player* scorer, ShotType shotType)
{
    if (skippingMatch) return;
    const int side = SideOf(scorer);
    if (shotType == ShotType::Corner) {
        DelayedLabel(side, DisplayEvent::Shot, WithName(scorer), 0.75f);
        DelayedLabel(side, DisplayEvent::Goal, WithName(scorer), 1.0f);
    } else if (shotType == ShotType::Penalty && _shootout) {
        if (DisplayArrow* other = Arrow(1 - side)) other->Hide();
        LabelNow(side, DisplayEvent::PenaltyTaken, WithName(scorer));
        DelayedLabel(side, DisplayEvent::Goal, WithName(scorer), 1.0f);
    } else {
        LabelNow(side, shotType == ShotType::Penalty ? DisplayEvent::PenaltyTaken : DisplayEvent::Shot, WithName(scorer));
        DelayedLabel(side, DisplayEvent::Goal, WithName(scorer), 0.5f);
    }
}

void MatchDisplayPanel_Pitch::PenaltyShootout()
{
    _shootout = true;
    // Stops pending fades and delayed labels, which would otherwise write over the pitch cleared
    // below.
    StopAllCoroutines();
    // A fade stopped halfway would leave its group partly transparent, so both go back to full.
    for (host::CanvasGroup* group : {_homeChevronContainer, _awayChevronContainer})
        if (group) group->SetAlpha(1.0f);
    for (host::Image* base : {_homeBaseChevron, _awayBaseChevron})
        if (base) base->gameObject()->SetActive(false);
    AllChevronsOff(0);
    AllChevronsOff(1);
    for (DisplayArrow* arrow : {_homeArrow, _awayArrow})
        if (arrow) arrow->Hide();
    m_tickSubscription.Clear();
}

void MatchDisplayPanel_Pitch::SkipMatch()
{
    // From here UpdateChevrons returns before counting, so GetThirdsPosessions keeps the shares
    // reached at the skip. PenaltyShootout doesn't check the flag and still clears the pitch.
    skippingMatch = true;
    for (DisplayArrow* arrow : {_homeArrow, _awayArrow})
        if (arrow) arrow->Hide();
    for (host::Image* base : {_homeBaseChevron, _awayBaseChevron})
        if (base) base->gameObject()->SetActive(false);
    AllChevronsOff(0);
    AllChevronsOff(1);
}

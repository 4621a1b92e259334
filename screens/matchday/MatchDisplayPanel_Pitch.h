/*
 * Declares a panel that follows a live match through handlers for events such as corners, fouls,
 * shots and goals, with private helpers that work on one side's chevrons and arrow by index. Side
 * 0 is home and side 1 is away. The ticks of play are tallied in three running counters, from
 * which the shares of the thirds are taken. Labels that wait, fades and the kick-off notice are
 * declared as tasks, apart from the handlers.
 */
#pragma once

#include "host/core/Task.h"
#include "match/MatchEngine.h"
#include "screens/matchday/DisplayArrow.h"
#include "screens/matchday/EventSubscriptions.h"
#include "screens/matchday/MatchDisplayPanel.h"

#include <array>
#include <cstdint>
#include <string>

class PitchDisplay_Card;
class PitchDisplay_Sub;
class Player;
namespace host {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace host

// The live pitch: three chevrons a side that grow as the side on the ball advances, the event
// arrow, the card and substitution notices, and the share of play in each third.
class MatchDisplayPanel_Pitch : public MatchDisplayPanel {
public:
    using ShotType = MatchEngine::ShotType;
    using DisplayEvent = DisplayArrow::DisplayEvent;
    // Sizes both image arrays and the on/off flags, so the three stay in step when it changes.
    static constexpr int Chevrons = 3;

    void SetEngine(MatchEngine* matchEngine) override;
    void PanelBringIn() override;
    void PanelDismiss() override;

    // Whole percent of the ticks counted in each third; all 0 before the first tick.
    void GetThirdsPosessions(float& leftThird, float& middleThird, float& rightThird) const;
    // Neither index is checked: side must be 0 or 1, and index 0 to Chevrons - 1.
    bool ChevronOn(int side, int index) const { return m_chevronOn[static_cast<size_t>(side)][static_cast<size_t>(index)]; }
    // Any side but 0 gives the away arrow, -1 included.
    DisplayArrow* Arrow(int side) const { return side == 0 ? _homeArrow : _awayArrow; }

    void UpdateChevrons();
    void KickOff();
    void CornerGiven(int team);
    void FoulEvent(bool isPenalty, int card, Player* fouler, Player* victim);
    void SubMade(Player* on, Player* off);
    void ShotMade(Player* striker, bool onTarget, ShotType shotType, bool cornerAwarded);
    void GoalScored(Player* scorer, ShotType shotType);
    void PenaltyShootout();
    void SkipMatch();

    host::CanvasGroup* _homeChevronContainer = nullptr;
    host::CanvasGroup* _awayChevronContainer = nullptr;
    std::array<host::Image*, Chevrons> _homeChevrons{};
    std::array<host::Image*, Chevrons> _awayChevrons{};
    host::Image* _homeBaseChevron = nullptr;
    host::Image* _awayBaseChevron = nullptr;
    DisplayArrow* _homeArrow = nullptr;
    DisplayArrow* _awayArrow = nullptr;
    PitchDisplay_Sub* _subDisplay = nullptr;
    PitchDisplay_Card* _cardDisplay = nullptr;
    host::GameObject* _kickoffDisplay = nullptr;
    host::Text* _leftThird = nullptr;
    host::Text* _middleThird = nullptr;
    host::Text* _rightThird = nullptr;
    // Ticks tallied per third: counts of 10, 20 and 10 make shares of 25, 50 and 25 percent.
    int32_t _leftThirdCount = 0;
    int32_t _middleThirdCount = 0;
    int32_t _rightThirdCount = 0;
    bool skipUpdate = false;
    // Starts at -1, which is neither side's index.
    int32_t _teamInPos = -1;
    bool skippingMatch = false;
    bool _shootout = false;

private:
    int SideOf(const Player* player) const;
    host::RectTransform* ChevronRect(int side, int index) const;
    void SetChevron(int side, int index, bool on);
    void AllChevronsOff(int side);
    void CountThird(int team, int y);
    void ShowShares();
    // Labels the side's arrow at its outermost chevron after `delay` seconds.
    void DelayedLabel(int side, DisplayEvent event, const std::string& extraText, float delay);
    void LabelNow(int side, DisplayEvent event, const std::string& extraText);
    // Takes the text by value, so the task holds its own copy while it waits, whatever becomes of
    // the caller's string.
    host::Task DelayedLabelTask(int side, DisplayEvent event, std::string extraText, float delay);
    void StartTask(host::Task task);
    host::Task FadeTask(host::CanvasGroup* in, host::CanvasGroup* out);
    host::Task KickOffTask();

    std::array<std::array<bool, Chevrons>, 2> m_chevronOn{};
    // Held apart from m_subscriptions, so that either set can be cleared while the other stays
    // live.
    EventSubscriptions m_tickSubscription;
    EventSubscriptions m_subscriptions;
};

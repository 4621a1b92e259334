#pragma once

#include "host/core/Event.h"
#include "host/core/Task.h"
#include "match/MatchEngine.h"
#include "model/Korvel_Enums.h"
#include "screens/matchday/EventSubscriptions.h"
#include "ui/framework/BasePanel.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ClubBadge;
class CompetitionBadge;
class EndMatchPanel;
class Fixture;
class HalfTimePanel;
class HighlightViewer;
class MatchChangesPanel;
class MatchDisplayPanel;
class MatchDisplayPanel_Stats;
class MatchdayEvent_Entry;
class PenaltyDisplay;
class Player;
class SubEvent_Entry;
namespace host {
class AudioSource;
class Button;
class Dropdown;
class GameObject;
class RectTransform;
class Sprite;
class Text;
} // namespace host

// The user's match played out live by the engine: score, clock, rows of goals, cards and
// substitutions, sounds and crowd, replays by the user's setting, the shoot-out board, and the
// ways out to the changes, half-time and end-of-match screens.
class ActiveMatch_Panel : public BasePanel {
public:
    using ShotType = MatchEngine::ShotType;

    enum class HighlightMode : int32_t { On = 0, Partial = 1, Off = 2 };
    enum class MatchSound : int32_t {
        KickOff = 0,
        Shot = 1,
        Goal = 2,
        Save = 3,
        Miss = 4,
        MissLong = 5,
        YellowCard = 6,
        RedCard = 7,
        EndHalfGood = 8,
        EndHalfBad = 9,
        PenaltyAwarded = 10,
        Substitution = 11,
    };
    static constexpr int SoundCount = 12;
    // Samples a second of a start delay.
    static constexpr uint64_t SampleRate = 44100;

    void Awake() override;
    using BasePanel::BringIn;
    using BasePanel::Dismiss;
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;
    void Dismiss() override;
    MatchEngine* GetEngine() const { return _matchEngine; }

    void MakeChanges_Pressed();
    void Skip_Pressed();
    void SpeedToggle_Pressed();
    void ToggleHighlights();
    // The pitch, then the statistics over it, then the players' markers, then the pitch again.
    void ToggleStatsPanel();
    void SpeedChosen(int index);

    void MatchUpdated();
    void MatchEnded();
    void ShotMade(Player* striker, bool onTarget, ShotType shotType, bool cornerAwarded);
    void KickOff();
    void EndOfHalf(int half);
    void GoalScored(Player* scorer, ShotType shotType);
    void FoulEvent(bool isPenalty, int card, Player* fouler, Player* victim);
    void SubMade(Player* on, Player* off);
    void CornerGiven(int team);
    void PenaltyShootout();
    void OnFormationChanged();
    void ClearListeners();

    void PlaySound(MatchSound sound, uint64_t delaySamples);
    // The setting texts' terms.
    static const char* SpeedTerm(int speed);
    static const char* HighlightTerm(int mode);

    bool IsMatchActive() const { return _matchActive; }
    bool IsHalfTime() const { return _halfTime; }
    size_t QueuedRows() const { return _eventsQueue.size(); }

    // References set on the screen object.
    Fixture* _fixture = nullptr;
    CompetitionBadge* _compBadge = nullptr;
    ClubBadge* _homeTeamBadge = nullptr;
    ClubBadge* _awayTeamBadge = nullptr;
    host::Text* _homeTeamName = nullptr;
    host::Text* _awayTeamName = nullptr;
    host::Text* _homeScoreText = nullptr;
    host::Text* _awayScoreText = nullptr;
    host::Text* _compText = nullptr;
    host::Text* _stadAddText = nullptr;
    host::Text* _matchTimeDisplay = nullptr;
    host::Text* _actionButton2Text = nullptr;
    host::Text* _speedText = nullptr;
    host::Text* _highlightsText = nullptr;
    host::Dropdown* _speedDropdown = nullptr;
    host::Button* _gameOverviewBtn = nullptr;
    host::Button* _gameSpeedBtn = nullptr;
    host::Button* _highlightsBtn = nullptr;
    HighlightViewer* hlViewer = nullptr;
    MatchdayEvent_Entry* _homeEventTemplate = nullptr;
    MatchdayEvent_Entry* _awayEventTemplate = nullptr;
    SubEvent_Entry* _homeSubTemplate = nullptr;
    SubEvent_Entry* _awaySubTemplate = nullptr;
    host::RectTransform* _homeEventsContainer = nullptr;
    host::RectTransform* _awayEventsContainer = nullptr;
    host::RectTransform* _homeGoalsContainer = nullptr;
    host::RectTransform* _awayGoalsContainer = nullptr;
    std::array<std::shared_ptr<host::Sprite>, 6> _eventIcons{};
    PenaltyDisplay* _shootoutDisplay = nullptr;
    HalfTimePanel* _halfTimePanel = nullptr;
    MatchDisplayPanel_Stats* _htStats = nullptr;
    EndMatchPanel* endMatchPanel = nullptr;
    MatchChangesPanel* _changesPanel = nullptr;
    std::vector<MatchDisplayPanel*> _displayPanels;
    // One of the display panels: the markers, shown in turn with the statistics.
    MatchDisplayPanel* _playersPanel = nullptr;
    std::array<host::AudioSource*, SoundCount> _sounds{};

    // State.
    MatchEngine* _matchEngine = nullptr;
    bool _matchActive = false;
    bool _initialised = false;
    std::vector<host::GameObject*> _eventsQueue;
    int32_t _lastQueueLength = 0;
    std::array<Korvel_Enums::SFX, 4> crowdSounds{Korvel_Enums::SFX::Crowdclaps, Korvel_Enums::SFX::Crowdchants,
                                                 Korvel_Enums::SFX::CrowdDrums, Korvel_Enums::SFX::CrowdLa};
    int32_t lastCrowdSoundTriggered = -1;
    int32_t lastCrowdSoundTriggerTime = -1;
    bool _isSkipping = false;
    bool _shootout = false;
    bool _halfTime = false;

private:
    // The first arrival: the engine made and prepared, the handlers and panels set on it.
    void PrepareMatch();
    bool IsHome(const Player* player) const;
    bool ReplaysOn() const;
    // The engine's newest recorded moment when it is this event, else one made from the event.
    MatchEngine::HighlightMoment NewestMoment(MatchEngine::MatchEvent eventType, ShotType shotType, Player* key1, Player* key2, bool corner) const;
    void UpdateSettingTexts();
    void SetScoreTexts();
    void UpdateCrowd();
    void RevealRows(size_t count);
    void UpdateGoalDisplay(Player* scorer, ShotType shotType, bool hlShown);
    void AddEventRow(bool home, bool goalsRow, const std::string& text, int iconSlot);
    void AddSubRow(bool home, const std::string& onText, const std::string& offText);
    host::Task DelayedScore();
    // The board's kick a second on; at once while the screen is hidden.
    void StartShootoutResult(bool home, bool goal);
    host::Task ShootoutResult(bool home, bool goal);
    static uint64_t Samples(float seconds) { return static_cast<uint64_t>(seconds * static_cast<float>(SampleRate)); }

    EventSubscriptions m_engineHandlers;
    host::Event<>::Token m_formationToken = 0;
    bool m_formationSubscribed = false;
    // While a goal's replay is being asked for: a completion run inside the call means none played.
    bool m_askingForReplay = false;
};

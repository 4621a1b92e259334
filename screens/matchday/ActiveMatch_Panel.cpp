/*
 * Puts a live match on screen by listening to the match engine. PrepareMatch makes the engine and
 * subscribes the handlers, and BringInCompleteEvent starts it the first time and resumes it on
 * later arrivals. The engine's events then drive the clock, score, sounds, replays and event rows,
 * and handlers slow the engine with AddDelay or hold it with Pause. Rows are built hidden and wait
 * in _eventsQueue until a later update reveals them. _isSkipping silences sounds, replays and the
 * half-time stop until MatchEnded, which detaches the handlers, shows the remaining rows and turns
 * the skip button into the way out.
 */
#include "screens/matchday/ActiveMatch_Panel.h"

#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/sdl/AudioSource.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/highlights/HighlightViewer.h"
#include "screens/matchday/EndMatchPanel.h"
#include "screens/matchday/HalfTimePanel.h"
#include "screens/matchday/MatchChangesPanel.h"
#include "screens/matchday/MatchDisplayPanel.h"
#include "screens/matchday/MatchDisplayPanel_Stats.h"
#include "screens/matchday/MatchEventRows.h"
#include "screens/matchday/MatchFacts.h"
#include "screens/matchday/MatchNames.h"
#include "simulation/GameController.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/SoundManager.h"
#include "ui/hub/ClubBadge.h"

#include <algorithm>

namespace {

using MatchEvent = MatchEngine::MatchEvent;

// Icon slots of the goal and card rows.
constexpr int kGoalIcon = 0;
// The slots index _eventIcons, which holds six sprites, so 5 is the highest usable value.
constexpr int kSecondYellowIcon = 1;
constexpr int kYellowIcon = 4;
constexpr int kRedIcon = 5;
// Counted in match minutes, not real time.
constexpr int kCrowdGapMinutes = 10;

// Screen references start out null, so a label that was not set is passed over here instead of
// being checked at every call.
void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void SetInteractable(host::Button* button, bool on)
{
    if (button) button->SetInteractable(on);
}

// May be null; readers of the settings then fall back to speed 1 and highlight mode 0.
TRVUser* User() { return World::CurrentUser(); }

std::string TeamsLine(const Fixture& fixture, const std::string& between)
{
    return MatchNames::Of(fixture._homeTeam) + " " + between + " " + MatchNames::Of(fixture._awayTeam);
}

} // namespace

// A speed outside 0 to 3 gets the normal term, the same entry used when there is no user.
const char* ActiveMatch_Panel::SpeedTerm(int speed)
{
    static constexpr const char* kTerms[] = {"GameSpeedSlow", "GameSpeedNormal", "GameSpeedFast", "GameSpeedUltra"};
    return speed >= 0 && speed < 4 ? kTerms[speed] : kTerms[1];
}

// A mode outside 0 to 2 reads as highlights on. The order of the terms must follow HighlightMode.
const char* ActiveMatch_Panel::HighlightTerm(int mode)
{
    static constexpr const char* kTerms[] = {"Highlightson", "Highlightspartial", "Highlightsoff"};
    return mode >= 0 && mode < 3 ? kTerms[mode] : kTerms[0];
}

void ActiveMatch_Panel::Awake()
{
    BasePanel::Awake();
    m_hideInactive = true;
    m_allowBackOnEsc = true;
}

void ActiveMatch_Panel::UpdateSettingTexts()
{
    const TRVUser* user = User();
    SetText(_speedText, host::Localisation::Get(SpeedTerm(user ? user->matchSpeed : 1)));
    SetText(_highlightsText, host::Localisation::Get(HighlightTerm(user ? user->highlightMode : 0)));
}

// Only arrivals called by the manager do work of their own. The first one prepares the match; one
// after kick-off tells the display panels to take in changes made elsewhere. An engine that is
// prepared but not yet started matches neither branch, so a second engine is not made.
void ActiveMatch_Panel::BringIn(bool calledByManager)
{
    // Ready before the base's arrival, whose completion may come at once and starts the match.
    if (calledByManager && _initialised) {
        for (MatchDisplayPanel* panel : _displayPanels) panel->ChangesMade();
    } else if (calledByManager && !_matchEngine) {
        PrepareMatch();
    }
    BasePanel::BringIn(calledByManager);
}

// Keeps a fixture that was set beforehand and otherwise takes today's. With neither it returns
// before the engine exists, which leaves BringInCompleteEvent with nothing to start and lets a
// later arrival try again.
void ActiveMatch_Panel::PrepareMatch()
{
    UpdateSettingTexts();
    if (!_fixture && GameController::Instance) _fixture = GameController::Instance->GetTodaysFixture();
    if (!_fixture) {
        host::Log::Error("The live match has no fixture for today");
        return;
    }
    Fixture& fixture = *_fixture;
    if (_compBadge) _compBadge->SetCompetition(fixture._compID);
    SetText(_homeTeamName, MatchNames::Of(fixture._homeTeam));
    SetText(_awayTeamName, MatchNames::Of(fixture._awayTeam));

    _matchEngine = host::GameObject::Create("Match Engine")->AddComponent<MatchEngine>();
    _matchEngine->PrepFixture(fixture);
    const TRVUser* user = User();
    _matchEngine->SetSpeed(static_cast<MatchSpeed>(user ? user->matchSpeed : 1));
    // Shows the stored speed without raising the change event, which would only write the same
    // value back.
    if (_speedDropdown) _speedDropdown->SetValueWithoutNotify(user ? user->matchSpeed : 1);

    for (host::Button* button : {_gameOverviewBtn, _gameSpeedBtn, _highlightsBtn}) SetInteractable(button, true);
    if (_homeTeamBadge) _homeTeamBadge->SetBadge(fixture._homeTeam);
    if (_awayTeamBadge) _awayTeamBadge->SetBadge(fixture._awayTeam);

    // The handlers are attached before StartMatch is called, so events raised by the start reach
    // the screen. They are collected in m_engineHandlers so that ClearListeners can drop them
    // together.
    MatchEngine& e = *_matchEngine;
    m_engineHandlers.Add(e.MatchUpdated_Event, [this] { MatchUpdated(); });
    m_engineHandlers.Add(e.MatchEnded_Event, [this] { MatchEnded(); });
    m_engineHandlers.Add(e.ShotMade_Event, [this](Player* p, bool on, ShotType t, bool c) { ShotMade(p, on, t, c); });
    m_engineHandlers.Add(e.Kickoff_Event, [this] { KickOff(); });
    m_engineHandlers.Add(e.EndOfHalf_Event, [this](int half) { EndOfHalf(half); });
    m_engineHandlers.Add(e.GoalScored_Event, [this](Player* p, ShotType t) { GoalScored(p, t); });
    m_engineHandlers.Add(e.FoulEvent, [this](bool pen, int card, Player* a, Player* b) { FoulEvent(pen, card, a, b); });
    m_engineHandlers.Add(e.SubstitutionEvent, [this](Player* on, Player* off) { SubMade(on, off); });
    m_engineHandlers.Add(e.CornerGiven_Event, [this](int team) { CornerGiven(team); });
    m_engineHandlers.Add(e.PenaltyShootout_Event, [this] { PenaltyShootout(); });

    SetText(_compText, MatchFacts::CompetitionLine(fixture));
    SetText(_stadAddText, Utils::StringFormat(host::Localisation::Get("StadiumAttendanceShort"), CompetitionManager::GetFixtureVenue(fixture),
                                              std::to_string(fixture.GetAttendance(false))));
    for (MatchDisplayPanel* panel : _displayPanels) {
        panel->SetEngine(_matchEngine);
        panel->PanelBringIn();
    }
    // This event is static and belongs to no single engine, so it is kept apart from
    // m_engineHandlers. The lambda holds this screen's pointer, and the token lets Dismiss take it
    // off.
    m_formationToken = MatchEngine::onFormationChange.Subscribe([this] { OnFormationChanged(); });
    m_formationSubscribed = true;
}

// Runs on each completed arrival. _initialised separates the first, which starts the match, from
// later ones, such as the return from half-time, which resume it.
void ActiveMatch_Panel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    if (!_matchEngine) return;
    if (_initialised) {
        _halfTime = false;
        _matchEngine->Resume();
        return;
    }
    if (hlViewer) hlViewer->Initialise(_matchEngine);
    _matchEngine->StartMatch();
    if (_fixture) host::Log::Info("Kick-off: " + TeamsLine(*_fixture, "v"));
    _matchActive = true;
    // Subscribed once per screen, because later arrivals return above.
    if (_speedDropdown) _speedDropdown->onValueChanged.Subscribe([this](int index) { SpeedChosen(index); });
    _initialised = true;
}

// The list index is stored and cast directly to MatchSpeed, so the dropdown's entries must stand
// in the same order as the enum and the terms in SpeedTerm.
void ActiveMatch_Panel::SpeedChosen(int index)
{
    TRVUser* user = User();
    if (user) user->matchSpeed = index;
    if (_matchEngine) _matchEngine->SetSpeed(static_cast<MatchSpeed>(index));
    UpdateSettingTexts();
}

// The flag makes the unsubscribe happen once, and not at all if the match was never prepared and
// no token was obtained.
void ActiveMatch_Panel::Dismiss()
{
    if (m_formationSubscribed) MatchEngine::onFormationChange.Unsubscribe(m_formationToken);
    m_formationSubscribed = false;
    for (MatchDisplayPanel* panel : _displayPanels) panel->PanelDismiss();
    BasePanel::Dismiss();
}

void ActiveMatch_Panel::OnFormationChanged()
{
    for (MatchDisplayPanel* panel : _displayPanels) panel->ChangesMade();
}

// Covers the engine's handlers only; the formation subscription lasts until Dismiss.
void ActiveMatch_Panel::ClearListeners() { m_engineHandlers.Clear(); }

void ActiveMatch_Panel::MakeChanges_Pressed()
{
    if (!_matchActive || !_changesPanel) return;
    // At half-time EndOfHalf has already paused the engine. In both cases the resume comes from
    // BringInCompleteEvent when this screen returns.
    if (!_halfTime) _matchEngine->Pause();
    _changesPanel->_matchPanel = this;
    _changesPanel->BringIn();
}

// One button with two jobs, chosen by _matchActive: during play it skips to the end, and after
// MatchEnded it leaves for the end-of-match screen. Before kick-off both flags are false and the
// press does nothing.
void ActiveMatch_Panel::Skip_Pressed()
{
    if (_matchActive) {
        // Set before the call, so that handlers run by events raised inside SkipToEnd already see
        // it.
        _isSkipping = true;
        _matchEngine->SkipToEnd();
        return;
    }
    if (!_initialised) return;
    Dismiss();
    if (!endMatchPanel) return;
    endMatchPanel->fixture = _fixture;
    endMatchPanel->BringIn();
}

void ActiveMatch_Panel::SpeedToggle_Pressed()
{
    TRVUser* user = User();
    if (!user) return;
    // Steps through the four speeds and wraps: 2 becomes 3, and 3 becomes 0.
    user->matchSpeed = (user->matchSpeed + 1) % 4;
    if (_matchEngine) _matchEngine->SetSpeed(static_cast<MatchSpeed>(user->matchSpeed));
    if (_speedDropdown) _speedDropdown->SetValueWithoutNotify(user->matchSpeed);
    UpdateSettingTexts();
}

// Cycles on, partial, off and back to on. The mode is read afresh at each shot, goal and penalty
// award, so a change takes effect from the next one.
void ActiveMatch_Panel::ToggleHighlights()
{
    TRVUser* user = User();
    if (!user) return;
    user->highlightMode = (user->highlightMode + 1) % 3;
    UpdateSettingTexts();
}

// Element 0 of _displayPanels is treated as the statistics, so the order of that list matters.
// Without a players' panel the button just switches the statistics on and off.
void ActiveMatch_Panel::ToggleStatsPanel()
{
    if (_displayPanels.empty()) return;
    host::GameObject* stats = _displayPanels[0]->gameObject();
    host::GameObject* players = _playersPanel ? _playersPanel->gameObject() : nullptr;
    if (stats->activeSelf()) {
        stats->SetActive(false);
        if (players) players->SetActive(true);
    } else if (players && players->activeSelf()) {
        players->SetActive(false);
    } else {
        stats->SetActive(true);
    }
}

// The enum value is the index into _sounds. The delay is in samples, so half a second is 22050.
// When there is no sound manager the sound still plays.
void ActiveMatch_Panel::PlaySound(MatchSound sound, uint64_t delaySamples)
{
    const SoundManager* manager = SoundManager::Get();
    if (_isSkipping || (manager && !manager->SFXEnabled())) return;
    host::AudioSource* source = _sounds[static_cast<size_t>(sound)];
    if (source) source->Play(delaySamples);
}

// Team 0 of the engine is the home side. A null player, or one whose squad is not team 0, counts
// as away.
bool ActiveMatch_Panel::IsHome(const Player* player) const
{
    return player && _matchEngine && player->_squadRef == _matchEngine->GetTeam(0);
}

// Says only whether replays are possible now; callers still apply the user's highlight mode.
bool ActiveMatch_Panel::ReplaysOn() const { return !_isSkipping && hlViewer; }

// Prefers the engine's own record, taken only if type, key player and tick agree with the event
// being handled. The tick keeps an earlier event of the same kind by the same player from being
// replayed in its place.
MatchEngine::HighlightMoment ActiveMatch_Panel::NewestMoment(MatchEvent eventType, ShotType shotType, Player* key1, Player* key2,
                                                             bool corner) const
{
    const int count = _matchEngine->GetHighlightCount();
    if (count > 0) {
        const MatchEngine::HighlightMoment& newest = _matchEngine->GetHighlights()[count - 1];
        if (newest.eventType == eventType && newest.keyPlayer1 == key1 && newest.tick == _matchEngine->GetMatchTicks()) return newest;
    }
    // Past the recorded moments' room the event itself says what happened.
    MatchEngine::HighlightMoment moment;
    moment.tick = _matchEngine->GetMatchTicks();
    moment.eventType = eventType;
    moment.shotType = shotType;
    // Gives 0 for a home key player and 1 otherwise, in line with the engine's team numbers.
    moment.attackingTeam = !IsHome(key1);
    moment.keyPlayer1 = key1;
    moment.keyPlayer2 = key2;
    moment.resultedInCorner = corner;
    return moment;
}

void ActiveMatch_Panel::SetScoreTexts()
{
    if (!_matchEngine) return;
    SetText(_homeScoreText, std::to_string(_matchEngine->GetHomeScore()));
    SetText(_awayScoreText, std::to_string(_matchEngine->GetAwayScore()));
}

// Shows rows oldest first and removes them from the queue; the row objects themselves stay in
// their containers. The count is limited to the queue's size so that the erase cannot run past its
// end.
void ActiveMatch_Panel::RevealRows(size_t count)
{
    count = std::min(count, _eventsQueue.size());
    for (size_t i = 0; i < count; ++i) _eventsQueue[i]->SetActive(true);
    _eventsQueue.erase(_eventsQueue.begin(), _eventsQueue.begin() + static_cast<std::ptrdiff_t>(count));
}

// Rows appear one update late. If a goal queues a row while _lastQueueLength is 0, the next update
// reveals none and records 1, and the update after that shows the row.
void ActiveMatch_Panel::MatchUpdated()
{
    SetText(_matchTimeDisplay, _matchEngine->GetMatchTimeString(false));
    // While skipping the rows wait for the final whistle.
    if (_isSkipping) return;
    RevealRows(static_cast<size_t>(_lastQueueLength));
    _lastQueueLength = static_cast<int32_t>(_eventsQueue.size());
    UpdateCrowd();
}

// The first update starts a sound, since the last time is -1. If that is in minute 0, the next
// change comes at minute 10.
void ActiveMatch_Panel::UpdateCrowd()
{
    const int32_t minute = _matchEngine->GetMatchTime() / 60;
    if (lastCrowdSoundTriggerTime >= 0 && minute - lastCrowdSoundTriggerTime < kCrowdGapMinutes) return;
    SoundManager* manager = SoundManager::Get();
    int32_t next = 0;
    if (lastCrowdSoundTriggered < 0) {
        next = host::Random::Range(0, static_cast<int>(crowdSounds.size()));
    } else {
        if (manager) manager->StopSoundEffect(crowdSounds[static_cast<size_t>(lastCrowdSoundTriggered)], 0.5f);
        // Draws from one fewer value and steps over the last sound, so the same one is not chosen
        // twice running. With four sounds and last 1, a draw of 0 stays 0, while 1 becomes 2 and 2
        // becomes 3.
        next = host::Random::Range(0, static_cast<int>(crowdSounds.size()) - 1);
        if (next >= lastCrowdSoundTriggered) ++next;
    }
    if (manager && manager->SFXEnabled()) manager->PlaySoundEffect(crowdSounds[static_cast<size_t>(next)], true);
    // Recorded even when effects are switched off, so switching them on is heard at the next
    // change and not at once.
    lastCrowdSoundTriggered = next;
    lastCrowdSoundTriggerTime = minute;
}

void ActiveMatch_Panel::KickOff()
{
    _matchEngine->AddDelay(1.0f);
    PlaySound(MatchSound::KickOff, 0);
}

void ActiveMatch_Panel::CornerGiven(int /*team*/) { _matchEngine->AddDelay(0.75f); }

// Handles shots that did not score; goals come through GoalScored. Partial mode replays only shots
// on target and penalties.
void ActiveMatch_Panel::ShotMade(Player* striker, bool onTarget, ShotType shotType, bool cornerAwarded)
{
    const TRVUser* user = User();
    const auto mode = static_cast<HighlightMode>(user ? user->highlightMode : 0);
    const bool penalty = shotType == ShotType::Penalty;
    const bool wanted = ReplaysOn() && _matchActive &&
                        (mode == HighlightMode::On || (mode == HighlightMode::Partial && (onTarget || penalty)));
    bool started = false;
    if (wanted) {
        // Must come before Show, whose completion may run inside the call. A Resume that ran ahead
        // of the Pause would leave the engine stopped.
        _matchEngine->Pause();
        const MatchEvent event = onTarget ? MatchEvent::SavedShot : MatchEvent::MissedShot;
        started = hlViewer->Show(NewestMoment(event, shotType, striker, nullptr, onTarget && cornerAwarded),
                                 [this] { _matchEngine->Resume(); });
    }
    _matchEngine->AddDelay(1.0f);
    if (penalty) {
        PlaySound(MatchSound::PenaltyAwarded, 0);
        if (_shootout) {
            _matchEngine->AddDelay(1.5f);
            if (!started) PlaySound(onTarget ? MatchSound::Save : MatchSound::Miss, Samples(1.0f));
            // The board records the failed kick whether or not a replay is playing.
            StartShootoutResult(IsHome(striker), false);
        }
        if (started) return;
    } else {
        // Once a replay has started, this screen adds no shot or outcome sound.
        if (started) return;
        PlaySound(MatchSound::Shot, 0);
    }
    // On target means a save; otherwise a long shot has its own miss sound. It starts 22050
    // samples after the call, behind the opening sound.
    const MatchSound outcome = onTarget ? MatchSound::Save : shotType == ShotType::LongShot ? MatchSound::MissLong : MatchSound::Miss;
    PlaySound(outcome, Samples(0.5f));
}

// On and partial mode both replay goals. The goal is displayed exactly once: by the completion
// after a replay, or at the end of this method when none started.
void ActiveMatch_Panel::GoalScored(Player* scorer, ShotType shotType)
{
    const TRVUser* user = User();
    const auto mode = static_cast<HighlightMode>(user ? user->highlightMode : 0);
    bool started = false;
    if (ReplaysOn() && mode != HighlightMode::Off) {
        _matchEngine->Pause();
        // A completion run inside the call means no replay played: the goal is shown once, below.
        m_askingForReplay = true;
        started = hlViewer->Show(NewestMoment(MatchEvent::Goal, shotType, scorer, nullptr, false), [this, scorer, shotType] {
            _matchEngine->Resume();
            if (!m_askingForReplay) UpdateGoalDisplay(scorer, shotType, true);
        });
        // Cleared as soon as Show returns, so a completion that comes later knows a replay was
        // played and displays the goal itself.
        m_askingForReplay = false;
    }
    _matchEngine->AddDelay(2.5f);
    if (!started) UpdateGoalDisplay(scorer, shotType, false);
}

// Holds the new score back for a second so that it does not run ahead of the sounds. The score is
// read on waking, not when the goal was scored.
host::Task ActiveMatch_Panel::DelayedScore()
{
    co_await host::WaitForSeconds(1.0f);
    SetScoreTexts();
}

// hlShown means the replay has already revealed the goal, so the score changes at once and the
// goal sound is left out. A hidden screen also gets the score at once, without a coroutine.
void ActiveMatch_Panel::UpdateGoalDisplay(Player* scorer, ShotType shotType, bool hlShown)
{
    if (hlShown || !gameObject()->activeInHierarchy()) SetScoreTexts();
    else StartCoroutine(DelayedScore());
    const bool home = IsHome(scorer);
    AddEventRow(home, true, MatchNames::Of(scorer) + " " + _matchEngine->GetMatchTimeString(true), kGoalIcon);
    if (shotType != ShotType::Penalty) {
        if (!hlShown) {
            // The delays set the order heard, not the calls: the shot plays first and the goal
            // sound half a second later.
            PlaySound(MatchSound::Goal, Samples(0.5f));
            PlaySound(MatchSound::Shot, 0);
        }
        return;
    }
    PlaySound(MatchSound::PenaltyAwarded, 0);
    if (_shootout) {
        _matchEngine->AddDelay(1.0f);
        if (!hlShown) PlaySound(MatchSound::Goal, Samples(1.0f));
        StartShootoutResult(home, true);
    } else if (!hlShown) {
        PlaySound(MatchSound::Goal, Samples(0.5f));
    }
}

// The penalty and the card are handled separately, so a foul that brings both adds both delays. A
// penalty award is replayed only in the full highlight mode, not in partial.
void ActiveMatch_Panel::FoulEvent(bool isPenalty, int card, Player* fouler, Player* victim)
{
    if (isPenalty) {
        const TRVUser* user = User();
        const bool on = user && static_cast<HighlightMode>(user->highlightMode) == HighlightMode::On;
        if (ReplaysOn() && _matchActive && on) {
            _matchEngine->Pause();
            // The victim is passed as the key player so that the fouled side counts as the
            // attacking team.
            hlViewer->Show(NewestMoment(MatchEvent::PenaltyGiven, ShotType::Penalty, victim, fouler, false),
                           [this] { _matchEngine->Resume(); });
        }
        _matchEngine->AddDelay(1.0f);
    }
    if (card <= 0) return;
    _matchEngine->AddDelay(1.0f);
    // Card 1 is a yellow and 2 a straight red; any other positive value is a second yellow, which
    // has its own icon but shares the red card's sound.
    const int icon = card == 1 ? kYellowIcon : card == 2 ? kRedIcon : kSecondYellowIcon;
    AddEventRow(IsHome(fouler), false, MatchNames::Of(fouler) + " " + _matchEngine->GetMatchTimeString(true), icon);
    PlaySound(card == 1 ? MatchSound::YellowCard : MatchSound::RedCard, 0);
}

// Goals go to their own container when the screen has one and otherwise join the cards and
// substitutions. The copy is hidden at once and waits in the queue for RevealRows.
void ActiveMatch_Panel::AddEventRow(bool home, bool goalsRow, const std::string& text, int iconSlot)
{
    MatchdayEvent_Entry* rowTemplate = home ? _homeEventTemplate : _awayEventTemplate;
    host::RectTransform* container = home ? _homeEventsContainer : _awayEventsContainer;
    if (goalsRow) {
        host::RectTransform* goals = home ? _homeGoalsContainer : _awayGoalsContainer;
        if (goals) container = goals;
    }
    if (!rowTemplate || !container) return;
    host::GameObject* copy = host::ObjectCloner::Instantiate(*rowTemplate->gameObject(), container->gameObject());
    copy->SetActive(false);
    if (auto* rect = host::RectTransform::Of(copy)) rect->SetLocalScale({1, 1});
    if (auto* row = copy->GetComponent<MatchdayEvent_Entry>()) row->SetEvent(text, _eventIcons[static_cast<size_t>(iconSlot)]);
    _eventsQueue.push_back(copy);
}

// Uses the same queue as goals and cards, so rows of all kinds are revealed in the order they
// happened.
void ActiveMatch_Panel::AddSubRow(bool home, const std::string& onText, const std::string& offText)
{
    SubEvent_Entry* rowTemplate = home ? _homeSubTemplate : _awaySubTemplate;
    host::RectTransform* container = home ? _homeEventsContainer : _awayEventsContainer;
    if (!rowTemplate || !container) return;
    host::GameObject* copy = host::ObjectCloner::Instantiate(*rowTemplate->gameObject(), container->gameObject());
    copy->SetActive(false);
    if (auto* row = copy->GetComponent<SubEvent_Entry>()) row->SetEvent(onText, offText);
    _eventsQueue.push_back(copy);
}

void ActiveMatch_Panel::SubMade(Player* on, Player* off)
{
    _matchEngine->AddDelay(2.0f);
    PlaySound(MatchSound::Substitution, 0);
    const bool home = IsHome(on);
    const std::string clock = _matchEngine->GetMatchTimeString(true);
    // The away rows read from the right: the clock runs into the name.
    const std::string onText = home ? MatchNames::Of(on) + " " + clock : clock + MatchNames::Of(on);
    AddSubRow(home, onText, MatchNames::Of(off));
}

// While skipping, the match runs straight through the break. Otherwise the engine stays paused
// until this screen arrives again and BringInCompleteEvent resumes it.
void ActiveMatch_Panel::EndOfHalf(int /*half*/)
{
    if (_isSkipping) return;
    PlaySound(MatchSound::EndHalfGood, 0);
    _matchEngine->Pause();
    SetText(_matchTimeDisplay, _matchEngine->GetMatchTimeString(false));
    RevealRows(static_cast<size_t>(_lastQueueLength));
    _lastQueueLength = static_cast<int32_t>(_eventsQueue.size());
    if (_htStats) {
        _htStats->SetEngine(_matchEngine);
        _htStats->PanelBringIn();
    }
    _halfTime = true;
    if (_halfTimePanel) {
        // The half-time panel gets its statistics, engine and fixture before it is brought in.
        _halfTimePanel->matchStats = _htStats;
        _halfTimePanel->engine = _matchEngine;
        _halfTimePanel->fixture = _fixture;
        _halfTimePanel->BringIn();
    }
}

// From here on ShotMade and GoalScored also send penalties to the shoot-out board.
void ActiveMatch_Panel::PenaltyShootout()
{
    _shootout = true;
    if (_shootoutDisplay) _shootoutDisplay->gameObject()->SetActive(true);
    _matchEngine->AddDelay(2.0f);
}

void ActiveMatch_Panel::StartShootoutResult(bool home, bool goal)
{
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(ShootoutResult(home, goal));
    } else if (_shootoutDisplay) {
        _shootoutDisplay->AddResult(home, goal);
    }
}

// Performs the same clock and reveal step as MatchUpdated, with the same counter. If it wakes
// after MatchEnded, the queue is empty and the count is 0, so no row is revealed.
host::Task ActiveMatch_Panel::ShootoutResult(bool home, bool goal)
{
    co_await host::WaitForSeconds(1.0f);
    if (_shootoutDisplay) _shootoutDisplay->AddResult(home, goal);
    SetText(_matchTimeDisplay, _matchEngine->GetMatchTimeString(false));
    RevealRows(static_cast<size_t>(_lastQueueLength));
    _lastQueueLength = static_cast<int32_t>(_eventsQueue.size());
}

void ActiveMatch_Panel::MatchEnded()
{
    ClearListeners();
    // Cleared before the whistle, since PlaySound is silent while skipping.
    _isSkipping = false;
    PlaySound(MatchSound::EndHalfGood, 0);
    SetText(_matchTimeDisplay, _matchEngine->GetMatchTimeString(false));
    // Reveals the whole queue without the usual one-update wait, including the rows held back
    // during a skip.
    RevealRows(_eventsQueue.size());
    for (host::Button* button : {_gameOverviewBtn, _gameSpeedBtn, _highlightsBtn}) SetInteractable(button, false);
    _lastQueueLength = 0;
    SetText(_actionButton2Text, host::Localisation::Get("Continue"));
    if (!_displayPanels.empty()) _displayPanels[0]->PanelBringIn();
    // From now on Skip_Pressed leaves the screen, which is why its label has changed to Continue,
    // and MakeChanges_Pressed does nothing.
    _matchActive = false;
    if (!_fixture) return;
    host::Log::Info(MatchFacts::FullTimeLine(*_fixture));
    // The post-match scene saves the result and only then clears the abandoned-match flag.
    DataManager::resultAwaitsSave = true;
}

/*
 * Types out a manager's statement as a small state machine: a delay, the first part, a pause, the
 * second part, the end. ConferenceBringIn builds the statement for the side named by
 * homeTeamScreen and starts the machine; Update then feeds it time each frame. OnAdvance runs it
 * again for the away side and after that hands over to the results panel.
 */
#include "screens/media/PMPressConference_Panel.h"

#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/Animator.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "screens/media/PMResults_Panel.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"

namespace {

// Counted by a Typewriter, so the number is in the same units as Typed(), with which it is
// compared.
size_t Letters(const std::string& text)
{
    Typewriter count;
    count.Start(text);
    return count.Length();
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

// Reads homeTeamScreen, so the side must be set before the call. Without a fixture today an empty
// statement is used.
void PMPressConference_Panel::ConferenceBringIn()
{
    gameObject()->SetActive(true);
    const Fixture* fixture = GameController::Instance ? GameController::Instance->GetTodaysFixture() : nullptr;
    m_statement = fixture ? PMPressConference::Build(*fixture, homeTeamScreen) : PMPressConference::Statement{};
    ShowSpeaker();
    SetText(resultText, m_statement.score);
    StartTickerTape();
    if (managersName) managersName->SetTrigger("Play");
}

void PMPressConference_Panel::ShowSpeaker()
{
    SetText(managerName, m_statement.speaker);
    SetText(roleOrTeam, m_statement.roleOrTeam);
    if (!managerAvatar) return;
    // A negative seed leaves the face as it was.
    if (m_statement.avatarSeed >= 0) managerAvatar->SetFromSeed(m_statement.avatarSeed);
    if (const Player* player = m_statement.player)
        managerAvatar->SetPlayerClothes(1, player->GetKitColor(1), player->GetKitColor(2));
}

void PMPressConference_Panel::StartTickerTape()
{
    SetText(managerSpeech, "");
    if (managerAvatar) managerAvatar->Speak(false);
    m_partOneLetters = Letters(m_statement.part1);
    m_breakLetters = 2;
    m_typing.Start(m_statement.Full());
    SetState(SpeechState::startDelay);
    UpdateDisplayedText();
}

void PMPressConference_Panel::OnAdvance()
{
    if (homeTeamScreen) {
        homeTeamScreen = false;
        ConferenceBringIn();
        return;
    }
    if (resultsPanel) resultsPanel->LoadScene();
}

void PMPressConference_Panel::Update()
{
    if (speechState == SpeechState::speechFinished) return;
    timeInState += host::Time::deltaTime;
    if (speechState == SpeechState::speechPartOne || speechState == SpeechState::speechPartTwo)
        m_typing.Advance(host::Time::deltaTime);
    UpdateDisplayedText();
}

// Restarts the clock, so the delay and the pause are each measured from the entry into their
// state.
void PMPressConference_Panel::SetState(SpeechState state)
{
    speechState = state;
    timeInState = 0.0f;
    if (continueButton) continueButton->SetActive(state == SpeechState::speechFinished);
}

void PMPressConference_Panel::Draw()
{
    if (managerSpeech) managerSpeech->SetText(m_typing.Markup(managerSpeech->color()));
}

void PMPressConference_Panel::UpdateDisplayedText()
{
    switch (speechState) {
    case SpeechState::startDelay:
        if (timeInState <= startDelay) return;
        if (managerAvatar) managerAvatar->Speak(true);
        SetState(SpeechState::speechPartOne);
        return;
    case SpeechState::speechPartOne:
        if (m_typing.Typed() < m_partOneLetters) {
            Draw();
            return;
        }
        // Exactly the first part, not a letter of the break: half a letter's time more, so the
        // float product cannot fall short of the last one.
        m_typing.Start(m_statement.Full());
        // For a first part of 40 letters this gives 40.5 * 0.025 = 1.0125 s, midway between
        // letters 40 and 41. Starting afresh drops what a long frame typed beyond the part.
        m_typing.Advance((static_cast<float>(m_partOneLetters) + 0.5f) * timeToNextLetter);
        Draw();
        if (managerAvatar) managerAvatar->Speak(false);
        SetState(m_statement.part2.empty() ? SpeechState::speechFinished : SpeechState::speechPause);
        return;
    case SpeechState::speechPause:
        if (timeInState <= speechPauseDuration) return;
        if (managerAvatar) managerAvatar->Speak(true);
        // The second part types on from after the break.
        m_typing.Start(m_statement.Full());
        // With the same 40 letters and a break of 2 this is 42.5 * 0.025 = 1.0625 s, so the next
        // letter typed is the second part's first.
        m_typing.Advance((static_cast<float>(m_partOneLetters + m_breakLetters) + 0.5f) * timeToNextLetter);
        SetState(SpeechState::speechPartTwo);
        return;
    case SpeechState::speechPartTwo:
        // Drawn before the check, so the last letter is on screen when the state ends and Update
        // stops.
        Draw();
        if (m_typing.Typed() < m_typing.Length()) return;
        if (managerAvatar) managerAvatar->Speak(false);
        SetState(SpeechState::speechFinished);
        return;
    case SpeechState::speechFinished: return;
    }
}

#pragma once

#include "host/core/Component.h"
#include "media/PMPressConference.h"
#include "ui/framework/Typewriter.h"

#include <cstdint>
#include <string>

class Avatar;
class PMResults_Panel;
namespace host {
class Animator;
class GameObject;
class Text;
} // namespace host

// The two managers' words to the press after the user's match, the home manager's first: the
// statement typed out in its two parts with a pause between. Continue goes on to the away
// manager, then lets the hub in.
class PMPressConference_Panel : public host::Component {
public:
    enum class SpeechState : int32_t { startDelay = 0, speechPartOne = 1, speechPause = 2, speechPartTwo = 3, speechFinished = 4 };

    static constexpr float startDelay = 1.0f;
    static constexpr float timeToNextLetter = 0.025f;
    static constexpr float speechPauseDuration = 0.8f;

    void ConferenceBringIn();
    void OnAdvance();
    void SetNextTeam(bool homeTeam) { homeTeamScreen = homeTeam; }

    bool homeTeamScreen = true;
    Avatar* managerAvatar = nullptr;
    host::Text* managerSpeech = nullptr;
    host::Text* roleOrTeam = nullptr;
    host::Text* managerName = nullptr;
    host::Text* resultText = nullptr;
    PMResults_Panel* resultsPanel = nullptr;
    // Takes "Play" as each statement starts: the speaker's name comes in.
    host::Animator* managersName = nullptr;
    // Shown once the statement is over.
    host::GameObject* continueButton = nullptr;

    SpeechState GetSpeechState() const { return speechState; }
    const PMPressConference::Statement& GetStatement() const { return m_statement; }

protected:
    void Update() override;

private:
    void StartTickerTape();
    void SetState(SpeechState state);
    void UpdateDisplayedText();
    void ShowSpeaker();
    void Draw();

    PMPressConference::Statement m_statement;
    float timeInState = 0.0f;
    SpeechState speechState = SpeechState::speechFinished;
    Typewriter m_typing{timeToNextLetter};
    // Letters of the first part and of the break before the second.
    size_t m_partOneLetters = 0;
    size_t m_breakLetters = 0;
};

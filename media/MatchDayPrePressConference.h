#pragma once

#include "model/PreConferenceType.h"

#include <cstdint>
#include <string>

class Club;
class Fixture;
class Player;

// The press conference before the user's match: which question is asked, what it and its answers
// say and what an answer does. The pending question lives in the user's message data.
class MatchDayPrePressConference {
public:
    using PreConferenceType = ::PreConferenceType;
    enum class ConferenceState : int32_t {
        StartDelay = 0,
        Intro = 1,
        IntroPause = 2,
        Question = 3,
        WaitForResponse = 4,
        Finish = 5,
        EndDelay = 6,
        End = 7,
    };
    enum class Answer { Positive, Negative, Neutral };

    static constexpr float startDelay = 0.5f;
    static constexpr float timeToNextLetter = 0.016f;
    static constexpr float speechPauseDuration = 0.5f;
    static constexpr float endDelay = 0.5f;
    static constexpr int multiplierForBetterRand = 100;

    // Keeps the question (and its parameter, usually a player id, -1 for none) as the one pending
    // question of the next conference, replacing any earlier one; without a user nothing is kept.
    static void SetPendingPreMatchQuestion(PreConferenceType question, int32_t param);
    static PreConferenceType PendingQuestion();
    static int32_t PendingParam();

    // Decides the question of this match (none: no conference) and says whether there is one.
    bool ShowPressConference(Fixture* fixture);
    PreConferenceType GetConferenceType() const { return conferenceType; }
    void SetConferenceType(PreConferenceType type) { conferenceType = type; }

    // The club's fixtures of the game date's month: their count, and the 0-based position of the
    // one played today (false and -1 when none is).
    static bool GetFixtureNumberForMonth(const Club& club, int& fixtureNumber, int& totalFixtures);

    std::string GetIntroText() const;
    std::string GetQuestionText() const;
    std::string GetPositiveBtnText() const;
    std::string GetNegativeBtnText() const;
    std::string GetNeutralBtnText() const;
    std::string GetFinishText() const;
    // The answer's effect on the user's club.
    void ApplyAnswer(Answer answer) const;

    // The question's own name ("BigGame1").
    static const char* Name(PreConferenceType type);

private:
    PreConferenceType conferenceType = PreConferenceType::None;
};

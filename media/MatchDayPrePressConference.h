#pragma once

#include "model/PreConferenceType.h"

#include <cstdint>

// The press conference before the user's match: the questions put to the user.
class MatchDayPrePressConference {
public:
    using PreConferenceType = ::PreConferenceType;

    // Keeps the question (and its parameter) as the one pending pre-match question, replacing any
    // earlier one. Will keep it in the user's message record, to be asked at the next press
    // conference; until that conference exists it is held here only, neither saved nor asked.
    static void SetPendingPreMatchQuestion(PreConferenceType question, int32_t param);
    static PreConferenceType PendingQuestion() { return s_question; }
    static int32_t PendingParam() { return s_param; }
    // Whether a conference is due before kick-off. Will follow the conference's own rules; until
    // the conferences exist none is due.
    static bool ShowPressConference() { return false; }
    static void HardReset();

private:
    static inline PreConferenceType s_question = PreConferenceType::None;
    static inline int32_t s_param = 0;
};

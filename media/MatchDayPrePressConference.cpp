#include "media/MatchDayPrePressConference.h"

void MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType question, int32_t param)
{
    s_question = question;
    s_param = param;
}

void MatchDayPrePressConference::HardReset()
{
    s_question = PreConferenceType::None;
    s_param = 0;
}

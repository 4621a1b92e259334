#pragma once

#include <cstdint>
#include <string>

class Club;

// The rules of the board's talks with the user: the job interview, the coaching-badge check and the
// game introduction, page by page. The interview screen draws them.
class Interview {
public:
    // InterviewPanel::InterviewType
    enum class Type : int32_t {
        Standard = 0,
        EmailJob1 = 1,
        EmailJob2 = 2,
        EmailJob3BestInLeague = 3,
        EmailJob3PlusFive = 4,
        EmailJob4 = 5,
        EmailJob5 = 6,
        GameIntroduction = 7,
        AnyClub = 8,
    };
    // InterviewPanel::InterviewState
    enum class State : int32_t {
        checkTier = 0,
        intro = 1,
        clubInfo = 2,
        currentManager = 3,
        squadDetails = 4,
        funds = 5,
        summary = 6,
        GameIntro1 = 7,
        GameIntro2 = 8,
        GameIntro3 = 9,
        GameIntro4 = 10,
        GameIntro5 = 11,
        GameIntro6 = 12,
        GameIntro7 = 13,
        GameIntro8 = 14,
    };

    // The two buttons of a page: back (index 0) and advance (index 1); an empty caption hides one.
    struct Buttons {
        const char* back;
        const char* advance;
    };

    // Where a button leads: another page of the talk, or the panel closes (and shows the job's
    // details or the career options).
    enum class Leave { Stay, Close, ShowJob, CareerOptions };
    struct Step {
        Leave leave;
        State next;
    };

    // InterviewPanel::GetDesiredRatingForClub: the rating the club asks of its director.
    static int GetDesiredRatingForClub(Club& club);
    // InterviewPanel::GetDesiredCoachingBadge: the qualification matching that rating, in the current
    // language (empty without a club).
    static std::string GetDesiredCoachingBadge(Club* club);

    static Buttons ButtonsFor(State state);
    // InterviewPanel::GetDisplayText, in the current language.
    static std::string GetDisplayText(Club* club, Type type, State state);
    // InterviewPanel::OnAccept and OnDecline.
    static Step Accept(State state, Type type);
    static Leave Decline(State state, Type type);

    // Letters typed after `seconds` of a page of `length` letters.
    static int LettersShown(float seconds, int length);
    static constexpr float SecondsPerLetter = 0.015f;

    // The introduction's eight pages are term keys whose English is the sentence punctuated.
    static const char* IntroKey(int page);
};

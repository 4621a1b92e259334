/*
 * Checks the interview's rules without any screen: the rating and badge a club asks for, the order
 * of pages, the buttons, the texts and the typing speed. Pages walks from a first page through
 * Accept until a step leaves the interview, while Decline is tested for the way out by the back
 * button. The fixture makes localisation return the key itself, so texts are compared by key.
 */
#include "media/Interview.h"

#include "messages/MessageTexts.h"
#include "messages/MessagesWorld.h"
#include "model/World.h"

#include <gtest/gtest.h>

namespace {

using State = Interview::State;
using Type = Interview::Type;

class InterviewTest : public MessagesWorld {
protected:
    void SetUp() override
    {
        MessagesWorld::SetUp();
        MessageTexts::Localise = [](const std::string& key) { return key; };
        club = &AddClub();
        club->_clubRating = 70;
        // A rating of 58: (56 + 60) / 2.
        user().managerialRating = 60;
        user().reputation = 56.0f;
    }

    void TearDown() override
    {
        // The hook is static and would stay in place for tests that run later, so it is cleared
        // here.
        MessageTexts::Localise = nullptr;
        MessagesWorld::TearDown();
    }

    // The pages a talk shows from `first` while the user presses the advance button.
    static std::vector<State> Pages(State first, Type type)
    {
        // The first page is listed at once, then one for each step that stays. The step that
        // leaves ends the loop and its next page isn't added, so a chain of pages that never left
        // would not end.
        std::vector<State> pages = {first};
        for (Interview::Step step = Interview::Accept(first, type); step.leave == Interview::Leave::Stay;
             step = Interview::Accept(step.next, type))
            pages.push_back(step.next);
        return pages;
    }

    Club* club = nullptr;
};

TEST_F(InterviewTest, DesiredRatingIsNeverBelowTheManagerialRating)
{
    // A club rated 70 asks for 72. At 60 the answer equals the user's managerialRating of 60,
    // which is the floor, and the badge is derived from that same 60.
    EXPECT_EQ(Interview::GetDesiredRatingForClub(*club), 72);
    club->_clubRating = 60;
    EXPECT_EQ(Interview::GetDesiredRatingForClub(*club), 60);
    EXPECT_EQ(Interview::GetDesiredCoachingBadge(club), MessageTexts::Term(Staff::GetCoachingQualification(60)));
    EXPECT_EQ(Interview::GetDesiredCoachingBadge(nullptr), "");
}

TEST_F(InterviewTest, AStandardInterviewHasSixPagesAMailedOneFive)
{
    EXPECT_EQ(Pages(State::intro, Type::Standard),
              (std::vector<State>{State::intro, State::clubInfo, State::currentManager, State::squadDetails,
                                  State::funds, State::summary}));
    EXPECT_EQ(Pages(State::intro, Type::EmailJob4).size(), 5u);
    // The last page decides where the user goes: the standard summary leads to the job, the eighth
    // introduction page to the career options.
    EXPECT_EQ(Interview::Accept(State::summary, Type::Standard).leave, Interview::Leave::ShowJob);
    EXPECT_EQ(Pages(State::GameIntro1, Type::GameIntroduction).size(), 8u);
    EXPECT_EQ(Interview::Accept(State::GameIntro8, Type::GameIntroduction).leave, Interview::Leave::CareerOptions);
}

TEST_F(InterviewTest, BackButtonsByPage)
{
    struct Case {
        State state;
        Type type;
        const char* back;
        Interview::Leave leave;
    };
    for (const Case c : {Case{State::intro, Type::Standard, "Skip", Interview::Leave::ShowJob},
                         Case{State::summary, Type::Standard, "DeclineRole", Interview::Leave::Close},
                         Case{State::checkTier, Type::Standard, "Back", Interview::Leave::Close},
                         Case{State::GameIntro3, Type::GameIntroduction, "Skip Intro", Interview::Leave::CareerOptions},
                         // No back button on the last page: the escape key finds none to press.
                         Case{State::GameIntro8, Type::GameIntroduction, "", Interview::Leave::CareerOptions}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The labels are C strings, so their contents are compared and not their addresses.
        EXPECT_STREQ(Interview::ButtonsFor(c.state).back, c.back);
        EXPECT_EQ(Interview::Decline(c.state, c.type), c.leave);
    }
    EXPECT_STREQ(Interview::ButtonsFor(State::checkTier).advance, "");
}

TEST_F(InterviewTest, SummaryAndSquadTextsFollowTheDateAndTheLeague)
{
    // Eleven other clubs rated 80, 78, ... 60; ours is expected 8th.
    std::vector<Club*> clubs = {club};
    for (int i = 0; i < 11; ++i) {
        clubs.push_back(&AddClub());
        clubs.back()->_clubRating = 80 - 2 * i;
    }
    AddBuiltInLeague(Country::England, 1, clubs);
    // The text depends on the place by rating against this expected 8th: 3rd is ahead of it and
    // strong, 8th meets it and is good, 11th falls short.
    club->_expectedRank = 8;
    struct Case {
        int rating;
        const char* text;
    };
    // 3rd, 8th and 11th by rating.
    for (const Case c : {Case{77, "InterviewSquadStrong"}, Case{67, "InterviewSquadGood"}, Case{61, "InterviewSquadNotStrong"}}) {
        club->_clubRating = c.rating;
        EXPECT_EQ(Interview::GetDisplayText(club, Type::Standard, State::squadDetails), c.text) << c.rating;
    }

    club->_clubRating = 10;
    // The date alone separates the two summaries: November gives the end-of-year text, September
    // the ordinary one.
    DateManager::SetDate(host::Date(2020, 11, 3));
    EXPECT_EQ(Interview::GetDisplayText(club, Type::Standard, State::summary), "InterviewSummaryEndYearContract");
    DateManager::SetDate(host::Date(2020, 9, 3));
    EXPECT_EQ(Interview::GetDisplayText(club, Type::Standard, State::summary), "InterviewSummaryContract");
    EXPECT_EQ(Interview::GetDisplayText(nullptr, Type::Standard, State::summary), "");
}

TEST_F(InterviewTest, APageOf150LettersTypesIn225Seconds)
{
    // That is about 66.7 letters a second. At 2.2 seconds it makes 146.67, cut down to 146, and at
    // 9 seconds the count stops at the length of the text.
    EXPECT_EQ(Interview::LettersShown(2.25f, 150), 150);
    EXPECT_EQ(Interview::LettersShown(2.2f, 150), 146);
    EXPECT_EQ(Interview::LettersShown(0.0f, 150), 0);
    EXPECT_EQ(Interview::LettersShown(9.0f, 150), 150);
}

} // namespace

#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/Typewriter.h"

#include "media/Interview.h"

#include <array>
#include <string>

class Avatar;
class Club;
namespace host {
class GameObject;
class Text;
} // namespace host
namespace ui {
struct ScreenLayout;
}

// A board member talks to the user in short typed pages with two buttons: the job interview, the
// coaching-badge check and the game introduction.
class InterviewPanel : public BasePanel, public ui::InterviewScreen {
public:
    using InterviewType = Interview::Type;
    using InterviewState = Interview::State;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::InterviewPanel; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static InterviewPanel* Create(host::GameObject* parent, bool landscape);

    void StartInterview(Club* club, int32_t jobInterviewType, int32_t termOffered) override;
    void StartGameIntroduction();
    void BringInBadgeWarning(Club* club) override;
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetState(InterviewState newState);
    std::string GetDisplayText() const;
    void OnAccept();
    void OnDecline();
    void StartTickerTape();
    void UpdateDisplayedText();

    static int GetDesiredRatingForClub(Club& club) { return Interview::GetDesiredRatingForClub(club); }
    std::string GetDesiredCoachingBadge() const { return Interview::GetDesiredCoachingBadge(interviewingForClub); }

    Avatar* avatar = nullptr;
    host::Text* messageText = nullptr;
    // 0 back, 1 advance.
    std::array<host::GameObject*, 2> actionBtns{};
    std::array<host::Text*, 2> actionBtnsText{};
    // The club overview that shows a job's details, and the screen after the introduction.
    BasePanel* jobTargetPanel = nullptr;
    BasePanel* careerOptionsPanel = nullptr;
    Club* interviewingForClub = nullptr;
    InterviewState currentState = InterviewState::intro;
    float timeOnScreen = 0.0f;
    std::string displayText;
    InterviewType interviewType = InterviewType::Standard;
    int32_t term = 0;

protected:
    void Update() override;
    // The back key acts only while the back button shows.
    void OnBackKeyInPopUp() override;

private:
    void Leave(Interview::Leave leave);
    void ShowJob();
    void ShowButton(int index, const char* term);
    void SetFaceOfClub();

    Typewriter m_typewriter{Interview::SecondsPerLetter};
    ui::BuiltLayout m_layout;
};

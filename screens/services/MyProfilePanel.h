#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <string>

class Avatar;
class CareerStatsPanel;
class ClubBadge;
class RatingColour;
namespace host {
class Button;
class GameObject;
class Slider;
class Text;
}
namespace ui {
class BuiltLayout;
}

// The user's profile: standing, job, career honours and spells, his agent, and the buttons that
// rename him, look for jobs through the agent, open his records, the leaderboard, or save and quit.
class MyProfilePanel : public BasePanel {
public:
    // Configured; every one optional.
    host::Text* _nameText = nullptr;
    host::Text* _roleText = nullptr;
    Avatar* _avatar = nullptr;
    host::Text* _nationalityText = nullptr;
    RatingColour* _ratingTextCol = nullptr;
    host::Text* _repText = nullptr;
    RatingColour* _repTextCol = nullptr;
    host::Text* _bonusRepText = nullptr;
    host::Slider* _repSlider = nullptr;
    host::Text* _tacticalText = nullptr;
    RatingColour* _tacticalTextCol = nullptr;
    host::Slider* _tacticalSlider = nullptr;
    host::Text* _clubText = nullptr;
    host::Text* _contractExpText = nullptr;
    host::Text* monthWage = nullptr;
    host::Text* winBonus = nullptr;
    host::Text* drawBonus = nullptr;
    host::Text* hitTargetBonus = nullptr;
    host::GameObject* resignBtn = nullptr;
    ClubBadge* _badge = nullptr;
    host::Text* _philosophy = nullptr;
    host::Text* _coachingLevelText = nullptr;
    host::Text* _transferProfits = nullptr;
    host::Text* _transferLoss = nullptr;
    host::Text* _transferNet = nullptr;
    host::Text* _leagueTitlesText = nullptr;
    host::Text* _cupWinsText = nullptr;
    host::Text* _promotions = nullptr;
    host::Text* _relegations = nullptr;
    host::Text* _matchStatsText = nullptr;
    CareerStatsPanel* careerStatsPanel = nullptr;
    host::GameObject* noAgent = nullptr;
    host::GameObject* hasAgent = nullptr;
    Avatar* agentAvatar = nullptr;
    host::Text* agentContractExpiry = nullptr;
    host::Button* findJobsButton = nullptr;
    host::GameObject* leaderboardBtn = nullptr;

    // Days at a club before the agent will look for another one.
    static constexpr int kDaysBeforeJobSearch = 90;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::MyProfilePanel; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void UpdateYourProfile();
    void UpdateText();
    void UpdateAgentDetails();
    // Saves, then quits; a save that fails shows its warning and the game stays.
    void OnSaveAndQuit();
    void OnShowLeaderboard();
    void OnShowAchievements() {}
    void OnFindJobs();
    void DoJobSearch();
    void OnEditAvatar();
    void OnEditFirstName();
    void OnEditSurname();
    void OnViewRecords();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static MyProfilePanel* Create(host::GameObject* parent, bool landscape);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool on);

    bool m_listening = false;
    uint64_t m_agentToken = 0;
    uint64_t m_nameToken = 0;
    uint64_t m_avatarToken = 0;
};

// The compact card of the user other screens carry: name, face and rating.
class ProfileSmall : public host::Component {
public:
    // Configured; every one optional.
    host::Text* _nameText = nullptr;
    Avatar* _avatar = nullptr;
    host::Text* _ratingText = nullptr;
    RatingColour* _ratingTextCol = nullptr;

    void UpdateAvatar();
    void UpdateFields();

    // The card of that name filling `place`.
    static ui::Part MakeCard(const std::string& name, ui::Placement place);
    static ProfileSmall* Bind(const ui::BuiltLayout& built, const std::string& name);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_listening = false;
    uint64_t m_clubToken = 0;
    uint64_t m_badgeToken = 0;
    uint64_t m_repToken = 0;
    uint64_t m_agentToken = 0;
    uint64_t m_avatarToken = 0;
    uint64_t m_nameToken = 0;
};

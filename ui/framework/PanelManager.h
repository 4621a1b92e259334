#pragma once

#include "ui/framework/PanelGroup.h"
#include "ui/framework/ScreenKind.h"

#include "host/core/Component.h"
#include "host/core/ObjectRef.h"
#include "messages/TickerTapeList.h"
#include "model/ScreenRequests.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class BasePanel;
class Club;
namespace ui {
class NotificationScreen;
}
class Player;
class Staff;

// The screen registry of one scene: its panel groups, the well-known screens found below it, and
// the doors through which game logic reaches the user.
class PanelManager : public host::Component {
public:
    // The manager of the current scene; absent once its object is destroyed.
    static inline host::ObjectRef<PanelManager> Instance;

    // Configured; a deque, so the panels' references to their groups stay put.
    std::deque<PanelGroup> m_panelGroups;

    // A configured reference: the getters return it while its object lives.
    void SetScreen(ui::ScreenKind kind, BasePanel* panel);
    // Configures one more group of panels, bound before the first frame.
    void AddPanelGroup(std::string id, std::vector<BasePanel*> panels);

    PanelGroup* GetPanelGroup(std::string_view id);
    PanelGroup* GetGroupContainingPanel(const BasePanel* panel);
    void MoveToLastPanel(std::string_view groupID);
    void MoveToNextPanel(std::string_view groupID);
    BasePanel* GetPanelByName(std::string_view panelName);

    static bool IsPopUpGroup(std::string_view groupID);
    static bool IsUserCreationWarningGroup(std::string_view groupID);
    bool IsPopUpActive() const;
    bool IsUserCreationWarningActive() const;
    // Whether a pop-up was in front when this frame's back-key checks began: every per-frame
    // hook asks this instead of IsPopUpActive, so a pop-up that one press dismisses does not
    // also let the screen behind it go back in the same frame.
    static bool PopUpInFront();

    void EnableNavButtons(bool enable);
    void GoToHomeScreenPanel();
    void GoToLoginPanel();

    // The cached getters: the configured reference, else the first screen of that kind below
    // the manager (inactive ones included), found again once its object is destroyed.
    BasePanel* GetWarningPopUp() { return Cached(ui::ScreenKind::WarningsPopUp); }
    // The stand-in for the scheduler's pop-ups.
    BasePanel* GetMessagePopUp() { return Cached(ui::ScreenKind::MessagePopUp); }
    BasePanel* GetTickerTapePopUp() { return Cached(ui::ScreenKind::TickerTapePopUp); }
    BasePanel* GetRewardsPopUp() { return Cached(ui::ScreenKind::RewardsPopUp); }
    BasePanel* GetRateAppPopUp() { return Cached(ui::ScreenKind::RateAppPopUp); }
    BasePanel* GetBadgeAchievementRewardsPopUp() { return Cached(ui::ScreenKind::BadgeAchievementRewardPopUp); }
    BasePanel* GetAchievementPanel() { return Cached(ui::ScreenKind::AchievementPanel); }
    BasePanel* GetMailDisplayPanel() { return Cached(ui::ScreenKind::MailDisplayPanel); }
    BasePanel* GetLoanOffersPanel() { return Cached(ui::ScreenKind::LoanOffersPanel); }
    BasePanel* GetMonthlyAwardsPanel() { return Cached(ui::ScreenKind::MonthlyAwardsPanel); }
    BasePanel* GetHintsAndTipsPanel() { return Cached(ui::ScreenKind::HintsAndTipsPanel); }
    BasePanel* GetYouthAcademyPanel() { return Cached(ui::ScreenKind::YouthAcademyPanel); }
    BasePanel* GetForceTacticsPopUp() { return Cached(ui::ScreenKind::ForceTacticsPopUp, "Force Tactics popup does not exist"); }
    BasePanel* GetManagersAdvicePanel() { return Cached(ui::ScreenKind::ManagerAdvicePanel, "Managers Advice Panel does not exist"); }
    BasePanel* GetRecordsPanel() { return Cached(ui::ScreenKind::RecordsPanel, "Records Panel does not exist"); }
    BasePanel* GetPurchaseCoinsPanel() { return Cached(ui::ScreenKind::PurchaseCoinsPopUp, "Purchase Coins Panel does not exist"); }
    BasePanel* GetEarnCoinsPanel() { return Cached(ui::ScreenKind::EarnCoinsPanel, "Earn Coins Panel does not exist"); }
    // The squad screen on the panel named "Team Main"; the staff screen on "Staff Main".
    BasePanel* GetSquadListPanel();
    // Any screen by its kind, as the cached getters find it; none without one.
    BasePanel* GetPanelByKind(ui::ScreenKind kind) { return Cached(kind); }
    BasePanel* GetStaffPanel();
    // The squad screen on the 37th panel of "MainNav"; logged and none without one.
    BasePanel* GetSquadListEditorPanel();
    // Every newspaper below the manager, inactive ones included; searched again only once a
    // screen was made or one of them destroyed.
    const std::vector<BasePanel*>& GetNewsPapers();

    // Notices, through the notice pop-up.
    static void DoNotifiedSave();
    static void ShowProcessingMessage();
    static void ShowImportingMessage();
    static void ShowExportingMessage();
    static void DismissProcessingMessage();
    void ShowProcessingPanel();
    // A notified save asked for has not been written yet.
    static bool NotifiedSavePending();

    // Doors of the message queues.
    void ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                     bool offerTierUpgrade);
    void ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                     bool offerTierUpgrade, Player* player);
    void ShowWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                     bool offerTierUpgrade, Staff* staff);
    // The four forms (a staff member, a player, a club or an agent's number as the subject); a
    // missing subject is logged and dropped by the queue. An empty caption: no such button.
    template <typename Subject>
    void ShowTickerTapeMessage(Subject subject, int32_t panelType, const std::string& backBtnText,
                               const std::string& advanceBtnText, int32_t delay, int32_t param1, int32_t param2,
                               int32_t param3, bool showInstQuit)
    {
        TickerTapeList::NewMessage(subject, static_cast<TickerTapePanelType>(panelType), Caption(backBtnText),
                                   Caption(advanceBtnText), delay, param1, param2, param3, showInstQuit);
    }
    void StartPhoneCall(int32_t callType);
    void StartPhoneCall(int32_t callType, Staff* staffCaller, Player* playerArg, int32_t arg1, int32_t arg2,
                        int32_t arg3, int32_t arg4);
    void StartPhoneCall(int32_t callType, int32_t callerArg, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4);

    // Openers of pop-ups and screens.
    void ShowTextEntryPopUp(Club* editClub, bool mainName);
    void ShowTextEntryPopUp(Player* editPlayer);
    void ShowTextEntryPopUp(Staff* editStaff);
    // A competition by its text id ("E_1").
    void ShowTextEntryPopUp(const std::string& competitionID);
    // A bare literal would otherwise convert to the surname flag.
    void ShowTextEntryPopUp(const char* competitionID) = delete;
    void ShowTextEntryPopUp(bool surname);
    void ShowAvatarEditorPopUp(Player* player);
    void ShowAvatarEditorPopUp(Staff* staff);
    void ShowAvatarEditorPopUp();
    void ShowSimpleQuestionPopUp(int32_t question);
    void ShowJobScreenPanel();
    // The agent's advice on the jobs screen after the user lost his job.
    void ShowNoClubMessage(bool firedFromJob);
    void ShowAwardsPanel(bool immediate);
    void ShowClubOverviewPanel(Club* editClub);
    void ShowKitEditor(Club* club);
    void ShowStaffEditorPanel(Club* club);
    void ShowAdvancingPopUp();
    void HideAdvancingPopUp();
    void ShowFixtures();
    void ShowBuyCoinsPanel(bool notEnoughCoinsError);
    void ShowEarnCoinsPanel();

protected:
    void Awake() override;
    void Start() override;

private:
    // The screen of that kind: cached, else found below the manager; logs `missing` when none.
    BasePanel* Cached(ui::ScreenKind kind, std::string_view missing = {});
    BasePanel* FindBelow(ui::ScreenKind kind, std::string_view nameContains = {}) const;
    // One walk below the manager: the first screen of every kind and every newspaper.
    void IndexBelow();
    // The first screen of that kind below the manager, from the walk's index.
    BasePanel* IndexedBelow(ui::ScreenKind kind);
    // The cached screen of that kind cast to the interface the door hands its subject to.
    template <typename Screen>
    Screen* Opener(ui::ScreenKind kind, std::string_view missing)
    {
        return dynamic_cast<Screen*>(Cached(kind, missing));
    }
    static ui::NotificationScreen* Notice();
    // Finds the screen, hands it its subject through `hand` and brings it in.
    template <typename Screen, typename Hand>
    void Open(ui::ScreenKind kind, std::string_view missing, Hand&& hand);
    void PostCall(const ScreenRequest::PhoneCall& call);
    static TickerTapeList::Caption Caption(const std::string& text);
    static BasePanel* KindOn(const BasePanel* panel, ui::ScreenKind kind);
    static PanelManager* Current();

    std::array<host::ObjectRef<BasePanel>, ui::ScreenKindCount> m_screens;
    std::array<host::ObjectRef<BasePanel>, ui::ScreenKindCount> m_firstBelow;
    // Kinds the last walk found no screen of, and the screen count it was taken at (its
    // newspapers too).
    std::array<bool, ui::ScreenKindCount> m_absentBelow{};
    uint64_t m_indexedAt = UINT64_MAX;
    std::vector<host::ObjectRef<BasePanel>> m_paperRefs;
    std::vector<BasePanel*> m_papers;
    host::ObjectRef<BasePanel> m_squadListPanelEditor;
    host::ObjectRef<BasePanel> m_staffEditorPanel;
    host::ObjectRef<BasePanel> m_clubOverviewPanel;
};

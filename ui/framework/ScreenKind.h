#pragma once

#include <cstddef>
#include <string_view>

namespace ui {

// The screens the panel manager finds for the rest of the game. A screen of a later folder
// declares its kind (BasePanel::Kind), so the manager's getters and doors find it below the
// manager without naming its class.
enum class ScreenKind {
    None,
    WarningsPopUp,
    TickerTapePopUp,
    RewardsPopUp,
    RateAppPopUp,
    BadgeAchievementRewardPopUp,
    AdvancingPopUp,
    HomeScreen,
    PurchaseCoinsPopUp,
    EarnCoinsPanel,
    HintsAndTipsPanel,
    YouthAcademyPanel,
    SquadListPanel,
    StaffPanel,
    TextEntryPopUp,
    AvatarEditorPopUp,
    SimpleQuestionPopUp,
    ForceTacticsPopUp,
    NotificationPopUp,
    LoginPanel,
    ProcessingPanel,
    AchievementPanel,
    MailDisplayPanel,
    PhoneCallPopUp,
    JobsScreenPanel,
    SeasonAwardsPanel,
    ClubOverviewPanel,
    KitEditor,
    ManagerAdvicePanel,
    RecordsPanel,
    LoanOffersPanel,
    MonthlyAwardsPanel,
    FixturesResultsPanel,
    Newspaper,
    TransfersMakeOfferPopUp,
    StaffRenewContractPopUp,
    TransferListPlayerPopUp,
    LoanAgreementPopUp,
    HireAgentPopUp,
    FinancesPanel,
    FinanceBreakdownPanel,
    BudgetsPanel,
    InvestmentPanel,
    StaffAgreeCompensationPopUp,
    StaffTerminateContractPopUp,
    TransfersPanel,
    // The scheduler's pop-ups until their own screens exist.
    MessagePopUp,
    InboxScreen,
    PlayerInfoPanel,
    StaffSearchDataCard,
    MyStaffDataCard,
    InterviewPanel,
    PhysioPopUp,
    SquadDisplayPanel,
    SquadInfoPanel,
    ResignPopUp,
    HighlightTest,
    PreMatchPressConference,
    PostMatchResults,
    PlayerSearchPanel,
    StaffTransferMarketPanel,
    PlayerInfoPanelOther,
    CompetitionDisplayPanel,
    TransferRulesPanel,
    FriendlyTeamSelect,
    TrophyCabinetPanel,
    MyProfilePanel,
    SettingsPanel,
    OptionsPanel,
    DebugPanel,
    TransferMarketPanel,
    TransferMarketShortlistPanel,
    TransferMarketMainPanel,
    Count
};

constexpr size_t ScreenKindCount = static_cast<size_t>(ScreenKind::Count);

} // namespace ui

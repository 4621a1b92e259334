#pragma once

#include <cstdint>
#include <string>

class Club;
class Player;
class Staff;
namespace ScreenRequest {
struct TickerMessage;
struct PhoneCall;
struct Reward;
}

namespace ui {

// What the panel manager's doors hand to the screens of later folders. A screen derives from
// BasePanel and from the interface of its kind; the door finds it by kind and casts.

class TextEntryScreen {
public:
    virtual ~TextEntryScreen() = default;
    virtual void SetClub(Club* club, bool mainName) = 0;
    virtual void SetPlayer(Player* player) = 0;
    virtual void SetPlayer(Staff* staff) = 0;
    virtual void SetCompetition(const std::string& compID) = 0;
    virtual void SetUserName(bool surname) = 0;
};

class PhoneCallScreen {
public:
    virtual ~PhoneCallScreen() = default;
    // Rings; does nothing while a call is in progress or for a call without its caller.
    virtual void StartPhoneCall(const ScreenRequest::PhoneCall& call) = 0;
};

class LoanOffersScreen {
public:
    virtual ~LoanOffersScreen() = default;
    // Rebuilds the rows from the user's offers.
    virtual void RefreshPanel() = 0;
};

class AvatarEditorScreen {
public:
    virtual ~AvatarEditorScreen() = default;
    virtual void SetPlayer(Player* player) = 0;
    virtual void SetStaff(Staff* staff) = 0;
    // The user's own avatar.
    virtual void SetUser() = 0;
};

class SimpleQuestionScreen {
public:
    virtual ~SimpleQuestionScreen() = default;
    // SimpleQuestionPopUp::SimpleQuestions
    virtual void SetQuestion(int32_t question) = 0;
};

class AwardsScreen {
public:
    virtual ~AwardsScreen() = default;
    // SeasonAwardsPanel::StartAwards: does nothing while awards are already running.
    // SeasonAwardsPanel::awardsPending is the scheduler's: ShownPopUps::awardsPending.
    virtual void StartAwards() = 0;
};

class ClubOverviewScreen {
public:
    virtual ~ClubOverviewScreen() = default;
    virtual void SetClubEditor(Club* club) = 0;
    // The club of a job the interview screen offers or advertises, by id.
    virtual void ShowClubJobID(int32_t clubID, int32_t fromInterviewType) = 0;
};

class JobsScreen {
public:
    virtual ~JobsScreen() = default;
    // The agent's advice right after the user lost his job (sacked, or resigned and left).
    virtual void ShowNoClubMessage(bool firedFromJob) = 0;
    // The agent's job search: better or lower rated clubs, in the preferred country first or not.
    virtual void OnAgentMode(bool higherRated, bool prefferedCountry) = 0;
};

class KitEditorScreen {
public:
    virtual ~KitEditorScreen() = default;
    virtual void SetEditClub(Club* club) = 0;
};

class StaffEditorScreen {
public:
    virtual ~StaffEditorScreen() = default;
    // Staff_Panel::SetUpStaffEditor: setupForClub becomes the club and editorMode true.
    virtual void SetUpStaffEditor(Club* club) = 0;
};

class PurchaseCoinsScreen {
public:
    virtual ~PurchaseCoinsScreen() = default;
    // Records the flag and brings itself in.
    virtual void ShowPurchaseCoins(bool notEnoughCoinsError) = 0;
};

// A reward pop-up: the coin one (RewardsPopUp) or the badge and achievement one.
class RewardScreen {
public:
    virtual ~RewardScreen() = default;
    virtual void ShowReward(const ScreenRequest::Reward& reward) = 0;
    // A reward is on show (its claim not pressed yet).
    virtual bool ShowingReward() const = 0;
};

// The squad list (SquadList_Panel).
class SquadListScreen {
public:
    virtual ~SquadListScreen() = default;
    // europeanLeagueTeam: the continental table the list was reached from (0 none, 1 to 3).
    virtual void SetClub(Club* club, int32_t europeanLeagueTeam) = 0;
};

// The player information screen (PlayerInfo_Panel): the player it shows when it comes in next.
class PlayerInfoScreen {
public:
    virtual ~PlayerInfoScreen() = default;
    virtual void SetPlayer(Player* player) = 0;
};

// The staff market (StaffTransferMarket_Panel): the name it searches for when it comes in next.
class StaffSearchScreen {
public:
    virtual ~StaffSearchScreen() = default;
    virtual void SetStaffSearchString(const std::string& search) = 0;
};

// The staff market's card of another club's staff member (StaffSearchDataCard): the one it shows
// when it comes in next.
class StaffMarketCardScreen {
public:
    virtual ~StaffMarketCardScreen() = default;
    virtual void SetStaffMember(Staff* staff) = 0;
};

class HomeNavigation {
public:
    virtual ~HomeNavigation() = default;
    virtual void EnableNavButtons(bool enable) = 0;
};

// The notice pop-up (NotificationPopUp).
class NotificationScreen {
public:
    virtual ~NotificationScreen() = default;
    virtual void DoNotificationSave() = 0;
    virtual void ShowProcessingMessage() = 0;
    virtual void ShowImportingMessage() = 0;
    virtual void ShowExportingMessage() = 0;
    virtual void DismissProcessingMessage() = 0;
    // A notified save asked for has not been written yet.
    virtual bool SavePending() const = 0;
};

class InboxScreen {
public:
    virtual ~InboxScreen() = default;
    // The mail to open when the inbox comes in next (by id); -1 for none.
    virtual void SetMailOnLoad(int64_t mailID) = 0;
};

class InterviewScreen {
public:
    virtual ~InterviewScreen() = default;
    // InterviewPanel::StartInterview: the club's interview of that kind for a job of termOffered years.
    virtual void StartInterview(Club* club, int32_t jobInterviewType, int32_t termOffered) = 0;
    // InterviewPanel::BringInBadgeWarning for that club: the coaching qualification it asks for.
    virtual void BringInBadgeWarning(Club* club) = 0;
};

// The resignation pop-up (ResignPopup).
class ResignScreen {
public:
    virtual ~ResignScreen() = default;
    // The club whose job a resignation goes on to take; none for a plain resignation.
    virtual void SetResignToJoinClub(Club* targetClub) = 0;
};

// The ticker-tape pop-up (TickerTapePopUp).
class TickerTapeScreen {
public:
    virtual ~TickerTapeScreen() = default;
    // ShowMessage: the message the scheduler handed over (ShownPopUps::ShownEntry).
    virtual bool ShowTickerMessage(const ScreenRequest::TickerMessage& message) = 0;
};

// The competition browser (CompetitionDisplay_Panel) as the squad list and the club overview reach it.
class CompetitionBrowserScreen {
public:
    virtual ~CompetitionBrowserScreen() = default;
    // The next bring-in opens the club's league, or the groups of continental competition 1 or 2.
    virtual void SetStartLeague(Club* startClub, int32_t europeanTable) = 0;
};

} // namespace ui

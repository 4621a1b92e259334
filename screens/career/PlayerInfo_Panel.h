#pragma once

#include "host/core/Color.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Avatar;
class Club;
class ClubBadge;
class Player;
class PlayerRetraining_Popup;
class PlayerStatsDisplay;
class PlayerStatsDisplayComponent;
class PotentialReportComponent;
class PotentialReportPopUp;
class RatingColour;
class ScoutReportComponent;
namespace host {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace host

// One footballer's profile: identity, ratings, form, morale, fitness, contract, value, what
// scouting has revealed, the reports, and the buttons that act on him. One instance shows the
// user's own players (his scholars and the players he loaned out too), another every other player.
class PlayerInfo_Panel : public BasePanel, public ui::PlayerInfoScreen {
public:
    // Who the shown player is to the user.
    enum class Category { Scholar, Own, LoanedOut, FreeAgent, Retired, Other };
    static Category CategoryOf(const Player& player);
    // CategoryOf(player) == Retired, cheap for the rest: called for every player of the world.
    static bool IsRetired(const Player& player);
    // The instance for players of that category: the own or the other.
    static bool ShownByOwnScreen(Category category);
    // The indexes of "MainNav" the two instances take.
    static constexpr int OwnSlot = 17;
    static constexpr int OtherSlot = 33;
    // The group of the specialist training pop-up, which takes its player as this screen does.
    static constexpr const char* SpecialistTrainingGroupID = "SpecialistTrainingPopUp";

    explicit PlayerInfo_Panel(ui::ScreenKind kind = ui::ScreenKind::PlayerInfoPanel) : m_kind(kind) {}
    ui::ScreenKind Kind() const override { return m_kind; }

    // Identity and ratings.
    Avatar* _avatar = nullptr;
    host::Text* _name = nullptr;
    host::Text* _role = nullptr;
    host::Text* _position = nullptr;
    host::Text* _age = nullptr;
    host::Text* _club = nullptr;
    host::Text* _nationality = nullptr;
    host::Text* _preferredStyle = nullptr;
    host::Text* _status = nullptr;
    RatingColour* _overallRating = nullptr;
    RatingColour* _goalkeeping = nullptr;
    RatingColour* _defending = nullptr;
    RatingColour* _midfielding = nullptr;
    RatingColour* _attacking = nullptr;
    RatingColour* _finishing = nullptr;
    ClubBadge* _badge = nullptr;
    host::Image* positionBackground = nullptr;
    host::GameObject* captain = nullptr;
    host::GameObject* onInternationDuty = nullptr;
    // Contract and money.
    host::Text* _wage = nullptr;
    host::Text* _contractExpiry = nullptr;
    host::Text* _value = nullptr;
    host::Text* _loanStatus = nullptr;
    host::Text* _loanExpiry = nullptr;
    host::Text* _availableWageText = nullptr;
    host::Text* _availableFundsText = nullptr;
    // Condition.
    host::Text* morale = nullptr;
    host::GameObject* moraleUp = nullptr;
    host::GameObject* moraleDown = nullptr;
    host::GameObject* moraleLevel = nullptr;
    std::vector<host::GameObject*> playerMoraleStates;
    host::Slider* _fitnessSlider = nullptr;
    host::Slider* _matchFitSlider = nullptr;
    host::Image* _injuryIcon = nullptr;
    host::Text* injuredText = nullptr;
    host::Text* suspensionInfo = nullptr;
    host::GameObject* suspension = nullptr;
    host::Text* debugMoraleValue = nullptr;
    // Form.
    std::vector<host::Text*> _recentForm;
    std::vector<host::Image*> _recentFormBG;
    host::Text* _averageForm = nullptr;
    host::Image* _averageFormBG = nullptr;
    // Character.
    host::Text* managersThoughts = nullptr;
    host::Text* behaviour = nullptr;
    host::Text* personality = nullptr;
    host::Text* mentality = nullptr;
    host::Text* workRate = nullptr;
    host::Text* agentName = nullptr;
    host::Text* starPlayer = nullptr;
    Avatar* agentAvatar = nullptr;
    // Buttons and their texts.
    host::Button* transferButton = nullptr;
    host::Button* renewContractButton = nullptr;
    host::Button* loanButton = nullptr;
    host::Button* makeApprochButton = nullptr;
    host::Text* transferListBtnText = nullptr;
    host::Text* loanButtonText = nullptr;
    host::Text* makeApproachBtnText = nullptr;
    host::Text* shortlistBtnText = nullptr;
    host::Text* trainingReportBtnText = nullptr;
    host::Text* _potentialReportBtnText = nullptr;
    host::Text* _retrainingString = nullptr;
    host::GameObject* potentialReportBtn = nullptr;
    std::vector<host::Button*> _actionButtons;
    std::vector<host::Button*> _youthPlayerButtons;
    std::vector<host::GameObject*> _youthPlayerBoxes;
    std::vector<host::GameObject*> _seniorPlayerBoxes;
    // Scouting.
    host::GameObject* scoutPlayerPanel = nullptr;
    host::GameObject* scoutPlayerInProgressPanel = nullptr;
    host::Text* scoutPlayerInProgressDuration = nullptr;
    host::Text* scoutPlayerCoinCost = nullptr;
    // Retraining preview.
    host::Text* retrainPos1 = nullptr;
    host::Text* retrainPos1Rating = nullptr;
    host::Text* retrainPos2 = nullptr;
    host::Text* retrainPos2Rating = nullptr;
    // Reports and pop-ups; found in their groups when not set.
    PlayerRetraining_Popup* _retrainingPopup = nullptr;
    PotentialReportPopUp* potentialReportPopUp = nullptr;
    PotentialReportComponent* _potentialReportCom = nullptr;
    ScoutReportComponent* _scoutReportComponent = nullptr;
    host::GameObject* _youthReport = nullptr;
    host::GameObject* youthReportBox = nullptr;
    // The season's figures: the block on the screen, else a screen of their own.
    PlayerStatsDisplay* _statsDisplay = nullptr;
    PlayerStatsDisplayComponent* _statsDisplayNoPanel = nullptr;

    // ---- Filling.
    // Throws for no player.
    void SetPlayer(Player* p) override;
    Player* GetPlayer() const { return _player; }
    void RefreshPanelInfo();
    void BringInTalk(BasePanel& popUp);
    void UpdateButtons();
    void UpdateLoanButton();
    void UpdateYouthSeniorBoxes();
    void UpdateTransferListBtnText();
    void SetTrainingString();
    void CheckRetrainingOptions();
    void OnScoutReportCreated();
    void ShowPotential();
    bool PlayerScouted() const;
    static std::string GetUnScoutedInforString(int length) { return std::string(static_cast<size_t>(std::max(length, 0)), '?'); }
    static bool IsTransferWindowOpen();
    static bool CanSignPlayer(const Player& player);
    // Red for low values (0 to 1), yellow in the middle, green for high ones.
    static host::Color ScaleColour(float value);

    // ---- Actions on the shown player.
    void OnClickMakeApproach();
    void OnClickMakeOffer();
    void OnClickRenewContract();
    void OnClickTerminateContract();
    void OnClickTransferListPlayer();
    void OnClickLoanOutPlayer();
    void OnClickLoanPlayer();
    void OnShortlist();
    void OnScoutPlayer();
    void OnPotentialReport();
    void OnSpecialistTraining();
    void OnSpecialistTrainingOrPotentialReport();
    void GetPotentialPositions_Pressed();
    void ShowTooManyBidsWarningPlayer();
    void ShowTooManyBidsWarningClub();
    void ShowWaitingForResponseWarning();

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void Dismiss() override;

    // Opens the player on the instance his category belongs to; false for no player or no screen.
    static bool Open(Player* player);

    static const ui::ScreenLayout& Layout(bool ownPlayers, bool landscape);
    static void Register();
    static PlayerInfo_Panel* Create(host::GameObject* parent, bool landscape, bool ownPlayers);

    // The shown text of a part, for tests and scripts; empty when there is no such text.
    std::string TextOf(std::string_view part) const;
    bool Shown(std::string_view part) const;
    bool Enabled(std::string_view part) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Fill(Player& p);
    void FillIdentity(Player& p);
    void FillForm(const Player& p);
    void FillMorale(const Player& p);
    void FillLoanLine(const Player& p);
    void FillRatings(const Player& p);
    void FillCondition(const Player& p);
    void FillPotentialButton(const Player& p);
    void FillReportArea(Player& p);
    void ShowSeasonFigures();
    void FillCharacter(const Player& p);
    void ShowPotentialReport(Player& p);
    // The player's category now; changed since the fill, the screen is filled again and false
    // comes back, so a handler acts only on what the user saw.
    bool StillAsShown();
    // A warning from the board, the player's agent, or a titled sender.
    void BoardWarning(const std::string& message, const std::string& arg0 = {}, const std::string& arg1 = {});
    void AgentWarning(const std::string& message, bool isPlayer, bool withBribe);
    bool RefusedByBoard();
    bool RefusedByLeague();
    void OpenContractTalks();
    void ApproachClubPlayer(bool keen, bool persuadable);
    void ApproachFreeAgent(bool keen);

    ui::ScreenKind m_kind;
    Player* _player = nullptr;
    Category m_shownCategory = Category::Other;
    std::vector<uint64_t> m_retrainTokens;
    std::optional<uint64_t> m_scoutToken;
    ui::BuiltLayout m_layout;
    // The negotiation pop-up brought in from here: its outcome (a fee agreed, a listing) changes
    // this screen's buttons, so they are refreshed once it has gone.
    BasePanel* m_talkShown = nullptr;
    bool m_talkSeen = false;
};

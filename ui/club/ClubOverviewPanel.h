#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <vector>

class Avatar;
class Club;
class ClubBadge;
class KitColorer;
class OrientationSelectPanel;
class RatingColour;
namespace host {
class GameObject;
class Image;
class Text;
}

// A club's one-page profile: identity, ground and facilities, league standing against the board's
// expectation, board, money, fans, manager and staff, squad and wages, kit, and the terms a
// manager would get. It shows the user's club, a club of the data editor, or a job's club.
class ClubOverviewPanel : public BasePanel, public ui::ClubOverviewScreen {
public:
    // The interview kind of the any-club mode.
    static constexpr int32_t kAnyClubInterview = 8;

    // Configured; each may be absent.
    host::Text* clubName = nullptr;
    host::Text* stadium = nullptr;
    host::Text* capacity = nullptr;
    host::Text* stadiumLevel = nullptr;
    host::Text* facilitiesLevel = nullptr;
    host::Text* trainingGrndLevel = nullptr;
    host::Text* youthLevel = nullptr;
    host::Text* medicalLevel = nullptr;
    host::Text* fitnessLevel = nullptr;
    host::Text* stadiumLevelString = nullptr;
    host::Text* facilitiesLevelString = nullptr;
    host::Text* trainingGrndLevelString = nullptr;
    host::Text* youthLevelString = nullptr;
    host::Text* medicalLevelString = nullptr;
    host::Text* fitnessLevelString = nullptr;
    host::Text* country = nullptr;
    host::Text* currentPosition = nullptr;
    host::Text* playingStyle = nullptr;
    host::Text* boardType = nullptr;
    host::Text* boardStyle = nullptr;
    host::Text* financialHealth = nullptr;
    host::Text* bankBalance = nullptr;
    host::Text* profitLoss = nullptr;
    host::Text* wageBudget = nullptr;
    host::Text* wageBill = nullptr;
    host::Text* availableFunds = nullptr;
    host::Text* fanbase = nullptr;
    host::Text* managerName = nullptr;
    host::Text* staffRating = nullptr;
    host::Text* squadRating = nullptr;
    host::Text* jobText = nullptr;
    host::Text* Leaguename = nullptr;
    host::Text* reputation = nullptr;
    host::Text* targetText = nullptr;
    host::Text* monthWage = nullptr;
    host::Text* winBonus = nullptr;
    host::Text* drawBonus = nullptr;
    host::Text* hitTargetBonus = nullptr;
    host::Text* squadSize = nullptr;
    host::Text* numU23Players = nullptr;
    host::Text* numPlayerContractsExpiring = nullptr;
    host::Text* totalPlayerWages = nullptr;
    host::Text* playerAvgWage = nullptr;
    host::Text* highestEarner = nullptr;
    Avatar* managerAvatar = nullptr;
    RatingColour* staffRatingCol = nullptr;
    RatingColour* squadRatingCol = nullptr;
    RatingColour* reputationCol = nullptr;
    ClubBadge* _badge = nullptr;
    host::Image* countryBadge = nullptr;
    std::vector<KitColorer*> Kits;
    host::GameObject* hitExpectationsImg = nullptr;
    host::GameObject* belowExpectationsImg = nullptr;
    host::GameObject* leagueTableBtn = nullptr;
    host::GameObject* increaseFanbaseBtn = nullptr;
    std::vector<host::GameObject*> gameBtns;
    // Opens the stadium facilities summary from the ground's card; the user's own club only.
    host::GameObject* facilitiesBtn = nullptr;
    std::vector<host::GameObject*> editorBtns;
    // The job's buttons: apply, view staff, view squad; shown for a job's club only.
    std::vector<host::GameObject*> jobBtns;

    int32_t showClubJobID = -1;
    Club* club = nullptr;
    int32_t interviewType = 0;
    // Asks the layout before a new career's first job is taken; none: the job is taken at once.
    OrientationSelectPanel* _orientationPanel = nullptr;
    Club* clubEditor = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::ClubOverviewPanel; }

    // The board's and the editor's door: a club to edit (none for the user's own), never a job's.
    void SetClubEditor(Club* editClub) override;
    void SetupEditClub(Club* editClub) { clubEditor = editClub; }
    void ShowClubJobID(int32_t clubID, int32_t fromInterviewType) override;
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void DismissCompleteEvent() override;
    void ApplyPressed();
    void OnViewLeagueTable();
    void OnEditName();
    void OnEditGround();
    void OnEditKit();
    void OnEditStaff();
    void ClubNameChanged();
    void GroundNameChanged();
    void KitChanged();
    void OnGoToLastPanel();
    void OnViewStaff();
    void OnViewSquad();
    void OnLeaveEditor() { clubEditor = nullptr; }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static ClubOverviewPanel* Create(host::GameObject* parent, bool landscape);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Club* ChooseClub() const;
    Club* JobClub() const;
    void Fill(Club& shown);
    void FillGround(Club& shown);
    void FillBoardAndMoney(Club& shown);
    void FillPeople(Club& shown);
    void FillSquad(Club& shown);
    void FillJob(Club& shown);
    void ShowKits(const Club& shown);
    void ShowButtons();
    void TakeJob(Club* shown, bool anyClubMode);

    uint64_t m_returnHome = 0;
    uint64_t m_kitChanged = 0;
    bool m_editorSubscribed = false;
};

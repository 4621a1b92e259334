/*
 * Declares the panel for job searching, with the part pointers it shows data through, the mode
 * fields that steer it and the handlers that change them. List contents and pane contents are
 * separate concerns: PopulateJobsList and ClearPreviousJobs deal with the rows, while FillPane and
 * ClearPane deal with the picked club. ListRequest takes no arguments, so what it needs from the
 * screen has to be held on the panel before the list is populated.
 */
#pragma once

#include "model/Country.h"
#include "screens/career/JobLists.h"
#include "screens/career/JobsPanel.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Club;
class ClubBadge;
class CompetitionBadge;
class JobButton;
// PaneTexts returns this by value, which an incomplete type allows in a declaration. Code that
// defines or calls PaneTexts needs the full struct.
struct JobPaneTexts;
class RatingColour;
class ScrollList;
class TRVUser;
namespace host {
class Dropdown;
class GameObject;
class Image;
class Text;
class ToggleGroup;
} // namespace host

// The screen on which the user looks for a club to manage: one of the ten job lists, or any club
// of a chosen league, with a pane for the picked club and the way on to it.
class JobsScreen_Panel : public BasePanel, public JobsPanel, public ui::JobsScreen {
public:
    using GameMode = JobLists::GameMode;
    using CareerModeSelection = JobLists::CareerModeSelection;
    // With StarLit's step of 20, five stars span difficulties from 0 to 100. The comparison is
    // strict: 0 lights none, 20 lights one, 21 lights two, and anything above 80 lights all five.
    static constexpr int kStars = 5;

    // Configured.
    host::GameObject* topNav = nullptr;
    host::Text* managerNameText = nullptr;
    host::Text* expectationsText = nullptr;
    host::Text* currentRankText = nullptr;
    host::Text* playingStyleText = nullptr;
    host::Text* boardStyleText = nullptr;
    host::Text* boardTypeText = nullptr;
    host::Text* financialHealthText = nullptr;
    host::Text* wageBudgetText = nullptr;
    host::Text* wageBillText = nullptr;
    host::Text* availableFunds = nullptr;
    host::Text* squadRating = nullptr;
    host::Text* staffRating = nullptr;
    host::Text* clubText = nullptr;
    host::Text* leagueText = nullptr;
    RatingColour* squadRatingCol = nullptr;
    RatingColour* staffRatingCol = nullptr;
    ClubBadge* clubBadge = nullptr;
    // The vector's length is not tied to kStars by its type, so check its size before indexing by
    // star number.
    std::vector<host::Image*> _stars;
    host::Text* monthWage = nullptr;
    host::Text* winBonus = nullptr;
    host::Text* drawBonus = nullptr;
    host::Text* hitTargetBonus = nullptr;
    host::GameObject* jobsParent = nullptr;
    ScrollList* jobList = nullptr;
    host::ToggleGroup* _toggleGroup = nullptr;
    bool fakeJobs = true;
    host::Dropdown* countryDropdown = nullptr;
    host::Dropdown* competitionDropdown = nullptr;
    host::Image* countryImage = nullptr;
    CompetitionBadge* currentBadge = nullptr;
    host::Text* currentCompetitionText = nullptr;
    host::GameObject* backButton = nullptr;
    host::GameObject* unemployed = nullptr;

    GameMode gameMode = GameMode::Career;
    CareerModeSelection careerModeSelection = CareerModeSelection::Standard;
    bool agentSearchHigherRated = false;
    bool agentSearchPrefferedCountry = false;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::JobsScreenPanel; }

    using BasePanel::BringIn;
    using BasePanel::Dismiss;
    // Overriding BringIn and Dismiss would hide the base's other overloads of those names. The
    // using lines above keep them callable through a JobsScreen_Panel pointer.
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;
    void Dismiss() override;
    void SelectClub(Club* club) override;
    void SeeMore_Pressed();
    void OnCarrerMode(CareerModeSelection modeSelection);
    void OnChooseAnyClub();
    void OnAgentMode(bool higherRated, bool prefferedCountry) override;
    void CountryChanged();
    void CompetitionChanged();
    void UpdateDisplay();
    void SetupOptionsStrings();
    void SetupCountryOptions();
    // Converts the opposite way to GetCountryForIndex, so the two must agree on one ordering of
    // the countries.
    int GetCountryIndex(Country country) const;
    Country GetCountryForIndex(int index) const;
    void ClearPreviousJobs();
    void PopulateJobsList();
    void ShowNoClubMessage(bool firedFromJob) override;

    Club* SelectedClub() const { return _selectedClub; }
    const std::vector<JobButton*>& Rows() const { return m_rows; }
    const std::vector<std::string>& CountryOptions() const { return countryOptions; }

    // The no-club advice: who speaks and the message kind; none without a club record.
    struct Advice {
        int32_t agent;
        int32_t kind;
    };
    // Static, so the advice can be worked out without a built screen. Test the optional before
    // reading agent or kind.
    static std::optional<Advice> NoClubAdvice(TRVUser& user, bool firedFromJob);
    // Whether star k (from 0) is lit for a job of that difficulty.
    static bool StarLit(int k, int32_t difficulty) { return 20 * k < difficulty; }
    // One job row under `parent`, built from the declared row.
    static JobButton* MakeRow(host::GameObject* parent, bool landscape);

    // Returned by reference, so the layout must outlive the call, as the function-local statics in
    // LoanOffersPanel::Layout do.
    static const ui::ScreenLayout& Layout(bool landscape);
    static const ui::ScreenLayout& RowLayout(bool landscape);
    static void Register();
    static JobsScreen_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void Start() override;
    void Update() override;

private:
    void Open();
    void Reopen();
    JobPaneTexts PaneTexts() const;
    void FillPane(Club& club);
    void ClearPane();
    void ShowMode();
    JobLists::Request ListRequest() const;

    // Null on a new panel and handed out as it is by SelectedClub, so callers must check it.
    Club* _selectedClub = nullptr;
    std::vector<Country> countryReference;
    std::vector<std::string> countryOptions;
    // Rows() exposes this very vector, so iterators taken from it can go stale when the list is
    // repopulated.
    std::vector<JobButton*> m_rows;
    host::Text* m_modeText = nullptr;
    host::GameObject* m_anyClubControls = nullptr;
    bool m_landscape = true;
};

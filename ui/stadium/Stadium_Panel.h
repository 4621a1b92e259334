#pragma once

#include "model/ConstructionJob.h"
#include "model/ConstructionType.h"
#include "ui/framework/BasePanel.h"
#include "ui/stadium/FocusTarget.h"

#include <array>
#include <optional>
#include <vector>

namespace host {
class Button;
class Text;
} // namespace host

class AcademyWindow;
class BuildingWindow;
class CameraController;
class Club;
class FacilitiesUpgradePopUp;
class FacilitiesWindow;
class FitnessWindow;
class MedicalWindow;
class SeatingWindow;
class StadiumController;
class TrainingWindow;

// The stadium screen: steps through the club's buildings, keeps track of their running works and
// opens the upgrade and speed-up pop-up with the right kind, level and money cost.
class Stadium_Panel : public BasePanel {
public:
    enum class ActiveDisplay : int32_t { Stadium = 0, Facilities = 1, TrainingGround = 2, Youth = 3, Fitness = 4, Medical = 5 };

    FocusTarget _activeTarget = FocusTarget::Stadium;
    CameraController* _camCont = nullptr;
    host::Text* location = nullptr;
    host::Text* capacitySmall = nullptr;
    host::Text* developmentBudgetRemaining = nullptr;
    FacilitiesUpgradePopUp* facilitiesUpgradePopUp = nullptr;
    SeatingWindow* _stadiumDisplay = nullptr;
    FacilitiesWindow* _facilitiesDisplay = nullptr;
    TrainingWindow* _trainingDisplay = nullptr;
    AcademyWindow* _youthDisplay = nullptr;
    FitnessWindow* _fitnessDisplay = nullptr;
    MedicalWindow* _medicalDisplay = nullptr;
    bool _switching = false;
    float _switchLength = 0.3f;
    float _tweenDuration = 0.0f;
    StadiumController* _stadController = nullptr;
    std::vector<host::Button*> _upgradeStadiumBtns;
    Club* myClub = nullptr;
    bool initialised = false;
    bool _previewActive = false;

    void SetupPanel();
    void UpdateActiveBuilds();
    void UpdateConstructionDisplays();
    void UpdateDisplayData();
    void JobStarted(const ConstructionJob& job);
    void JobExpedited();

    void NextTarget();
    void PreviousTarget();
    void SetActiveDisplay(ActiveDisplay newDisplay);
    static ActiveDisplay DisplayFor(FocusTarget target);
    BuildingWindow* Window(ActiveDisplay display) const;
    void PreviewNextRank();
    bool IsPreviewActive() const { return _previewActive; }
    void HomePressed();
    // Holds the input lock while the windows slide, and gives it back at the end.
    void SwitchDisplay();
    // The running job of that kind at the club, none when none runs.
    const std::optional<ConstructionJob>& ActiveJob(ConstructionType type) const;

    void OnUpgradeStadium(int toTier);
    // The seating window stepped its planned seating tier: the model shows it.
    void OnSeatingChange(int potentialTier);
    // The stadium upgrade pop-up closed: the model shows the stadium as it is again.
    void StadiumPanelDismissed();
    void OnUpgradeSeating(int targetLevel);
    void OnUpgradeTrainingGround();
    void OnUpgradeAcademy();
    void OnUpgradeFacilities();
    void OnUpgradeFitness();
    void OnUpgradeMedical();
    void OnExpedite(ConstructionType type);
    // The seating window shows a stadium job over a seating one, so its speed-up follows it.
    void OnExpediteSeatingOrStadium();

protected:
    // Set up before the first frame, once the scene has handed over its windows.
    void Start() override;
    void Update() override;

private:
    void OpenUpgrade(ConstructionType type, int newLevel, int32_t moneyCost);
    void StepTarget(int step);

    std::array<std::optional<ConstructionJob>, static_cast<size_t>(ConstructionType::max)> _activeJobs;
};

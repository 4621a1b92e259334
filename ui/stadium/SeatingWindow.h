#pragma once

#include "ui/stadium/BuildingWindow.h"

#include <cstdint>

// The stadium's window: the seating tier and a plan of more seats up to the tier's fifth ring with
// its cost, build time and capacity; or a stadium or seating job's progress.
class SeatingWindow : public BuildingWindow {
public:
    host::Text* _currentCapacityText = nullptr;
    host::Text* _newCapacityText = nullptr;
    host::Text* _ticketDemandTxt = nullptr;
    host::Button* _increaseButton = nullptr;
    host::Button* _decreaseButton = nullptr;
    host::Button* _devStadiumBtn = nullptr;
    int32_t _currentTier = 0;
    // Never below the current tier once shown.
    int32_t _potentialTier = 0;
    Club* _club = nullptr;

    using BuildingWindow::BringIn;
    void BringIn(bool calledByManager) override;
    void SetupPanel();
    void UpdateStatus(Club& club, const std::optional<ConstructionJob>& activeJob) override;
    void IncreasePressed();
    void DecreasePressed();
    void UpgradePressed() override;
    int32_t GetPotentialTier() const { return _potentialTier; }
    // A stadium job is shown over a seating one, so the speed-up follows the job shown.
    void OnExpedite() override;

    int Level(Club& club) const override;
    bool CanUpgrade(Club& club) const override;
    int32_t UpgradeCost(Club& club) const override;
    ConstructionType BuildKind() const override { return ConstructionType::seating; }
    // The highest seating tier a plan may reach: none past the current one in the top stadium,
    // whose rings all seat alike.
    static int32_t HighestPlannableTier(Club& club);

protected:
    void OnEnable() override;
    void ShowUpgradeView(Club& club) override;

private:
    void UpdateText();
    void UpdateButtons();
};

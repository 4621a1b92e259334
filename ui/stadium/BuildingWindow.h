#pragma once

#include "model/ConstructionJob.h"
#include "model/ConstructionType.h"
#include "ui/framework/BasePanel.h"
#include "ui/stadium/ConstructionDisplay.h"

#include <cstdint>
#include <optional>
#include <string>

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

class Club;
class SegmentedProgressBar;
class Stadium_Panel;

// The window beside one building of the grounds: its next upgrade (levels, cost, build time) with
// the upgrade and preview buttons, or its running job's progress with the speed-up.
class BuildingWindow : public BasePanel {
public:
    SegmentedProgressBar* _progressBar = nullptr;
    host::Text* _costText = nullptr;
    host::Text* _durationText = nullptr;
    host::Button* _upgradeButton = nullptr;
    host::Button* _previewButton = nullptr;
    host::Text* _previewText = nullptr;
    Stadium_Panel* _parentPanel = nullptr;
    ConstructionDisplay _constructionDisplay;
    host::GameObject* _regularDisplay = nullptr;
    std::optional<ConstructionJob> _activeJob;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // The construction view while a job runs, the upgrade view otherwise.
    virtual void UpdateStatus(Club& club, const std::optional<ConstructionJob>& activeJob);
    // Bound to the upgrade button.
    virtual void UpgradePressed() = 0;
    // Bound to the speed-up button: the speed-up of the job shown.
    virtual void OnExpedite();
    // Bound to the preview button: the next level shown on the ground, or hidden again.
    void PreviewPressed();
    void UpdatePreviewButtonText();

    virtual ConstructionType BuildKind() const = 0;
    // The level shown, 1 up.
    virtual int Level(Club& club) const = 0;
    // Whether works may start now, no job running.
    virtual bool CanUpgrade(Club& club) const = 0;
    virtual int32_t UpgradeCost(Club& club) const = 0;
    // Why no upgrade may start.
    virtual std::string BlockedText(Club& club) const;
    // Blocked, the duration reads "NotApplicable", or nothing for the buildings built in turn.
    virtual bool BlockedDurationNotApplicable() const { return true; }
    // The build time of the next level, in whole weeks.
    int UpgradeWeeks(Club& club) const;

protected:
    // The text, when present, reads the term filled with the value.
    static void SetTerm(host::Text* text, const char* term, const std::string& value);
    void ShowRegularDisplay();
    void DisplayConstructionView(const ConstructionJob& job);
    virtual void ShowUpgradeView(Club& club);
};

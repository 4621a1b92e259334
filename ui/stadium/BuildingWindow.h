#pragma once

#include "model/ConstructionJob.h"
#include "model/ConstructionType.h"
#include "ui/framework/BasePanel.h"
#include "ui/stadium/ConstructionDisplay.h"

#include <optional>

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

class Club;
class SegmentedProgressBar;
class Stadium_Panel;

// The window beside one building of the grounds: its level, or its running job's progress, and
// the button that opens its upgrade while one may start.
class BuildingWindow : public BasePanel {
public:
    host::Text* _levelText = nullptr;
    // One segment a level: those built, and the next while it may start.
    SegmentedProgressBar* _levelBar = nullptr;
    host::Button* _upgradeButton = nullptr;
    host::GameObject* _regularDisplay = nullptr;
    ConstructionDisplay _constructionDisplay;
    Stadium_Panel* _parentPanel = nullptr;

    void UpdateStatus(Club& club, const std::optional<ConstructionJob>& activeJob);
    // Bound to the upgrade button.
    virtual void OnUpgrade() = 0;
    // Bound to the speed-up button: the speed-up of the job shown.
    virtual void OnExpedite();
    virtual ConstructionType BuildKind() const = 0;
    // The level shown, 1 up.
    virtual int Level(Club& club) const = 0;
    // Whether works may start now, no job running.
    virtual bool CanUpgrade(Club& club) const = 0;
};

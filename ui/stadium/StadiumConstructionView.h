#pragma once

#include "host/core/Component.h"
#include "model/ConstructionJob.h"
#include "ui/stadium/ConstructionDisplay.h"

#include <optional>
#include <string>

namespace host {
class Button;
}

class Stadium_Panel;

// A running job's progress with its coin speed-up. The figures are shared by every building window.
class StadiumConstructionView : public host::Component {
public:
    host::Button* _upgradeButton = nullptr;
    std::optional<ConstructionJob> _activeJob;
    ConstructionDisplay _constructionDisplay;
    // Opens the speed-up, priced by the days left.
    Stadium_Panel* _stadiumPanel = nullptr;

    void UpdateStatus(const ConstructionJob& activeJob);
    void Expedite_Pressed();

    // Fills the display with the job's time left, share done and speed-up state.
    static void Show(const ConstructionDisplay& display, const ConstructionJob& job);
    // Days in the days form up to four weeks, else whole weeks begun.
    static std::string RemainingText(const ConstructionJob& job);
    // The share of the job done, 0 to 1; a job of no length is done.
    static float Progress(const ConstructionJob& job);
    static std::string PercentText(const ConstructionJob& job);
};

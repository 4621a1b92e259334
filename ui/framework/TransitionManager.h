#pragma once

#include "host/core/Component.h"
#include "ui/framework/Transition.h"
#include "ui/framework/TransitionPlacement.h"

#include <array>
#include <functional>
#include <vector>

namespace host {
class CanvasGroup;
class RectTransform;
} // namespace host

// Plays a screen object's configured arrival or departure: every transition of the placement
// side by side, each with its own delay and duration, then the completion.
class TransitionManager : public host::Component {
public:
    struct TransitionCollection {
        std::vector<Transition> transitions;
    };

    // Starts the placement's transitions; `TransitionComplete` (may be empty) runs once they have
    // all finished. An empty placement runs it at once, logs a warning and changes nothing else.
    // A new play replaces the completion of a running one without running it.
    void PlayTransition(TransitionPlacement placement, std::function<void()> TransitionComplete);
    // Jumps every running transition to its end and runs the completion.
    void ForceEndTransitions();
    bool IsTransitioning() const { return m_bIsTransitioning; }
    host::CanvasGroup* GetCanvasGroup() const { return m_canvasGroup; }

    // The configured list of a placement.
    std::vector<Transition>& Transitions(TransitionPlacement placement)
    {
        return m_transitions.at(static_cast<size_t>(placement)).transitions;
    }

    // Advance by the real frame time instead of the game-scaled one.
    bool m_unscaledTime = false;

protected:
    void Awake() override;
    void Update() override;

private:
    // Applies every running transition at its own time, drops those that finished, and runs the
    // completion when none is left.
    template <typename TimeOf>
    void Advance(TimeOf timeOf);
    void Complete();

    bool m_bIsTransitioning = false;
    std::vector<Transition> m_activeTransitions;
    std::array<TransitionCollection, static_cast<size_t>(TransitionPlacement::Count)> m_transitions;
    float m_activeTime = 0.0f;
    host::RectTransform* m_transform = nullptr;
    host::CanvasGroup* m_canvasGroup = nullptr;
    std::function<void()> TransitionCompleteEvent;
};

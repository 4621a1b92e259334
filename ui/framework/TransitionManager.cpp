#include "ui/framework/TransitionManager.h"

#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace {

const char* PlacementName(TransitionPlacement placement)
{
    return placement == TransitionPlacement::BringIn ? "BringIn" : "Dismiss";
}

} // namespace

void TransitionManager::Awake()
{
    m_transform = GetComponent<host::RectTransform>();
    m_canvasGroup = GetComponent<host::CanvasGroup>();
}

void TransitionManager::PlayTransition(TransitionPlacement placement, std::function<void()> TransitionComplete)
{
    const std::vector<Transition>& configured = Transitions(placement);
    if (configured.empty()) {
        if (TransitionComplete) TransitionComplete();
        host::Log::Warning("No Transition exists on panel: " + name() + " for placement: " +
                           PlacementName(placement));
        return;
    }
    // Assigning reuses the running list's storage: a play allocates only the first time.
    m_activeTransitions.assign(configured.begin(), configured.end());
    m_activeTime = 0.0f;
    m_bIsTransitioning = true;
    TransitionCompleteEvent = std::move(TransitionComplete);
}

template <typename TimeOf>
void TransitionManager::Advance(TimeOf timeOf)
{
    std::erase_if(m_activeTransitions, [&](const Transition& transition) {
        return transition.UpdateTransition(m_transform, m_canvasGroup, timeOf(transition));
    });
}

void TransitionManager::Complete()
{
    // Taken out before it runs, so a completion that starts a new play here keeps that play's.
    std::function<void()> completion = std::move(TransitionCompleteEvent);
    TransitionCompleteEvent = nullptr;
    if (completion) completion();
}

void TransitionManager::Update()
{
    if (!m_bIsTransitioning) return;
    m_activeTime += m_unscaledTime ? host::Time::unscaledDeltaTime : host::Time::deltaTime;
    Advance([this](const Transition&) { return m_activeTime; });
    if (m_activeTransitions.empty()) {
        m_bIsTransitioning = false;
        Complete();
    }
}

void TransitionManager::ForceEndTransitions()
{
    // Past every kind's end; the flag stays set until the next frame finds the list empty.
    Advance([](const Transition& transition) { return std::max(transition.m_time, 0.0f) + transition.m_delay + 1.0f; });
    if (m_activeTransitions.empty()) Complete();
}

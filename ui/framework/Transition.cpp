#include "ui/framework/Transition.h"

#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

float Transition::Eased(float t) const { return Tweener::Tween(m_easing, t, 0, 1, m_time, 0, 0); }

bool Transition::UpdateTransition(host::RectTransform* transform, host::CanvasGroup* canvasGroup, float time) const
{
    const float t = time - m_delay;
    if (t < 0) return false;
    // A move ends once t reaches the duration, a scale or a fade once t passes it; with no
    // duration every kind ends at once (nothing to divide by).
    const bool instant = m_time <= 0;
    switch (m_type) {
    case TransitionType::Translate: {
        const bool done = instant || t >= m_time;
        if (transform) transform->SetLocalPosition(done ? m_endVec2 : host::Vector2::Lerp(m_startVec2, m_endVec2, Eased(t)));
        return done;
    }
    case TransitionType::Scale: {
        const bool done = instant || t > m_time;
        if (transform) transform->SetLocalScale(done ? m_endVec2 : host::Vector2::Lerp(m_startVec2, m_endVec2, Eased(t)));
        return done;
    }
    case TransitionType::Fade: {
        const bool done = instant || t > m_time;
        if (canvasGroup) canvasGroup->SetAlpha(done ? m_endValue : m_startValue + (m_endValue - m_startValue) * Eased(t));
        return done;
    }
    }
    return true;
}

#pragma once

#include "host/core/Vector2.h"
#include "ui/framework/Tweener.h"

namespace host {
class CanvasGroup;
class RectTransform;
} // namespace host

// One configured animation of a screen object: a move, a scale or a fade from a start to an end
// value over m_time seconds, after m_delay seconds, along an easing curve. It keeps no running
// state, so one record serves every play.
struct Transition {
    enum class TransitionType : int32_t { Translate = 0, Scale = 1, Fade = 2 };

    Tweener::Type m_easing = Tweener::Type::None;
    TransitionType m_type = TransitionType::Translate;
    host::Vector2 m_startVec2;
    host::Vector2 m_endVec2;
    float m_startValue = 0.0f;
    float m_endValue = 0.0f;
    float m_time = 0.0f;
    float m_delay = 0.0f;

    // Applies the animation `time` seconds after the play started; true once it has finished.
    // A duration of 0 or less finishes on the first update past the delay, at the end value.
    bool UpdateTransition(host::RectTransform* transform, host::CanvasGroup* canvasGroup, float time) const;

private:
    float Eased(float t) const;
};

/*
 * Runs a state machine whose states each play a clip on the animator's object. Each Advance first
 * looks for a triggered transition, otherwise moves the time on and follows a finished clip to its
 * next state, then samples whatever state is current. States refer to each other by name, and
 * names are resolved when used, so transitions may be added before their target states.
 */
#include "host/ui/Animator.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Time.h"

#include <cmath>

namespace host {

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, const std::string& next)
{
    m_states.push_back({name, std::move(clip), next});
    if (m_current.empty()) m_current = name;
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to)
{
    m_transitions.push_back({from, trigger, to});
}

void Animator::SetTrigger(const std::string& trigger) { m_triggers.insert(trigger); }
void Animator::ResetTrigger(const std::string& trigger) { m_triggers.erase(trigger); }

// The first state of a name wins. The pointer leads into m_states, so it must not be kept across
// AddState.
const Animator::State* Animator::Find(const std::string& name) const
{
    for (const State& s : m_states) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void Animator::Play(const std::string& state, float normalizedTime)
{
    const State* s = Find(state);
    if (!s) {
        Log::Warning("Animator has no state " + state);
        return;
    }
    m_current = state;
    const float length = s->clip ? s->clip->length : 0.0f;
    // Half of a clip of length 2 starts at time 1; a state without a clip starts at 0.
    m_time = normalizedTime * length;
    Sample();
}

void Animator::Enter(const std::string& state)
{
    m_current = state;
    m_time = 0.0f;
}

float Animator::NormalizedTime() const
{
    const State* s = Find(m_current);
    // A state with nothing to play counts as finished, which also avoids dividing by zero.
    if (!s || !s->clip || s->clip->length <= 0) return 1.0f;
    return m_time / s->clip->length;
}

bool Animator::TakeTriggeredTransition()
{
    for (const Transition& t : m_transitions) {
        // Transitions are tried in the order added. One whose target state does not exist is
        // passed over and leaves its trigger set.
        if ((t.from.empty() || t.from == m_current) && m_triggers.count(t.trigger) && Find(t.to)) {
            m_triggers.erase(t.trigger);
            Enter(t.to);
            return true;
        }
    }
    return false;
}

void Animator::Sample()
{
    const State* s = Find(m_current);
    if (!s || !s->clip) return;
    float t = m_time;
    // Only the local copy wraps: at m_time 5 a loop of length 2 samples at 1, while NormalizedTime
    // reports 2.5.
    if (s->clip->loop && s->clip->length > 0) t = std::fmod(t, s->clip->length);
    s->clip->Sample(gameObject(), t);
}

void Animator::Advance(float deltaTime)
{
    if (m_current.empty()) return;
    // A transition uses up this step, so the new state is first shown at time 0.
    if (!TakeTriggeredTransition()) {
        m_time += deltaTime * speed;
        const State* s = Find(m_current);
        // A finished clip hands over to the state after it, at its end value first.
        if (s && s->clip && !s->clip->loop && m_time >= s->clip->length && !s->next.empty() && Find(s->next)) {
            // Leaves properties that the next clip does not animate at their final values. Time
            // past the end is not carried over to the next state.
            Sample();
            Enter(s->next);
        }
    }
    Sample();
}

void Animator::Start() { Sample(); }

void Animator::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

} // namespace host

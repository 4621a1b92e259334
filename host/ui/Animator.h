#pragma once

#include "host/core/Component.h"
#include "host/ui/AnimationClip.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace host {

// A small state machine of clips: named states, transitions taken when a trigger is set (from
// one state or from any), and a state that follows when a clip that does not loop has ended.
// A trigger stays set until a transition uses it or it is reset.
class Animator : public Component {
public:
    float speed = 1.0f;
    bool unscaledTime = false;

    // The first state added is where the animator starts.
    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, const std::string& next = {});
    // From `from` ("" for any state) to `to` when `trigger` is set.
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return m_triggers.count(trigger) != 0; }

    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& CurrentState() const { return m_current; }
    bool IsInState(const std::string& state) const { return m_current == state; }
    float StateTime() const { return m_time; }
    // Time in the state over the clip's length (past 1 once a clip that does not loop ended).
    float NormalizedTime() const;
    // Samples the current clip now and takes pending transitions (also done every frame).
    void Advance(float deltaTime);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Animator>(*this); }

protected:
    void Start() override;
    void Update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::string next;
    };
    struct Transition {
        std::string from;
        std::string trigger;
        std::string to;
    };
    const State* Find(const std::string& name) const;
    bool TakeTriggeredTransition();
    void Enter(const std::string& state);
    void Sample();

    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::set<std::string> m_triggers;
    std::string m_current;
    float m_time = 0.0f;
};

} // namespace host

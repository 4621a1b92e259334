#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"
#include "ui/framework/SoundManager.h"
#include "ui/framework/TransitionManager.h"
#include "ui/framework/UIManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A screen object that slides and fades in and out, as the panels do.
TransitionManager* AddScreen(host::GameObject* root, int index)
{
    host::RectTransform* rect = host::RectTransform::CreateObject("Panel " + std::to_string(index), root);
    rect->gameObject()->AddComponent<host::CanvasGroup>();
    auto* manager = rect->gameObject()->AddComponent<TransitionManager>();
    Transition slide;
    slide.m_type = Transition::TransitionType::Translate;
    slide.m_easing = Tweener::Type::Quintic_EaseOut;
    slide.m_startVec2 = {1920, 0};
    slide.m_time = 0.4f;
    Transition fade;
    fade.m_type = Transition::TransitionType::Fade;
    fade.m_easing = Tweener::Type::Sinusoidal_EaseInOut;
    fade.m_endValue = 1;
    fade.m_time = 0.3f;
    fade.m_delay = 0.1f;
    manager->Transitions(TransitionPlacement::BringIn) = {slide, fade};
    std::swap(slide.m_startVec2, slide.m_endVec2);
    std::swap(fade.m_startValue, fade.m_endValue);
    manager->Transitions(TransitionPlacement::Dismiss) = {slide, fade};
    return manager;
}

// Screens of a scene, a new one brought in every frame while the last one leaves: each move
// forces the last play to its end, holds a lock until it completes and plays the group sound
// when it is not already sounding. The frame's cost beyond the loop itself is the framework's.
void BM_TransitionFrames(benchmark::State& state)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    host::GameObject::DestroyAll();
    host::App::Reset();
    if (!SoundManager::Get()) SoundManager::CreateInstance();
    host::GameObject* root = host::GameObject::Create("UI Root");
    root->AddComponent<UIManager>();
    std::vector<TransitionManager*> screens;
    for (int i = 0; i < state.range(0); ++i) screens.push_back(AddScreen(root, i));
    size_t shown = 0;
    auto move = [](TransitionManager* screen, TransitionPlacement placement) {
        screen->ForceEndTransitions();
        UIManager::Lock();
        screen->PlayTransition(placement, [] { UIManager::Unlock(); });
        SoundManager* sound = SoundManager::Get();
        if (!sound->IsSoundEffectPlaying(Korvel_Enums::SFX::panelin)) sound->PlaySoundEffect(Korvel_Enums::SFX::panelin, false);
    };
    for (auto _ : state) {
        move(screens[shown], TransitionPlacement::Dismiss);
        shown = (shown + 1) % screens.size();
        move(screens[shown], TransitionPlacement::BringIn);
        host::App::Step();
    }
    host::GameObject::DestroyAll();
    host::App::Reset();
}

} // namespace

BENCHMARK(BM_TransitionFrames)->Arg(150)->Unit(benchmark::kMicrosecond);

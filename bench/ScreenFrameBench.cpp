/*
 * Times one application step over a list screen built from nested layout groups, once with no
 * render backend and once with a software one. Both benchmarks go through the same runner, which
 * clears the process-wide object, app, screen and UI state, installs the backend, builds the rows
 * and then steps the app in the timed loop. Nothing in that loop changes the list, so the figures
 * are for a screen that stands still.
 */
#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "host/ui/UiSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A long list screen: a scroll view of `rows` rows, each a background and three texts, laid out
// by groups, as the squad and transfer lists are.
void BuildList(int rows)
{
    host::RectTransform* root = host::RectTransform::CreateObject("Canvas");
    root->gameObject()->AddComponent<host::Canvas>();
    host::RectTransform* view = host::RectTransform::CreateObject("View", root->gameObject());
    view->SetAnchors({0, 0}, {1, 1});
    view->SetSizeDelta({-100, -100});
    view->gameObject()->AddComponent<host::Image>();
    view->gameObject()->AddComponent<host::Mask>();
    auto* scroll = view->gameObject()->AddComponent<host::ScrollRect>();
    host::RectTransform* content = host::RectTransform::CreateObject("Content", view->gameObject());
    // Anchored and pivoted at the top edge, so the content keeps its top in place and grows
    // downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* list = content->gameObject()->AddComponent<host::VerticalLayoutGroup>();
    // The group sets the height of each row but doesn't stretch it, so rows keep their preferred
    // 60 and the fitter sums them: 50 rows need at least 3000 units.
    list->childControlWidth = list->childControlHeight = true;
    list->childForceExpandHeight = false;
    content->gameObject()->AddComponent<host::ContentSizeFitter>()->verticalFit =
        host::ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(content);
    for (int i = 0; i < rows; ++i) {
        host::RectTransform* row = host::RectTransform::CreateObject("Row", content->gameObject());
        row->gameObject()->AddComponent<host::LayoutElement>()->SetPreferredHeight(60);
        row->gameObject()->AddComponent<host::Image>()->SetColor(host::Color(0.9f, 0.9f, 0.95f));
        auto* cells = row->gameObject()->AddComponent<host::HorizontalLayoutGroup>();
        cells->childControlWidth = cells->childControlHeight = true;
        // The third text cycles through 50 to 89; row 45 shows 55.
        for (const std::string& s : {std::string("Player ") + std::to_string(i), std::string("GK"),
                                     std::to_string(50 + i % 40)}) {
            host::RectTransform* cell = host::RectTransform::CreateObject("Cell", row->gameObject());
            auto* text = cell->gameObject()->AddComponent<host::Text>();
            text->SetText(s);
            text->SetFontSize(30);
            text->SetColor(host::Color(0.1f, 0.1f, 0.2f));
        }
    }
}

void RunListFrames(benchmark::State& state, host::RenderBackend* backend)
{
    host::GameObject::DestroyAll();
    host::App::Reset();
    host::Screen::Reset();
    host::UiSystem::Reset();
    host::UiSystem::Install(backend);
    BuildList(static_cast<int>(state.range(0)));
    // The first step handles the newly built objects, and is taken outside the loop so that its
    // cost stays out of the frame times.
    host::App::Step();
    for (auto _ : state) host::App::Step();
    // The objects go first, then the UI system, both before the caller's backend leaves scope.
    host::GameObject::DestroyAll();
    host::UiSystem::Uninstall();
    host::App::Reset();
}

// One frame of a long list with no display: input, layout, no drawing.
void BM_ListFrameHeadless(benchmark::State& state) { RunListFrames(state, nullptr); }

// The same frame drawn through the software renderer at the full reference size.
void BM_ListFrameDrawn(benchmark::State& state)
{
    // Declared here so that it outlives the whole run, which holds only a pointer to it.
    host::SoftwareRenderBackend backend(1920, 1080);
    RunListFrames(state, &backend);
}

} // namespace

BENCHMARK(BM_ListFrameHeadless)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFrameDrawn)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond);

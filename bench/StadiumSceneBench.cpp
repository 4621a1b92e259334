#include "ScriptFrames.h"

#include <benchmark/benchmark.h>

#include "host/core/App.h"
#include "host/core/GameObject.h"
#include "host/core/Input.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/SceneView3D.h"
#include "host/ui/UiSystem.h"
#include "ui/stadium/CameraController.h"
#include "ui/stadium/StadiumController.h"
#include "ui/stadium/StadiumModel.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The grounds on an object never shown, so no club is needed: the areas are set by hand.
struct Grounds {
    host::GameObject* object = nullptr;
    StadiumController* stadium = nullptr;
    CameraController* camera = nullptr;

    explicit Grounds(host::GameObject* cameraObject)
    {
        object = host::GameObject::Create("Stadium Grounds");
        object->SetActive(false);
        stadium = object->AddComponent<StadiumController>();
        camera = cameraObject->AddComponent<CameraController>();
        StadiumModel::Build(stadium->_model, *stadium, *camera);
        stadium->_camCont = camera;
    }
    // The top stadium with every building at its top level, fences up round each.
    void TopLevels()
    {
        stadium->SetStadiumLevel(6, 0);
        stadium->SetFacilityLevel(5);
        stadium->SetYouthLevel(5);
        stadium->SetTrainingLevel(5);
        stadium->SetFitnessLevel(5);
        stadium->SetMedicalLevel(5);
        for (ConstructionType t : {ConstructionType::stadium, ConstructionType::facilities, ConstructionType::academy,
                                   ConstructionType::trainingGround, ConstructionType::fitness, ConstructionType::medical})
            stadium->EnableConstruction(t);
        stadium->UpdateFocusTargets();
    }
};

void Quiet()
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    host::GameObject::DestroyAll();
    host::App::Reset();
    host::Screen::Reset();
}

// The host alone: the tier-7 grounds with every building at level 6 seen whole by a turning
// camera, projected, culled, clipped, sorted and filled by the software renderer at full size.
// A frame should take at most 8 ms, its projection and sort at most 2 ms.
void RunSceneView(benchmark::State& state, bool landscape)
{
    Quiet();
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    host::SoftwareRenderBackend software(landscape ? 1920 : 1080, landscape ? 1080 : 1920);
    host::UiSystem::Reset();
    host::UiSystem::Install(&software);
    host::RectTransform* root = host::RectTransform::CreateObject("Canvas");
    root->gameObject()->AddComponent<host::Canvas>()->UpdateRootRect();
    host::RectTransform* rect = host::RectTransform::CreateObject("Stadium View", root->gameObject());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* view = rect->gameObject()->AddComponent<host::SceneView3D>();
    view->camera.fieldOfView = 40.0f;
    Grounds grounds(rect->gameObject());
    grounds.TopLevels();
    view->AddMesh(&grounds.stadium->_model);

    const host::Vector2 size = software.Size();
    double projectMs = 0;
    int frames = 0;
    int triangles = 0;
    for (auto _ : state) {
        // Round the whole grounds, far enough out to take in every building.
        const float yaw = static_cast<float>(frames % 360);
        view->camera.rotation = host::Quaternion::Euler(40.0f, yaw, 0.0f);
        view->camera.position = host::Vector3(0, 0, 6) - view->camera.Forward() * (landscape ? 55.0f : 80.0f);
        const Clock::time_point start = Clock::now();
        view->Project(size, 1.0f);
        projectMs += Millis(Clock::now() - start);
        triangles = std::max(triangles, static_cast<int>(view->Positions().size() / 3));
        host::App::Step();
        ++frames;
    }
    state.counters["triangles"] = triangles;
    state.counters["project_ms"] = frames ? projectMs / frames : 0;
    host::GameObject::DestroyAll();
    host::UiSystem::Uninstall();
    host::App::Reset();
    host::Screen::Reset();
}

void BM_SceneView3DLandscape(benchmark::State& state) { RunSceneView(state, true); }
void BM_SceneView3DPortrait(benchmark::State& state) { RunSceneView(state, false); }

// Building the whole grounds: at most 20 ms.
void BM_StadiumModelBuild(benchmark::State& state)
{
    Quiet();
    host::GameObject* cameraObject = host::GameObject::Create("Camera");
    for (auto _ : state) {
        Grounds grounds(cameraObject);
        benchmark::DoNotOptimize(grounds.stadium->_model.TriangleCount());
        host::GameObject::DestroyAll();
        cameraObject = host::GameObject::Create("Camera");
    }
    host::GameObject::DestroyAll();
}

// One camera step under the user's control: at most 5 microseconds.
void BM_CameraStep(benchmark::State& state)
{
    Quiet();
    host::Input::Reset();
    host::Camera3D eye;
    eye.position = StadiumModel::CameraStart();
    host::GameObject* cameraObject = host::GameObject::Create("Camera");
    Grounds grounds(cameraObject);
    grounds.stadium->UpdateFocusTargets();
    grounds.camera->_camera = &eye;
    grounds.camera->Init();
    while (grounds.camera->IsFlying()) grounds.camera->Step(1.0f / 60.0f);
    for (auto _ : state) {
        grounds.camera->xDeg += 0.5f;
        grounds.camera->Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(eye.position);
    }
    host::GameObject::DestroyAll();
}

// The seed user's grounds, timed once the scene is in: a flight through the six buildings, a
// drag and the wheel. Every frame should take at most 16.7 ms.
std::string StadiumScript()
{
    std::string script = "new-career\nclick Stadium Shortcut\nexpect-scene Stadium\nsettle\n";
    for (int target = 0; target < 6; ++target) script += "click Stadium Next\nsettle\n";
    return script + "drag Stadium Previous -> Stadium Home\nscroll Stadium Upgrade by 5\nscroll Stadium Upgrade by -5\nsettle\n";
}

void BM_StadiumSceneFramesLandscape(benchmark::State& state)
{
    scriptframes::Run(state, StadiumScript().c_str(), "trv-stadium-scene-bench", "expect-scene Stadium", true);
}
void BM_StadiumSceneFramesPortrait(benchmark::State& state)
{
    scriptframes::Run(state, StadiumScript().c_str(), "trv-stadium-scene-bench", "expect-scene Stadium", false);
}

} // namespace

BENCHMARK(BM_SceneView3DLandscape)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneView3DPortrait)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StadiumModelBuild)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CameraStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StadiumSceneFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StadiumSceneFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);

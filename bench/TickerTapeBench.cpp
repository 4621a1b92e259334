/*
 * Measures what a typing ticker-tape message adds to the cost of a hub frame. A scripted new
 * career brings up the hub on a software renderer, then the same number of frames is timed without
 * and with the message, and the difference of the two means is reported. The plain frames must
 * come first, as the message is shown in that same running game. Both halves use one fixed frame
 * step, and each pass starts on an emptied data folder and ends by tearing the game down.
 */
#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "host/core/App.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/UiSystem.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeEntry.h"
#include "model/Club.h"
#include "model/ScreenRequests.h"
#include "model/World.h"
#include "screens/messages/TickerTapePopUp.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/CalendarDisplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr size_t kLetters = 400;

std::string BenchFolder()
{
    // An empty TMPDIR counts as unset, since it would otherwise put the folder at the root of the
    // disk.
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-ticker-tape-bench";
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Frames of the hub, timed one by one, for as long as the letters take to type and a little more.
std::vector<double> TimeFrames(int frames)
{
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        host::App::Step();
        ms.push_back(Ms(std::chrono::steady_clock::now() - start));
    }
    return ms;
}

double Mean(const std::vector<double>& ms)
{
    double sum = 0;
    for (double m : ms) sum += m;
    // An empty list gives 0 instead of a division by zero.
    return ms.empty() ? 0 : sum / static_cast<double>(ms.size());
}

// A 400-letter message typing in the hub at 60 frames a second, against the same hub without it.
void BM_TickerTapeTyping(benchmark::State& state)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse("new-career\nsettle\n", "ticker", ScriptedRun::Verbs(), error);
    host::Screen::SetOrientation(host::ScreenOrientation::LandscapeLeft);
    // Read after the orientation is set, because the renderer below takes its size from it.
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    // Typing time divided by the frame step, plus 30 frames, half a second, for the tail. At 0.02
    // s a letter, 400 letters would take 8 s: about 480 frames, 510 with the tail.
    const int frames = static_cast<int>(kLetters * TickerTapePopUp::timeToNextLetter / kFrameSeconds) + 30;
    std::vector<double> withPopUp;
    std::vector<double> without;
    size_t markups = 0;
    for (auto _ : state) {
        const std::string folder = BenchFolder();
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetDataFolder(folder);
        ScriptedRun run(steps, ScriptedRun::TheGame(&software, false), &software);
        if (run.Run() != ScriptedRun::Outcome::Done) {
            state.SkipWithError(run.Failure().c_str());
            return;
        }
        host::App::SetFixedDeltaTime(kFrameSeconds);
        without = TimeFrames(frames);
        auto* popUp = dynamic_cast<TickerTapePopUp*>(PanelManager::Instance.Get()->GetTickerTapePopUp());
        Club* club = World::MyClub();
        if (!popUp || !club) {
            state.SkipWithError("no ticker-tape pop-up in the hub");
            return;
        }
        TickerTapeEntry entry;
        entry.SetMsgClub(club);
        entry.panelType = TickerTapePanelType::BoardBudgetsSet;
        entry.advanceBtnText = "ButtonOkay";
        ShownPopUps::ShowMessage(entry);
        ScreenRequest::TickerMessage message;
        message.speaker = "Chairman";
        message.text = std::string(kLetters, 'a');
        // Spaces fall at 9, 19 and so on to 399, which makes 40 words of nine letters instead of
        // one unbroken run.
        for (size_t i = 9; i < kLetters; i += 10) message.text[i] = ' ';
        popUp->ShowTickerMessage(message);
        std::string last;
        const auto start = std::chrono::steady_clock::now();
        withPopUp.clear();
        for (int i = 0; i < frames; ++i) {
            const auto frameStart = std::chrono::steady_clock::now();
            host::App::Step();
            withPopUp.push_back(Ms(std::chrono::steady_clock::now() - frameStart));
            // Compared after the frame's time is stored, so the string work stays out of the
            // measurement.
            if (popUp->MessageMarkup() != last) {
                last = popUp->MessageMarkup();
                ++markups;
            }
        }
        benchmark::DoNotOptimize(start);
        AppScreens::EndGame();
        host::UiSystem::Reset();
        host::Screen::Reset();
        CalendarDisplay::ClearActive();
        host::Files::DeleteFolder(folder);
    }
    state.counters["frames"] = static_cast<double>(withPopUp.size());
    // Held at zero, because noise can make the plain frames the slower ones when the pop-up costs
    // little.
    state.counters["popup_ms"] = std::max(0.0, Mean(withPopUp) - Mean(without));
    state.counters["slowest_ms"] = withPopUp.empty() ? 0 : *std::max_element(withPopUp.begin(), withPopUp.end());
    // One rebuild a letter at most: the markup changes only as a letter is typed.
    state.counters["markups"] = static_cast<double>(markups);
}

} // namespace

BENCHMARK(BM_TickerTapeTyping)->Iterations(1)->Unit(benchmark::kMillisecond);

/*
 * Times the frames of a very full inbox while it scrolls and while one mail opens. A short script
 * starts a career and opens the inbox, and a hook on its first step delivers the mails in between.
 * Once the script is done, RunInboxFrames moves the list by hand and passes frames through Timed,
 * which keeps their durations. The script's own frames are not recorded, and the game is torn down
 * before a failure is reported.
 */
#include "app/AppScreens.h"
#include "app/Script.h"
#include "app/ScriptedRun.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Screen.h"
#include "host/sdl/SdlRenderBackend.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/World.h"
#include "screens/messages/MailBox_Panel.h"
#include "screens/messages/MailDisplay_Panel.h"
#include "ui/framework/ManagedScrollList.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/CalendarDisplay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kMails = 500;
constexpr float kScrollStep = 60.0f;

// The first step's text is compared word for word in the afterStep hook, so a change here must be
// made there too, or no mail is delivered.
constexpr const char* kInbox = R"(new-career
open Inbox
wait-for Inbox
)";

std::string BenchFolder()
{
    // An unset and an empty TMPDIR both fall back to /tmp. The folder is deleted before and after
    // a run, so its name must stay the benchmark's own.
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/trv-inbox-bench";
}

// Five hundred delivered mails of the user's club, every tenth a signing request with its squad
// comparison; the comparison mail to open last.
Mail* DeliverMails()
{
    Club* club = World::MyClub();
    // Without a club or a player to write about there is no comparison mail; the null makes the
    // run end as not ready.
    if (!club || club->_squad._allPlayers.empty()) return nullptr;
    Player* player = club->_squad._allPlayers.front();
    for (int i = 0; i < kMails; ++i) {
        // True for 0, 10, up to 490: 50 of the 500 mails.
        const bool comparison = i % 10 == 0;
        MailManager::AddMail(comparison ? MailType::ManagerSigningReq1stString : MailType::PlayerUnwell, "Sender " + std::to_string(i),
                             30, 0, -2, player, nullptr, nullptr, 0, std::string("flu"));
    }
    return MailManager::GetMail(MailType::ManagerSigningReq1stString);
}

struct Timed {
    std::vector<double> frameMs;
    void Frame(ScriptedRun& run)
    {
        const auto start = std::chrono::steady_clock::now();
        run.Frame();
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
};

// The inbox of 500 mails brought in and scrolled from its top to its end, then a comparison mail
// opened: every frame drawn by the software renderer at the layout's reference size.
void RunInboxFrames(benchmark::State& state, bool landscape)
{
    host::Log::SetMinimumLevel(host::Log::Level::Error);
    std::string error;
    const std::vector<Script::Step> steps = Script::Parse(kInbox, "inbox", ScriptedRun::Verbs(), error);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Set before the reference size is read, so that the renderer is made for this orientation.
    host::Screen::SetOrientation(landscape ? host::ScreenOrientation::LandscapeLeft : host::ScreenOrientation::Portrait);
    const host::Vector2 reference = host::Screen::ReferenceResolution();
    host::SoftwareRenderBackend software(static_cast<int>(reference.x), static_cast<int>(reference.y));
    Timed timed;
    int rows = 0;
    for (auto _ : state) {
        const std::string folder = BenchFolder();
        host::Files::DeleteFolder(folder);
        host::Files::CreateFolder(folder);
        host::Files::SetDataFolder(folder);
        // Cleared per iteration, so the counters describe the last one.
        timed.frameMs.clear();
        Mail* comparison = nullptr;
        ScriptedRun run(steps, ScriptedRun::TheGame(&software, !landscape), &software);
        // The mails need the user's club, so they wait for the career, and they are in place
        // before the script opens the inbox.
        run.afterStep = [&](const Script::Step& step) {
            if (step.source == "new-career") comparison = DeliverMails();
        };
        const ScriptedRun::Outcome outcome = run.Run();
        auto* inbox = PanelManager::Instance ? dynamic_cast<MailBox_Panel*>(PanelManager::Instance->GetPanelByName("Inbox")) : nullptr;
        auto* display = PanelManager::Instance ? dynamic_cast<MailDisplay_Panel*>(PanelManager::Instance->GetMailDisplayPanel()) : nullptr;
        const bool ready = outcome == ScriptedRun::Outcome::Done && inbox && display && comparison;
        if (ready) {
            ManagedScrollList* list = inbox->List();
            // Ends when the last row, index 499, is reached. The cap of 4000 frames, or 240,000
            // units of scrolling, stops a list that never gets there.
            for (int frame = 0; frame < 4000 && list->EndIndex() < kMails - 1; ++frame) {
                const host::Vector2 p = list->content()->anchoredPosition();
                list->content()->SetAnchoredPosition({p.x, p.y + kScrollStep});
                timed.Frame(run);
            }
            rows = list->Count();
            // These 60 frames join the scrolling ones in the same list, so slowest_ms may come
            // from either part.
            display->SetMail(comparison);
            display->BringIn();
            for (int frame = 0; frame < 60; ++frame) timed.Frame(run);
        }
        // The text is copied before the teardown, and the skip is raised after it, so a failed run
        // also removes its folder. The panel and mail pointers are not used past this point.
        const std::string failure = outcome == ScriptedRun::Outcome::Done ? "the inbox or its mails are missing" : run.Failure();
        AppScreens::EndGame();
        host::UiSystem::Reset();
        host::Screen::Reset();
        CalendarDisplay::ClearActive();
        host::Files::DeleteFolder(folder);
        if (!ready) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    const std::vector<double>& ms = timed.frameMs;
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["rows"] = rows;
    state.counters["slowest_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
}

void BM_InboxFramesLandscape(benchmark::State& state) { RunInboxFrames(state, true); }
void BM_InboxFramesPortrait(benchmark::State& state) { RunInboxFrames(state, false); }

} // namespace

// One iteration is a whole game from start-up to teardown, and the library's time includes both;
// the frame figures are in the counters.
BENCHMARK(BM_InboxFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);

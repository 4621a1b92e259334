/*
 * Runs a highlight scene from debug buttons. Start loads the clip catalogue and builds the first
 * scene; after that each Update steps the scene and then draws the buttons. tZBLVisual is the
 * state that decides everything: while it is set the find and shut-down buttons show, and while it
 * is null only the two create buttons do. The catalogue in tDB outlives a shut-down, so a scene
 * built by Create searches the same clips.
 */
#include "screens/highlights/NewBehaviourScript.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/ui/ImmediateGui.h"

#include <climits>

namespace {

using host::Color32;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};
constexpr Color32 kGrey{128, 128, 128, 255};
constexpr Color32 kNoHair{0, 0, 0, 0};

// With a height of 20, the row at 40 ends at 60 and the next one at 64 leaves a gap of 4.
host::Rect ButtonAt(float y) { return host::Rect(NewBehaviourScript::ButtonX, y, NewBehaviourScript::ButtonWidth, NewBehaviourScript::ButtonHeight); }

} // namespace

// Needs a scene in tZBLVisual; Start and Create both call it before Load.
void NewBehaviourScript::SetUpTeams()
{
    tZBLVisual->SetTeam(0, ZBLData::ZBLKIT_HOOPS, {kRed, kWhite, kRed, kWhite, kRed});
    tZBLVisual->SetTeam(1, ZBLData::ZBLKIT_HOOPS, {kBlue, kWhite, kBlue, kYellow, kGrey});
}

void NewBehaviourScript::Create(ZBLData::EWeather weather, bool longHair)
{
    tZBLVisual = std::make_unique<ZBLVisual>(static_cast<uint64_t>(host::Random::Range(0, INT_MAX)));
    tZBLVisual->SetWeather(static_cast<int>(weather));
    SetUpTeams();
    tZBLVisual->Load();
    // Home player 3 stands out in yellow hair and dark skin.
    tZBLVisual->PlayerSetVisual(0, 3, kYellow, {90, 50, 20, 255}, longHair ? ZBLData::LONG : ZBLData::SHORT);
    tZBLVisual->SetFocusTeamEnd(1, ZBLData::NORTH);
    tZBLVisual->CameraCreate(1, ZBLData::iZBLVisualLayer);
}

void NewBehaviourScript::LoadRandom(const std::vector<HighlightsDB::THDBEntry>& found)
{
    // Must come before the draw below, since an empty list has no index to pick.
    if (found.empty()) {
        host::Log::Warning("No highlight clip fits the test screen's search");
        return;
    }
    if (!tZBLVisual->LoadHighlight(found[static_cast<size_t>(host::Random::Range(0, static_cast<int>(found.size())))])) return;
    tZBLVisual->SetActive(true);
}

void NewBehaviourScript::Start()
{
    tDB = HighlightsDB::Load();
    tZBLVisual = std::make_unique<ZBLVisual>(static_cast<uint64_t>(host::Random::Range(0, INT_MAX)));
    tZBLVisual->SetWeather(static_cast<int>(ZBLData::EWeather::Rain));
    tZBLVisual->SetPitch(static_cast<int>(ZBLData::EPitch::Circles));
    SetUpTeams();
    tZBLVisual->Load();
    tZBLVisual->CameraCreate(1, ZBLData::iZBLVisualLayer);
    tZBLVisual->PlayerSetVisual(1, 3, kNoHair, kRed, ZBLData::LONG);
    tZBLVisual->PlayerSetVisual(1, 10, kBlue, kWhite, ZBLData::LONG);

    std::vector<HighlightsDB::THDBEntry> found = tDB.Search(HighlightsDB::Save, 5, 255, 14);
    // Narrows the list in place and may empty it; the goal search that then replaces it is not
    // narrowed.
    HighlightsDB::MatchAllQuality(found, 12);
    if (found.empty()) found = tDB.Search(HighlightsDB::Goal, 255, 255, 255);
    LoadRandom(found);
    tZBLVisual->SetFocusTeamEnd(1, ZBLData::NORTH);
    tZBLVisual->SetKeyPlayer(3);
    tZBLVisual->SetSecondaryPlayer(10);
    tZBLVisual->SetMirror(false);
    tZBLVisual->SetActive(true);
}

void NewBehaviourScript::Update()
{
    if (tZBLVisual) {
        // A true result means the clip is over and hides the scene; otherwise the frame's events
        // are fetched and dropped, as nothing here plays sounds.
        if (tZBLVisual->Update(1.2f)) tZBLVisual->SetActive(false);
        else tZBLVisual->GetFrameEvents();
    }
    // Runs without a scene too, or the create buttons could not be reached after a shut-down.
    Buttons();
}

void NewBehaviourScript::Buttons()
{
    if (tZBLVisual) {
        if (host::ImmediateGui::Button(ButtonAt(40), "Find : Goal/Any/Any/Any")) {
            tZBLVisual->PlayerSetVisual(0, 9, kRed, kWhite, ZBLData::SHORT);
            LoadRandom(tDB.Search(HighlightsDB::Goal, 255, 255, 255));
        }
        if (host::ImmediateGui::Button(ButtonAt(64), "Find : Goal/Shot/Any/Any")) LoadRandom(tDB.Search(HighlightsDB::Goal, 1, 255, 255));
        if (host::ImmediateGui::Button(ButtonAt(104), "SHUT DOWN")) ShutDown();
        // Keeps CREATE, which sits at the same height as SHUT DOWN, from being drawn in the same
        // pass, even when the scene has just been shut down.
        return;
    }
    if (host::ImmediateGui::Button(ButtonAt(104), "CREATE")) Create(ZBLData::EWeather::Fine, false);
    else if (host::ImmediateGui::Button(ButtonAt(134), "CREATE SNOW")) Create(ZBLData::EWeather::Snow, true);
}

// Does not test for a scene: both callers do so first.
void NewBehaviourScript::ShutDown()
{
    tZBLVisual->Destroy();
    tZBLVisual.reset();
}

void NewBehaviourScript::OnDisable()
{
    // The scene's camera is a screen of its own: it goes with this one.
    if (tZBLVisual) tZBLVisual->SetActive(false);
}

void NewBehaviourScript::OnDestroy()
{
    if (tZBLVisual) ShutDown();
}

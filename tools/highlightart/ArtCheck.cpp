/*
 * Loads the generated highlight files through the game's own readers and gathers what it finds in
 * a text report with a fault count. It goes through the catalogue and its clips first, then the
 * sprite pages, and looks at the log last, so that warnings from any of those loads count. A fault
 * never ends the run: one report lists them all.
 */
#include "tools/highlightart/ArtCheck.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "match/HighlightsDB.h"
#include "match/Replay.h"
#include "match/ZBLData.h"
#include "host/sdl/Texture.h"
#include "screens/highlights/TSpritePage.h"

#include <optional>
#include <vector>

namespace {

// The flags a clip of that outcome must raise somewhere.
uint16_t NeededFlags(int outcome)
{
    // Misses, saves and blocked shots share the default, the crowd's groan. ClipArt's Flags raises
    // these bits, so a change on one side needs the same change on the other.
    switch (outcome) {
    case HighlightsDB::Goal: return ZBLData::SFX_BALL | ZBLData::GOAL_ANIM | ZBLData::SFX_NET | ZBLData::CROWD_CHEER | ZBLData::CELEBRATION;
    case HighlightsDB::OffsideGoal: return ZBLData::INTENTPASS | ZBLData::FLAG_UP;
    case HighlightsDB::PenAwarded: return ZBLData::CROWD_ANGRY;
    default: return ZBLData::CROWD_OOH;
    }
}

} // namespace

ArtReport ArtCheck::Run(const std::string& folder)
{
    ArtReport report;
    const auto fault = [&report](const std::string& what) {
        ++report.faults;
        report.text += "fault: " + what + "\n";
    };
    host::Files::SetPackedFolder(folder);
    // Zeroed before the first load, so that the check at the end sees only what this run's readers
    // logged.
    host::Log::ResetCounts();
    const HighlightsDB db = HighlightsDB::Load();
    int clips = 0, frames = 0;
    for (int o = 0; o < HighlightsDB::Count; ++o)
        for (const HighlightsDB::THDBEntry& entry : db.outcomes[static_cast<size_t>(o)].entries) {
            std::optional<Replay> clip = Replay::Load("ZBL/HDB/" + entry.sName);
            if (!clip) {
                fault("clip " + entry.sName + " does not load");
                // A clip that did not load has no frames to test and is left out of both totals.
                continue;
            }
            ++clips;
            frames += clip->iFrameCount;
            uint16_t flags = 0;
            // The needed flags fall on different frames, such as the kick and the goal, so they
            // are merged over the whole clip before the comparison.
            for (const Replay::TReplayFrameDelta& d : clip->frames) flags = static_cast<uint16_t>(flags | d.iFlags);
            if ((flags & NeededFlags(o)) != NeededFlags(o)) fault("clip " + entry.sName + " lacks the flags of its outcome");
            // Both limits are allowed, matching the lengths from 150 to 450 that ClipArt draws.
            if (clip->iFrameCount < 150 || clip->iFrameCount > 450) fault("clip " + entry.sName + " is not 150-450 frames");
        }
    report.text += "catalogue: " + std::to_string(clips) + " clips, " + std::to_string(frames) + " frames\n";
    std::vector<std::string> pages = {"ZBL/INGAME", "ZBL/STAD", "ZBL/KITS/HAIR", "ZBL/KITS/HAIRLONG", "ZBL/KITS/SKIN"};
    for (const std::string& kit : ZBLData::sKitNames) pages.push_back(kit);
    for (const std::string& name : pages) {
        const TSpritePage page = TSpritePage::Load(name, 0, false);
        // A page needs both parts: a picture without element records is as much a fault as records
        // without a picture.
        if (!page.tex || page.iElementCount == 0) fault("page " + name + " does not load");
        report.text += name + ": " + std::to_string(page.iElementCount) + " elements" +
                       (page.tex ? ", " + std::to_string(page.tex->Width()) + "x" + std::to_string(page.tex->Height()) : "") + "\n";
    }
    // However many messages were logged, they add a single fault.
    if (host::Log::Count(host::Log::Level::Warning) + host::Log::Count(host::Log::Level::Error) > 0)
        fault("the readers logged warnings or errors");
    report.text += "faults: " + std::to_string(report.faults) + "\n";
    return report;
}

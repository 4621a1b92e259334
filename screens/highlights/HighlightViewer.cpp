/*
 * Plays a short replay of a match event while the match and the input wait. A request passes
 * Refused, then Hold locks the interface and pauses the match, a catalogue search finds fitting
 * clips, and Play starts one drawn at random. Update advances the clip every tick and calls
 * Release at its end, which undoes Hold and tells the caller. The callback doubles as the busy
 * mark: it is set from Hold to Release, and a second request in between is turned away. Initialise
 * must have run first, since it creates the visual that the rest works on.
 */
#include "screens/highlights/HighlightViewer.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/sdl/Sprite.h"
#include "host/sdl/Texture.h"
#include "host/ui/OrthoCamera.h"
#include "model/Player.h"
#include "screens/highlights/TSpritePage.h"
#include "screens/highlights/ZBLVisual.h"
#include "screens/matchday/MatchKit.h"
#include "screens/matchday/TeamSelection_Panel.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/framework/SoundManager.h"
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

using MatchEvent = MatchEngine::MatchEvent;
using ShotType = MatchEngine::ShotType;
using SFX = Korvel_Enums::SFX;

constexpr float kClipRate = 1.2f;
constexpr float kCameraExtentY = 68.0f;

// Indexed by the numeric value of MatchEvent, so the order must follow that enum; a value past the
// end is logged as its number.
const char* const kEventNames[] = {"Pass",          "Foul",          "OutForThrow",    "ThrowTaken",    "FailedCross",
                                   "SuccessfulCross", "MissedShot",  "SavedShot",      "Goal",          "Tackle",
                                   "Interception",  "OutForCorner",  "CornerFailed",   "CornerSuccess", "OutForGoalKick",
                                   "FreeKickGiven", "FreeKickTaken", "PenaltyGiven",   "PenaltyTaken"};

std::string EventName(MatchEvent e)
{
    const int i = static_cast<int>(e);
    return i >= 0 && i < static_cast<int>(std::size(kEventNames)) ? kEventNames[i] : std::to_string(i);
}

// Clamps to 0-1 and rounds to the nearest byte: 0.5 gives 128. The test v > 0 also turns a NaN
// into 0.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround((v > 0.0f ? std::min(v, 1.0f) : 0.0f) * 255.0f)); }

host::Color32 Bytes(host::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool OneOf(int value, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Action, build-up and quality masks of a shot type.
struct Masks {
    int32_t action, buildUp, quality;
};

Masks MasksOf(ShotType type)
{
    switch (type) {
    case ShotType::ShortShot: return {37, 141, 11};
    case ShotType::LongShot: return {2, 141, 255};
    case ShotType::Cross: return {37, 2, 255};
    case ShotType::Corner: return {37, 16, 255};
    case ShotType::Freekick: return {55, 32, 255};
    case ShotType::Penalty: return {8, 64, 255};
    case ShotType::Rebound: return {37, 255, 4};
    }
    // A value outside the cases gets the masks that ShotSearch uses for events that are not shots.
    return {0, 0, 255};
}

} // namespace

// Turns an event into catalogue search terms without drawing anything itself: the chance of an
// offside goal comes in as offsideDraw, so equal arguments give equal terms.
HighlightViewer::Search HighlightViewer::ShotSearch(MatchEvent eventType, ShotType shotType, bool shootout, bool resultedInCorner,
                                                    int offsideDraw)
{
    Search search;
    const Masks masks = MasksOf(shotType);
    search.action = masks.action;
    search.buildUp = masks.buildUp;
    search.quality = masks.quality;
    const bool penalty = shotType == ShotType::Penalty;
    switch (eventType) {
    case MatchEvent::Goal: search.outcome = HighlightsDB::Goal; break;
    case MatchEvent::SavedShot:
        search.outcome = HighlightsDB::Save;
        if (penalty && shootout) search.quality = static_cast<int32_t>(HighlightsDB::Quality::Clean);
        // A saved shoot-out kick ends without the celebration.
        search.celebration = !(penalty && shootout);
        break;
    case MatchEvent::MissedShot:
        // Only a draw of exactly 0 turns a miss into a goal ruled offside; the shot type's masks
        // stay in force either way.
        search.outcome = offsideDraw == 0 ? HighlightsDB::OffsideGoal : HighlightsDB::Miss;
        if (penalty && shootout) search.quality = static_cast<int32_t>(HighlightsDB::Quality::Clean);
        break;
    default:
        search.outcome = HighlightsDB::Goal;
        search.action = 0;
        search.buildUp = 0;
        search.quality = 255;
        break;
    }
    // Comes after the switch on purpose: a shot that led to a corner overrides whatever quality
    // was chosen above, even Clean for a shoot-out kick.
    if (resultedInCorner) search.quality = static_cast<int32_t>(HighlightsDB::Quality::Corner);
    return search;
}

int HighlightViewer::KitPattern(int kitStyle)
{
    switch (kitStyle) {
    case 2: return ZBLData::ZBLKIT_STRIPES;
    case 3: return ZBLData::ZBLKIT_HOOPS;
    case 4: return ZBLData::ZBLKIT_VILLA;
    case 5:
    case 6: return ZBLData::ZBLKIT_QUADS;
    case 7: return ZBLData::ZBLKIT_DIAG;
    default: return ZBLData::ZBLKIT_PLAIN;
    }
}

// Unpacks the look from bit fields of the avatar id: skin in bits 6-9, style in bits 10-15, hair
// colour in bits 19-22. The id 1575232, for example, holds skin 5, style 2 and hair 3, and style 2
// is in the long-haired list.
HighlightViewer::Look HighlightViewer::LookOf(int32_t avatarID)
{
    const auto bits = static_cast<uint32_t>(avatarID);
    const int style = static_cast<int>((bits >> 10) & 63u);
    const int hair = static_cast<int>((bits >> 19) & 15u);
    const int skin = static_cast<int>((bits >> 6) & 15u);
    Look look;
    // A bald style gets a fully transparent hair colour. No style is in both this list and the
    // long-haired one, so a bald look is never long-haired.
    const bool bald = OneOf(style, {24, 25, 26, 51, 54, 55, 62, 63});
    look.hair = bald ? host::Color32{0, 0, 0, 0} : Bytes(AvatarManager::GetHairColor(hair));
    look.skin = Bytes(AvatarManager::GetSkinColor(skin));
    look.longHair = OneOf(style, {0, 2, 14, 47, 50, 52, 53});
    return look;
}

std::shared_ptr<host::Sprite> HighlightViewer::OffsideFlagSprite()
{
    // Painted on the first call and then shared by all callers, so a change to its texture would
    // show everywhere.
    static std::shared_ptr<host::Sprite> sprite;
    if (sprite) return sprite;
    constexpr int kWidth = 48, kHeight = 64, kPole = 6, kCloth = 24;
    auto texture = std::make_shared<host::Texture>(kWidth, kHeight);
    std::vector<host::Color32> pixels(static_cast<size_t>(kWidth * kHeight), host::Color32{0, 0, 0, 0});
    // Rows from the bottom: the pole up the left, the cloth at its top in red and yellow halves.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            host::Color32& px = pixels[static_cast<size_t>(y * kWidth + x)];
            // The pole takes columns 2 to 4; the cloth begins at column 5 and row 40.
            if (x >= 2 && x < 2 + kPole / 2) px = {60, 60, 60, 255};
            const bool cloth = x >= 2 + kPole / 2 && y >= kHeight - kCloth;
            // Squares of 8 pixels alternate by parity: at (5, 40) both indices are 0 and the pixel
            // is red, at (13, 40) they are 1 and 0 and it is yellow.
            if (cloth) px = (x - 5) / 8 % 2 == (y - (kHeight - kCloth)) / 8 % 2 ? host::Color32{230, 30, 30, 255} : host::Color32{250, 220, 0, 255};
        }
    }
    texture->SetPixels32(pixels);
    texture->MarkChanged();
    sprite = host::Sprite::Create(texture, "Offside Flag");
    return sprite;
}

// Marks the catalogue as loaded, so a catalogue set before Initialise is kept and not loaded over.
// The warning about an empty one may then appear once more.
void HighlightViewer::SetCatalogue(HighlightsDB db)
{
    tDB = std::move(db);
    s_dbLoaded = true;
    s_emptyLogged = false;
}

void HighlightViewer::Initialise(MatchEngine* matchEngine)
{
    // The viewer's and the scene's draws come from a stream of their own, so that replays
    // leave the match's draws as they are.
    m_random.Seed(static_cast<uint64_t>(host::Random::Range(0, INT_MAX)));
    if (!s_dbLoaded) SetCatalogue(HighlightsDB::Load());
    if (tDB.IsEmpty() && !s_emptyLogged) {
        host::Log::Warning("The highlight catalogue is empty: no replays are shown");
        s_emptyLogged = true;
    }
    // The old visual is shut down before its replacement is made, so Initialise can be called
    // again for another match.
    if (tZBLVisual) tZBLVisual->Destroy();
    tZBLVisual = std::make_unique<ZBLVisual>(m_random.Next());
    tZBLVisual->SetCamera(hlCam.Get());
    _matchEngine = matchEngine;
    // Needs the new visual: without one UpdateTeamKits returns at once and the kits would be lost.
    UpdateTeamKits(1, TeamSelection_Panel::s_homeKit);
    UpdateTeamKits(0, TeamSelection_Panel::s_awayKit);
    // The upper bound is left out, so the pitch is 0 to 2 and the weather 0 or 1. The order of the
    // draws matters: swapping them gives other results for the same seed.
    tZBLVisual->SetPitch(m_random.Range(0, 3));
    tZBLVisual->SetWeather(m_random.Range(0, 2));
    ZBLData::MaxCameraExtentY = kCameraExtentY;
    tZBLVisual->Load();
}

void HighlightViewer::UpdateTeamKits(int homeTeam, const MatchKit& kit)
{
    if (!tZBLVisual) return;
    const host::Color32 one = Bytes(kit.color1);
    const host::Color32 two = Bytes(kit.color2);
    // The flag and the team index run opposite ways: home is flag 1 but team 0, away is flag 0 but
    // team 1.
    tZBLVisual->SetTeam(homeTeam != 0 ? 0 : 1, KitPattern(kit.kitStyle), {one, two, two, one, one});
}

void HighlightViewer::UpdatePlayerVisuals(int team, const std::array<Player*, MatchSquad::SlotCount>& players)
{
    if (!tZBLVisual) return;
    for (size_t i = 0; i < players.size(); ++i) {
        // An empty slot keeps the look it had. The index i is the position in _activePlayers, the
        // same number SlotOf returns, so a key player and his look meet in one slot.
        if (!players[i]) continue;
        const Look look = LookOf(players[i]->_avatarID);
        tZBLVisual->PlayerSetVisual(team, static_cast<int>(i), look.hair, look.skin, look.longHair ? ZBLData::LONG : ZBLData::SHORT);
    }
}

// Gives -1 for no player, for one without a squad and for one not among the active players, such
// as a man already substituted; Play then leaves that role unset.
int HighlightViewer::SlotOf(const Player* player)
{
    if (!player || !player->_squadRef) return -1;
    const auto& eleven = player->_squadRef->_activePlayers;
    const auto at = std::find(eleven.begin(), eleven.end(), player);
    return at == eleven.end() ? -1 : static_cast<int>(at - eleven.begin());
}

// Tests whether a replay can start and, if not, runs the caller's completion at once so that the
// match flow is not left waiting. Nothing has been locked or paused at this point, so Release is
// not involved. The request is counted in either case.
bool HighlightViewer::Refused(const Completion& completionCallback)
{
    ++requests;
    if (tZBLVisual && hlCam && !callback) return false;
    if (callback) host::Log::Warning("A replay was asked for while one plays: not shown");
    if (completionCallback) completionCallback();
    return true;
}

// Every path after this must reach Release, which undoes the lock and the pause.
void HighlightViewer::Hold(const Completion& completionCallback)
{
    UIManager::Lock();
    if (_matchEngine) _matchEngine->Pause();
    // The looks are set anew for each replay, so that players who came on since the last one are
    // drawn as themselves.
    for (int team = 0; team < 2 && _matchEngine; ++team)
        if (const MatchSquad* squad = _matchEngine->GetTeam(team)) UpdatePlayerVisuals(team, squad->_activePlayers);
    // A callback that does nothing still marks the viewer busy.
    callback = completionCallback ? completionCallback : [] {};
}

// Must only run while a callback is held, because done() is called unchecked: Play and LoadPicked
// come after Hold, Update and OnDisable test first.
void HighlightViewer::Release()
{
    if (host::GameObject* flag = _offsideFlag.Get(); flag && flag->activeSelf()) flag->SetActive(false);
    UIManager::Unlock();
    if (_matchEngine) _matchEngine->Resume();
    // The callback is moved out and cleared before it runs, so that a completion may ask for the
    // next replay at once. Cleared afterwards, that request would be refused as busy.
    const Completion done = std::move(callback);
    callback = nullptr;
    done();
}

bool HighlightViewer::LoadPicked(const std::vector<HighlightsDB::THDBEntry>& found)
{
    // The list must not be empty; Play has ruled that out. The range leaves out its upper bound,
    // so three clips give an index of 0 to 2.
    const HighlightsDB::THDBEntry& entry = found[static_cast<size_t>(m_random.Range(0, static_cast<int>(found.size())))];
    if (tZBLVisual->LoadHighlight(entry)) return true;
    host::Log::Error("The highlight clip " + entry.sName + " cannot be shown: the match goes on");
    Release();
    return false;
}

// Returns true only when a clip has started. On false the completion has already run, through
// Refused or Release, so the caller must not run it again.
bool HighlightViewer::ShowShotHighlight(const Completion& completionCallback, bool attackingTeam, MatchEvent eventType, ShotType shotType,
                                        Player* keyPlayer1, Player* keyPlayer2, bool shootout, bool resultedInCorner)
{
    if (Refused(completionCallback)) return false;
    Hold(completionCallback);
    // Draws 0 to 49 for a miss, so one value in fifty shows an offside goal. Other events pass 1,
    // which ShotSearch does not read, and leave the stream alone.
    const int offsideDraw = eventType == MatchEvent::MissedShot ? m_random.Range(0, 50) : 1;
    const Search search = ShotSearch(eventType, shotType, shootout, resultedInCorner, offsideDraw);
    tZBLVisual->bShowCelebration = search.celebration;
    const bool evenPeriod = _matchEngine && _matchEngine->_stateIndex % 2 == 0;
    // Mirroring is considered only when the state index is even, and then for one draw of two;
    // otherwise the draw is skipped by the short circuit.
    const bool mirrored = evenPeriod && m_random.Range(0, 2) == 0;
    return Play(tDB.Search(search.outcome, search.action, search.buildUp, search.quality), attackingTeam, mirrored, keyPlayer1, keyPlayer2);
}

bool HighlightViewer::ShowFoulHighlight(const Completion& completionCallback, bool attackingTeam, MatchEvent eventType, Player* /*fouler*/,
                                        Player* foulee)
{
    if (Refused(completionCallback)) return false;
    Hold(completionCallback);
    const bool mirrored = m_random.Range(0, 2) == 0;
    // Anything but a given penalty searches with empty action and build-up masks, the same terms
    // ShotSearch falls back on.
    const std::vector<HighlightsDB::THDBEntry> found =
        eventType == MatchEvent::PenaltyGiven ? tDB.Search(HighlightsDB::PenAwarded, 255, 255, 255) : tDB.Search(HighlightsDB::Goal, 0, 0, 255);
    host::Log::Info(std::to_string(found.size()) + " applicable highlights found: " + EventName(eventType));
    // The fouler is not placed.
    return Play(found, attackingTeam, mirrored, foulee, nullptr);
}

// Common end of both kinds of request, entered with the match already held: an empty list or a
// clip that fails to load releases it again.
bool HighlightViewer::Play(const std::vector<HighlightsDB::THDBEntry>& found, bool attackingTeam, bool mirrored, const Player* key,
                           const Player* secondary)
{
    if (found.empty()) {
        Release();
        return false;
    }
    // Mapped before the clip's first frame, so that the camera starts at the right end.
    tZBLVisual->SetFocusTeamEnd(attackingTeam ? 1 : 0, attackingTeam ? ZBLData::SOUTH : ZBLData::NORTH);
    tZBLVisual->SetMirror(mirrored);
    if (!LoadPicked(found)) return false;
    if (const int slot = SlotOf(key); slot >= 0) tZBLVisual->SetKeyPlayer(slot);
    if (const int slot = SlotOf(secondary); slot >= 0) tZBLVisual->SetSecondaryPlayer(slot);
    tZBLVisual->SetActive(true);
    return true;
}

bool HighlightViewer::Show(const MatchEngine::HighlightMoment& moment, const Completion& completionCallback)
{
    // The foul route takes the fouler first and the fouled player second, hence the swapped order:
    // keyPlayer1 ends up as the clip's key player on both routes.
    if (moment.eventType == MatchEvent::PenaltyGiven)
        return ShowFoulHighlight(completionCallback, moment.attackingTeam, moment.eventType, moment.keyPlayer2, moment.keyPlayer1);
    return ShowShotHighlight(completionCallback, moment.attackingTeam, moment.eventType, moment.shotType, moment.keyPlayer1, nullptr, false,
                             moment.resultedInCorner);
}

// The events are bits, so one frame can start several sounds, for instance the ball and the net.
// Without a sound manager the frame is silent.
void HighlightViewer::PlaySounds(uint16_t events)
{
    SoundManager* sounds = SoundManager::Get();
    const auto play = [sounds](SFX sfx) {
        if (sounds) sounds->PlaySoundEffect(sfx, false);
    };
    if (events & ZBLData::CROWD_CHEER) play(SFX::CrowdExcited);
    if (events & ZBLData::CROWD_OOH) {
        static constexpr SFX kOoh[3] = {SFX::CrowdDisappointed1, SFX::CrowdDisappointed2, SFX::CrowdDisappointed3};
        play(kOoh[m_random.Range(0, 3)]);
    }
    if (events & ZBLData::SFX_BALL) play(SFX::BallKick);
    if (events & ZBLData::SFX_NET) play(SFX::NetWhoosh);
    if (events & ZBLData::SFX_POST) play(SFX::BallPost);
    if (events & ZBLData::CROWD_ANGRY) play(SFX::CrowdAngry);
}

void HighlightViewer::Update()
{
    if (!tZBLVisual) return;
    if (tZBLVisual->Update(kClipRate)) {
        // Switched off before Release, because the completion may start another replay at once,
        // and switching off afterwards would stop that one.
        tZBLVisual->SetActive(false);
        if (callback) Release();
        return;
    }
    if (!tZBLVisual->IsActive()) return;
    if (tZBLVisual->ShowFlagUp()) {
        // While the offside flag is up the frame's sounds are skipped. The flag stays until
        // Release hides it.
        if (host::GameObject* flag = _offsideFlag.Get(); flag && !flag->activeSelf()) flag->SetActive(true);
        return;
    }
    PlaySounds(tZBLVisual->GetFrameEvents());
}

void HighlightViewer::OnDisable()
{
    // A clip whose screen goes away (the break in the same tick as the shot) ends with it, so
    // that the match and input are not held by a replay nobody sees.
    if (!callback) return;
    if (tZBLVisual) tZBLVisual->SetActive(false);
    Release();
}

void HighlightViewer::KeepArt()
{
    // Asks for the sources once however often it is called, and the mark lets OnDestroy drop them
    // exactly once.
    if (m_keepsArt) return;
    TSpritePage::KeepSources(ZBLVisual::ArtNames());
    m_keepsArt = true;
}

void HighlightViewer::OnDestroy()
{
    // A viewer that never called KeepArt leaves the sources alone.
    if (m_keepsArt) TSpritePage::DropSources();
    m_keepsArt = false;
    if (tZBLVisual) tZBLVisual->Destroy();
    tZBLVisual.reset();
    callback = nullptr;
}

#pragma once

#include "host/core/Color32.h"
#include "host/core/Component.h"
#include "host/core/ObjectRef.h"
#include "host/core/RandomGenerator.h"
#include "match/HighlightsDB.h"
#include "match/MatchEngine.h"
#include "model/MatchSquad.h"
#include "screens/highlights/ZBLVisual.h"

#include <cstdint>
#include <functional>
#include <memory>

class Player;

struct MatchKit;
namespace host {
class GameObject;
class OrthoCamera;
class Sprite;
} // namespace host

// The replay viewer of the live match: picks a clip that fits a shot, goal or penalty award,
// holds the match and the screen's input while the clip plays in the scene with the crowd and
// ball sounds of its events, and calls the completion when it ends. When no clip fits the
// completion runs at once and nothing is shown.
class HighlightViewer : public host::Component {
public:
    using Completion = std::function<void()>;

    // What one show asks the catalogue for.
    struct Search {
        int32_t outcome = HighlightsDB::Goal;
        int32_t action = 0;
        int32_t buildUp = 0;
        int32_t quality = 255;
        // The clip ends with the long celebration.
        bool celebration = true;
    };
    // The search of a shot; `offsideDraw` is the 0-49 draw that turns a miss into a goal the
    // flag rules out when it is 0.
    static Search ShotSearch(MatchEngine::MatchEvent eventType, MatchEngine::ShotType shotType, bool shootout, bool resultedInCorner,
                             int offsideDraw);
    // The kit pattern of a kit style.
    static int KitPattern(int kitStyle);
    // Hair colour (none for the bald styles), skin colour and long hair from a packed appearance.
    struct Look {
        host::Color32 hair;
        host::Color32 skin;
        bool longHair = false;
    };
    static Look LookOf(int32_t avatarID);
    // A linesman's raised flag.
    static std::shared_ptr<host::Sprite> OffsideFlagSprite();

    void Initialise(MatchEngine* matchEngine);
    // The scene's art decoded now and kept until the viewer goes, so that Initialise at kick-off
    // does not decode it in the match's first frame.
    void KeepArt();
    void UpdateTeamKits(int homeTeam, const MatchKit& kit);
    void UpdatePlayerVisuals(int team, const std::array<Player*, MatchSquad::SlotCount>& players);
    bool ShowShotHighlight(const Completion& completionCallback, bool attackingTeam, MatchEngine::MatchEvent eventType,
                           MatchEngine::ShotType shotType, Player* keyPlayer1, Player* keyPlayer2, bool shootout,
                           bool resultedInCorner);
    bool ShowFoulHighlight(const Completion& completionCallback, bool attackingTeam, MatchEngine::MatchEvent eventType,
                           Player* fouler, Player* foulee);
    // A recorded moment: an award as a foul, anything else as a shot of its shooter.
    bool Show(const MatchEngine::HighlightMoment& moment, const Completion& completionCallback);

    bool IsPlaying() const { return static_cast<bool>(callback); }
    MatchEngine* GetEngine() const { return _matchEngine; }
    ZBLVisual* GetVisual() const { return tZBLVisual.get(); }
    // The shared catalogue; tests give it their own.
    static void SetCatalogue(HighlightsDB db);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    host::ObjectRef<host::OrthoCamera> hlCam;
    std::unique_ptr<ZBLVisual> tZBLVisual;
    static inline HighlightsDB tDB;
    MatchEngine* _matchEngine = nullptr;
    Completion callback;
    host::ObjectRef<host::GameObject> _offsideFlag;

    // Shows asked for (started or not).
    int32_t requests = 0;

private:
    bool m_keepsArt = false;
    // Input locked and the engine paused; the completion kept.
    void Hold(const Completion& completionCallback);
    // Input and engine released; the completion called once.
    void Release();
    // The clip picked from `found` loaded; false, released and logged, when it cannot be read.
    bool LoadPicked(const std::vector<HighlightsDB::THDBEntry>& found);
    // A clip of `found` mapped onto the attacking side, loaded with its players placed and shown;
    // false, released, when there is none or it cannot be read.
    bool Play(const std::vector<HighlightsDB::THDBEntry>& found, bool attackingTeam, bool mirrored, const Player* key,
              const Player* secondary);
    // True, with the completion called, when a clip already plays or the scene is missing.
    bool Refused(const Completion& completionCallback);
    // The slot of a player among his side's eleven; -1 when he is not on the pitch.
    static int SlotOf(const Player* player);
    void PlaySounds(uint16_t events);

    host::RandomGenerator m_random;
    static inline bool s_dbLoaded = false;
    static inline bool s_emptyLogged = false;
};

#pragma once

#include "model/DefensiveTactic.h"
#include "model/FormationID.h"
#include "model/Mentality.h"
#include "model/PitchCoord.h"
#include "model/PlayerRole.h"
#include "model/PlayingPosition.h"

#include <array>
#include <string>
#include <vector>

// The formations' static tables over the pitch grid: where each slot stands, how tactics shift it
// and what a point of the grid stands for.
class FormationManager {
public:
    static constexpr int SlotCount = 11;

    // Held by the interface only; nothing fills them.
    struct Formation {
        struct Position {
            int32_t _hOrigin = 0;
            int32_t _vOrigin = 0;
            int32_t _role = 0;
        };
        std::array<int32_t, 3> _roleSplit{};
    };

    static bool IsValid(FormationID form)
    {
        return static_cast<int32_t>(form) >= 0 && form < FormationID::Count;
    }

    // Columns 4 to 16 are the middle of the pitch; the rest are the flanks.
    static bool IsCentral(PitchCoord coord) { return coord.x >= 4 && coord.x <= 16; }

    // The table point of a slot: (10,0) for the keeper, (5,0) for an unknown formation or slot.
    static PitchCoord GetPositionOrigin(FormationID form, int posNum);
    // The table point moved along the pitch by the pressing or the mentality; the keeper stays.
    static PitchCoord GetPositionOrigin(FormationID form, int posNum, DefensiveTactic defStrat);
    static PitchCoord GetPositionOrigin(FormationID form, int posNum, Mentality ment);

    static int GetDefenderCount(FormationID form);
    static int GetMidfielderCount(FormationID form);
    static int GetForwardCount(FormationID form);

    // The position a slot stands for; GK for slot 0.
    static PlayingPosition GetRoleForPos(FormationID form, int posID);
    // The outfield position a point stands for; never GK (the keeper's point reads as CB).
    // Inline: team selection asks it for every player at every slot.
    static PlayingPosition GetPosForPitchCoord(PitchCoord coord)
    {
        const bool central = IsCentral(coord);
        if (coord.y < 10) return central ? PlayingPosition::CB : PlayingPosition::FB;
        if (coord.y < 13) return PlayingPosition::CDM;
        if (coord.y < 16) return central ? PlayingPosition::CM : PlayingPosition::WM;
        if (coord.y >= 21) return PlayingPosition::CF;
        if (central) return PlayingPosition::CAM;
        return coord.y < 18 ? PlayingPosition::WM : PlayingPosition::WF;
    }
    // The line a point belongs to; row 0 is the keeper's.
    static PlayerRole GetRoleForPitchCoord(PitchCoord coord);

    // "4-4-2" and the like; empty for an unknown id.
    static std::string GetFormationString(FormationID form);
    // The dashless short form ("442D"); anything else is a 4-3-3.
    static FormationID GetFormationFromString(const std::string& text);
    // The enumerator's own name ("_442"), for logs.
    static std::string GetFormationName(FormationID form);
    // 3 by 29 cells, all 0.
    static std::vector<std::vector<int32_t>> GenerateCoverageGrid(FormationID form);
};

#pragma once

#include "match/ZBLData.h"

#include <array>
#include <cstdint>

// A sprite animation of one direction, and the four the simulated players use, eight
// directions each.
class Anim {
public:
    static constexpr int MaxFrames = 10;
    static constexpr int Directions = 8;
    using Table = std::array<Anim, Directions>;

    int32_t iFrameCount = 0;
    int32_t iFrameInterval = 1;
    bool bLoop = false;
    std::array<int32_t, MaxFrames> iFrames{};

    static const Table tAnimStand;
    static const Table tAnimGKStand;
    static const Table tAnimRun;
    static const Table tAnimGKRun;
    // The tables in ZBLData::AnimID order; the other ids have none.
    static const std::array<const Table*, 4> tAnimTable;
    // None for an id without a table.
    static const Table* GetFromID(int id);

    class AnimCtrl {
    public:
        void Start(int iID, bool start);
        void Update(float fTick, int iDir);

        const Table* AnimData = nullptr;
        int32_t iFrame = 0;
        float fInterval = 0.0f;
        bool finished = false;
        int32_t currentID = ZBLData::ANIM_STAND;
        // The sprite frame to draw.
        int32_t iFF = 0;
    };
};

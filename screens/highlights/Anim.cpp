/*
 * Holds the frame tables of the stand and run animations and steps a player through them.
 * MakeTable fills the static tables at start-up, Start picks one by id, and Update turns elapsed
 * ticks into the frame number left in iFF. Start must come before Update, which does nothing while
 * no table is picked.
 */
#include "screens/highlights/Anim.h"

namespace {

// One table: `count` frames from `first` + `perDirection` x d for each direction d.
Anim::Table MakeTable(int first, int perDirection, int count, int interval, bool loop)
{
    Anim::Table table{};
    for (int d = 0; d < Anim::Directions; ++d) {
        Anim& a = table[static_cast<size_t>(d)];
        a.iFrameCount = count;
        a.iFrameInterval = interval;
        a.bLoop = loop;
        // Run, direction 2, frame 3: first + 8 x 2 + 3, so 19 past the first. count must not
        // exceed MaxFrames.
        for (int i = 0; i < count; ++i) a.iFrames[static_cast<size_t>(i)] = first + perDirection * d + i;
    }
    return table;
}

} // namespace

const Anim::Table Anim::tAnimStand = MakeTable(ZBLData::STAND_0_0, 1, 1, 1, false);
const Anim::Table Anim::tAnimGKStand = MakeTable(ZBLData::G_STAND_0_0, 1, 1, 1, false);
const Anim::Table Anim::tAnimRun = MakeTable(ZBLData::RUN_0_0, 8, 8, 8, true);
const Anim::Table Anim::tAnimGKRun = MakeTable(ZBLData::G_RUN_0_0, 8, 8, 8, true);
const std::array<const Anim::Table*, 4> Anim::tAnimTable{&tAnimStand, &tAnimGKStand, &tAnimRun, &tAnimGKRun};

const Anim::Table* Anim::GetFromID(int id)
{
    if (id < 0 || id >= static_cast<int>(tAnimTable.size())) return nullptr;
    return tAnimTable[static_cast<size_t>(id)];
}

void Anim::AnimCtrl::Start(int iID, bool start)
{
    AnimData = GetFromID(iID);
    finished = false;
    currentID = iID;
    if (!start) return;
    iFrame = 0;
    fInterval = 0.0f;
}

void Anim::AnimCtrl::Update(float fTick, int iDir)
{
    if (!AnimData) return;
    const Anim& a = (*AnimData)[static_cast<size_t>(iDir & 7)];
    fInterval += fTick;
    // A long tick can cross several frames and the rest carries over: 20 ticks at interval 8 move
    // two frames and leave 4.
    while (fInterval >= static_cast<float>(a.iFrameInterval)) {
        fInterval -= static_cast<float>(a.iFrameInterval);
        ++iFrame;
        if (iFrame < a.iFrameCount) continue;
        if (a.bLoop) {
            iFrame -= a.iFrameCount;
        } else {
            iFrame = a.iFrameCount - 1;
            finished = true;
        }
    }
    iFF = a.iFrames[static_cast<size_t>(iFrame)];
}

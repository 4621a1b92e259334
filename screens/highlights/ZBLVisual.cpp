#include "screens/highlights/ZBLVisual.h"

ZBLVisual::ZBLVisual() : pBatch(std::make_unique<QuadBatch>(BatchQuads, ZBLData::iZBLVisualLayer))
{
    constexpr int kPlayerSlots = 22;
    constexpr int kPlayerLayers = 4;
    for (int slot = 0; slot < SlotCount; ++slot)
        pBatch->Quad_Create(tSprites[static_cast<size_t>(slot)].tQuad, slot < kPlayerSlots ? kPlayerLayers : 1);
}

#pragma once

#include <cstdint>
#include <vector>

// A group of 4-vertex layers handed out by a quad batch: its first vertex in the batch's arrays
// (where the views start), its sort key this frame, the layers it draws and their indices.
struct TQuadEle {
    int32_t iFirstVertex = 0;
    int32_t iSort = 0;
    // Drawn layers, at most iLayersCreated.
    int32_t iLayers = 0;
    int32_t iLayersCreated = 0;
    int32_t iSet = 0;
    // Six a created layer, into the batch's arrays.
    std::vector<int32_t> indices;
};

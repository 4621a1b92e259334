#pragma once

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "host/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

class MeshRenderer;

// A view of a scene's meshes on a screen rectangle: the rectangle shows the world around
// `position`, `orthographicSize` world units from its middle to its top and bottom, y up. It
// draws, clipped to itself, the mesh renderers on its layers, lowest render queue first, over
// its clear colour; a hidden camera (its object inactive) draws nothing.
class OrthoCamera : public Graphic {
public:
    OrthoCamera() { SetRaycastTarget(false); }

    Vector3 position;
    float orthographicSize = 5.0f;
    // Bit n draws layer n.
    uint32_t cullingMask = 0xFFFFFFFFu;
    Color clearColor = Color::Black();
    // Cameras of a higher depth are drawn over those of a lower one, as their objects' order
    // on the screen says.
    int depth = 0;

    // Where a world point shows, in the screen's units from its bottom-left corner.
    Vector2 WorldToScreenPoint(Vector3 world) const;

    void Draw(UiDrawList& list, float alpha) override;
    bool IsRaycastHit(Vector2) const override { return false; }

private:
    // World units to the rectangle's local units.
    float Scale() const;
    void DrawRenderer(UiDrawList& list, MeshRenderer& renderer, float scale, Vector2 centre);

    std::vector<MeshRenderer*> m_order;
    std::vector<Vector2> m_positions;
    std::vector<Vector2> m_uvs;
    std::vector<Color> m_colours;
    std::vector<int> m_indices;
};

} // namespace host

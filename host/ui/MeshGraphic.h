#pragma once

#include "host/sdl/Texture.h"
#include "host/ui/Graphic.h"

#include <memory>
#include <vector>

namespace host {

// Triangles given by the program (pitch markings, players of a highlight, ground models seen
// from the camera), in the object's local space, optionally textured.
class MeshGraphic : public Graphic {
public:
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;  // one per position, 0..1 from the texture's top-left; may be empty
    std::vector<int> indices;  // three per triangle
    std::shared_ptr<Texture> texture;

    void Clear();
    // Adds a quad (bottom-left, top-left, top-right, bottom-right) with the whole texture on it.
    void AddQuad(Vector2 bl, Vector2 tl, Vector2 tr, Vector2 br);

    void Draw(UiDrawList& list, float alpha) override;
    bool DrawsInsideRect() const override { return false; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshGraphic>(*this); }
};

} // namespace host

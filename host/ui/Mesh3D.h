#pragma once

#include "host/core/Color.h"
#include "host/core/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// A colour a scene's triangles are painted with, found by its name.
struct Material3D {
    std::string name;
    Color color;
};

// One flat triangle; its front is the side from which a, b, c run clockwise.
struct Triangle3D {
    Vector3 a;
    Vector3 b;
    Vector3 c;
    int32_t material = 0;
};

// A scene model made of named parts, each shown or hidden on its own and hidden with its parent;
// every triangle takes the colour of one of the model's materials.
class Mesh3D {
public:
    struct Part {
        std::string name;
        int parent = -1;
        bool shown = true;
        // Lies flat on the ground, beneath everything else: drawn first, in the order made.
        bool ground = false;
        // World units it is painted nearer than it is: a part lying on another.
        float depthBias = 0.0f;
        std::vector<Triangle3D> triangles;
    };

    // The material of that name, made with `color` when there is none yet.
    int AddMaterial(const std::string& name, Color color);
    int FindMaterial(const std::string& name) const;
    int MaterialCount() const { return static_cast<int>(m_materials.size()); }
    const Material3D& material(int index) const { return m_materials[static_cast<size_t>(index)]; }
    void SetMaterialColor(int index, Color color);

    // A new part under `parent` (an earlier part, or -1 for none); returns its index.
    int AddPart(const std::string& name, int parent = -1, bool ground = false);
    int FindPart(const std::string& name) const;
    int PartCount() const { return static_cast<int>(m_parts.size()); }
    const Part& part(int index) const { return m_parts[static_cast<size_t>(index)]; }
    bool IsValidPart(int index) const { return index >= 0 && index < PartCount(); }

    void SetShown(int part, bool shown);
    void SetDepthBias(int part, float bias);
    bool IsShown(int part) const;
    // Shown, and so is every part above it.
    bool IsVisible(int part) const;
    // The materials a part's triangles use, each once.
    std::vector<int> PartMaterials(int part) const;

    void AddTriangle(int part, Vector3 a, Vector3 b, Vector3 c, int material);
    // A flat four-cornered face, corners in order round its edge, turned so its front faces
    // `outward`.
    void AddQuad(int part, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, int material);
    int TriangleCount() const;

private:
    std::vector<Material3D> m_materials;
    std::vector<Part> m_parts;
};

} // namespace host

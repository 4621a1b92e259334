#pragma once

#include "host/core/Color.h"
#include "host/core/Color32.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectRef.h"
#include "host/core/RandomGenerator.h"
#include "host/core/Vector2.h"
#include "host/core/Vector3.h"
#include "screens/highlights/SpritePageElement.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace host {
class Material;
class MeshRenderer;
}
class TSpritePage;

// A static mesh of the scene (pitch, lines, stadium) on its own object; with Dynamic it keeps
// its vertex arrays to change them later, as the stadium's crowd does.
class QrpMesh {
public:
    enum Flags : int32_t { Clear = 0, Vertices = 1, UV0 = 2, UV1 = 4, VCols = 8, Dynamic = 16 };
    static constexpr int MaxCrowdQuads = 32;
    // The crowd's two kinds of quad and the frame each changes to.
    static constexpr int Crowd74 = 4, Crowd74Other = 7, Crowd58 = 5, Crowd58Other = 8;

    void InitMaterial(const std::string& shader);
    // The packed image `filename` as texture property `name`.
    void SetTexture(const std::string& name, const std::string& filename);
    void SetColour(const std::string& name, host::Color colour);
    // The kept arrays into the mesh (not the indices).
    void Apply();
    void SetVerts_SpriteImage(int iVertBase, const SpritePageElement& Ele);
    // Each crowd quad shows one of its two frames at random, half the time each.
    void DoSimpleAnim(const TSpritePage& spritePage, host::RandomGenerator& random);
    // A crowd quad at that vertex, of element 4 or 5; past 32 of a kind it stays still (logged).
    void AddCrowdQuad(int element, int firstVertex);

    host::GameObject* go() const { return m_go.Get(); }
    host::MeshRenderer* mr() const { return m_mr.Get(); }

    host::ObjectRef<host::GameObject> m_go;
    host::ObjectRef<host::MeshRenderer> m_mr;
    int32_t iFlags = Clear;
    std::shared_ptr<host::Material> mat;
    std::vector<host::Vector3> verts;
    std::vector<host::Vector2> UV0s;
    std::vector<host::Vector2> UV1s;
    std::vector<host::Color32> cols;
    std::array<int32_t, MaxCrowdQuads> iAnim58Quads{};
    std::array<int32_t, MaxCrowdQuads> iAnim74Quads{};
    int32_t iAnim58Count = 0;
    int32_t iAnim74Count = 0;
};

// Builds the scene's static meshes.
class MeshCreate {
public:
    static std::unique_ptr<QrpMesh> CreateMesh(const std::string& ObjName, int iMaxVerts, int flags, int iLayer);
    // A line mesh file ("fname.bin"): positions, coordinates and triangles, drawn with "ZBL/LINE".
    static std::unique_ptr<QrpMesh> CreateMesh(const std::string& ObjName, const std::string& fname, int iLayer);
    // A stadium mesh file of quads with their page elements, corners and colours.
    static std::unique_ptr<QrpMesh> CreateMesh2(const std::string& ObjName, const std::string& fname, const TSpritePage& spritePage,
                                                int iLayer);
};

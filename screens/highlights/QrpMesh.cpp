/*
 * Builds renderer meshes, either empty or from two packed binary layouts, one for pitch lines and
 * one for the stadium. Dynamic meshes keep their vertices, coordinates and colours in arrays here;
 * edits change those arrays and show only after Apply sends them to the renderer. The stadium
 * loader also notes which quads show the crowd, and DoSimpleAnim later swaps their images by
 * rewriting coordinates alone.
 */
#include "screens/highlights/QrpMesh.h"

#include "host/core/FileError.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/ui/Material.h"
#include "host/ui/MeshRenderer.h"
#include "screens/highlights/TSpritePage.h"

#include <cstring>

namespace {

// A forward-only reader of little-endian values. Reads and skips do not check the end, so callers
// must compare Left with the size of a whole block first.
class Bytes {
public:
    explicit Bytes(std::vector<uint8_t> data) : m_data(std::move(data)) {}
    size_t Left() const { return m_data.size() - m_at; }
    void Skip(size_t n) { m_at += n; }
    uint8_t U8() { return m_data[m_at++]; }
    int16_t I16()
    {
        // The low byte is read in its own statement because the operands of | have no fixed order
        // of evaluation. Bytes 34 12 give 0x1234, and FF FF gives -1.
        const int low = U8();
        return static_cast<int16_t>(low | (U8() << 8));
    }
    int32_t I32()
    {
        // Gathered unsigned, so that a high byte of 0x80 or more can be shifted into the top bit
        // without signed overflow.
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(U8()) << (8 * i);
        return static_cast<int32_t>(bits);
    }
    float F32()
    {
        const int32_t bits = I32();
        float value = 0.0f;
        // Copies the bit pattern instead of converting the number: bytes 00 00 80 3F become 1.0,
        // not 1065353216.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    std::vector<uint8_t> m_data;
    size_t m_at = 0;
};

// The file's bytes; empty when missing (logged).
std::vector<uint8_t> MeshFile(const std::string& fname)
{
    try {
        return host::Files::ReadPacked(fname + ".bin");
    } catch (const host::FileError& error) {
        // A missing file becomes an empty buffer, which both loaders' size checks turn into a mesh
        // that draws nothing.
        host::Log::Error("The mesh " + fname + " cannot be read: " + error.what());
        return {};
    }
}

} // namespace

// Comes before SetTexture and SetColour, which do nothing while there is no material.
void QrpMesh::InitMaterial(const std::string& shader)
{
    mat = std::make_shared<host::Material>(shader);
    if (host::MeshRenderer* renderer = mr()) renderer->SetMaterial(mat);
}

void QrpMesh::SetTexture(const std::string& name, const std::string& filename)
{
    if (mat) mat->SetTexture(name, TSpritePage::LoadTexture(filename));
}

void QrpMesh::SetColour(const std::string& name, host::Color colour)
{
    if (mat) mat->SetColor(name, colour);
}

// Sends the vertices and whichever attributes the flags name, but no triangles; those are set once
// by the loader, so the animation can call this repeatedly.
void QrpMesh::Apply()
{
    host::MeshRenderer* renderer = mr();
    if (!renderer) return;
    host::Mesh& mesh = renderer->mesh();
    mesh.SetVertices(verts.data(), static_cast<int>(verts.size()));
    if (iFlags & UV0) mesh.SetUV(0, UV0s.data(), static_cast<int>(UV0s.size()));
    if (iFlags & UV1) mesh.SetUV(1, UV1s.data(), static_cast<int>(UV1s.size()));
    if (iFlags & VCols) mesh.SetColors(cols.data(), static_cast<int>(cols.size()));
    mesh.RecalculateBounds();
    mesh.Apply();
}

void QrpMesh::SetVerts_SpriteImage(int iVertBase, const SpritePageElement& Ele)
{
    // A quad needs four entries from its base: with 8 coordinates, base 4 fits and base 5 is
    // refused. A mesh without UV0 arrays refuses every base.
    if (iVertBase < 0 || static_cast<size_t>(iVertBase) + 4 > UV0s.size()) {
        host::Log::Error("A mesh of " + std::to_string(UV0s.size()) + " coordinates has no quad at vertex " + std::to_string(iVertBase));
        return;
    }
    const size_t v = static_cast<size_t>(iVertBase);
    UV0s[v] = {Ele.fU0, Ele.fV0};
    UV0s[v + 1] = {Ele.fU1, Ele.fV0};
    UV0s[v + 2] = {Ele.fU1, Ele.fV1};
    UV0s[v + 3] = {Ele.fU0, Ele.fV1};
}

void QrpMesh::AddCrowdQuad(int element, int firstVertex)
{
    // Anything that is not Crowd74 is counted with the other kind, so callers should pass only the
    // two crowd elements.
    const bool kind74 = element == Crowd74;
    int32_t& count = kind74 ? iAnim74Count : iAnim58Count;
    if (count >= MaxCrowdQuads) {
        host::Log::Error("The stadium has more than 32 crowd quads of element " + std::to_string(element) + ": the rest stand still");
        return;
    }
    (kind74 ? iAnim74Quads : iAnim58Quads)[static_cast<size_t>(count++)] = firstVertex;
}

// Each crowd quad makes its own draw between its two images, so neighbours do not change in step.
// One Apply at the end sends all the changes together.
void QrpMesh::DoSimpleAnim(const TSpritePage& spritePage, host::RandomGenerator& random)
{
    for (int i = 0; i < iAnim58Count; ++i)
        SetVerts_SpriteImage(iAnim58Quads[static_cast<size_t>(i)],
                             spritePage.GetElement(random.Range(0, 10) < 5 ? Crowd58 : Crowd58Other));
    for (int i = 0; i < iAnim74Count; ++i)
        SetVerts_SpriteImage(iAnim74Quads[static_cast<size_t>(i)],
                             spritePage.GetElement(random.Range(0, 10) < 5 ? Crowd74Other : Crowd74));
    Apply();
}

std::unique_ptr<QrpMesh> MeshCreate::CreateMesh(const std::string& ObjName, int iMaxVerts, int flags, int iLayer)
{
    auto mesh = std::make_unique<QrpMesh>();
    host::GameObject* go = host::GameObject::Create(ObjName);
    go->SetLayer(iLayer);
    mesh->m_go = go;
    mesh->m_mr = go->AddComponent<host::MeshRenderer>();
    mesh->iFlags = flags;
    // Only dynamic meshes get arrays; for the others iMaxVerts has no effect and the caller fills
    // the renderer's mesh directly.
    if (flags & QrpMesh::Dynamic) {
        // Without the clamp a negative count would turn into a huge size_t.
        const size_t n = static_cast<size_t>(std::max(0, iMaxVerts));
        mesh->verts.resize(n);
        if (flags & QrpMesh::UV0) mesh->UV0s.resize(n);
        if (flags & QrpMesh::UV1) mesh->UV1s.resize(n);
        if (flags & QrpMesh::VCols) mesh->cols.resize(n);
        mesh->mr()->mesh().MarkDynamic();
    }
    return mesh;
}

// Reads a 16-bit vertex count, the vertices, a 16-bit index count and the 16-bit indices. The mesh
// is returned even when the data is bad, with its material but no geometry, so the caller never
// gets null.
std::unique_ptr<QrpMesh> MeshCreate::CreateMesh(const std::string& ObjName, const std::string& fname, int iLayer)
{
    std::unique_ptr<QrpMesh> mesh = CreateMesh(ObjName, 0, QrpMesh::Clear, iLayer);
    mesh->InitMaterial(host::Material::SpriteShaderName);
    mesh->SetTexture("_MainTex", "ZBL/LINE");
    Bytes bytes(MeshFile(fname));
    if (bytes.Left() < 2) return mesh;
    const int count = bytes.I16();
    // A vertex is five floats, 20 bytes, and the 2 extra bytes are the index count: 4 vertices
    // need 82 bytes here.
    if (count < 0 || bytes.Left() < static_cast<size_t>(count) * 20 + 2) {
        host::Log::Error("The line mesh " + fname + " is cut short: it draws nothing");
        return mesh;
    }
    std::vector<host::Vector3> positions(static_cast<size_t>(count));
    std::vector<host::Vector2> uvs(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Separate declarators are evaluated left to right, which keeps the reads in file order.
        const float x = bytes.F32(), y = bytes.F32(), z = bytes.F32();
        const float u = bytes.F32(), v = bytes.F32();
        positions[static_cast<size_t>(i)] = {x, y, z};
        uvs[static_cast<size_t>(i)] = {u, v};
    }
    const int indexCount = bytes.I16();
    if (indexCount < 0 || bytes.Left() < static_cast<size_t>(indexCount) * 2) {
        host::Log::Error("The line mesh " + fname + "'s triangles are cut short: it draws nothing");
        return mesh;
    }
    // Triangles naming a vertex the file does not have are left out.
    std::vector<int32_t> indices;
    int refused = 0;
    // One or two indices left over at the end are ignored: a count of 7 gives two triangles.
    for (int t = 0; t + 2 < indexCount; t += 3) {
        // All three are read before the test, so a refused triangle still moves the reader to the
        // next one. Braces guarantee the left-to-right order.
        const int32_t tri[3] = {bytes.I16(), bytes.I16(), bytes.I16()};
        if (tri[0] < 0 || tri[1] < 0 || tri[2] < 0 || tri[0] >= count || tri[1] >= count || tri[2] >= count) {
            ++refused;
            continue;
        }
        indices.insert(indices.end(), tri, tri + 3);
    }
    if (refused > 0) host::Log::Error("The line mesh " + fname + " has " + std::to_string(refused) + " triangles past its vertices: left out");
    host::Mesh& m = mesh->mr()->mesh();
    m.SetVertices(positions.data(), count);
    m.SetUV(0, uvs.data(), count);
    m.SetTriangles(indices.data(), static_cast<int>(indices.size()));
    m.RecalculateBounds();
    m.Apply();
    return mesh;
}

std::unique_ptr<QrpMesh> MeshCreate::CreateMesh2(const std::string& ObjName, const std::string& fname, const TSpritePage& spritePage,
                                                 int iLayer)
{
    Bytes bytes(MeshFile(fname));
    int quads = bytes.Left() >= 4 ? bytes.I32() : 0;
    // A quad takes 96 bytes: 8 skipped, 4 for the element, four corners of 16 and 20 skipped at
    // the end.
    if (quads < 0 || bytes.Left() < static_cast<size_t>(quads) * 96) {
        host::Log::Error("The stadium mesh " + fname + " is cut short: no stands are drawn");
        quads = 0;
    }
    constexpr int flags = QrpMesh::Vertices | QrpMesh::UV0 | QrpMesh::VCols | QrpMesh::Dynamic;
    std::unique_ptr<QrpMesh> mesh = CreateMesh(ObjName, 4 * quads, flags, iLayer);
    std::vector<int32_t> indices;
    indices.reserve(static_cast<size_t>(quads) * 6);
    for (int q = 0; q < quads; ++q) {
        bytes.Skip(8);
        const int element = bytes.I32();
        const int v = 4 * q;
        for (int k = 0; k < 4; ++k) {
            const float x = bytes.F32();
            bytes.Skip(4);
            const float z = bytes.F32();
            const uint8_t r = bytes.U8(), g = bytes.U8(), b = bytes.U8(), a = bytes.U8();
            // The file's x and z become the flat x and y, scaled by 7.5; the value between them is
            // skipped. A corner at x 10, z 4 lands at (75, 30, 0).
            mesh->verts[static_cast<size_t>(v + k)] = {7.5f * x, 7.5f * z, 0.0f};
            mesh->cols[static_cast<size_t>(v + k)] = {r, g, b, a};
        }
        // Has to happen before the quad can be left out, or the next one would be read from the
        // wrong place.
        bytes.Skip(20);
        // A quad of an element the page lacks stays out of the drawing.
        if (element < 0 || element >= spritePage.iElementCount) {
            host::Log::Error("A stadium quad shows element " + std::to_string(element) + ", which the page lacks: left out");
            // Its four vertices stay in the arrays without triangles, so 4 * q remains the first
            // vertex of each later quad.
            continue;
        }
        mesh->SetVerts_SpriteImage(v, spritePage.GetElement(element));
        if (element == QrpMesh::Crowd74 || element == QrpMesh::Crowd58) mesh->AddCrowdQuad(element, v);
        indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
    }
    mesh->InitMaterial(host::Material::SpriteShaderName);
    if (mesh->mat) mesh->mat->SetTexture("_MainTex", spritePage.tex);
    mesh->Apply();
    // Set apart from the Apply above, which carries no triangles; the renderer's mesh is then
    // applied again to include them.
    mesh->mr()->mesh().SetTriangles(indices.data(), static_cast<int>(indices.size()));
    mesh->mr()->mesh().Apply();
    return mesh;
}

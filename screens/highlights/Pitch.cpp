/*
 * Builds the ground and the stands of the highlight scene into statics shared by the whole
 * program. Create makes the grass quad and composes its texture, hangs the line markings on the
 * grass object, then loads the stadium page, builds the stands from it and recolours that page's
 * pixels. A stadium page with too few elements ends Create early, with the pitch and lines already
 * built.
 */
#include "screens/highlights/Pitch.h"

#include "host/core/Log.h"
#include "host/sdl/Texture.h"
#include "host/ui/Material.h"
#include "host/ui/MeshRenderer.h"
#include "match/ZBLData.h"
#include "screens/highlights/Colourizer.h"

namespace {

host::Color BaseColour(ZBLData::EWeather weather)
{
    switch (weather) {
    case ZBLData::EWeather::Rain: return {0.6f, 1.0f, 0.6f, 1.0f};
    case ZBLData::EWeather::Snow: return {0.85f, 1.0f, 0.85f, 1.0f};
    // Also taken by a weather number that matches no enumerator, since Create casts its int
    // unchecked.
    default: return {0.94f, 1.0f, 0.5f, 1.0f};
    }
}

// The grass repeats 13 times across and 18 along; the pattern once.
constexpr float kGrassAcross = 13;
constexpr float kGrassAlong = 18;

// One quad of 2250 by 3168 units centred on the origin, so a grass tile is about 173 by 176 units.
// V runs from 0 down to -18, so the grass relies on a repeating texture.
void BuildPitchMesh(QrpMesh& mesh)
{
    const host::Vector3 positions[4] = {{-1125, 1584, 0}, {1125, 1584, 0}, {1125, -1584, 0}, {-1125, -1584, 0}};
    const host::Vector2 grass[4] = {{0, 0}, {kGrassAcross, 0}, {kGrassAcross, -kGrassAlong}, {0, -kGrassAlong}};
    const host::Vector2 pattern[4] = {{0, 0}, {1, 0}, {1, -1}, {0, -1}};
    const int32_t triangles[6] = {0, 1, 2, 2, 3, 0};
    host::Mesh& m = mesh.mr()->mesh();
    m.SetVertices(positions, 4);
    m.SetUV(0, grass, 4);
    m.SetUV(1, pattern, 4);
    m.SetTriangles(triangles, 6);
    m.RecalculateBounds();
    m.Apply();
}

// The home colour on the seats and the crowd: elements 7, 8 and 3 to 6 of the stadium page.
void ColourStands(TSpritePage& page, host::Color32 homePrimary)
{
    if (!page.tex) return;
    std::vector<host::Color32> pixels = page.tex->GetPixels32();
    const std::vector<Colourizer::TColourizer> list{{0, 3, homePrimary, &pixels}};
    // Index 8 is the highest used here, so Create checks for nine elements before it calls this.
    for (int element : {7, 8, 3, 4, 5, 6}) Colourizer::Colourize_ImageElement(*page.tex, list, page.GetElement(element));
    page.tex->SetPixels32(pixels);
    page.tex->MarkChanged();
}

} // namespace

void Pitch::Create(int iLayer, int weather, int epitch, host::Color32 homePrimary)
{
    const auto sky = static_cast<ZBLData::EWeather>(weather);
    const bool snow = sky == ZBLData::EWeather::Snow;
    pPitchMesh = MeshCreate::CreateMesh("PITCH", 4, QrpMesh::Clear, iLayer);
    pPitchMesh->InitMaterial(host::Material::PitchShaderName);
    pPitchMesh->SetTexture("_MainTex", snow ? "ZBL/Grass_SquarePhotSnow2" : "ZBL/Grass_SquarePhotoB44");
    // Snow replaces both textures, so `epitch` changes nothing then.
    pPitchMesh->SetTexture("_ColourTex", snow ? "ZBL/SNOW2" : ZBLData::PitchFilename(epitch));
    pPitchMesh->SetColour("_BaseColour", BaseColour(sky));
    BuildPitchMesh(*pPitchMesh);
    // Composed now, with the scene, rather than in the first frame of the first replay.
    if (pPitchMesh->mat) pPitchMesh->mat->DrawTexture({kGrassAcross, kGrassAlong});

    pLinesMesh = MeshCreate::CreateMesh("ZBL/PitchLines", "ZBL/Lines", iLayer);
    pLinesMesh->go()->SetParent(pPitchMesh->go());

    // Capacity 0 sizes the page from its file; the copy is asked for because ColourStands
    // overwrites the pixels.
    pStadiumSP = TSpritePage::Load("ZBL/STAD", 0, true);
    // Cleared before the count is checked, so the early return leaves no stands from an earlier
    // scene.
    pStadUMesh.reset();
    if (pStadiumSP.iElementCount < StadiumElementsNeeded) {
        host::Log::Error("The stadium page has " + std::to_string(pStadiumSP.iElementCount) + " elements, under the " +
                         std::to_string(StadiumElementsNeeded) + " the stands need: no stands are drawn");
        return;
    }
    pStadUMesh = MeshCreate::CreateMesh2("Stadium", "ZBL/STAD/Stad", pStadiumSP, iLayer);
    ColourStands(pStadiumSP, homePrimary);
}

std::vector<std::string> Pitch::ArtNames()
{
    // Keep in step with the names Create uses; "ZBL/STAD/Image" is what TSpritePage::Load forms
    // from "ZBL/STAD".
    std::vector<std::string> names{"ZBL/Grass_SquarePhotSnow2", "ZBL/Grass_SquarePhotoB44", "ZBL/SNOW2", "ZBL/LINE", "ZBL/STAD/Image"};
    for (int pattern = 0; pattern < static_cast<int>(ZBLData::EPitch::Count); ++pattern) names.push_back(ZBLData::PitchFilename(pattern));
    return names;
}

void Pitch::Destroy()
{
    pStadiumSP = TSpritePage();
    pStadUMesh.reset();
}

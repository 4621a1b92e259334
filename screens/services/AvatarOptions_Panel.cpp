/*
 * Builds the tabs of the avatar editor and the preview tiles in them. A tab going on brings its
 * panel in, which reads the editor's preview avatar and marks the matching choice; pressing
 * another choice calls back into the editor, the single place where the preview is changed from
 * here. Tile panels share one grid, one refresh and one sizing routine, and a subclass supplies
 * only the number of choices and the kind of tile. A tile in turn supplies its artwork, its test
 * for being the current choice and the editor setter it calls. SetParent must have been called
 * before a panel is brought in, or it has no preview to show.
 */
#include "screens/services/AvatarOptions_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "screens/services/CreateAvatar_Panel.h"
#include "services/Avatar.h"
#include "ui/avatars/AvatarManager.h"

#include <algorithm>

namespace {

using host::Vector2;

// The tiles are drawn at 0.7 of the artwork's size, 151 apart.
constexpr float kTileScale = 0.7f;
constexpr float kColumnWidth = 151.0f;
constexpr Vector2 kCell{145.0f, 150.0f};
// The gap is what the cell leaves of the column, 151 - 145 = 6, so the grid's real pitch equals
// the kColumnWidth that SizeContainer multiplies by.
constexpr Vector2 kSpacing{kColumnWidth - kCell.x, 6.0f};
constexpr int kRows = 2;

// Where the face parts sit in the head's box, as on the avatar itself.
constexpr float kMaleFaceMinY = 0.2143524f;
// Both values are fractions of the head box's height, measured from the bottom; skin and face
// parts fill the box from there up.
constexpr float kFemaleFaceMinY = 0.3390805f;

const host::Color kTileColour = host::Color::FromBytes(0xEE, 0xF1, 0xF6);
const host::Color kSelectedColour = host::Color::FromBytes(0xE8, 0xB9, 0x3A);

// The result is dereferenced unchecked, so CreateInstance has to return an instance whenever a
// tile or panel is built or refreshed.
AvatarManager& Art() { return *AvatarManager::CreateInstance(); }

// Gender id 1 is female and any other value is treated as male, matching the loop index in
// GenderOptions_Panel::Create.
bool Female(const Avatar& avatar) { return avatar.GenderID() == 1; }

// With zero offsets the rectangle is exactly the anchor box, so min and max are fractions of the
// parent. Values below 0 or above 1 overhang it, which the clothes use.
void Stretch(host::RectTransform* rect, Vector2 min, Vector2 max)
{
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

host::Image* MakeImage(const std::string& name, host::GameObject* parent)
{
    // The image fills its parent, and keeping the aspect stops artwork from being distorted when
    // the box has other proportions.
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    Stretch(rect, {0, 0}, {1, 1});
    auto* image = rect->gameObject()->AddComponent<host::Image>();
    image->SetPreserveAspect(true);
    return image;
}

// A pressable cell: its frame shows while its toggle is on.
host::Toggle* MakeCell(host::GameObject* object)
{
    object->AddComponent<host::Image>()->SetColor(kTileColour);
    host::RectTransform* frame = host::RectTransform::CreateObject(object->name() + " Selected", object);
    Stretch(frame, {0, 0}, {1, 1});
    auto* mark = frame->gameObject()->AddComponent<host::Image>();
    mark->SetColor(kSelectedColour);
    auto* toggle = object->AddComponent<host::Toggle>();
    // As the toggle's graphic, the frame follows the toggle's state without any code here showing
    // or hiding it.
    toggle->SetGraphic(mark);
    return toggle;
}

// Used for the skin as well as for the part, so that the two stay aligned when the gender changes.
float FaceMinY(bool female) { return female ? kFemaleFaceMinY : kMaleFaceMinY; }

Vector2 ByGender(bool female, Vector2 male, Vector2 femaleSize) { return female ? femaleSize : male; }

} // namespace

// ---- Tiles ----

void AvatarPreviewTile::Initialise(int32_t index, AvatarOptions_Panel* parentPanel, host::ToggleGroup* toggleGroup)
{
    m_index = index;
    _parentPanel = parentPanel;
    host::GameObject* object = gameObject();
    _toggle = MakeCell(object);
    host::RectTransform* head = host::RectTransform::CreateObject(object->name() + " Head", object);
    // Both anchors are the centre point, so the size delta set in UpdateDisplay is the head's
    // actual size.
    head->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _headImage = MakeImage(object->name() + " Skin", head->gameObject());
    _partImage = MakeImage(object->name() + " Part", head->gameObject());
    _toggle->SetGroup(toggleGroup);
    _toggle->onValueChanged.Subscribe([this](bool on) {
        // The tile that loses the selection reports a change too, with on false; only the one
        // going on may choose.
        if (on) TogglePressed();
    });
}

void AvatarPreviewTile::PlacePart(bool female)
{
    const Vector2 min{0, FaceMinY(female)};
    Stretch(host::RectTransform::Of(_partImage->gameObject()), min, {1, 1});
}

// Redraws the tile from scratch for an avatar. It has to run after Initialise, which makes the
// images, and on every gender change, since head size, boxes and artwork all depend on gender.
void AvatarPreviewTile::UpdateDisplay(const Avatar& avatar)
{
    const bool female = Female(avatar);
    // A male face tile, for example, gets a head of about 102.1 by 136.5, which is 145.91837 by
    // 195 times 0.7.
    host::RectTransform::Of(_headImage->gameObject()->parent())->SetSizeDelta(HeadSize(female) * kTileScale);
    Stretch(host::RectTransform::Of(_headImage->gameObject()), {0, FaceMinY(female)}, {1, 1});
    PlacePart(female);
    Art().SetHead(*_headImage, avatar.GenderID());
    ShowPart(avatar);
    UpdateColour(avatar.SkinColorID(), avatar.HairColorID());
    // Marking the current choice must not notify: the handler would call the editor's setter and
    // change the preview in the middle of a redraw.
    _toggle->SetIsOnWithoutNotify(IsChoice(avatar));
}

void AvatarPreviewTile::UpdateColour(int32_t skinColor, int32_t hairColor)
{
    _headImage->SetColor(AvatarManager::GetSkinColor(skinColor));
    // Only hair and facial hair are tinted; other parts keep the colours of their artwork.
    if (HairColoured()) _partImage->SetColor(AvatarManager::GetHairColor(hairColor));
}

void AvatarPreviewTile::TogglePressed()
{
    // Until the panel has been given its editor, a press changes nothing.
    if (_parentPanel && _parentPanel->GetParent()) Choose(*_parentPanel->GetParent());
}

// All the tiles keep the same head proportions, width over height of about 0.748 for male and
// 0.632 for female; hair and clothes tiles only use a smaller head.
Vector2 FacePreview::HeadSize(bool female) const { return ByGender(female, {145.91837f, 195}, {123.27586f, 195}); }

void FacePreview::ShowPart(const Avatar& avatar)
{
    // One tile index stands for a face and an age together. SplitFaceTile takes it apart for
    // drawing and FaceTileIndex puts it together in IsChoice, so the two must stay inverse to each
    // other.
    const CreateAvatar_Panel::FaceTile tile = CreateAvatar_Panel::SplitFaceTile(m_index, avatar.GenderID());
    Art().SetFace(*_partImage, tile.face, avatar.GenderID(), tile.age);
}

bool FacePreview::IsChoice(const Avatar& avatar) const
{
    return m_index == CreateAvatar_Panel::FaceTileIndex(avatar.FaceID(), avatar.AgeID(), avatar.GenderID());
}

void FacePreview::Choose(CreateAvatar_Panel& editor) { editor.SetFace(m_index); }

Vector2 HairPreview::HeadSize(bool female) const { return ByGender(female, {134.69388f, 180}, {113.7931f, 180}); }

void HairPreview::ShowPart(const Avatar& avatar) { Art().SetHair(*_partImage, m_index, avatar.GenderID()); }

bool HairPreview::IsChoice(const Avatar& avatar) const
{
    // Female style ids are reduced modulo 32 before the comparison, so id 35 marks tile 3; male
    // ids are compared as they are.
    return m_index == (Female(avatar) ? avatar.HairStyleID() % 32 : avatar.HairStyleID());
}

void HairPreview::Choose(CreateAvatar_Panel& editor) { editor.SetHair(m_index); }

// Facial-hair artwork keeps the head's own box.
Vector2 FacialHairPreview::HeadSize(bool female) const { return ByGender(female, {145.91837f, 195}, {123.27586f, 195}); }

void FacialHairPreview::ShowPart(const Avatar& avatar)
{
    Art().SetFacialHair(*_partImage, m_index, avatar.GenderID());
}

bool FacialHairPreview::IsChoice(const Avatar& avatar) const { return m_index == avatar.FacialHairID(); }

void FacialHairPreview::Choose(CreateAvatar_Panel& editor) { editor.SetFacialHair(m_index); }

Vector2 AccessoryPreview::HeadSize(bool female) const { return ByGender(female, {145.91837f, 195}, {123.27586f, 195}); }

// Accessories are the one part whose artwork is fetched without a gender.
void AccessoryPreview::ShowPart(const Avatar&) { Art().SetAccessory(*_partImage, m_index); }

bool AccessoryPreview::IsChoice(const Avatar& avatar) const { return m_index == avatar.AccessoryID(); }

void AccessoryPreview::Choose(CreateAvatar_Panel& editor) { editor.SetAccessory(m_index); }

Vector2 ClothesPreview::HeadSize(bool female) const { return ByGender(female, {101.544f, 135.7f}, {85.78735f, 135.7f}); }

void ClothesPreview::ShowPart(const Avatar& avatar) { Art().SetClothes(*_partImage, m_index, avatar.GenderID()); }

bool ClothesPreview::IsChoice(const Avatar& avatar) const { return m_index == avatar.ClothesID(); }

void ClothesPreview::Choose(CreateAvatar_Panel& editor) { editor.SetClothes(m_index); }

// The clothes sit over the neck, as on the avatar.
void ClothesPreview::PlacePart(bool female)
{
    host::RectTransform* rect = host::RectTransform::Of(_partImage->gameObject());
    // The box overhangs the head by 0.2363 of its width on each side, about 1.47 head widths in
    // all, and starts below its lower edge. The male box reaches further down than the female one.
    if (female) Stretch(rect, {-0.2363f, -0.15448f}, {1.2363f, 0.38f});
    else Stretch(rect, {-0.2363f, -0.3195f}, {1.2363f, 0.3086f});
}

// ---- Panels ----

void AvatarOptions_Panel::TogglePressed()
{
    // Follows the tab's toggle. Going on brings the panel in and tells the editor which tab is
    // active; going off dismisses it only if it is active, so a tab that was never opened is left
    // alone.
    if (!_panelTab) return;
    if (_panelTab->isOn()) {
        BringIn(true);
        if (_creationPanel) _creationPanel->SetActiveTab(_panelTab);
    } else if (IsActive()) {
        Dismiss(true);
    }
}

// The two updates do nothing by default, and a panel overrides those it reacts to. The gender
// panel takes the colour but not the appearance, because its two sample faces are fixed.
void AvatarOptions_Panel::UpdateColor(int32_t, int32_t) {}

void AvatarOptions_Panel::UpdateAppearance(const Avatar&) {}

GenderOptions_Panel* GenderOptions_Panel::Create(host::GameObject* area)
{
    host::RectTransform* root = host::RectTransform::CreateObject("Gender Options", area);
    Stretch(root, {0, 0}, {1, 1});
    // Built switched off, so nothing shows until the panel is brought in.
    root->gameObject()->SetActive(false);
    auto* panel = root->gameObject()->AddComponent<GenderOptions_Panel>();
    panel->panelContent = root->gameObject();
    auto* group = root->gameObject()->AddComponent<host::ToggleGroup>();
    // Pointers to the panel's own fields let one loop fill both sides; the index is also the
    // gender id, 0 for male and 1 for female.
    host::Image** faces[] = {&panel->_maleFace, &panel->_femaleFace};
    host::Toggle** toggles[] = {&panel->_maleToggle, &panel->_femaleToggle};
    for (int gender = 0; gender < 2; ++gender) {
        host::RectTransform* cell = host::RectTransform::CreateObject(gender == 0 ? "Avatar Gender Male" : "Avatar Gender Female",
                                                                      root->gameObject());
        // The male cell spans 0.1 to 0.45 of the width and the female one 0.55 to 0.9, leaving a
        // gap of 0.1 between them.
        Stretch(cell, {0.1f + 0.45f * static_cast<float>(gender), 0.1f}, {0.45f + 0.45f * static_cast<float>(gender), 0.9f});
        host::Toggle* toggle = MakeCell(cell->gameObject());
        toggle->SetGroup(group);
        *toggles[gender] = toggle;
        host::RectTransform* head = host::RectTransform::CreateObject(cell->gameObject()->name() + " Head", cell->gameObject());
        Stretch(head, {0.1f, 0.05f}, {0.9f, 0.95f});
        *faces[gender] = MakeImage(cell->gameObject()->name() + " Skin", head->gameObject());
        Art().SetHead(**faces[gender], gender);
        // Each gender is shown with face 0 at age 0. This image is not kept, so UpdateColor tints
        // the skin alone.
        Art().SetFace(*MakeImage(cell->gameObject()->name() + " Face", head->gameObject()), 0, gender, 0);
        toggle->onValueChanged.Subscribe([panel](bool on) {
            // The gender is read from the male toggle, which relies on the group having switched
            // it off by the time the female toggle reports on.
            if (on && panel->GetParent()) panel->GetParent()->SetGender(panel->_maleToggle->isOn() ? 0 : 1);
        });
    }
    return panel;
}

void GenderOptions_Panel::BringIn(bool calledByManager)
{
    AvatarOptions_Panel::BringIn(calledByManager);
    // Only the call made with true fills the panel, and only once there is a preview to read.
    if (!calledByManager || !_creationPanel || !_creationPanel->_avatarPreview) return;
    const Avatar& preview = *_creationPanel->_avatarPreview;
    (Female(preview) ? _femaleToggle : _maleToggle)->SetIsOnWithoutNotify(true);
    // Has to follow the base BringIn, because UpdateColor does nothing while the panel is
    // inactive.
    UpdateColor(preview.SkinColorID(), preview.HairColorID());
}

void GenderOptions_Panel::UpdateColor(int32_t skinColor, int32_t)
{
    // A colour change missed while inactive is caught up by the next BringIn, which reads the
    // preview again.
    if (!IsActive()) return;
    for (host::Image* face : {_maleFace, _femaleFace}) face->SetColor(AvatarManager::GetSkinColor(skinColor));
}

host::GameObject* TileOptions_Panel::BuildGrid(host::GameObject* area, const std::string& name)
{
    host::RectTransform* root = host::RectTransform::CreateObject(name, area);
    Stretch(root, {0, 0}, {1, 1});
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<host::Image>()->SetColor(host::Color::White());
    root->gameObject()->AddComponent<host::Mask>();
    host::RectTransform* content = host::RectTransform::CreateObject(name + " Tiles", root->gameObject());
    // The content is pinned to the left edge over the full height. With the pivot on that edge it
    // grows to the right as SizeContainer widens it.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    auto* grid = content->gameObject()->AddComponent<host::GridLayoutGroup>();
    grid->cellSize = kCell;
    grid->spacing = kSpacing;
    grid->constraint = host::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = kRows;
    grid->childAlignment = host::TextAnchor::MiddleLeft;
    // No tile need be on, as when the preview's choice matches no index. Tiles are also updated
    // one by one, so the old choice can go off before the new one goes on.
    content->gameObject()->AddComponent<host::ToggleGroup>()->SetAllowSwitchOff(true);
    auto* scroll = root->gameObject()->AddComponent<host::ScrollRect>();
    scroll->SetContent(content);
    // The masked root is itself the viewport, so tiles scrolled past its edges are cut off.
    scroll->SetViewport(root);
    scroll->SetVertical(false);
    return root->gameObject();
}

// Must run once on the object BuildGrid returned, before any tile is made, since MakeTile and
// SizeContainer use the container found here. That object is still inactive, so the search has to
// include inactive ones.
void TileOptions_Panel::FindGrid()
{
    panelContent = gameObject();
    _grid = gameObject()->GetComponentInChildren<host::GridLayoutGroup>(true);
    _container = host::RectTransform::Of(_grid->gameObject());
    _toggleGroup = _grid->gameObject()->GetComponent<host::ToggleGroup>();
}

void TileOptions_Panel::BringIn(bool calledByManager)
{
    AvatarOptions_Panel::BringIn(calledByManager);
    // Tiles are made when the panel is first shown rather than in Create, because their number
    // depends on the preview.
    if (calledByManager) RefreshTiles();
}

AvatarPreviewTile* TileOptions_Panel::MakeTile(int32_t index)
{
    host::RectTransform* rect =
        host::RectTransform::CreateObject(gameObject()->name() + " " + std::to_string(index), _container->gameObject());
    rect->SetSizeDelta(kCell);
    // The subclass decides the tile's type; Initialise then builds its images, which UpdateDisplay
    // needs.
    AvatarPreviewTile* tile = AddTile(rect->gameObject());
    tile->Initialise(index, this, _toggleGroup);
    return tile;
}

void TileOptions_Panel::RefreshTiles()
{
    if (!_creationPanel || !_creationPanel->_avatarPreview) return;
    const Avatar& preview = *_creationPanel->_avatarPreview;
    // A negative count is taken as no choices; unclamped, it would turn into a huge size_t.
    const auto count = static_cast<size_t>(std::max(0, ChoiceCount(preview)));
    // Tiles go from the back, so the remaining ones keep indexes 0 to count - 1. Going from 12
    // choices to 10 destroys tiles 11 and 10 and reuses the rest.
    while (m_tiles.size() > count) {
        host::GameObject::Destroy(m_tiles.back()->gameObject());
        m_tiles.pop_back();
    }
    while (m_tiles.size() < count) m_tiles.push_back(MakeTile(static_cast<int32_t>(m_tiles.size())));
    // Reused tiles are redrawn along with new ones, as the gender may have changed since they were
    // last drawn.
    UpdateAppearance(preview);
    SizeContainer();
}

void TileOptions_Panel::SizeContainer()
{
    const int columns = _grid ? _grid->constraintCount : 2;
    host::Log::Info("gridWidth = " + std::to_string(columns));
    // The divisor is the grid's fixed row count, that is, tiles per column. Adding 1 rounds up for
    // two rows: 7 tiles give 8 / 2 = 4 columns and a width of 604, and 8 tiles give 4 as well.
    // Another row count would need a different addend.
    const float width = static_cast<float>((static_cast<int>(m_tiles.size()) + 1) / columns) * kColumnWidth;
    _container->SetSizeDelta({width, _container->sizeDelta().y});
    // Scrolls back to the first column, so each refresh starts from the left.
    _container->SetAnchoredPosition({0, 0});
}

void TileOptions_Panel::UpdateAppearance(const Avatar& avatar)
{
    for (AvatarPreviewTile* tile : m_tiles) tile->UpdateDisplay(avatar);
}

void TileOptions_Panel::UpdateColor(int32_t skinColor, int32_t hairColor)
{
    for (AvatarPreviewTile* tile : m_tiles) tile->UpdateColour(skinColor, hairColor);
}

namespace {

// The panel goes on the grid's root and looks the grid up from there, so BuildGrid, AddComponent
// and FindGrid must run in this order.
template <typename Panel>
Panel* MakeTilePanel(host::GameObject* area, const std::string& name)
{
    host::GameObject* root = TileOptions_Panel::BuildGrid(area, name);
    auto* panel = root->AddComponent<Panel>();
    panel->FindGrid();
    return panel;
}

} // namespace

FaceOptions_Panel* FaceOptions_Panel::Create(host::GameObject* area) { return MakeTilePanel<FaceOptions_Panel>(area, "Face Options"); }

int32_t FaceOptions_Panel::ChoiceCount(const Avatar& avatar) const { return Art().GetFaceCount(avatar.GenderID()); }

AvatarPreviewTile* FaceOptions_Panel::AddTile(host::GameObject* object) const { return object->AddComponent<FacePreview>(); }

HairOptions_Panel* HairOptions_Panel::Create(host::GameObject* area) { return MakeTilePanel<HairOptions_Panel>(area, "Hair Options"); }

int32_t HairOptions_Panel::ChoiceCount(const Avatar& avatar) const { return Art().GetHairCount(avatar.GenderID()); }

AvatarPreviewTile* HairOptions_Panel::AddTile(host::GameObject* object) const { return object->AddComponent<HairPreview>(); }

FacialHairOptions_Panel* FacialHairOptions_Panel::Create(host::GameObject* area)
{
    return MakeTilePanel<FacialHairOptions_Panel>(area, "Facial Hair Options");
}

int32_t FacialHairOptions_Panel::ChoiceCount(const Avatar& avatar) const
{
    // Zero makes RefreshTiles destroy every tile when the preview is female; they are made anew
    // once it is male again.
    return Female(avatar) ? 0 : Art().GetFacialHairCount();
}

AvatarPreviewTile* FacialHairOptions_Panel::AddTile(host::GameObject* object) const
{
    return object->AddComponent<FacialHairPreview>();
}

AccessoriesOptions_Panel* AccessoriesOptions_Panel::Create(host::GameObject* area)
{
    return MakeTilePanel<AccessoriesOptions_Panel>(area, "Accessories Options");
}

int32_t AccessoriesOptions_Panel::ChoiceCount(const Avatar&) const { return Art().GetAccessoryCount(); }

AvatarPreviewTile* AccessoriesOptions_Panel::AddTile(host::GameObject* object) const
{
    return object->AddComponent<AccessoryPreview>();
}

ClothesOptions_Panel* ClothesOptions_Panel::Create(host::GameObject* area)
{
    return MakeTilePanel<ClothesOptions_Panel>(area, "Clothes Options");
}

int32_t ClothesOptions_Panel::ChoiceCount(const Avatar& avatar) const { return Art().GetClothesCount(avatar.GenderID()); }

AvatarPreviewTile* ClothesOptions_Panel::AddTile(host::GameObject* object) const { return object->AddComponent<ClothesPreview>(); }

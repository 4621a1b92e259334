/*
 * Edits the avatar of a player, a staff member or the current user. EditPlayer, EditStaff or
 * EditUser picks the subject and has to come before BringIn, which loads that subject's avatar
 * into the preview. The setters then change only the preview. Confirm turns the preview back into
 * a seed, stores it on the subject and raises the matching event; discard just closes.
 */
#include "screens/services/CreateAvatar_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"
#include "host/ui/ToggleGroup.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "screens/services/AvatarOptions_Panel.h"
#include "services/Avatar.h"
#include "model/DataManager.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

#include <functional>
#include <string>

namespace {

using host::Vector2;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

struct Tab {
    const char* part;
    const char* term;
};
// The order has to match the panels listed in Create, since tab i is joined to panel i, and the
// two indices below point into this table.
constexpr std::array<Tab, 6> kTabs = {{{"Avatar Tab Gender", "AvatarTabGender"},
                                       {"Avatar Tab Face", "AvatarTabFace"},
                                       {"Avatar Tab Hair", "AvatarTabHair"},
                                       {"Avatar Tab Facial Hair", "AvatarTabFacialHair"},
                                       {"Avatar Tab Accessories", "AvatarTabAccessories"},
                                       {"Avatar Tab Clothes", "AvatarTabClothes"}}};
constexpr size_t kFacialHairTab = 3;
constexpr size_t kClothesTab = 5;

// The rectangles of the editor's parts, per orientation.
struct Places {
    Vector2 cardMin, cardMax;
    Vector2 titleMin, titleMax;
    Vector2 previewMin, previewMax;
    Vector2 nameMin, nameMax;
    Vector2 nationalityMin, nationalityMax;
    Vector2 tabsMin, tabsMax;
    // Must divide the number of tabs evenly, because the row count is their quotient: 6 tabs in 3
    // columns give 2 rows. With 4 columns the quotient would be 1 and the last two tabs would fall
    // below the area.
    int tabColumns;
    Vector2 optionsMin, optionsMax;
    Vector2 skinMin, skinMax;
    Vector2 hairMin, hairMax;
    Vector2 randomiseMin, randomiseMax;
    Vector2 discardMin, discardMax;
    Vector2 confirmMin, confirmMax;
    float avatarWidth;
};

constexpr Places kWide{{0.03f, 0.04f}, {0.97f, 0.96f}, {0.02f, 0.9f},  {0.28f, 0.99f}, {0.02f, 0.45f}, {0.28f, 0.89f},
                       {0.02f, 0.3f},  {0.28f, 0.38f}, {0.02f, 0.22f}, {0.28f, 0.3f},  {0.3f, 0.85f},  {0.98f, 0.99f},
                       3,              {0.3f, 0.4f},   {0.98f, 0.84f}, {0.3f, 0.29f},  {0.98f, 0.38f}, {0.3f, 0.18f},
                       {0.98f, 0.27f}, {0.03f, 0.04f}, {0.27f, 0.16f}, {0.3f, 0.03f},  {0.6f, 0.15f},  {0.68f, 0.03f},
                       {0.98f, 0.15f}, 210.0f};
constexpr Places kTall{{0.03f, 0.1f},  {0.97f, 0.9f},  {0.03f, 0.94f}, {0.97f, 0.99f}, {0.3f, 0.72f},  {0.7f, 0.93f},
                       {0.05f, 0.675f}, {0.95f, 0.72f}, {0.05f, 0.63f}, {0.95f, 0.675f}, {0.02f, 0.55f}, {0.98f, 0.63f},
                       3,              {0.02f, 0.3f},  {0.98f, 0.54f}, {0.02f, 0.22f}, {0.98f, 0.28f}, {0.02f, 0.14f},
                       {0.98f, 0.2f},  {0.02f, 0.02f}, {0.32f, 0.1f},  {0.35f, 0.02f}, {0.65f, 0.1f},  {0.68f, 0.02f},
                       {0.98f, 0.1f},  220.0f};

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

// The cell (column, row) of a grid of `columns` × `rows` between min and max, rows from the top.
Part Cell(Part part, Vector2 min, Vector2 max, int index, int columns, int rows)
{
    const float w = 1.0f / static_cast<float>(columns);
    const float h = 1.0f / static_cast<float>(rows);
    const auto column = static_cast<float>(index % columns);
    const auto row = static_cast<float>(index / columns);
    // Anchors rise from the bottom while rows count from the top, hence the 1 minus. Index 4 in 3
    // columns and 2 rows is column 1, row 1, which covers the middle third across and the lower
    // half.
    const Vector2 from = Lerp(min, max, {column * w, 1.0f - (row + 1) * h});
    const Vector2 to = Lerp(min, max, {(column + 1) * w, 1.0f - row * h});
    part.place = Between(from, to, 4.0f);
    return part;
}

std::string SwatchName(const char* row, int index) { return std::string(row) + " " + std::to_string(index); }

// The label and the colour swatches of one row.
std::vector<Part> ColourRow(const char* row, const char* term, Vector2 min, Vector2 max, int count)
{
    // The label takes the left fifth of the row. split is its upper right corner, and its x is
    // where the swatches begin: for the wide skin row 0.3 + 0.68 × 0.2 = 0.436.
    const Vector2 split{min.x + (max.x - min.x) * 0.2f, max.y};
    std::vector<Part> parts{MakePart(PartKind::Text, std::string(row) + " Label", Between(min, split)).Term(term).Style("Line")};
    for (int i = 0; i < count; ++i)
        parts.push_back(Cell(MakePart(PartKind::Toggle, SwatchName(row, i), {}).Style("Progress"), {split.x, min.y}, max, i, count, 1));
    return parts;
}

Part Button(const std::string& name, const char* term, Vector2 min, Vector2 max, const char* style)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style(style);
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const Places& p = landscape ? kWide : kTall;
    std::vector<Part> parts = {
        MakePart(PartKind::Text, "Avatar Editor Title", Between(p.titleMin, p.titleMax)).Term("AvatarEditorTitle").Style("Body"),
        MakePart(PartKind::Rect, "Avatar Editor Preview", Between(p.previewMin, p.previewMax)),
        MakePart(PartKind::Text, "Avatar Editor Name", Between(p.nameMin, p.nameMax)).Style("Body"),
        MakePart(PartKind::Text, "Avatar Editor Nationality", Between(p.nationalityMin, p.nationalityMax)).Style("Line"),
        MakePart(PartKind::Rect, "Avatar Options", Between(p.optionsMin, p.optionsMax)),
    };
    const int rows = static_cast<int>(kTabs.size()) / p.tabColumns;
    for (size_t i = 0; i < kTabs.size(); ++i)
        parts.push_back(Cell(MakePart(PartKind::Toggle, kTabs[i].part, {}).Term(kTabs[i].term).Style("Line"), p.tabsMin,
                             p.tabsMax, static_cast<int>(i), p.tabColumns, rows));
    for (Part& part : ColourRow("Avatar Skin", "AvatarSkinColour", p.skinMin, p.skinMax, CreateAvatar_Panel::kSkinColours))
        parts.push_back(std::move(part));
    for (Part& part : ColourRow("Avatar Hair", "AvatarHairColour", p.hairMin, p.hairMax, CreateAvatar_Panel::kHairColours))
        parts.push_back(std::move(part));
    parts.push_back(Button("Avatar Editor Randomise", "AvatarRandomise", p.randomiseMin, p.randomiseMax, "ButtonBlue"));
    parts.push_back(Button("Avatar Editor Discard", "AvatarDiscard", p.discardMin, p.discardMax, "ButtonBlue"));
    parts.push_back(Button("Avatar Editor Confirm", "AvatarConfirm", p.confirmMin, p.confirmMax, "ButtonGold"));

    ui::ScreenLayout layout;
    layout.name = landscape ? "AvatarEditor" : "AvatarEditorPort";
    layout.root = MakePart(PartKind::Image, "Avatar Editor", ui::Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Avatar Editor Card", Between(p.cardMin, p.cardMax)).Sprite("RoundedPanel").Style("Paper").Children(std::move(parts)),
    });
    layout.handlers = {"Avatar Editor Randomise", "Avatar Editor Discard", "Avatar Editor Confirm"};
    return layout;
}

// In C++ the remainder of a negative number is not positive, so count is added before the second
// remainder. With a count of 5, -1 gives 4 and 7 gives 2. count must be above zero.
int Wrap(int32_t id, int count) { return ((id % count) + count) % count; }

// Turns on the toggle of `id` (wrapped into the row) without calling its setter.
template <size_t N>
void ShowColour(const std::array<host::Toggle*, N>& toggles, int32_t id)
{
    toggles[static_cast<size_t>(Wrap(id, static_cast<int>(N)))]->SetIsOnWithoutNotify(true);
}

const host::Color kToggleBack = host::Color::FromBytes(0xDD, 0xE3, 0xEC);

// The whole toggle takes the touch, not only its box.
void Backed(host::Toggle* toggle) { toggle->gameObject()->AddComponent<host::Image>()->SetColor(kToggleBack); }

host::ToggleGroup* MakeGroup(host::GameObject* holder, const std::string& name)
{
    return host::GameObject::Create(name, holder)->AddComponent<host::ToggleGroup>();
}

// A row's swatches in one group, each painted in its colour; turning one on chooses its colour.
template <size_t N>
void BindSwatches(const ui::BuiltLayout& built, const char* row, host::ToggleGroup* group, std::array<host::Toggle*, N>& toggles,
                  host::Color (*colour)(int32_t), const std::function<void(int)>& choose)
{
    for (size_t i = 0; i < N; ++i) {
        const int id = static_cast<int>(i);
        host::Toggle* toggle = built.Get<host::Toggle>(SwatchName(row, id));
        toggle->SetGroup(group);
        // The box, the toggle's first image, wears the colour; its check mark shows the choice.
        toggle->gameObject()->GetComponentInChildren<host::Image>(true)->SetColor(colour(id));
        // Added only after the box is painted: the backing is an image on the toggle itself and
        // could otherwise be the one the search finds.
        Backed(toggle);
        // choose is copied into the listener because the caller's function object is a temporary.
        // The event also comes when a swatch goes off, and that must not choose its colour.
        toggle->onValueChanged.Subscribe([choose, id](bool on) {
            if (on) choose(id);
        });
        toggles[i] = toggle;
    }
}

} // namespace

// One tile number carries a face and an age. The tiles come in two runs, first age 0 and then age
// 1, each 8 long for gender 1 and 16 long otherwise. Tile 10 is face 2 at age 1 for gender 1, but
// face 10 at age 0 for gender 0.
CreateAvatar_Panel::FaceTile CreateAvatar_Panel::SplitFaceTile(int32_t index, int32_t gender)
{
    const int32_t perLook = gender == 1 ? 8 : 16;
    return {index % perLook, index >= perLook ? 1 : 0};
}

// The reverse of SplitFaceTile. For gender 1 the face is wrapped into 8, so face 10 at age 1 gives
// 2 + 8 = tile 10. Otherwise face 4 at age 1 gives tile 20, and the face has to be below 16 for
// the two functions to agree.
int32_t CreateAvatar_Panel::FaceTileIndex(int32_t face, int32_t age, int32_t gender)
{
    if (gender == 1) return face % 8 + 8 * age;
    return face + 16 * age;
}

const ui::ScreenLayout& CreateAvatar_Panel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void CreateAvatar_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// The root is inactive while the preview, panels, tabs and swatches are connected, and goes active
// once the pointers are set. The listeners hold the editor's bare pointer, so they must not
// outlive it.
CreateAvatar_Panel* CreateAvatar_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    root->SetActive(false);
    auto* editor = root->AddComponent<CreateAvatar_Panel>();
    editor->_avatarPreview = Avatar::Create(built.Find("Avatar Editor Preview"), (landscape ? kWide : kTall).avatarWidth);
    editor->_userName = built.Get<host::Text>("Avatar Editor Name");
    editor->_userNationality = built.Get<host::Text>("Avatar Editor Nationality");

    host::GameObject* area = built.Find("Avatar Options");
    editor->_optionsPanels = {GenderOptions_Panel::Create(area),      FaceOptions_Panel::Create(area),
                              HairOptions_Panel::Create(area),        FacialHairOptions_Panel::Create(area),
                              AccessoriesOptions_Panel::Create(area), ClothesOptions_Panel::Create(area)};
    host::ToggleGroup* tabs = MakeGroup(root, "Avatar Tabs");
    for (size_t i = 0; i < kTabs.size(); ++i) {
        AvatarOptions_Panel* panel = editor->_optionsPanels[i];
        panel->SetParent(editor);
        panel->_panelTab = built.Get<host::Toggle>(kTabs[i].part);
        panel->_panelTab->SetGroup(tabs);
        Backed(panel->_panelTab);
        // Called for on and off alike, so that the panel left and the panel opened both follow
        // their tabs.
        panel->_panelTab->onValueChanged.Subscribe([panel](bool) { panel->TogglePressed(); });
    }
    editor->_facialHairToggle = editor->_optionsPanels[kFacialHairTab]->_panelTab;
    // BringIn hides this tab for a player, who is dressed in kit colours, and shows it for staff
    // and for the user.
    editor->staffOnlyTabs = {built.Find(kTabs[kClothesTab].part)};

    BindSwatches(built, "Avatar Skin", MakeGroup(root, "Avatar Skins"), editor->_skinColorToggles, AvatarManager::GetSkinColor,
                 [editor](int i) { editor->SetSkinColor(i); });
    BindSwatches(built, "Avatar Hair", MakeGroup(root, "Avatar Hairs"), editor->_hairColorToggles, AvatarManager::GetHairColor,
                 [editor](int i) { editor->SetHairColor(i); });
    built.Bind("Avatar Editor Randomise", [editor] { editor->RandomizeAvatar_Pressed(); });
    built.Bind("Avatar Editor Discard", [editor] { editor->OnDiscardCHanges(); });
    built.Bind("Avatar Editor Confirm", [editor] { editor->OnEndEdit(); });
    root->SetActive(true);
    return editor;
}

// At most one of editPlayer and editStaff is set by these three methods, and both null means the
// user. The player is held by pointer until the edit is confirmed, so it has to stay alive while
// the editor is open. Nothing on screen changes until BringIn.
void CreateAvatar_Panel::EditPlayer(Player* player)
{
    editPlayer = player;
    editStaff = nullptr;
}

void CreateAvatar_Panel::EditStaff(Staff* staff)
{
    editPlayer = nullptr;
    editStaff = staff;
}

void CreateAvatar_Panel::EditUser()
{
    editPlayer = nullptr;
    editStaff = nullptr;
}

// The order matters: ShowSubject fills the preview, and the steps after it read the preview. On a
// call not made by the manager the edit in progress is left as it is.
void CreateAvatar_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    for (host::GameObject* tab : staffOnlyTabs) tab->SetActive(editPlayer == nullptr);
    ShowSubject();
    ShowColours();
    UpdateAppearance();
    EnableFacialHairTab();
    ShowFirstTab();
    LogSeed();
}

void CreateAvatar_Panel::BringInCompleteEvent()
{
    BasePanel::BringInCompleteEvent();
    UpdateAppearance();
}

void CreateAvatar_Panel::ShowSubject()
{
    if (editPlayer) {
        _avatarPreview->SetFromSeed(editPlayer->_avatarID);
        // The kit is put on after the seed is loaded, as it is after a random draw, because its
        // colours come from the player.
        DressPlayer();
        _userName->SetText(editPlayer->_playerName);
        _userNationality->SetText(host::Localisation::Get(editPlayer->_nationality));
        return;
    }
    if (editStaff) {
        _avatarPreview->SetFromSeed(editStaff->_avatarID);
        _userName->SetText(editStaff->_name);
        _userNationality->SetText(host::Localisation::Get(editStaff->_nationality));
        return;
    }
    const TRVUser* user = DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr;
    // A stored avatar of 0 counts as none, and the user then gets a random one of gender 0. With
    // no user at all the same happens and the texts are empty.
    if (user && user->_avatar != 0) _avatarPreview->SetFromSeed(user->_avatar);
    else _avatarPreview->Randomize(0, 2);
    _userName->SetText(user ? user->_firstName + " " + user->_lastName : std::string());
    _userNationality->SetText(user ? user->_nationality : std::string());
}

void CreateAvatar_Panel::DressPlayer()
{
    _avatarPreview->SetPlayerClothes(1, editPlayer->GetKitColor(1), editPlayer->GetKitColor(2));
}

void CreateAvatar_Panel::ShowColours()
{
    ShowColour(_skinColorToggles, _avatarPreview->SkinColorID());
    ShowColour(_hairColorToggles, _avatarPreview->HairColorID());
}

void CreateAvatar_Panel::UpdateAppearance()
{
    for (AvatarOptions_Panel* panel : _optionsPanels) panel->UpdateAppearance(*_avatarPreview);
}

// The facial hair tab answers only for gender 0. Call this after a step that may change the
// gender, or the tab keeps its earlier state.
void CreateAvatar_Panel::EnableFacialHairTab() { _facialHairToggle->SetInteractable(_avatarPreview->GenderID() == 0); }

// The first tab on and every panel's content following its tab.
void CreateAvatar_Panel::ShowFirstTab()
{
    // The silent set raises no event, so every panel is told by hand, including those whose tabs
    // are off.
    _optionsPanels.front()->_panelTab->SetIsOnWithoutNotify(true);
    for (AvatarOptions_Panel* panel : _optionsPanels) panel->TogglePressed();
}

void CreateAvatar_Panel::LogSeed() const { host::Log::Info("Current Seed: " + std::to_string(GetAvatarID())); }

int32_t CreateAvatar_Panel::GetAvatarID() const { return _avatarPreview->GetSeed(); }

void CreateAvatar_Panel::SetActiveTab(host::Toggle* tab)
{
    if (tab == _activeTab) return;
    _activeTab = tab;
}

void CreateAvatar_Panel::SetGender(int32_t index)
{
    _avatarPreview->SetGender(index);
    EnableFacialHairTab();
    LogSeed();
}

// One tile sets both age and face. The current gender decides how the number is split, so the same
// index can mean another face after SetGender.
void CreateAvatar_Panel::SetFace(int32_t index)
{
    const FaceTile tile = SplitFaceTile(index, _avatarPreview->GenderID());
    _avatarPreview->SetAge(tile.age);
    _avatarPreview->SetFace(tile.face);
    LogSeed();
}

void CreateAvatar_Panel::SetHair(int32_t index)
{
    _avatarPreview->SetHair(index);
    LogSeed();
}

void CreateAvatar_Panel::SetFacialHair(int32_t index)
{
    _avatarPreview->SetFacialHair(index);
    LogSeed();
}

void CreateAvatar_Panel::SetAccessory(int32_t index)
{
    _avatarPreview->SetAccessory(index);
    LogSeed();
}

void CreateAvatar_Panel::SetClothes(int32_t index)
{
    _avatarPreview->SetClothes(index);
    LogSeed();
}

void CreateAvatar_Panel::SetSkinColor(int32_t index)
{
    _avatarPreview->SetSkinColor(index);
    // The ids are read back from the preview rather than taken from index, so the panels get the
    // colours it holds. UpdateColor takes the pair, so the hair colour goes along unchanged.
    for (AvatarOptions_Panel* panel : _optionsPanels)
        panel->UpdateColor(_avatarPreview->SkinColorID(), _avatarPreview->HairColorID());
    LogSeed();
}

void CreateAvatar_Panel::SetHairColor(int32_t index)
{
    _avatarPreview->SetHairColor(index);
    for (AvatarOptions_Panel* panel : _optionsPanels)
        panel->UpdateColor(_avatarPreview->SkinColorID(), _avatarPreview->HairColorID());
    LogSeed();
}

// Draws a new avatar but hands in the present gender. For a player the kit is put back on
// afterwards. The swatches, panels and facial hair tab are then refreshed by hand, because the
// draw went straight to the preview.
void CreateAvatar_Panel::RandomizeAvatar_Pressed()
{
    const int gender = _avatarPreview->GenderID();
    if (editPlayer) {
        _avatarPreview->Randomize(gender, 0);
        DressPlayer();
    } else {
        // Staff look older; the user's age is drawn.
        _avatarPreview->Randomize(gender, editStaff ? 1 : 2);
    }
    ShowColours();
    UpdateAppearance();
    EnableFacialHairTab();
    LogSeed();
}

// Stores the seed before raising the event, so listeners find the new value on the subject. The
// subject is chosen in the same order as in ShowSubject; with no user loaded nothing is stored,
// but the editor closes all the same.
void CreateAvatar_Panel::OnEndEdit()
{
    const int32_t seed = GetAvatarID();
    if (editPlayer) {
        editPlayer->_avatarID = seed;
        OnPlayerAvatarChanged.Invoke();
    } else if (editStaff) {
        editStaff->_avatarID = seed;
        OnStaffAvatarChanged.Invoke();
    } else if (DataManager::Instance && DataManager::Instance->CurrentUser) {
        DataManager::Instance->CurrentUser->SetAvatarID(seed);
        OnUserAvatarChanged.Invoke();
    }
    Dismiss();
}

// Nothing has to be undone, as the subject's seed is written only in OnEndEdit.
void CreateAvatar_Panel::OnDiscardCHanges() { Dismiss(); }

/*
 * Shows the manager's view of the squad: the first eleven on a pitch, strips of reserves and
 * surplus players below, and two lines of thoughts that type themselves out. Create builds the
 * hidden panel from the shared layout and keeps pointers to its parts; a bring-in by the panel
 * manager then runs the analysis and redraws from it. A single Analysis feeds every draw step,
 * while the thoughts are fetched separately and advanced by Update. Player rows are kept between
 * draws and refilled, so a redraw creates only those still lacking.
 */
#include "screens/messages/ManagerAdvice_Panel.h"

#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/hub/ClubBadge.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FormationManager.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/Avatar.h"

#include <algorithm>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

// Padding is the margin at both ends of a strip and spacing the gap between neighbours. PlaceInRow
// applies them unscaled by RowScale, though they shrink with the container when it is fitted.
constexpr float kPadding = 8.0f;
constexpr float kSpacing = 6.0f;

// A strip is two rects: the outer one is the window, which Create masks, and the inner one carries
// the rows. Create finds the inner by the " Rows" suffix, so the two spellings must agree. Its
// starting size doesn't matter, as PlaceInRow sets it on each draw.
ui::Part Rows(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    return MakePart(PartKind::Rect, name, Between(min, max)).Children({
        MakePart(PartKind::Rect, name + " Rows", ui::At({0, 0.5f}, {0, 0}, {10, 10})),
    });
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = ManagerAdvice_Panel::ScreenName;
    layout.root = MakePart(PartKind::Image, ManagerAdvice_Panel::ScreenName, ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Advice", "ManagersAdvTitle", true),
        // The slots lie inside the grass by half a row, so the keeper and the forwards stay on it.
        MakePart(PartKind::Image, "Advice Pitch", Between({0.02f, 0.31f}, {0.41f, 0.895f})).Style("Pitch").Children({
            MakePart(PartKind::Rect, "Advice Pitch Slots", Between({0, 0.13f}, {1, 0.87f})),
        }),
        MakePart(PartKind::Rect, "Advice Manager Face", Between({0.44f, 0.66f}, {0.53f, 0.88f})),
        MakePart(PartKind::Text, "Advice Manager Name", Between({0.55f, 0.78f}, {0.98f, 0.88f})).Style("Title"),
        MakePart(PartKind::Text, "Advice Formation", Between({0.55f, 0.68f}, {0.98f, 0.77f})).Style("Caption"),
        MakePart(PartKind::Text, "Advice Thoughts 1", Between({0.44f, 0.52f}, {0.98f, 0.65f})).Style("Caption"),
        MakePart(PartKind::Text, "Advice Thoughts 2", Between({0.44f, 0.4f}, {0.98f, 0.52f})).Style("Caption"),
        ClubScreenParts::Button("Advice Report", "ManagersAdvReport", {0.7f, 0.32f}, {0.98f, 0.39f}, "ButtonGold"),
        Rows("Advice Reserves", {0.01f, 0.155f}, {0.99f, 0.305f}),
        Rows("Advice Surplus", {0.01f, 0.005f}, {0.99f, 0.15f}),
    });
    // Placements for the narrow layout, keyed by part name, so a part renamed above has to be
    // renamed here too. The two strips have no entry.
    layout.portrait = {{"Advice Top Bar", Between({0, ClubScreenParts::BarBottom(false)}, {1, 1})},
                       {"Advice Manager Face", Between({0.02f, 0.82f}, {0.18f, 0.93f})},
                       {"Advice Manager Name", Between({0.2f, 0.875f}, {0.98f, 0.93f})},
                       {"Advice Formation", Between({0.2f, 0.82f}, {0.6f, 0.875f})},
                       {"Advice Report", Between({0.5f, 0.825f}, {0.98f, 0.87f})},
                       {"Advice Thoughts 1", Between({0.02f, 0.75f}, {0.98f, 0.815f})},
                       {"Advice Thoughts 2", Between({0.02f, 0.685f}, {0.98f, 0.75f})},
                       {"Advice Pitch", Between({0.06f, 0.29f}, {0.94f, 0.67f})}};
    // The names here are the ones Create binds actions to.
    layout.handlers = {"Advice Back", "Advice Report"};
    return layout;
}

host::Vector2 RowSize(const PlayerAdvice_Display& row) { return {row.GetWidth(), row.GetHeight()}; }

} // namespace

const ui::ScreenLayout& ManagerAdvice_Panel::Layout()
{
    // Built on the first call; Register and every Create then share the same object.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void ManagerAdvice_Panel::Register()
{
    ui::DeclaredScreens::Register(Layout());
    PlayerAdvice_Display::Register();
}

ManagerAdvice_Panel* ManagerAdvice_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    // Stays hidden until it is brought in, so the parts can be wired up before anything shows.
    built.root()->SetActive(false);
    auto* panel = built.root()->AddComponent<ManagerAdvice_Panel>();
    built.Bind("Advice Back", [panel] { panel->Dismiss(); });
    built.Bind("Advice Report", [panel] { panel->OnManagersReport(); });
    panel->_managerAvatar = Avatar::Create(built.Find("Advice Manager Face"), 120.0f);
    panel->_managersName = built.Get<host::Text>("Advice Manager Name");
    // The title keeps to its bar in the narrow layout.
    built.Get<host::Text>("Advice Title")->SetResizeTextForBestFit(true);
    panel->formation = built.Get<host::Text>("Advice Formation");
    panel->clubBadge = built.Find("Advice Badge")->AddComponent<ClubBadge>();
    panel->_pitchDisplay = built.Get<host::RectTransform>("Advice Pitch Slots");
    panel->_reservesContainer = built.Get<host::RectTransform>("Advice Reserves Rows");
    panel->_surplusContainer = built.Get<host::RectTransform>("Advice Surplus Rows");
    // The masks cut off whatever reaches outside the strip's window.
    for (const char* viewport : {"Advice Reserves", "Advice Surplus"}) built.Find(viewport)->AddComponent<host::Mask>();
    panel->ManagersReportBtn = built.Find("Advice Report");
    panel->_managersThoughts1Text = built.Get<host::Text>("Advice Thoughts 1");
    panel->_managersThoughts2Text = built.Get<host::Text>("Advice Thoughts 2");
    // Update fills both texts with Markup's output, which needs rich text to be read as markup.
    for (host::Text* text : {panel->_managersThoughts1Text, panel->_managersThoughts2Text}) text->SetSupportRichText(true);
    // Moved last, because all the lookups above go through built.
    panel->m_layout = std::move(built);
    return panel;
}

void ManagerAdvice_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // The refresh below is only for a call made by the panel manager; any other call gets just the
    // base behaviour.
    if (!calledByManager) return;
    const TRVUser* user = World::CurrentUser();
    // Hidden when there is no current user, and also when the user plays in the manager role.
    if (ManagersReportBtn) ManagersReportBtn->SetActive(user && !user->PlayingInManagerRole);
    ResetThoughts();
    InitialiseDisplay(false);
}

void ManagerAdvice_Panel::Dismiss()
{
    // Emptied on the way out, so the next showing doesn't open with the old lines.
    ResetThoughts();
    BasePanel::Dismiss();
}

void ManagerAdvice_Panel::ResetThoughts()
{
    timeOnScreen = 0.0f;
    m_thoughts1.Start(std::string());
    m_thoughts2.Start(std::string());
    for (host::Text* text : {_managersThoughts1Text, _managersThoughts2Text})
        if (text) text->SetText("");
}

// Runs the analysis once and hands the same result to each draw step, so the pitch, strips and
// header agree with each other. Returns the roles that still need filling; BringIn ignores them.
std::vector<PlayingPosition> ManagerAdvice_Panel::InitialiseDisplay(bool findMaxSlots)
{
    const ManagerAdvice::Analysis analysis = ManagerAdvice::InitialiseDisplay(findMaxSlots);
    ShowManager(analysis);
    DrawFirstString(analysis);
    DrawReserves(analysis);
    DrawSurplus(analysis);
    StartThoughts();
    return analysis.rolesNeedFilling;
}

// With no manager the avatar is the null one, and name and formation are blank; the club badge is
// set either way.
void ManagerAdvice_Panel::ShowManager(const ManagerAdvice::Analysis& analysis)
{
    if (clubBadge) clubBadge->SetBadge(World::MyClub());
    Staff* manager = analysis.manager;
    if (_managerAvatar) {
        if (manager) _managerAvatar->SetFromSeed(manager->_avatarID);
        else _managerAvatar->SetNullAvatar();
    }
    ClubScreenParts::SetText(_managersName, manager ? manager->_name : std::string());
    ClubScreenParts::SetText(formation, manager ? Utils::GetFormationString(analysis.formation) : std::string());
}

PlayerAdvice_Display* ManagerAdvice_Panel::NewRow(host::RectTransform* container)
{
    PlayerAdvice_Display* row = PlayerAdvice_Display::Create(container->gameObject());
    // Set before the row is given its first player.
    row->managerParent = this;
    return row;
}

float ManagerAdvice_Panel::RowScale() const
{
    // LandscapeLeft gives 0.8 and every other orientation value 0.9.
    return host::Screen::orientation() == host::ScreenOrientation::LandscapeLeft ? 0.8f : 0.9f;
}

void ManagerAdvice_Panel::DrawFirstString(const ManagerAdvice::Analysis& analysis)
{
    const host::Vector2 pitch = _pitchDisplay->rect().Size();
    for (size_t slot = 0; slot < analysis.firstString.size(); ++slot) {
        const ManagerAdvice::Row& shown = analysis.firstString[slot];
        if (shown.role == PlayingPosition::None) continue;
        // A reference to the stored pointer, so a row made here is kept in its slot and reused by
        // the next draw. The index isn't checked: _firstString needs a place for each slot of the
        // analysis.
        PlayerAdvice_Display*& row = _firstString[slot];
        if (!row) row = NewRow(_pitchDisplay);
        row->SetPlayer(shown.player, shown.status, shown.upgradePriority, shown.role, shown.advice);
        const PitchCoord origin = FormationManager::GetPositionOrigin(analysis.formation, static_cast<int>(slot));
        auto* rect = row->gameObject()->GetComponent<host::RectTransform>();
        // Turns grid coordinates into an offset from the middle: x 10 and y 11.5 give zero, and a
        // larger y lands lower. The 0.85 draws the columns inwards. On slots 420 wide and 460
        // high, an origin of (20, 2) gives x = 10 * 420 / 21 * 0.85 = 170 and y = 9.5 * 460 / 23 =
        // 190.
        rect->SetAnchoredPosition({(static_cast<float>(origin.x) - 10.0f) * pitch.x / 21.0f * 0.85f,
                                   (11.5f - static_cast<float>(origin.y)) * pitch.y / 23.0f});
        rect->SetLocalScale({0.9f, 0.9f});
    }
}

void ManagerAdvice_Panel::DrawReserves(const ManagerAdvice::Analysis& analysis)
{
    // Only the rows drawn this time, so PlaceInRow leaves no gap for a skipped index: with
    // reserves at 0 and 2 the two stand side by side.
    std::vector<PlayerAdvice_Display*> shown;
    for (size_t i = 0; i < analysis.reserves.size(); ++i) {
        const ManagerAdvice::Row& reserve = analysis.reserves[i];
        if (reserve.role == PlayingPosition::None) continue;
        PlayerAdvice_Display*& row = _reserves[i];
        if (!row) row = NewRow(_reservesContainer);
        row->SetPlayer(reserve.player, reserve.status, reserve.upgradePriority, reserve.role, reserve.advice);
        shown.push_back(row);
    }
    PlaceInRow(_reservesContainer, shown);
}

void ManagerAdvice_Panel::DrawSurplus(const ManagerAdvice::Analysis& analysis)
{
    // Matches the row count to the analysis before filling, so the loop below can index both lists
    // alike. With five rows held and three spares, the last two are destroyed and the first three
    // reused.
    while (_surplus.size() > analysis.surplus.size()) {
        host::Object::DestroyImmediate(_surplus.back()->gameObject());
        _surplus.pop_back();
    }
    while (_surplus.size() < analysis.surplus.size()) _surplus.push_back(NewRow(_surplusContainer));
    for (size_t i = 0; i < analysis.surplus.size(); ++i) {
        const ManagerAdvice::Row& spare = analysis.surplus[i];
        _surplus[i]->SetPlayer(spare.player, spare.status, spare.upgradePriority, spare.role, spare.advice);
    }
    PlaceInRow(_surplusContainer, _surplus);
}

// Rows side by side from the container's left; the container is sized to them and, when that is
// wider or taller than the strip it sits in, shrunk as a whole to fit it.
void ManagerAdvice_Panel::PlaceInRow(host::RectTransform* container, const std::vector<PlayerAdvice_Display*>& rows)
{
    const float scale = RowScale();
    float x = kPadding;
    float height = 0.0f;
    for (PlayerAdvice_Display* row : rows) {
        const host::Vector2 size = RowSize(*row) * scale;
        auto* rect = row->gameObject()->GetComponent<host::RectTransform>();
        // Anchor and pivot at the left middle make x the row's left edge, keep it centred in
        // height and let the scale grow it rightwards only.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0, 0.5f});
        rect->SetAnchoredPosition({x, 0});
        rect->SetLocalScale({scale, scale});
        x += size.x + kSpacing;
        height = std::max(height, size.y);
    }
    // Takes back the gap after the last row and adds the end margin. Two rows 100 wide at scale
    // 0.8 start at 8 and 94 and leave x at 180, so the width is 180 - 6 + 8 = 182. An empty list
    // needs its own case, as the sum would give 10.
    const float width = rows.empty() ? 0.0f : x - kSpacing + kPadding;
    container->SetSizeDelta({width, height});
    container->SetAnchoredPosition({0, 0});
    auto* strip = container->gameObject()->parent()->GetComponent<host::RectTransform>();
    const host::Vector2 room = strip->rect().Size();
    // The tighter direction decides, and the 1 keeps a short strip from being enlarged. A width of
    // 182 in 91 of room gives 0.5. The tests for zero avoid a division by zero when there are no
    // rows.
    const float fit = std::min({1.0f, width > 0 ? room.x / width : 1.0f, height > 0 ? room.y / height : 1.0f});
    container->SetLocalScale({fit, fit});
}

void ManagerAdvice_Panel::StartThoughts()
{
    timeOnScreen = 0.0f;
    m_thoughts1.Start(ManagerAdvice::GetManagersThoughts1());
    m_thoughts2.Start(ManagerAdvice::GetManagersThoughts2());
    for (host::Text* text : {_managersThoughts1Text, _managersThoughts2Text})
        if (text) text->SetText("");
}

void ManagerAdvice_Panel::Update()
{
    BasePanel::Update();
    if (!IsActive()) return;
    const float dt = host::Time::deltaTime;
    timeOnScreen += dt;
    // The second thought types once the first is out.
    if (m_thoughts1.Typed() < m_thoughts1.Length()) m_thoughts1.Advance(dt);
    else m_thoughts2.Advance(dt);
    if (_managersThoughts1Text) _managersThoughts1Text->SetText(m_thoughts1.Markup(_managersThoughts1Text->color()));
    // On the frame that completes the first thought, the second has had no time yet; it starts to
    // advance on the next update.
    if (_managersThoughts2Text)
        _managersThoughts2Text->SetText(m_thoughts1.Typed() < m_thoughts1.Length() ? std::string()
                                                                                    : m_thoughts2.Markup(_managersThoughts2Text->color()));
}

void ManagerAdvice_Panel::PlayerPressed(Player* player)
{
    PanelManager* manager = PanelManager::Instance.Get();
    BasePanel* card = manager ? manager->GetPanelByKind(ui::ScreenKind::PlayerInfoPanel) : nullptr;
    // Without a panel manager or a player card the tap does nothing.
    if (!card) return;
    // The player is set before the card comes in, so it has him by the time it is shown.
    if (auto* info = dynamic_cast<ui::PlayerInfoScreen*>(card)) info->SetPlayer(player);
    card->BringIn();
}

void ManagerAdvice_Panel::OnManagersReport() { ManagerAdvice::OnManagersReport(); }

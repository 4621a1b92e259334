/*
 * Shows one candidate in the staff market's list and opens his card when pressed. MakeTemplate
 * describes the row and Bind attaches the component to the built row, which stays inactive as the
 * pattern for copies. Clone copies the component's pointers as they are, and RemapReferences then
 * turns them towards the copy's own parts. From then on UpdateData passes records to SetStaff,
 * which rewrites the texts and marks and remembers the staff member for Pressed.
 */
#include "screens/career/StaffTransferMarket_ListItem.h"

#include "screens/career/StaffSearchDataCard.h"
#include "services/Avatar.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelGroup.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FormationManager.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

using ClubScreenParts::SetText;
using ui::At;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Decides whether a preferred style and formation are shown. All roles but these three count as
// coaching, so a new StaffType would count as coaching until it is added here.
bool IsCoachingRole(StaffType role)
{
    return role != StaffType::Physiotherapist && role != StaffType::CommercialManager && role != StaffType::SportsScientist;
}

} // namespace

Part StaffTransferMarket_ListItem::MakeTemplate(const std::string& list, bool landscape)
{
    auto part = [&list](const char* name) { return RowPart(list, name); };
    // Part names start from the list's name, which keeps the rows of two lists apart, and Bind
    // looks them up by the same names. The columns form two lines: anchors from 0.5 to 1 are the
    // upper one, 0 to 0.5 the lower.
    return MakePart(PartKind::Button, list + " Row", ui::ListRow(landscape ? 96.0f : 150.0f)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Rect, part("Face"), Between({0.005f, 0.05f}, {0.065f, 0.95f})),
        MakePart(PartKind::Image, part("Rating"), Between({0.07f, 0.3f}, {0.13f, 0.95f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, part("Rating Text"), ui::Fill()).Style("Body"),
        }),
        Line(part("Name"), {0.14f, 0.5f}, {0.42f, 1}),
        Line(part("Age"), {0.42f, 0.5f}, {0.5f, 1}),
        Line(part("Role"), {0.5f, 0.5f}, {0.68f, 1}),
        MakePart(PartKind::Image, part("Badge"), Between({0.68f, 0.55f}, {0.71f, 0.95f})),
        Line(part("Club"), {0.72f, 0.5f}, {0.93f, 1}),
        Line(part("Status"), {0.14f, 0}, {0.32f, 0.5f}),
        Line(part("Style"), {0.32f, 0}, {0.48f, 0.5f}),
        Line(part("Formation"), {0.48f, 0}, {0.58f, 0.5f}),
        Line(part("Wage"), {0.58f, 0}, {0.74f, 0.5f}),
        Line(part("Contract"), {0.74f, 0}, {0.84f, 0.5f}),
        MakePart(PartKind::Image, part("Attracted"), At({1, 0.75f}, {-30, 0}, {34, 34})).Sprite("IconStar"),
    });
}

StaffTransferMarket_ListItem* StaffTransferMarket_ListItem::Bind(const ui::BuiltLayout& built, const std::string& list)
{
    auto text = [&](const char* name) { return built.Get<host::Text>(RowPart(list, name)); };
    // The row is used without a check, so `built` must come from a layout holding MakeTemplate's
    // part for the same list name.
    host::GameObject* templ = built.Find(list + " Row");
    auto* row = templ->AddComponent<StaffTransferMarket_ListItem>();
    row->BindShared(built, list);
    row->_contractStatus = text("Status");
    row->_prefstyle = text("Style");
    row->_prefform = text("Formation");
    row->wage = text("Wage");
    row->_targetRating = text("Rating Text");
    // The colouring component is added here rather than in the layout, and needs both the number's
    // text and the panel behind it.
    row->_targetRatingCol = built.Find(RowPart(list, "Rating"))->AddComponent<RatingColour>();
    row->_targetRatingCol->rating = row->_targetRating;
    row->_targetRatingCol->imageToColour = built.Get<host::Image>(RowPart(list, "Rating"));
    row->attractedToYourClubImg = built.Find(RowPart(list, "Attracted"));
    // Long names run past their column instead of wrapping onto a second line, which the
    // half-height row has no room for.
    for (host::Text* t : {row->_targetName, row->_targetClub}) t->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    templ->SetActive(false);
    return row;
}

void StaffTransferMarket_ListItem::UpdateData(IListData* data)
{
    // Null or a record of another type fails the cast and leaves the row as it was.
    if (auto* record = dynamic_cast<StaffListRecord*>(data)) SetStaff(record->staff);
}

void StaffTransferMarket_ListItem::SetStaff(Staff* staff)
{
    if (!staff) return;
    _staff = staff;
    if (Avatar* face = PrepareFace()) face->SetFromSeed(staff->_avatarID);
    SetText(_targetName, staff->_name);
    SetText(_targetAge, std::to_string(staff->GetAge()));
    SetText(_targetRating, std::to_string(staff->_rating));
    if (_targetRatingCol) _targetRatingCol->SetRating(staff->_rating);
    SetText(_targetRole, Utils::GetRoleString(staff->_position));
    SetText(_contractStatus, host::Localisation::Get(staff->GetContractStatusString()));
    ShowClub(staff->GetClub());
    const bool coaching = IsCoachingRole(staff->_position);
    // Both columns are written whatever the role, so a reused row does not keep the previous
    // candidate's style or formation.
    SetText(_prefstyle, coaching ? Utils::GetPlayingStyleString(staff->_preferredPlaystyle()) : "");
    SetText(_prefform, coaching ? FormationManager::GetFormationString(staff->_preferredFormation) : "");
    SetText(_contractExp, staff->GetContractExpiryYearString());
    SetText(wage, Utils::GetFormattedCurrency(staff->_wage()));
    Club* mine = World::MyClub();
    // Without a club of the user's there is nothing to be attracted to, and the mark is hidden.
    ClubScreenParts::SetShown(attractedToYourClubImg, mine && staff->IsStaffMemberAtractedToClub(mine));
}

void StaffTransferMarket_ListItem::Pressed()
{
    PanelManager* manager = PanelManager::Instance.Get();
    PanelGroup* nav = manager ? manager->GetPanelGroup("MainNav") : nullptr;
    // The size is checked before indexing: a slot of 5 needs at least 6 panels.
    BasePanel* panel = nav && static_cast<int>(nav->m_panels.size()) > StaffSearchDataCard::Slot
                           ? nav->m_panels[static_cast<size_t>(StaffSearchDataCard::Slot)]
                           : nullptr;
    // A missing manager, group or slot gives a null panel, and the cast of null is null again, so
    // the one test below covers these cases and a panel of the wrong type.
    auto* card = dynamic_cast<StaffSearchDataCard*>(panel);
    if (!card || !_staff) {
        host::Log::Info("Staff market row: no candidate card or no staff member to open");
        return;
    }
    // The staff member goes in first, so the card already has him when it comes in.
    card->SetStaff(_staff);
    card->BringIn();
}

void StaffTransferMarket_ListItem::RemapReferences(const host::ReferenceMap& map)
{
    // A row pointer added to this class needs a line here, or copies would write into the
    // template's part. _staff and goToStaffDataCard are left alone because they refer to things
    // outside the row.
    RemapShared(map);
    _targetRating = map.Map(_targetRating);
    _targetRatingCol = map.Map(_targetRatingCol);
    _prefstyle = map.Map(_prefstyle);
    _prefform = map.Map(_prefform);
    wage = map.Map(wage);
    _contractStatus = map.Map(_contractStatus);
    attractedToYourClubImg = map.Map(attractedToYourClubImg);
}

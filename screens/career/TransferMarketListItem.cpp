/*
 * Shows one player in the transfer market's list, with his figures, status marks and whoever
 * shortlisted him. MakeTemplate and Bind prepare an inactive pattern row, and RemapReferences fits
 * each copy's pointers to its own parts. UpdateData then hands a player to SetPlayer, which
 * overwrites the row's contents and leaves the shortlist marks to ShowShortlisted. Pressed opens
 * the info panel for the player last set.
 */
#include "screens/career/TransferMarketListItem.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "services/Avatar.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"

namespace {

using ClubScreenParts::SetText;
using ui::At;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// An unmet mark is drawn at 15% opacity rather than hidden, so its place in the row stays visible.
const host::Color kOff{1, 1, 1, 0.15f};
const host::Color kOn{1, 1, 1, 1};

// Used for the attraction and loan marks; the injury and suspension marks are switched on and off
// as objects instead.
void Tint(host::Image* image, bool on)
{
    if (image) image->SetColor(on ? kOn : kOff);
}

} // namespace

Part TransferMarketListItem::MakeTemplate(const std::string& list, bool landscape)
{
    auto part = [&list](const char* name) { return RowPart(list, name); };
    // The four marks share one height and are set by offsets from the right edge, at -30, -70,
    // -110 and -145. The first two are 34 wide and 40 apart, which leaves a gap of 6, so a wider
    // icon means moving its neighbours. Names are built from the list's name and must agree with
    // those in Bind.
    return MakePart(PartKind::Button, list + " Row", ui::ListRow(landscape ? 96.0f : 150.0f)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Rect, part("Face"), Between({0.005f, 0.05f}, {0.065f, 0.95f})),
        MakePart(PartKind::Image, part("Rating"), Between({0.07f, 0.52f}, {0.13f, 0.95f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, part("Rating Text"), ui::Fill()).Style("Body"),
        }),
        MakePart(PartKind::Image, part("Position Back"), Between({0.07f, 0.05f}, {0.13f, 0.48f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, part("Position"), ui::Fill()).Style("Body"),
        }),
        Line(part("Name"), {0.14f, 0.5f}, {0.42f, 1}),
        Line(part("Age"), {0.42f, 0.5f}, {0.5f, 1}),
        Line(part("Role"), {0.5f, 0.5f}, {0.66f, 1}),
        MakePart(PartKind::Image, part("Badge"), Between({0.66f, 0.55f}, {0.69f, 0.95f})),
        Line(part("Club"), {0.7f, 0.5f}, {0.9f, 1}),
        Line(part("Nation"), {0.14f, 0}, {0.32f, 0.5f}),
        Line(part("Style"), {0.32f, 0}, {0.46f, 0.5f}),
        Line(part("Wage"), {0.46f, 0}, {0.6f, 0.5f}),
        Line(part("Value"), {0.6f, 0}, {0.74f, 0.5f}),
        Line(part("Contract"), {0.74f, 0}, {0.8f, 0.5f}),
        MakePart(PartKind::Image, part("Attracted"), At({1, 0.75f}, {-70, 0}, {34, 34})).Sprite("IconStar"),
        MakePart(PartKind::Image, part("Loanable"), At({1, 0.75f}, {-30, 0}, {34, 34})).Sprite("IconBall"),
        MakePart(PartKind::Rect, part("Shortlisted Face"), Between({0.8f, 0.02f}, {0.835f, 0.48f})),
        Line(part("Shortlisted"), {0.84f, 0}, {0.99f, 0.5f}),
        MakePart(PartKind::Image, part("Injured"), At({1, 0.75f}, {-110, 0}, {30, 30})).Sprite("IconClose").Style("Progress"),
        MakePart(PartKind::Image, part("Suspended"), At({1, 0.75f}, {-145, 0}, {30, 30})).Sprite("IconClose"),
    });
}

TransferMarketListItem* TransferMarketListItem::Bind(const ui::BuiltLayout& built, const std::string& list)
{
    auto text = [&](const char* name) { return built.Get<host::Text>(RowPart(list, name)); };
    // The row and its rating part are used unchecked, so the layout must contain the template made
    // for this same list name.
    host::GameObject* templ = built.Find(list + " Row");
    auto* row = templ->AddComponent<TransferMarketListItem>();
    row->BindShared(built, list);
    row->_targetCountry = text("Nation");
    row->_preferStyle = text("Style");
    row->_targetWage = text("Wage");
    row->_targetValue = text("Value");
    row->_targetPosition = text("Position");
    row->_shortlistedText = text("Shortlisted");
    row->_shortlistedAvatarHolder = built.Find(RowPart(list, "Shortlisted Face"));
    row->positionBackground = built.Get<host::Image>(RowPart(list, "Position Back"));
    // Here _targetRating is the colouring component, not a text: SetPlayer gives it the number,
    // and it holds the text and the panel that belong to it.
    row->_targetRating = built.Find(RowPart(list, "Rating"))->AddComponent<RatingColour>();
    row->_targetRating->rating = text("Rating Text");
    row->_targetRating->imageToColour = built.Get<host::Image>(RowPart(list, "Rating"));
    row->attractedToYourClubImg = built.Get<host::Image>(RowPart(list, "Attracted"));
    row->loanableImg = built.Get<host::Image>(RowPart(list, "Loanable"));
    row->injured = built.Find(RowPart(list, "Injured"));
    row->suspended = built.Find(RowPart(list, "Suspended"));
    // The shortlister's name gets the same treatment as the player and club names: it may run past
    // its narrow column but does not wrap.
    for (host::Text* t : {row->_targetName, row->_targetClub, row->_shortlistedText})
        t->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    // The pattern row itself is not meant to be seen.
    templ->SetActive(false);
    return row;
}

void TransferMarketListItem::UpdateData(IListData* data)
{
    // The list data is the player himself, with no record around him. Null is skipped silently,
    // while an object of another type becomes a null player and is logged by SetPlayer.
    if (data) SetPlayer(dynamic_cast<Player*>(data));
}

void TransferMarketListItem::SetPlayer(Player* player)
{
    // The row keeps its earlier player and contents in this case.
    if (!player) {
        host::Log::Error("Null Player");
        return;
    }
    _player = player;
    if (Avatar* face = PrepareFace()) {
        face->SetFromSeed(player->_avatarID);
        face->SetPlayerClothes(1, player->GetKitColor(1), player->GetKitColor(2));
    }
    SetText(_targetName, player->_playerName);
    SetText(_targetAge, std::to_string(player->GetAge()));
    if (_targetRating) _targetRating->SetRating(player->GetRoundedOverallRating());
    // The small box under the rating takes the exact role for his position, and the wider column
    // takes the player's own role string. Both are keys that still need localising.
    SetText(_targetPosition, host::Localisation::Get(Player::GetExactRoleString(player->_position)));
    SetText(_preferStyle, Utils::GetPlayingStyleString(player->_preferredPlaystyle));
    SetText(_targetRole, host::Localisation::Get(player->GetRoleString()));
    SetText(_targetWage, Utils::GetFormattedCurrency(player->_wage()));
    SetText(_targetCountry, Utils::GetNationality(player->_countryID));
    ShowClub(player->GetClub());
    Club* myClub = World::MyClub();
    // The club is tested first because both questions need one; with no club, both marks are drawn
    // faint.
    Tint(attractedToYourClubImg, myClub && player->IsPlayerAttractedToClub(myClub));
    Tint(loanableImg, myClub && player->IsPlayerLoanableByClub(myClub, true));
    SetText(_contractExp, player->GetContractExpiryYearString());
    SetText(_targetValue, Utils::GetFormattedCurrency(player->GetGenericPlayerValuation()));
    ShowShortlisted(*player);
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(player->_position));
    // Set on every call, in both directions, so a reused row does not show the last player's
    // injury or ban.
    if (suspended) suspended->SetActive(player->IsSuspended());
    if (injured) injured->SetActive(player->IsInjured());
}

// A recycled row would keep the last shortlisted player's marks: a player not on the list hides them.
void TransferMarketListItem::ShowShortlisted(const Player& player)
{
    // The text and the face holder are switched together, before the early return, so an unlisted
    // player clears both.
    const bool listed = TransferMarket::IsShortlisted(player);
    if (_shortlistedText) _shortlistedText->gameObject()->SetActive(listed);
    if (_shortlistedAvatarHolder) _shortlistedAvatarHolder->SetActive(listed);
    if (!listed) return;
    // StaffType::Max stands for the user himself; any other value is the role of the staff member
    // who listed the player.
    const StaffType by = TransferMarket::GetShortlistedBy(player);
    SetText(_shortlistedText, by == StaffType::Max ? host::Localisation::Get("You") : Utils::GetRoleString(by));
    // The name is already written by now, so a layout without a face holder still says who listed
    // him.
    if (!_shortlistedAvatarHolder) return;
    int32_t face = 0;
    if (by == StaffType::Max) {
        const TRVUser* user = World::CurrentUser();
        if (!user) return;
        face = user->_avatar;
    } else {
        Club* myClub = World::MyClub();
        // Only the role is known, so the face is that of whoever holds the post at the user's club
        // now. If the post is empty, no face is set.
        const Staff* member = myClub ? myClub->GetStaffMember(by) : nullptr;
        if (!member) return;
        face = member->_avatarID;
    }
    // Made the first time this row needs a shortlister's face, then reused with a new seed, so
    // rows that never show a listed player create none.
    if (!_shortlistedAvatar) _shortlistedAvatar = Avatar::Create(_shortlistedAvatarHolder, 40.0f);
    _shortlistedAvatar->SetFromSeed(face);
}

void TransferMarketListItem::Pressed() { PlayerInfo_Panel::Open(_player); }

void TransferMarketListItem::RemapReferences(const host::ReferenceMap& map)
{
    // The shared parts are mapped by the base class, and the pointers this class adds follow. A
    // new one has to be listed too, or a copy would change the original row's part.
    RemapShared(map);
    _targetWage = map.Map(_targetWage);
    _targetPosition = map.Map(_targetPosition);
    _targetValue = map.Map(_targetValue);
    _targetCountry = map.Map(_targetCountry);
    _preferStyle = map.Map(_preferStyle);
    _shortlistedText = map.Map(_shortlistedText);
    _targetRating = map.Map(_targetRating);
    attractedToYourClubImg = map.Map(attractedToYourClubImg);
    loanableImg = map.Map(loanableImg);
    positionBackground = map.Map(positionBackground);
    _shortlistedAvatarHolder = map.Map(_shortlistedAvatarHolder);
    injured = map.Map(injured);
    suspended = map.Map(suspended);
    // Dropped rather than mapped, so that the copy creates its own avatar in its own holder when
    // ShowShortlisted first needs one. With the old pointer kept, the creation would be skipped
    // and the seed would go to the source row's face.
    _shortlistedAvatar = nullptr;
}

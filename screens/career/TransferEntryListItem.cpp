/*
 * Builds, binds and fills the rows of a list of completed transfers. MakeTemplate describes the
 * widgets, and Bind finds them again by name and keeps them in a hidden template row. A copy of
 * that row has its pointers redirected by RemapReferences. Each record then arrives through
 * UpdateData and goes on to SetHistory and ShowPlayer, which take the player from the world while
 * he still matches the record and from the record's own copies otherwise. A press fills an
 * information card with the player found last.
 */
#include "screens/career/TransferEntryListItem.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "markets/transfers/TransferMarketRecords.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "services/Avatar.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"

namespace {

using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// MakeTemplate and Bind both form their names here, so a part is found under the name it was made
// with: list "Sales" and part "Fee" give "Sales Row Fee".
std::string RowPart(const std::string& list, const char* part) { return list + " Row " + part; }

// A transfer side whose club ID finds no club is shown as a free agent.
std::string ClubName(const Club* club) { return club ? club->_clubName : host::Localisation::Get("FreeAgent"); }

// Gives null alike for no manager, no panel of that kind and a panel of another class, so callers
// need only one check.
PlayerInfo_Panel* CardOfKind(ui::ScreenKind kind)
{
    return PanelManager::Instance ? dynamic_cast<PlayerInfo_Panel*>(PanelManager::Instance->GetPanelByKind(kind)) : nullptr;
}

} // namespace

// Two lines of text share the row: player details in the upper half, date, clubs and fee in the
// lower. A part renamed here must be renamed in Bind too.
Part TransferEntryListItem::MakeTemplate(const std::string& list, bool landscape)
{
    auto line = [&list](const char* name, host::Vector2 min, host::Vector2 max) {
        return MakePart(PartKind::Text, RowPart(list, name), Between(min, max)).Style("Line");
    };
    return MakePart(PartKind::Button, list + " Row", ui::ListRow(landscape ? 90.0f : 140.0f)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Rect, RowPart(list, "Face"), Between({0.005f, 0.05f}, {0.075f, 0.95f})),
        MakePart(PartKind::Image, RowPart(list, "Rating"), Between({0.08f, 0.5f}, {0.15f, 0.95f})).Sprite("RoundedPanel").Children({
            MakePart(PartKind::Text, RowPart(list, "Rating Text"), ui::Fill()).Style("Body"),
        }),
        line("Name", {0.16f, 0.5f}, {0.48f, 1}),
        line("Role", {0.48f, 0.5f}, {0.64f, 1}),
        line("Age", {0.64f, 0.5f}, {0.72f, 1}),
        line("Nation", {0.72f, 0.5f}, {0.99f, 1}),
        line("Date", {0.08f, 0}, {0.24f, 0.5f}),
        line("From", {0.24f, 0}, {0.5f, 0.5f}),
        line("To", {0.5f, 0}, {0.76f, 0.5f}),
        line("Fee", {0.76f, 0}, {0.99f, 0.5f}),
    });
}

// Needs a layout built from MakeTemplate with the same list name, because the found objects are
// used without a null check.
TransferEntryListItem* TransferEntryListItem::Bind(const ui::BuiltLayout& built, const std::string& list)
{
    auto text = [&](const char* name) { return built.Get<host::Text>(RowPart(list, name)); };
    host::GameObject* templ = built.Find(list + " Row");
    auto* row = templ->AddComponent<TransferEntryListItem>();
    row->_rect = host::RectTransform::Of(templ);
    row->avatarHolder = built.Find(RowPart(list, "Face"));
    row->playerName = text("Name");
    row->playerRole = text("Role");
    row->playerAge = text("Age");
    row->playerCountry = text("Nation");
    row->transferDate = text("Date");
    row->fromText = text("From");
    row->toText = text("To");
    row->feeText = text("Fee");
    // The layout holds only a plain image and its text; the colouring component is added here and
    // given both by hand.
    row->playerRatingCol = built.Find(RowPart(list, "Rating"))->AddComponent<RatingColour>();
    row->playerRatingCol->rating = text("Rating Text");
    row->playerRatingCol->imageToColour = built.Get<host::Image>(RowPart(list, "Rating"));
    // Player and club names vary in length, so they run past their box instead of wrapping onto a
    // second line.
    for (host::Text* t : {row->playerName, row->fromText, row->toText})
        t->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    templ->SetActive(false);
    return row;
}

// Data of another type casts to null, which SetHistory ignores, so the row keeps what it showed.
void TransferEntryListItem::UpdateData(IListData* data)
{
    if (data) SetHistory(dynamic_cast<TransferHistory*>(data));
}

// The ID alone is not enough: if the record names player 40 differently from today's player 40,
// the result is null and the row falls back to the record.
Player* TransferEntryListItem::LivePlayer(const TransferHistory& history)
{
    Player* p = World::PlayerByID(history.playerID);
    return p && p->_playerName == history.playerName ? p : nullptr;
}

void TransferEntryListItem::SetHistory(const TransferHistory* history)
{
    if (!history) return;
    // A row is filled many times but must subscribe once, or one press would call Pressed once for
    // each record shown so far.
    if (!m_bound) {
        if (auto* button = GetComponent<host::Button>()) button->onClick.Subscribe([this] { Pressed(); });
        m_bound = true;
    }
    // Set before ShowPlayer, which reads it to choose between living player and record; it also
    // replaces the last record's player for Pressed.
    player = LivePlayer(*history);
    ShowPlayer(*history);
    SetText(transferDate, history->timeStamp.ToString("M/d/yyyy"));
    SetText(fromText, ClubName(World::ClubByID(history->fromClubID)));
    SetText(toText, ClubName(World::ClubByID(history->toClubID)));
    // A negative fee marks a loan: -1 shows the loan text, while 0 is still formatted as an
    // amount.
    SetText(feeText, history->fee < 0 ? host::Localisation::Get("Loan") : Utils::GetFormattedCurrency(history->fee));
}

// Without his player the row shows the record's own copies; what the record does not keep stays
// empty rather than showing a recycled row's last player.
void TransferEntryListItem::ShowPlayer(const TransferHistory& history)
{
    if (avatarHolder) {
        if (!avatar) avatar = Avatar::Create(avatarHolder, 60.0f);
        avatar->SetFromSeed(player ? player->_avatarID : history.playerAvatar);
        // The face wears the colours of the club he joined in this transfer, not those of his
        // present club, and grey and white if that club is not found.
        const Club* to = World::ClubByID(history.toClubID);
        if (to)
            avatar->SetPlayerClothes(1, Utils::HexToColor(to->_color1), Utils::HexToColor(to->_color2));
        else
            avatar->SetPlayerClothes(1, host::Color{0.5f, 0.5f, 0.5f, 1}, host::Color::White());
    }
    if (!player) {
        SetText(playerName, history.playerName);
        // The record keeps the role as a text key, so it is localised on display like a living
        // player's role.
        SetText(playerRole, host::Localisation::Get(history.playerRole));
        SetText(playerCountry, "");
        SetText(playerAge, "");
        if (playerRatingCol) playerRatingCol->SetText("");
        return;
    }
    SetText(playerName, player->_playerName);
    SetText(playerRole, host::Localisation::Get(player->GetRoleString()));
    SetText(playerCountry, Utils::GetNationality(player->_countryID));
    SetText(playerAge, std::to_string(player->GetAge()));
    if (playerRatingCol) playerRatingCol->SetRating(player->GetRoundedOverallRating());
}

void TransferEntryListItem::Pressed() { OnSelectPlayerCard(player); }

PlayerInfo_Panel* TransferEntryListItem::OnSelectPlayerCard(Player* p)
{
    // Looked up on the first press and kept; a card not found is searched for again on the next
    // press.
    if (!playerDataCard) playerDataCard = CardOfKind(ui::ScreenKind::PlayerInfoPanelOther);
    if (!myPlayerDataCards) myPlayerDataCards = CardOfKind(ui::ScreenKind::PlayerInfoPanel);
    if (!p || !playerDataCard) return nullptr;
    Club* myClub = World::MyClub();
    // His present club decides, not the clubs of the record. An own player falls back to the
    // general card when the own card is missing, but the general card must exist in either case.
    PlayerInfo_Panel* card = myClub && p->GetClub() == myClub && myPlayerDataCards ? myPlayerDataCards : playerDataCard;
    card->SetPlayer(p);
    return card;
}

void TransferEntryListItem::Destroy() { host::Object::Destroy(gameObject()); }

// Clone copies the members as they are, so a copy's pointers still lead to the source row's
// widgets until they are mapped here. A new widget member needs its line here as well. The two
// card pointers stay as copied, since they refer to panels outside the row.
void TransferEntryListItem::RemapReferences(const host::ReferenceMap& map)
{
    avatarHolder = map.Map(avatarHolder);
    playerName = map.Map(playerName);
    playerRole = map.Map(playerRole);
    transferDate = map.Map(transferDate);
    fromText = map.Map(fromText);
    toText = map.Map(toText);
    feeText = map.Map(feeText);
    playerAge = map.Map(playerAge);
    playerCountry = map.Map(playerCountry);
    playerRatingCol = map.Map(playerRatingCol);
    _rect = map.Map(_rect);
    // The copy makes its own avatar under its own holder, and the cleared flag lets SetHistory
    // subscribe this row's button.
    avatar = nullptr;
    m_bound = false;
}

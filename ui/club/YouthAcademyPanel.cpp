/*
 * Shows the youth academy: its manager, a list of first- and second-year scholars, and a card for
 * the one selected. Create builds the parts, a fixed pool of list rows and the button handlers.
 * BringIn resets the selection, then runs ShowManager and ShowPlayers. Selecting a row comes back
 * through OnSelectPlayer, which fills the card, or empties it through ClearCard when given null.
 * selectedPlayer is the shared state: OnSelectPlayer sets it and OnViewProfile reads it.
 */
#include "ui/club/YouthAcademyPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/StaffType.h"
#include "model/Utils.h"
#include "screens/career/PlayerInfoEntry.h"
#include "screens/career/PlayerInfo_Panel.h"
#include "services/Avatar.h"
#include "simulation/YouthManager.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <string>

namespace {

using ClubScreenParts::RatedRow;
using ClubScreenParts::Row;
using ClubScreenParts::SetShown;
using ClubScreenParts::SetText;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Landscape puts the list on the left and the manager above the player card on the right. Portrait
// puts the manager and the card side by side above the list. Only the rectangles and a few sizes
// differ; the part names are common to both, so Create can wire either one.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    const host::Vector2 managerMin = landscape ? host::Vector2{0.61f, 0.62f} : host::Vector2{0.01f, 0.72f};
    const host::Vector2 managerMax = landscape ? host::Vector2{0.99f, top} : host::Vector2{0.495f, top};
    const host::Vector2 cardMin = landscape ? host::Vector2{0.61f, 0.01f} : host::Vector2{0.505f, 0.42f};
    const host::Vector2 cardMax = landscape ? host::Vector2{0.99f, 0.61f} : host::Vector2{0.99f, top};
    const host::Vector2 listMin = landscape ? host::Vector2{0.01f, 0.11f} : host::Vector2{0.01f, 0.09f};
    const host::Vector2 listMax = landscape ? host::Vector2{0.6f, top} : host::Vector2{0.99f, 0.41f};
    Part card = ClubScreenParts::Card(
        "Youth Card", cardMin, cardMax,
        {Row("Youth Card Name", "", {}), Row("Youth Card Face", "", {}),
         Row("Youth Card Role Row", "YouthRole", {"Youth Card Role", "Youth Card Position"}),
         Row("Youth Card Age Row", "YouthAge", {"Youth Card Age", "Youth Card Nationality"}),
         RatedRow("Youth Card Rating Row", "YouthRating", "Youth Card Rating"),
         RatedRow("Youth Card GK Row", "YouthGoalkeeping", "Youth Card GK"),
         RatedRow("Youth Card Def Row", "YouthDefending", "Youth Card Def"),
         RatedRow("Youth Card Pas Row", "YouthPassing", "Youth Card Pas"),
         RatedRow("Youth Card Att Row", "YouthAttacking", "Youth Card Att"),
         RatedRow("Youth Card Fin Row", "YouthFinishing", "Youth Card Fin"),
         Row("Youth Card Behaviour Row", "YouthBehaviour", {"Youth Card Behaviour"}),
         Row("Youth Card Personality Row", "YouthPersonality", {"Youth Card Personality"}),
         Row("Youth Card Mentality Row", "YouthMentality", {"Youth Card Mentality"}),
         Row("Youth Card Style Row", "YouthPlayStyle", {"Youth Card Style"}), Row("Youth Card Maturity", "YouthMaturity", {}),
         Row("Youth Card Actions", "", {})});
    // The button goes into whichever row is last, so "Youth Card Actions" must stay at the end of
    // the list above. A row added after it would receive the button instead.
    card.children.back().children.push_back(ClubScreenParts::Button("Youth View Profile", "YouthViewProfile", {0.2f, 0}, {0.8f, 1}));
    ui::ScreenLayout layout;
    layout.name = landscape ? "YouthAcademyPanel" : "YouthAcademyPanelPort";
    layout.root = MakePart(PartKind::Image, "Youth Academy", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Youth", "Youth", landscape),
        ClubScreenParts::Card("Youth Manager", managerMin, managerMax,
                              {Row("Youth Manager Name", "YouthAcademyManager", {"Youth Manager Name Text"}),
                               Row("Youth Manager Face", "", {}),
                               RatedRow("Youth Academy Rating Row", "YouthAcademyRating", "Youth Academy Rating"),
                               RatedRow("Youth Manager Rating Row", "YouthManagerRating", "Youth Manager Rating"),
                               Row("Youth Manager Style Row", "YouthPersonality", {"Youth Manager Style"}),
                               Row("Youth Manager Formation Row", "SquadU23Formation", {"Youth Manager Formation"}),
                               Row("Youth Manager Play Style Row", "YouthPlayStyle", {"Youth Manager Play Style"})}),
        std::move(card),
        MakePart(PartKind::Rect, "Youth List", Between(listMin, listMax)),
    });
    // The two buttons run along the bottom, under the list: in landscape they end at 0.1 where the
    // list starts at 0.11, and in portrait at 0.08 against 0.09. They are added to the root after
    // the cards, moved out of the temporary row.
    for (Part& button : ClubScreenParts::ButtonRow({{"Youth Manager Button", "AcademyManagerProspects"}, {"Youth Training Button", "TrainingAndAcademy"}},
                                                   {0.01f, 0.01f}, {landscape ? 0.6f : 0.99f, landscape ? 0.1f : 0.08f}))
        layout.root.children.push_back(std::move(button));
    // These four names are the ones Create binds; a new button needs an entry in both places.
    layout.handlers = {"Youth Back", "Youth View Profile", "Youth Manager Button", "Youth Training Button"};
    return layout;
}

Avatar* FaceIn(const ui::BuiltLayout& built, const char* part, float width)
{
    return Avatar::Create(built.Find(part), width);
}

// Lets a rating cell be absent, so callers need no check of their own.
void SetRated(RatingColour* colour, int32_t rating)
{
    if (colour) colour->SetRating(rating);
}

} // namespace

const ui::ScreenLayout& YouthAcademyPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void YouthAcademyPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// Builds the layout, wires each field to its part by name and creates the list rows once. The part
// names are repeated as plain strings, so renaming one in MakeLayout means renaming it here too.
// No club data is read here; that waits for BringIn.
YouthAcademyPanel* YouthAcademyPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until all fields, rows and handlers are in place, then switched on at the end.
    root->SetActive(false);
    auto* panel = root->AddComponent<YouthAcademyPanel>();
    const auto text = [&built](const char* part) { return built.Get<host::Text>(part); };
    const auto rated = [&built](const char* part) { return ClubScreenParts::RatedCell(built, part); };
    panel->clubBadge = built.Find("Youth Badge")->AddComponent<ClubBadge>();
    panel->academyRating = rated("Youth Academy Rating");
    panel->academyMgrRating = rated("Youth Manager Rating");
    panel->academyMgrName = text("Youth Manager Name Text");
    panel->academyMgrStyle = text("Youth Manager Style");
    panel->academyMgrFormation = text("Youth Manager Formation");
    panel->academyMgrPlayStyle = text("Youth Manager Play Style");
    panel->academyMgrAvatar = FaceIn(built, "Youth Manager Face", 60.0f);
    panel->playerAvatar = FaceIn(built, "Youth Card Face", 60.0f);
    panel->playerName = text("Youth Card Name Label");
    panel->playerRole = text("Youth Card Role");
    panel->playerPos = text("Youth Card Position");
    panel->playerAge = text("Youth Card Age");
    panel->playerNationality = text("Youth Card Nationality");
    panel->playerBehaviour = text("Youth Card Behaviour");
    panel->playerPersonality = text("Youth Card Personality");
    panel->playerMentality = text("Youth Card Mentality");
    panel->playerPlayStyle = text("Youth Card Style");
    panel->playerRating = rated("Youth Card Rating");
    panel->GKRating = rated("Youth Card GK");
    panel->DefRating = rated("Youth Card Def");
    panel->PasRating = rated("Youth Card Pas");
    panel->AttRating = rated("Youth Card Att");
    panel->FinRating = rated("Youth Card Fin");
    panel->maturityString = built.Find("Youth Card Maturity");
    panel->viewProfileBtn = built.Find("Youth View Profile");
    host::GameObject* list = built.Find("Youth List");
    list->AddComponent<host::Mask>();
    list->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.08f));
    list->AddComponent<host::ScrollRect>()->SetVertical(true);
    auto* rows = list->AddComponent<ScrollList>();
    rows->m_additionalItemSpacing = 4.0f;
    // The rows are made up front and reused: ShowPlayers hides or refills them and never creates
    // more, so kRows is the most scholars the list can show. Each one goes both to the ScrollList,
    // which places it, and to youthPlayers, which is how this class reaches it.
    for (int i = 0; i < kRows; ++i) {
        PlayerInfoEntry* row = PlayerInfoEntry::Create(list, landscape);
        row->gameObject()->SetName("Youth Row " + std::to_string(i));
        rows->AddItem(row->gameObject());
        panel->youthPlayers.push_back(row);
    }
    // The first two handlers hold a plain pointer to the panel and must not run after it is gone.
    // The other two need no panel and open a screen by its name.
    built.Bind("Youth Back", [panel] { panel->GoToLastPanel(); });
    built.Bind("Youth View Profile", [panel] { panel->OnViewProfile(); });
    built.Bind("Youth Manager Button", [] { ClubScreenParts::Open("Academy Manager"); });
    built.Bind("Youth Training Button", [] { ClubScreenParts::Open("Training And Academy"); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void YouthAcademyPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // Cleared before the club check, so even when the user has no club, OnViewProfile cannot open
    // a player left over from an earlier visit.
    selectedPlayer = nullptr;
    Club* club = ClubScreenParts::MyClub();
    if (!club) return;
    clubBadge->SetBadge(club);
    ShowManager();
    ShowPlayers();
}

// Requires the user to have a club, as the pointer is dereferenced at once; BringIn checks this
// first. The club may still lack an academy manager, in which case the texts are emptied, the face
// is set to the null avatar and both ratings are set to 0.
void YouthAcademyPanel::ShowManager()
{
    Club& club = *ClubScreenParts::MyClub();
    Staff* manager = club.GetStaffMember(StaffType::AcademyManager);
    SetText(academyMgrName, manager ? manager->_name : "");
    if (academyMgrAvatar) {
        if (manager) academyMgrAvatar->SetFromSeed(manager->_avatarID);
        else academyMgrAvatar->SetNullAvatar();
    }
    // This rating belongs to the club rather than the manager, yet it too drops to 0 while the
    // post is vacant.
    SetRated(academyRating, manager ? club.GetAcademyRating() : 0);
    SetRated(academyMgrRating, manager ? manager->_rating : 0);
    SetText(academyMgrStyle, manager ? Utils::GetPersonalityString(manager->_personality) : "");
    SetText(academyMgrFormation, manager ? Utils::GetFormationString(manager->_preferredFormation) : "");
    SetText(academyMgrPlayStyle, manager ? Utils::GetPlayingStyleString(manager->GetPreferredPlaystyle(false)) : "");
}

// Refills the row pool from the two scholar years, first year on top, and ends with nobody
// selected.
void YouthAcademyPanel::ShowPlayers()
{
    // Hiding every row first means that a shorter list than last time leaves no old players
    // showing at the end.
    for (PlayerInfoEntry* row : youthPlayers) row->gameObject()->SetActive(false);
    size_t used = 0;
    for (const YouthManager::Year* year : {&YouthManager::firstYearScholars, &YouthManager::secondYearScholars}) {
        for (Player* scholar : *year) {
            // Null entries take no row, so a year of A, null, B fills two adjacent rows. Once the
            // pool is used up, further scholars are passed over, which cuts off second-years
            // first.
            if (!scholar || used >= youthPlayers.size()) continue;
            PlayerInfoEntry* row = youthPlayers[used++];
            row->gameObject()->SetActive(true);
            row->SetPlayer(scholar, true, [this](Player* player) { OnSelectPlayer(player); });
        }
    }
    // Drops a selection that may refer to a player no longer listed, and empties the card.
    OnSelectPlayer(nullptr);
}

// Makes the player the current selection and fills the card with their details; null clears both.
// It is called from the row callback set in ShowPlayers, and by ShowPlayers itself with null.
void YouthAcademyPanel::OnSelectPlayer(Player* player)
{
    selectedPlayer = player;
    for (PlayerInfoEntry* row : youthPlayers)
        if (row->gameObject()->activeSelf() && row->GetPlayer() != player) row->ResetPlayerColour();
    if (!player) {
        ClearCard();
        return;
    }
    if (playerAvatar) {
        playerAvatar->SetFromSeed(player->_avatarID);
        playerAvatar->SetPlayerClothes(1, player->GetKitColor(1), player->GetKitColor(2));
    }
    SetText(playerName, player->_playerName);
    SetRated(playerRating, player->GetRoundedOverallRating());
    SetText(playerRole, host::Localisation::Get(player->GetRoleString()));
    SetText(playerAge, std::to_string(player->GetAge()));
    SetText(playerPos, host::Localisation::Get(Player::GetExactRoleString(player->_position)));
    if (positionBackground) {
        positionBackground->gameObject()->SetActive(true);
        positionBackground->SetColor(Utils::GetRoleColour(player->_position));
    }
    SetText(playerNationality, Utils::GetCountryString(player->_countryID));
    // The casts drop any fraction rather than rounding, so 67.9 would show as 67. The overall
    // rating above comes already rounded from the player.
    SetRated(GKRating, static_cast<int32_t>(player->_goalkeeping));
    SetRated(DefRating, static_cast<int32_t>(player->_defending));
    // The passing cell is fed from the midfielding attribute.
    SetRated(PasRating, static_cast<int32_t>(player->_midfielding));
    SetRated(AttRating, static_cast<int32_t>(player->_attacking));
    SetRated(FinRating, static_cast<int32_t>(player->_finishing));
    SetText(playerBehaviour, player->GetBehaviourString());
    SetText(playerPersonality, player->GetPersonaliyString());
    SetText(playerMentality, player->GetAgressionString());
    SetText(playerPlayStyle, Utils::GetPlayingStyleString(player->_preferredPlaystyle));
    // The club id decides which of two parts appears, and for a selected player it is exactly one:
    // the profile button when the id is -10, the maturity text otherwise.
    const bool scholar = player->_clubID == -10;
    SetShown(maturityString, !scholar);
    SetShown(viewProfileBtn, scholar);
}

// Puts the card in its empty state: null avatar, blank texts, ratings of 0. Unlike a filled card,
// it hides both the maturity text and the profile button. It does not touch selectedPlayer, which
// OnSelectPlayer has already set to null by then.
void YouthAcademyPanel::ClearCard()
{
    if (playerAvatar) playerAvatar->SetNullAvatar();
    for (host::Text* text : {playerName, playerRole, playerAge, playerPos, playerNationality, playerBehaviour,
                             playerPersonality, playerMentality, playerPlayStyle})
        SetText(text, "");
    for (RatingColour* rating : {playerRating, GKRating, DefRating, PasRating, AttRating, FinRating}) SetRated(rating, 0);
    if (positionBackground) positionBackground->gameObject()->SetActive(false);
    SetShown(maturityString, false);
    SetShown(viewProfileBtn, false);
}

void YouthAcademyPanel::OnViewProfile()
{
    // With no selection this does nothing, so a press on an empty card is harmless.
    if (selectedPlayer) PlayerInfo_Panel::Open(selectedPlayer);
}

void YouthAcademyPanel::DebugRegenerateNewYouth()
{
    YouthManager::GenerateYouthAtNewClub();
    // The rows still hold the players from before the regeneration, so they have to be refilled at
    // once. This also clears the selection; the manager block is not refreshed.
    ShowPlayers();
}

/*
 * Lets the user retype one name: a club's or its ground's, a player's, a staff member's, a
 * competition's or his own. A setter picks the target first, then BringIn fills the fields with
 * the present name, and Okay runs OnEndEdit, which checks the text, stores it, raises the matching
 * event and closes. Players and staff use two fields, initial and surname; the other targets use
 * one. At most one target is set at a time, and no target at all means the user's own name, so
 * BringIn and OnEndEdit must sort the cases alike.
 */
#include "screens/messages/TextEntryPopUp.h"

#include "ui/framework/DeclaredScreens.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "messages/Renames.h"
#include "model/Club.h"
#include "model/EnteredText.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/World.h"

namespace {

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

ui::Part Field(const char* name, ui::Placement place) { return MakePart(PartKind::InputField, name, place).Style("Field"); }

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "TextEntryPopUp";
    // The single field and the pair share one spot and size on the card, so only one of the two
    // groups may be active; ShowLayout sees to that. In the pair the initial takes 0.3 of the 860
    // units, 258, and the surname starts at 0.34.
    layout.root = MakePart(PartKind::Image, "Text Entry PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Text Entry Card", At({0.5f, 0.5f}, {0, 0}, {1000, 560}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Text, "Text Entry Prompt", At({0.5f, 1}, {0, -40}, {900, 90}))
                    .Term("TextEntryPrompt")
                    .Style("Body"),
                MakePart(PartKind::Rect, "Text Entry Single", At({0.5f, 0.5f}, {0, 40}, {860, 100})).Children({
                    Field("Text Entry Name", Fill()),
                }),
                MakePart(PartKind::Rect, "Text Entry Multi", At({0.5f, 0.5f}, {0, 40}, {860, 100})).Children({
                    Field("Text Entry Initial", ui::Between({0, 0}, {0.3f, 1})),
                    Field("Text Entry Surname", ui::Between({0.34f, 0}, {1, 1})),
                }),
                MakePart(PartKind::Text, "Text Entry Refused", At({0.5f, 0.5f}, {0, -60}, {900, 70}))
                    .Term(Renames::RefusedKey)
                    .Style("Body"),
                MakePart(PartKind::Button, "Text Entry Okay", At({0.5f, 0}, {0, 30}, {340, 100}))
                    .Term("ButtonOkay")
                    .Sprite("RoundedPanel")
                    .Style("ButtonGold"),
            }),
    });
    layout.portrait = {{"Text Entry Card", At({0.5f, 0.5f}, {0, 0}, {1000, 760})},
                       {"Text Entry Prompt", At({0.5f, 1}, {0, -60}, {900, 120})}};
    layout.handlers = {"Text Entry Okay"};
    return layout;
}

void SetField(host::InputField* field, const std::string& text)
{
    if (field) field->SetTextWithoutNotify(text);
}

// Returns a reference, so a missing field needs an empty string that outlives the call; the static
// one serves for that.
const std::string& TextOf(const host::InputField* field)
{
    static const std::string none;
    return field ? field->text() : none;
}

} // namespace

const ui::ScreenLayout& TextEntryPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void TextEntryPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

TextEntryPopUp* TextEntryPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<TextEntryPopUp>();
    built.Bind("Text Entry Okay", [popUp] { popUp->OnEndEdit(); });
    popUp->promptText = built.Get<host::Text>("Text Entry Prompt");
    popUp->inputField = built.Get<host::InputField>("Text Entry Name");
    popUp->inputFieldInitial = built.Get<host::InputField>("Text Entry Initial");
    popUp->inputFieldSurname = built.Get<host::InputField>("Text Entry Surname");
    for (host::InputField* field : {popUp->inputField, popUp->inputFieldInitial, popUp->inputFieldSurname})
        field->SetCharacterLimit(static_cast<int>(EnteredText::MaxBytes));
    popUp->singleNameObj = built.Find("Text Entry Single");
    popUp->multiNameObj = built.Find("Text Entry Multi");
    popUp->refusedText = built.Get<host::Text>("Text Entry Refused");
    popUp->refusedText->SetColor(host::Color(0.8f, 0.1f, 0.1f, 1.0f));
    // Must follow the lookups above, which still use the built layout.
    popUp->m_layout = std::move(built);
    return popUp;
}

// Each setter calls this before storing its own target, as a leftover one could win the checks in
// BringIn and OnEndEdit. It also resets editMainName, so setters that use the flag assign it
// afterwards.
void TextEntryPopUp::ClearTargets()
{
    editClub = nullptr;
    editPlayer = nullptr;
    editStaff = nullptr;
    competitionID.reset();
    editMainName = false;
}

// With mainName the club's name is edited, without it the ground's. The club must not be null,
// since a null target reads as none and the pop-up would turn to the user's name.
void TextEntryPopUp::SetClub(Club* club, bool mainName)
{
    ClearTargets();
    editClub = club;
    editMainName = mainName;
}

void TextEntryPopUp::SetPlayer(Player* player)
{
    ClearTargets();
    editPlayer = player;
}

void TextEntryPopUp::SetPlayer(Staff* staff)
{
    ClearTargets();
    editStaff = staff;
}

void TextEntryPopUp::SetCompetition(const std::string& compID)
{
    ClearTargets();
    competitionID = compID;
}

// Leaves every target empty on purpose, which is how the user's own name is chosen; the flag then
// picks surname or first name.
void TextEntryPopUp::SetUserName(bool surname)
{
    ClearTargets();
    editMainName = surname;
}

void TextEntryPopUp::ShowLayout(bool twoParts)
{
    if (singleNameObj) singleNameObj->SetActive(!twoParts);
    if (multiNameObj) multiNameObj->SetActive(twoParts);
}

void TextEntryPopUp::ShowRefused(bool refused)
{
    if (refusedText) refusedText->gameObject()->SetActive(refused);
}

void TextEntryPopUp::FillSingle(const std::string& name)
{
    ShowLayout(false);
    SetField(inputField, name);
}

// Splits the stored name for the two fields; TypedParts joins them again when Okay is pressed.
void TextEntryPopUp::FillParts(const std::string& name)
{
    ShowLayout(true);
    const Renames::Parts parts = Renames::Split(name);
    SetField(inputFieldInitial, parts.initial);
    SetField(inputFieldSurname, parts.surname);
}

void TextEntryPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Any other arrival leaves the fields and the refusal line alone, so text already typed is not
    // overwritten.
    if (!calledByManager) return;
    // Hides a refusal left from the last time the pop-up was used.
    ShowRefused(false);
    if (!inputField) return;
    if (editClub) {
        FillSingle(editMainName ? editClub->_clubName : editClub->_ground);
    } else if (editPlayer) {
        FillParts(editPlayer->_playerName);
    } else if (editStaff) {
        FillParts(editStaff->_name);
    } else if (competitionID) {
        FillSingle(CompetitionManager::GetCompetitionName(*competitionID));
    } else {
        const TRVUser* user = World::CurrentUser();
        FillSingle(user ? (editMainName ? user->_lastName : user->_firstName) : std::string());
    }
}

std::optional<std::string> TextEntryPopUp::TypedSingle()
{
    std::optional<std::string> name = Renames::Single(TextOf(inputField));
    ShowRefused(!name);
    return name;
}

// The refusal line appears only when both fields hold something and Join still gives no name. With
// one field empty there is no name either, but the line stays hidden and the pop-up simply waits.
std::optional<std::string> TextEntryPopUp::TypedParts()
{
    const std::string& initial = TextOf(inputFieldInitial);
    const std::string& surname = TextOf(inputFieldSurname);
    std::optional<std::string> name = Renames::Join(initial, surname);
    ShowRefused(!name && !initial.empty() && !surname.empty());
    return name;
}

void TextEntryPopUp::EndClub(const std::string& name)
{
    if (editMainName) {
        // Stored before the event is raised, so listeners that read the club see the new name.
        editClub->_clubName = name;
        OnTeamNameChanged.Invoke();
    } else {
        editClub->_ground = name;
        OnGroundNameChanged.Invoke();
    }
}

void TextEntryPopUp::EndCompetition(const std::string& name)
{
    // Renamed only where a screen shows it again.
    if (OnCompetitionNameChanged.Count() == 0) return;
    // Reads competitionID without a check; OnEndEdit calls this only when it is set.
    CompetitionManager::SetCompetitionName(*competitionID, name);
    OnCompetitionNameChanged.Invoke();
}

void TextEntryPopUp::EndUser(const std::string& name)
{
    TRVUser* user = World::CurrentUser();
    // Without a current user nothing is stored and no event is raised, yet OnEndEdit still closes
    // the pop-up.
    if (!user) return;
    (editMainName ? user->_lastName : user->_firstName) = name;
    OnYourNameChanged.Invoke();
}

void TextEntryPopUp::OnEndEdit()
{
    // With no field to read there is nothing to store, so Okay just closes.
    if (!inputField) {
        Dismiss();
        return;
    }
    // A refused name keeps the pop-up open with its line, so nothing typed is lost.
    if (editPlayer || editStaff) {
        const std::optional<std::string> name = TypedParts();
        if (!name) return;
        if (editPlayer) {
            editPlayer->_playerName = *name;
            OnPlayerNameChanged.Invoke();
        } else {
            editStaff->_name = *name;
            OnStaffNameChanged.Invoke();
        }
        Dismiss();
        return;
    }
    // Clubs, competitions and the user share the single field. The user comes last because he is
    // known only by the absence of the other targets.
    const std::optional<std::string> name = TypedSingle();
    if (!name) return;
    if (editClub) EndClub(*name);
    else if (competitionID) EndCompetition(*name);
    else EndUser(*name);
    Dismiss();
}

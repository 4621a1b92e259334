/*
 * Shows one club's line in a league table and, in the editor, lets its name be changed.
 * SetEntryInfo and SetNullEntryInfo fill the row and set clubID, and the handlers look the club up
 * by that id when they are used, so the row must be filled before they can do anything.
 * BindControls connects input field and button, and RemapReferences makes a cloned row point at
 * its own widgets.
 */
#include "screens/matchday/LeagueEntry.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "messages/Renames.h"
#include "model/Club.h"
#include "model/LeagueInfo.h"
#include "model/World.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/hub/ClubBadge.h"

#include <optional>
#include <string>

namespace {

void Set(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// Pads ranks 0 to 9 to two places: 7 becomes "07", while 12 and negative ranks stay as they are.
std::string TwoDigits(int rank) { return (rank >= 0 && rank < 10 ? "0" : "") + std::to_string(rank); }

} // namespace

// The icon is one picture turned to show the movement: 90 degrees for a rise, -90 for a fall, 0
// for no change.
void LeagueEntry::SetArrow(host::Color color, float degrees)
{
    if (!_changeIcon) return;
    _changeIcon->SetColor(color);
    if (auto* rect = host::RectTransform::Of(_changeIcon->gameObject())) rect->SetLocalRotation(degrees);
}

void LeagueEntry::SetFigures(const LeagueInfo& info)
{
    Set(_matchesPlayed, std::to_string(info.played));
    Set(_matchesWon, std::to_string(info.won));
    Set(_matchesDrawn, std::to_string(info.drawn));
    Set(_matchesLost, std::to_string(info.lost));
    Set(_goalsFor, std::to_string(info.goalsFor));
    Set(_goalsAgainst, std::to_string(info.goalsAgainst));
    Set(_goalDifference, std::to_string(info.goalDiff));
    Set(_points, std::to_string(info.points));
}

void LeagueEntry::SetEntryInfo(const Club* club, const LeagueInfo& info, int rank)
{
    if (!club) {
        SetNullEntryInfo(rank);
        return;
    }
    // Taken from the object's name on each filling; it decides which squad list Pressed opens.
    runAsEditor = gameObject()->name().find("Editor") != std::string::npos;
    Set(_rank, TwoDigits(rank));
    Set(_clubName, club->_clubName);
    // Set silently, so filling a row does not count as an edit by the user.
    if (clubNameInput) clubNameInput->SetTextWithoutNotify(club->_clubName);
    SetFigures(info);
    if (clubBadge) clubBadge->SetBadge(club);
    // A smaller rank is a better place: going from 5 to 3 gives the green arrow, from 3 to 5 the
    // red one. Until a second match has been played the arrow stays white and unturned.
    if (info.played > 1 && club->_leagueRank < club->_oldRank)
        SetArrow(host::Color(0, 1, 0, 1), 90);
    else if (info.played > 1 && club->_leagueRank > club->_oldRank)
        SetArrow(host::Color(1, 0, 0, 1), -90);
    else
        SetArrow(host::Color::White(), 0);
    clubID = club->_clubID;
}

// A place without a club: question marks, zero-filled or default figures and no badge. Every part
// SetEntryInfo writes is reset, so a reused row shows nothing of its former club.
void LeagueEntry::SetNullEntryInfo(int rank)
{
    Set(_rank, TwoDigits(rank));
    Set(_clubName, "???");
    if (clubNameInput) clubNameInput->SetTextWithoutNotify("???");
    SetFigures(LeagueInfo{});
    if (clubBadge) clubBadge->SetBadge(nullptr);
    SetArrow(host::Color::White(), 0);
    // Pressed stops at a negative id, so such a row opens nothing.
    clubID = -1;
}

void LeagueEntry::SetTint(host::Color color)
{
    if (_background) _background->SetColor(color);
}

void LeagueEntry::Pressed()
{
    if (clubID < 0) return;
    Club* club = World::ClubByID(clubID);
    PanelManager* manager = PanelManager::Instance.Get();
    if (!club || !manager) return;
    // Both panels are handled through the SquadListScreen interface; a panel that does not
    // implement it is not opened.
    BasePanel* panel = runAsEditor ? manager->GetSquadListEditorPanel() : manager->GetSquadListPanel();
    auto* squadList = dynamic_cast<ui::SquadListScreen*>(panel);
    if (!squadList) return;
    // The club is set first, so the panel already has it when it is brought in.
    squadList->SetClub(club, runAsEditor);
    panel->BringIn();
}

void LeagueEntry::OnEditName() { OnEditClub(); }

void LeagueEntry::OnEditClub()
{
    PanelManager* manager = PanelManager::Instance.Get();
    Club* club = World::ClubByID(clubID);
    if (manager && club) manager->ShowClubOverviewPanel(club);
}

// Takes over the typed name if Renames::Single accepts it. The club itself is changed, not only
// the row; other rows or screens already showing the old name are not redrawn from here.
void LeagueEntry::OnEndEdit()
{
    Club* club = World::ClubByID(clubID);
    if (!clubNameInput || !club) return;
    const std::optional<std::string> name = Renames::Single(clubNameInput->text());
    // The field counts letters, a saved record bytes: a name it cannot hold is refused, told, and
    // the field shows the club's name again.
    if (!name) {
        host::Log::Warning("Club name refused for " + club->_clubName);
        clubNameInput->SetTextWithoutNotify(club->_clubName);
        if (PanelManager* manager = PanelManager::Instance.Get())
            manager->ShowWarning("RenameRefusedTitle", Renames::RefusedKey, -1, false, false);
        return;
    }
    clubNameInput->SetTextWithoutNotify(*name);
    // Leaving the field without a change ends here, so no rename is logged.
    if (*name == club->_clubName) return;
    club->_clubName = *name;
    Set(_clubName, *name);
    host::Log::Info("Club " + std::to_string(club->_clubID) + " renamed " + *name);
}

// Call it once for each row: the handlers capture this very object, and a second call would
// subscribe them again.
void LeagueEntry::BindControls()
{
    if (clubNameInput) clubNameInput->onEndEdit.Subscribe([this](const std::string&) { OnEndEdit(); });
    if (editButton) editButton->onClick.Subscribe([this] { OnEditClub(); });
}

// Clone copies the pointers as they are, so until this has run the copy still refers to the
// template's widgets. A widget pointer added to the class has to be mapped here too, or a copied
// row would write into the template.
void LeagueEntry::RemapReferences(const host::ReferenceMap& map)
{
    _background = map.Map(_background);
    // The list holds the addresses of the members, so the mapped pointer is written back into the
    // member itself.
    for (host::Text** text : {&_rank, &_clubName, &_matchesPlayed, &_matchesWon, &_matchesDrawn, &_matchesLost,
                              &_goalsFor, &_goalsAgainst, &_goalDifference, &_points})
        *text = map.Map(*text);
    clubNameInput = map.Map(clubNameInput);
    _changeIcon = map.Map(_changeIcon);
    clubBadge = map.Map(clubBadge);
    editButton = map.Map(editButton);
}

#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <cstdint>
#include <memory>

class Club;
class ClubBadge;
struct LeagueInfo;
namespace host {
class Button;
class Image;
class InputField;
class Text;
}

// One row of a league table: rank, club, figures, the movement arrow and the zone tint. In the
// data editor (an object named "...Editor...") the club's name can be changed in place.
class LeagueEntry : public host::Component, public host::IReferenceRemap {
public:
    // Configured; every part is optional.
    host::Image* _background = nullptr;
    host::Text* _rank = nullptr;
    host::Text* _clubName = nullptr;
    host::Text* _matchesPlayed = nullptr;
    host::Text* _matchesWon = nullptr;
    host::Text* _matchesDrawn = nullptr;
    host::Text* _matchesLost = nullptr;
    host::Text* _goalsFor = nullptr;
    host::Text* _goalsAgainst = nullptr;
    host::Text* _goalDifference = nullptr;
    host::Text* _points = nullptr;
    host::InputField* clubNameInput = nullptr;
    host::Image* _changeIcon = nullptr;
    ClubBadge* clubBadge = nullptr;
    // The editor's button that opens the club's overview (name, ground, kit).
    host::Button* editButton = nullptr;

    int32_t clubID = -1;
    bool runAsEditor = false;

    void SetEntryInfo(const Club* club, const LeagueInfo& info, int rank);
    void SetNullEntryInfo(int rank);
    void SetTint(host::Color color);

    void Pressed();
    void OnEditName();
    void OnEditClub();
    void OnEndEdit();
    // Joins the editor's input and button to their handlers; a copied row gets none from its template.
    void BindControls();

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LeagueEntry>(*this); }

private:
    void SetArrow(host::Color color, float degrees);
    void SetFigures(const LeagueInfo& info);
};

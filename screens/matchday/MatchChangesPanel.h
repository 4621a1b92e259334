#pragma once

#include "host/core/Color.h"
#include "screens/matchday/MatchChangeModel.h"
#include "ui/framework/BasePanel.h"

#include <array>
#include <string>
#include <vector>

class ActiveMatch_Panel;
class MatchSquad;
namespace host {
class Dropdown;
class GameObject;
class Image;
class Text;
} // namespace host

// The in-match changes: eighteen player cards on the pitch and the bench, swapped two at a time,
// with the formation, mentality, pressing and, from the second half, the playing style. The
// manager's view of the cost decides whether he accepts the set.
class MatchChangesPanel : public BasePanel {
public:
    static constexpr int Formations = 16;
    // The mentality and pressing choices, in the values' order.
    static std::vector<std::string> MentalityOptions();
    static std::vector<std::string> TacticOptions();

    void Awake() override;
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void SetupOptions();

    // Pressing a card picks it; pressing a second one swaps the two.
    void PlayerPressed(int marker);
    bool SwitchMarkers(int marker1, int marker2);
    void Confirm();
    void Cancel();
    void ActionButton1_Pressed();
    void NextFormation();
    void PreviousFormation();
    void RepositionActiveEleven();

    const MatchChangeModel& Model() const { return m_model; }

    ActiveMatch_Panel* _matchPanel = nullptr;
    MatchSquad* _matchSquad = nullptr;
    // One card a marker, in the model's marker order; each shows the player of its place.
    std::array<host::Text*, MatchChangeModel::MarkerCount> _markerTexts{};
    std::array<host::Image*, MatchChangeModel::MarkerCount> _markerImages{};
    host::Text* _formationText = nullptr;
    host::Dropdown* _formationDropdown = nullptr;
    host::Dropdown* _mentalityDropdown = nullptr;
    host::Dropdown* _tacticDropdown = nullptr;
    host::Dropdown* _playstyle = nullptr;
    host::GameObject* _playstyleHolder = nullptr;
    host::Text* _remainingChangesText = nullptr;
    host::Text* _managersThoughts = nullptr;
    int32_t showFormation = 0;
    std::vector<std::string> inPosMentalityOpts;
    std::vector<std::string> outPosMentalityOpts;

private:
    void SetFormationBy(int step);
    void ShowModel();
    MatchChangeModel::Choices Choices() const;

    MatchChangeModel m_model;
    int m_picked = -1;
    // The cards' own colour, under the pick and movement tints.
    host::Color m_cardColour = host::Color::White();
    bool m_cardColourTaken = false;
};

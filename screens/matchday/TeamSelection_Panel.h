#pragma once

#include "host/core/Vector2.h"
#include "screens/matchday/MatchKit.h"
#include "screens/matchday/SelectionState.h"
#include "ui/framework/BasePanel.h"

#include <array>
#include <string>
#include <vector>

class Avatar;
class Club;
class ClubBadge;
class Fixture;
class MatchSquad;
class Player;
class PlayerDropZone;
class PlayerInfoView;
class PlayerSelectMarker;
class RatingColour;
class SquadPreviewPanel;
namespace host {
class Dropdown;
class RectTransform;
class Slider;
class Text;
}

// Before the user's match: the kits, both sides reset and picked, and the user's eleven, bench and
// players left out rearranged by dragging markers on a drawn pitch, with both sides' ratings, the
// manager's thoughts and the scout's report. Its kits are kept for the whole run of the app: every
// screen that draws a player of the match, and the highlight viewer, dress him in his side's.
class TeamSelection_Panel : public BasePanel {
public:
    static constexpr int ElevenCount = 11;
    static constexpr int BenchCount = 7;

    std::vector<PlayerSelectMarker*> _allMarkers;
    std::array<PlayerSelectMarker*, ElevenCount> _startingEleven{};
    std::array<PlayerSelectMarker*, ElevenCount> _oppStartingEleven{};
    std::array<PlayerSelectMarker*, BenchCount> _substitutes{};
    std::vector<PlayerSelectMarker*> _unselected;
    std::array<PlayerDropZone*, ElevenCount> _activeElevenContainers{};
    std::array<PlayerDropZone*, BenchCount> _subContainers{};
    std::array<PlayerDropZone*, ElevenCount> _oppActiveElevenContainers{};
    host::RectTransform* _pitchDisplay = nullptr;
    host::RectTransform* _oppPitchDisplay = nullptr;
    host::RectTransform* _selectionContainer = nullptr;
    host::RectTransform* _backupContainer = nullptr;
    std::vector<Player*> _backup;
    MatchSquad* _matchSquad = nullptr;
    MatchSquad* _oppMatchSquad = nullptr;
    PlayerSelectMarker* _selectedPlayer = nullptr;
    PlayerInfoView* _playerInfoPanel = nullptr;
    BasePanel* _matchPanel = nullptr;
    SquadPreviewPanel* _homePreviewPanel = nullptr;
    SquadPreviewPanel* _awayPreviewPanel = nullptr;
    BasePanel* todaysFixturesPanel = nullptr;
    host::Dropdown* _formationDropdown = nullptr;
    host::Dropdown* _mentalityDropdown = nullptr;
    host::Dropdown* _tacticDropdown = nullptr;
    host::Text* _formationText = nullptr;

    host::Slider* _defenseRating = nullptr;
    host::Slider* _midfieldRating = nullptr;
    host::Slider* _attackRating = nullptr;
    host::Text* _defenseRatingNum = nullptr;
    host::Text* _midfieldRatingNum = nullptr;
    host::Text* _attackRatingNum = nullptr;
    host::Text* _activeSquadOverall = nullptr;
    RatingColour* _activeSquadOverallCol = nullptr;
    host::Text* _activeFitness = nullptr;
    host::Slider* _oppDefenseRating = nullptr;
    host::Slider* _oppMidfieldRating = nullptr;
    host::Slider* _oppAttackRating = nullptr;
    host::Text* _oppDefenseRatingNum = nullptr;
    host::Text* _oppMidfieldRatingNum = nullptr;
    host::Text* _oppAttackRatingNum = nullptr;
    host::Text* _activeOppSquadOverall = nullptr;
    RatingColour* _activeOppSquadOverallCol = nullptr;
    host::Text* _activeOppFitness = nullptr;

    Avatar* _managerAvatar = nullptr;
    Avatar* _scoutAvatar = nullptr;
    host::Text* _managerSpeech = nullptr;
    host::Text* _scoutSpeech = nullptr;
    host::Text* yourTeamName = nullptr;
    host::Text* oppTeamName = nullptr;
    ClubBadge* yourTeamBadge = nullptr;
    ClubBadge* oppTeamBadge = nullptr;
    host::GameObject* changesBtnGroup = nullptr;
    host::GameObject* teamSelectPopUp = nullptr;
    std::vector<std::string> inPosMentalityOpts;
    std::vector<std::string> outPosMentalityOpts;
    host::Text* restPlayersBtnText = nullptr;
    bool restPlayers = false;
    bool initialised = false;

    static inline MatchKit s_homeKit;
    static inline MatchKit s_awayKit;
    static const MatchKit& GetHomeKit() { return s_homeKit; }
    static const MatchKit& GetAwayKit() { return s_awayKit; }
    // His side's kit: the home kit when his club is the home club of today's fixture.
    static const MatchKit& KitOf(const Player& player);
    // Both kits of a fixture; the away side changes when its shirt is too close to the home one.
    static void SetKits(const Club& home, const Club& away);
    // Whether two shirts are too alike to tell apart (channel differences summed under 0.5).
    static bool ColorClash(host::Color home, host::Color away);
    // " " and the one-player or the many-players term over the names; empty for none.
    static std::string PlayersOut(const std::vector<std::string>& names, const char* oneTerm, const char* manyTerm);

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void BringInCompleteEvent() override;

    void Confirm();
    void MakeChanges();
    void ActionButton1_Pressed() { Autopick(); }
    void ToggleRestPlayers();
    void RestPlayers();
    void NextFormation();
    void PreviousFormation();
    void RepositionActiveEleven();

    void PlayerPressed(PlayerSelectMarker* marker);
    void PlayerGrabbed(PlayerSelectMarker* marker);
    void PlayerReleased() {}
    void SwitchMarkers(PlayerSelectMarker* marker1, PlayerSelectMarker* marker2);
    void MoveToActive(PlayerSelectMarker* marker, PlayerDropZone* zone);
    void MoveToSubs(PlayerSelectMarker* marker, PlayerDropZone* zone);
    void MoveToUnpicked(PlayerSelectMarker* marker);

    void Autopick();
    void ApplyChanges();
    void UpdateSquadRatingDisplay();
    void UpdateStartingEleven();
    void UpdateRestPlayersBtn();
    void SetupOptions();
    void CreateYourMarkers();
    void CreateOppMarkers();

    Fixture* GetFixture() const { return m_fixture; }

protected:
    void Awake() override;

private:
    // The squad's eleven, bench and players left out onto the markers, in that order.
    void PlaceMarkers();
    // Puts `marker` into `zone` with `state`: it leaves its zone or the players left out first.
    void MoveInto(PlayerSelectMarker* marker, PlayerDropZone* zone, SelectionState state);
    void MoveToZone(PlayerSelectMarker* marker, PlayerDropZone* zone, SelectionState state);
    // Appended to the players left out, at the end of their container.
    void LeaveOut(PlayerSelectMarker* marker);
    void TakeOutOfUnselected(PlayerSelectMarker* marker);
    // The marker at `index` of the user's markers, made when there are not that many yet.
    PlayerSelectMarker* MarkerAt(size_t index);
    // Slot `slot` of `formation` on a pitch, from its centre.
    static host::Vector2 GridPosition(const host::RectTransform& pitch, int formation, int slot);
    void PlaceZones(const std::array<PlayerDropZone*, ElevenCount>& zones, const host::RectTransform* pitch, int formation);
    // The formation the drop-down shows, set on the squad when it plays another.
    void ApplyFormationChoice();
    void SetFormationBy(int step);
    void ShowRatings(MatchSquad& squad, const std::array<host::Slider*, 3>& sliders, const std::array<host::Text*, 3>& numbers,
                     host::Text* overall, RatingColour* overallColour, host::Text* fitness);
    std::string ManagersThoughts(const Club& club) const;
    std::string ScoutsReport(const Club& opponent) const;
    // Tells the user what the line-up lacks; false when nothing does.
    bool RefuseIncomplete();

    Fixture* m_fixture = nullptr;
    Club* m_myClub = nullptr;
    Club* m_opponent = nullptr;
};

/*
 * Keeps a row of player markers for each side on the drawn pitch. SetEngine builds the markers,
 * ChangesMade gives them players and places, and the engine's tick event then refreshes them while
 * the panel is in. A marker's index in its list is the formation slot, which ties together the
 * squad's active players, the formation's grid points and the widgets.
 */
#include "screens/matchday/MatchDisplayPanel_Player.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "match/MatchEngine.h"
#include "model/FormationManager.h"
#include "model/MatchSquad.h"
#include "screens/matchday/MatchDisplayPanel_Stats.h"
#include "screens/matchday/MatchPlayerDisplay.h"

// Rebuilds the markers from nothing, so a second call does not leave two sets on the pitch. The
// new ones have no player or place until ChangesMade runs.
void MatchDisplayPanel_Player::SetEngine(MatchEngine* matchEngine)
{
    MatchDisplayPanel::SetEngine(matchEngine);
    for (size_t side = 0; side < _playerDisplays.size(); ++side) {
        for (MatchPlayerDisplay* marker : _playerDisplays[side]) host::Object::Destroy(marker->gameObject());
        _playerDisplays[side].clear();
        // The old markers are already gone here, so without a pitch the lists stay empty and the
        // other loops have nothing to do.
        if (!_pitchDisplay) continue;
        for (int slot = 0; slot < MatchSquad::SlotCount; ++slot) {
            const std::string name = std::string(side == 0 ? "Home" : "Away") + " Marker " + std::to_string(slot);
            _playerDisplays[side].push_back(MatchPlayerDisplay::Create(_pitchDisplay->gameObject(), name));
        }
    }
}

// Away is the exact mirror of home along the pitch, while the height is not mirrored. With both
// scalars at 1.1, point x 10, y 10 gives home (20 * -11 + 50) * 1.1 = -187 and away 187, both at
// height (188 - 180) * 1.1 = 8.8.
host::Vector2 MatchDisplayPanel_Player::MarkerPlace(bool home, int x, int y) const
{
    const float along = home ? (30.0f - static_cast<float>(y)) * -11.0f + 50.0f : (30.0f - static_cast<float>(y)) * 11.0f - 50.0f;
    return {along * hzScalar, (static_cast<float>(x) * 18.8f - 180.0f) * vtScalar};
}

void MatchDisplayPanel_Player::PlaceMarkers()
{
    for (size_t side = 0; side < _playerDisplays.size(); ++side) {
        const MatchSquad* squad = Squad(side);
        // A side without a squad has no formation to read, so its markers keep their last places.
        if (!squad) continue;
        const FormationID formation = squad->GetFormation(true);
        for (size_t slot = 0; slot < _playerDisplays[side].size(); ++slot) {
            const PitchCoord origin = FormationManager::GetPositionOrigin(formation, static_cast<int>(slot));
            auto* rect = _playerDisplays[side][slot]->gameObject()->GetComponent<host::RectTransform>();
            rect->SetAnchoredPosition(MarkerPlace(side == 0, origin.x, origin.y));
            rect->SetLocalScale({hzScalar, hzScalar});
        }
    }
}

void MatchDisplayPanel_Player::SetPlayers()
{
    for (size_t side = 0; side < _playerDisplays.size(); ++side) {
        const MatchSquad* squad = Squad(side);
        // Slots past the end of the active list, or of a side without a squad, get no player,
        // which hides the marker.
        for (size_t slot = 0; slot < _playerDisplays[side].size(); ++slot)
            _playerDisplays[side][slot]->SetPlayer(squad && slot < squad->_activePlayers.size() ? squad->_activePlayers[slot] : nullptr);
    }
}

void MatchDisplayPanel_Player::ChangesMade()
{
    SetPlayers();
    PlaceMarkers();
}

void MatchDisplayPanel_Player::PanelBringIn()
{
    // Clearing first keeps a repeated bring-in from running each handler twice per event.
    m_subscriptions.Clear();
    if (engine) {
        m_subscriptions.Add(engine->MatchUpdated_Event, [this] { UpdateMarkers(); });
        // Rereads the whole active list rather than using the two players passed; the markers stay
        // where they are.
        m_subscriptions.Add(engine->SubstitutionEvent, [this](Player*, Player*) { SetPlayers(); });
    }
    ChangesMade();
}

void MatchDisplayPanel_Player::PanelDismiss() { m_subscriptions.Clear(); }

void MatchDisplayPanel_Player::UpdateMarkers()
{
    for (const auto& side : _playerDisplays)
        for (MatchPlayerDisplay* marker : side) marker->UpdateDisplay();
    // Set without notifying, so moving the slider from here does not fire its change listeners.
    if (_ballPosition && engine) _ballPosition->SetValueWithoutNotify(MatchDisplayPanel_Stats::BallPosition(*engine));
}

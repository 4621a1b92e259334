#pragma once

#include "screens/matchday/EventSubscriptions.h"
#include "screens/matchday/MatchDisplayPanel.h"

#include "host/core/Vector2.h"

#include <array>
#include <vector>

class MatchPlayerDisplay;
namespace host {
class RectTransform;
class Slider;
} // namespace host

// Both sides' players as markers on a drawn pitch, at their formation places, kept up to date
// every tick.
class MatchDisplayPanel_Player : public MatchDisplayPanel {
public:
    void SetEngine(MatchEngine* matchEngine) override;
    void ChangesMade() override;
    void PanelBringIn() override;
    void PanelDismiss() override;
    void UpdateMarkers();
    void SetPlayers();

    // The local place of a side's slot from its formation grid point (x across, y along).
    host::Vector2 MarkerPlace(bool home, int x, int y) const;

    float hzScalar = 1.1f;
    float vtScalar = 1.1f;
    host::RectTransform* _pitchDisplay = nullptr;
    // [0] home, [1] away, in formation slot order.
    std::array<std::vector<MatchPlayerDisplay*>, 2> _playerDisplays;
    host::Slider* _ballPosition = nullptr;

private:
    void PlaceMarkers();
    MatchSquad* Squad(size_t side) const { return side == 0 ? homeTeam : awayTeam; }

    EventSubscriptions m_subscriptions;
};

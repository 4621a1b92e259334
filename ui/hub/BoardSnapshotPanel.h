#pragma once

#include "host/core/Event.h"
#include "ui/framework/ScreenLayout.h"
#include "ui/hub/SnapshotPanel.h"

#include <cstdint>
#include <vector>

class RatingColour;
namespace host {
class GameObject;
class Image;
} // namespace host
namespace ui {
class BuiltLayout;
}

// The hub's board block: the board's confidence in the user (not while he is the manager himself)
// and in the manager, each with its coloured mark. Touching it opens the board screen.
class BoardSnapshotPanel : public SnapshotPanel {
public:
    void RefreshPanel() override;

    // The block's rows under its title, and the block made on the hub's "Snapshot Board".
    static std::vector<ui::Part> Rows();
    static BoardSnapshotPanel* Attach(const ui::BuiltLayout& built);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Configured.
    RatingColour* BoardConfidenceYouCol = nullptr;
    RatingColour* BoardConfidenceManagerCol = nullptr;
    host::Image* BoardConfidenceYouImg = nullptr;
    host::Image* BoardConfidenceManagerImg = nullptr;
    host::GameObject* BoardAvatar = nullptr;

    host::Event<>::Token m_roleChanged = 0;
};

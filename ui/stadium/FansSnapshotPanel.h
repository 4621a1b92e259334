#pragma once

#include "host/core/Color.h"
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

// The hub's fans block: the fans' confidence in the user (not while he plays as the manager) and
// in the manager, as ratings and coloured pictures.
class FansSnapshotPanel : public SnapshotPanel {
public:
    RatingColour* chairmanConfidenceCol = nullptr;
    RatingColour* managerConfidenceCol = nullptr;
    host::Image* chairmanConfidenceImg = nullptr;
    host::Image* managerConfidenceImg = nullptr;
    // May be absent.
    host::GameObject* BoardAvatar = nullptr;

    void RefreshPanel() override;
    static int32_t GetFansConfidenceInYou();
    static int32_t GetFansConfidenceInManager();
    // Above 70 good, below 46 poor, otherwise okay.
    static host::Color ConfidenceColour(int32_t confidence);

    // The block's rows under its title, and the block made on the hub's "Snapshot Fans".
    static std::vector<ui::Part> Rows();
    static FansSnapshotPanel* Attach(const ui::BuiltLayout& built);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    host::Event<>::Token m_roleChanged = 0;
};

#pragma once

#include "host/core/Component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {
class GameObject;
class Text;
} // namespace host

// A one-line ticker: news strings scroll from right to left through four text slots that follow
// each other, so that several are in view at once. It shows the transfer news or today's results.
class NewsBar : public host::Component {
public:
    enum class NewsType { transfers = 0, results = 1 };
    static constexpr int kSlots = 4;
    // The scrolling moves in steps of this length, whatever the frame rate.
    static constexpr float kFixedStep = 0.02f;
    // How far a string's trailing edge passes the entry point before the next one enters.
    static constexpr float kEntryGap = 80.0f;

    // Configured: the slot the others copy, where a string enters, and the point the newest
    // string's trailing edge must pass before the next one enters (x positions in the bar).
    float scrollSpeed = -200.0f;
    host::Text* defaultText = nullptr;
    std::optional<float> startPos;
    std::optional<float> exitPos;
    NewsType newsType = NewsType::transfers;
    // Attached bars take both positions from the bar's width, which is known only once the
    // screen is laid out.
    bool followBarWidth = false;

    std::array<host::Text*, kSlots> textFields{};
    int32_t lastUsedSlot = -1;
    int32_t stringsShown = 0;
    std::vector<std::string> newsText;
    bool initialised = false;

    // A bar on `barObject` scrolling copies of `text`: its strings enter at the right edge and
    // leave at the left, clipped to the bar.
    static NewsBar* Attach(host::GameObject* barObject, host::Text* text, NewsType type);

    void Startup();
    void SetupTodaysTransferMessages();
    void SetupTodaysFixtureMessages();
    void SetupNextString();
    std::string GetNextString();
    // One fixed step of the scrolling.
    void Scroll(float step);

protected:
    void Update() override;

private:
    bool Initialise();
    void FollowBarWidth();
    float m_pendingTime = 0.0f;
    float m_barWidth = -1.0f;
    bool m_reportedBroken = false;
};

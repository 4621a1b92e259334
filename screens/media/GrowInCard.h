#pragma once

#include "host/core/Component.h"

#include <cstdint>
#include <string>

class Avatar;
namespace host {
class Text;
}

// A message card that grows in from nothing once started: a face, a sender and a line.
class GrowInCard : public host::Component {
public:
    static constexpr float GrowSeconds = 0.5f;

    virtual void StartLerp() { lerpStarted = true; }
    bool CanAdvance() const { return scale >= 1.0f; }
    // Advances the growth by one frame.
    void Step(float frameSeconds);
    // Fills the card and sets it back to zero size; a face seed of -1 leaves the face as it is.
    void Fill(const std::string& from, const std::string& line, int32_t avatarSeed);
    // Of three cards shown one after another, starts the next once the one before has grown in;
    // `handedOver` counts the hand-overs made (0 to 2).
    static void HandOver(int32_t& handedOver, GrowInCard* first, GrowInCard* second, GrowInCard* third);

    Avatar* fromAvatar = nullptr;
    host::Text* fromName = nullptr;
    host::Text* tweet = nullptr;
    float scale = 0.0f;
    bool lerpStarted = false;
    // Seconds from nothing to full size.
    float growSeconds = GrowSeconds;

protected:
    void OnEnable() override { lerpStarted = false; }
    void Update() override;

private:
    void ApplyScale();
};

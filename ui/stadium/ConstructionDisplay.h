#pragma once

namespace host {
class Button;
class GameObject;
class Slider;
class Text;
} // namespace host

// The widgets of a running job's progress: its root, the bar, the time left, the share done and
// the speed-up button; any may be absent.
struct ConstructionDisplay {
    host::GameObject* root = nullptr;
    host::Slider* progress = nullptr;
    host::Text* remainingTime = nullptr;
    host::Text* percentComplete = nullptr;
    host::Button* expediteButton = nullptr;
};

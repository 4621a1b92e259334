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
    host::GameObject* viewRoot = nullptr;
    host::Slider* progressBar = nullptr;
    host::Text* remainingDuration = nullptr;
    host::Text* percentComplete = nullptr;
    host::Button* expediteButton = nullptr;
};

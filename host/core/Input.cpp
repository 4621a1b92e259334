/*
 * Turns input events into a picture that stays the same for a whole frame. The Inject functions
 * only queue; BeginFrame, meant to run once at the start of a frame, moves the queues into the
 * frame's fields, and the getters read those. Down, up, pressed, released, scroll and text last
 * one frame, while held states, the pointer position and touches carry over. Everything lives in
 * the one State returned by S.
 */
#include "host/core/Input.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

struct KeyInput {
    KeyCode key;
    bool down;
};

struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};

struct State {
    // Queued since the last BeginFrame.
    std::vector<PointerInput> queuedPointer;
    std::vector<KeyInput> queuedKeys;
    std::string queuedText;
    std::vector<TouchEvent> queuedTouches;
    // Fingers now down, plus those lifted in this frame; carried from frame to frame.
    std::vector<Touch> touches;

    // Seen by this frame.
    std::vector<PointerInput> framePointer;
    std::string frameText;
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    Vector2 pointerPosition;
    Vector2 scroll;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> pressed{};
    std::array<bool, static_cast<size_t>(KeyCode::Count)> released{};
    bool backConsumed = false;
};

State& S()
{
    static State state;
    return state;
}

// KeyCode::Count is one past the end of the key arrays, so callers rule it out first.
size_t Index(KeyCode key) { return static_cast<size_t>(key); }

// Lifted fingers leave; the others stand still until this frame's events move them.
void ApplyTouches(State& s)
{
    // A lifted finger is shown for one frame with its final phase, then removed at the next.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (const TouchEvent& e : s.queuedTouches) {
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (it == s.touches.end()) {
            // A move or lift of a finger never seen going down counts from where it is now.
            s.touches.push_back({e.fingerId, e.position, {}, e.phase == TouchPhase::Moved ? TouchPhase::Began : e.phase});
            continue;
        }
        // Moves add up: going from x 10 to 14 and then to 19 in one frame gives a delta of 4 + 5 =
        // 9.
        it->deltaPosition += e.position - it->position;
        it->position = e.position;
        // A finger that came down this frame stays Began however it moved since.
        if (it->phase != TouchPhase::Began || e.phase != TouchPhase::Moved) it->phase = e.phase;
    }
    s.queuedTouches.clear();
}

} // namespace

void Input::BeginFrame()
{
    State& s = S();
    // Swapping and then clearing hands last frame's buffer back to the queue, so its capacity is
    // reused.
    s.framePointer.swap(s.queuedPointer);
    s.queuedPointer.clear();
    s.frameText.swap(s.queuedText);
    s.queuedText.clear();
    s.pointerDown = s.pointerUp = false;
    s.scroll = {};
    // Taken in order, so the last event decides the position. A down followed by an up in one
    // frame sets both flags and leaves pointerHeld false.
    for (const PointerInput& e : s.framePointer) {
        s.pointerPosition = e.position;
        switch (e.kind) {
        case PointerInput::Kind::Down: s.pointerDown = true; s.pointerHeld = true; break;
        case PointerInput::Kind::Up: s.pointerUp = true; s.pointerHeld = false; break;
        case PointerInput::Kind::Scroll: s.scroll += e.scroll; break;
        case PointerInput::Kind::Move: break;
        }
    }
    s.pressed.fill(false);
    s.released.fill(false);
    for (const KeyInput& k : s.queuedKeys) {
        if (k.key == KeyCode::None || k.key == KeyCode::Count) continue;
        (k.down ? s.pressed : s.released)[Index(k.key)] = true;
        // A press and a release in one frame mark both arrays above, while held keeps only the
        // last event.
        s.held[Index(k.key)] = k.down;
    }
    s.queuedKeys.clear();
    s.backConsumed = false;
    ApplyTouches(s);
}

void Input::Reset() { S() = State{}; }

// Button 0 is the only one tracked; any other answers false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
Vector2 Input::MousePosition() { return S().pointerPosition; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index)
{
    const std::vector<Touch>& touches = S().touches;
    // An index out of range yields a blank stationary touch instead of failing.
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{0, {}, {}, TouchPhase::Stationary};
    return touches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) { return key < KeyCode::Count && S().pressed[Index(key)]; }
bool Input::GetKey(KeyCode key) { return key < KeyCode::Count && S().held[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return key < KeyCode::Count && S().released[Index(key)]; }
const std::string& Input::InputString() { return S().frameText; }

// The first caller in a frame gets true and later ones false, so one press of back is acted on
// once.
bool Input::ConsumeBackKey()
{
    if (!BackKeyPending()) return false;
    S().backConsumed = true;
    return true;
}

// Back is the Escape key, and it counts on release, not on press.
bool Input::BackKeyPending() { return GetKeyUp(KeyCode::Escape) && !S().backConsumed; }

const std::vector<PointerInput>& Input::FramePointerEvents() { return S().framePointer; }

void Input::InjectPointerDown(Vector2 position) { S().queuedPointer.push_back({PointerInput::Kind::Down, position, {}}); }
void Input::InjectPointerMove(Vector2 position) { S().queuedPointer.push_back({PointerInput::Kind::Move, position, {}}); }
void Input::InjectPointerUp(Vector2 position) { S().queuedPointer.push_back({PointerInput::Kind::Up, position, {}}); }
void Input::InjectScroll(Vector2 position, Vector2 steps)
{
    S().queuedPointer.push_back({PointerInput::Kind::Scroll, position, steps});
}
// Touches and pointer are separate: this neither moves the mouse position nor presses its button.
void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position)
{
    S().queuedTouches.push_back({fingerId, phase, position});
}
void Input::InjectKeyDown(KeyCode key) { S().queuedKeys.push_back({key, true}); }
void Input::InjectKeyUp(KeyCode key) { S().queuedKeys.push_back({key, false}); }
void Input::InjectText(const std::string& utf8) { S().queuedText += utf8; }

// Both events land in the same frame, so GetMouseButtonDown and GetMouseButtonUp are both true
// there while GetMouseButton is false.
void Input::InjectClick(Vector2 position)
{
    InjectPointerDown(position);
    InjectPointerUp(position);
}

void Input::InjectKeyPress(KeyCode key)
{
    InjectKeyDown(key);
    InjectKeyUp(key);
}

} // namespace host

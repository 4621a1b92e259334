#pragma once

#include "host/core/Vector2.h"

#include <string>
#include <vector>

namespace host {

enum class KeyCode {
    None,
    Escape,  // also the device's back key
    Return,
    Backspace,
    Delete,
    LeftArrow,
    RightArrow,
    Home,
    End,
    Tab,
    Space,
    O,  // the stadium camera's log of where it is
    Count
};

// What a finger did this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen: where it is and how far it moved this frame (screen pixels, y upward).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One thing the pointer did, in order, as the event system replays it.
struct PointerInput {
    enum class Kind { Down, Move, Up, Scroll };
    Kind kind = Kind::Move;
    Vector2 position;  // screen pixels, origin bottom-left, y upward
    Vector2 scroll;    // wheel steps (Scroll only; y positive away from the user)
};

// Mouse (as the one touch), keyboard and typed text. The window feeds it, and tests inject the
// same events. Events queue up and take effect at the next BeginFrame, so a frame sees a stable
// state: what went down, up or was typed during that frame.
class Input {
public:
    // Applies the queued events; called by the frame loop once at the start of every frame.
    static void BeginFrame();
    // Empties queue and state (a fresh test, a new app).
    static void Reset();

    // Polling of the primary pointer, independent of any screen lock.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();
    static Vector2 MouseScrollDelta();
    // The fingers on the screen this frame (the mouse is not one), in the order they came down;
    // a lifted finger is counted in the frame it went up.
    static int TouchCount();
    // Finger i of TouchCount; a still finger for an index past them.
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed this frame (UTF-8).
    static const std::string& InputString();

    // The back key was released this frame; only the first caller in a frame gets true, so one
    // press cannot close a pop-up and the screen behind it.
    static bool ConsumeBackKey();
    // Released this frame and not yet consumed.
    static bool BackKeyPending();

    // Pointer events of this frame in order, for the event system.
    static const std::vector<PointerInput>& FramePointerEvents();

    // Injection: what the window reports, and what tests use to play the user.
    static void InjectPointerDown(Vector2 position);
    static void InjectPointerMove(Vector2 position);
    static void InjectPointerUp(Vector2 position);
    static void InjectScroll(Vector2 position, Vector2 steps);
    // A finger going down (Began), moving (Moved), or lifted (Ended, Canceled) at `position`.
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    static void InjectText(const std::string& utf8);
    // Down and up at one place, seen in the same frame.
    static void InjectClick(Vector2 position);
    // A key pressed and released in the same frame.
    static void InjectKeyPress(KeyCode key);
};

} // namespace host

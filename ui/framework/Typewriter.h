#pragma once

#include "host/core/Color.h"

#include <cstddef>
#include <string>

// A line typed out letter by letter at a fixed speed. The typed part shows in the text's own
// colour and the rest is laid out fully transparent, so the text never reflows while it types.
// The screen that speaks advances it each frame and puts Markup() into its text widget.
class Typewriter {
public:
    // The negotiation and ticker pop-ups' speed.
    static constexpr float DefaultSecondsPerLetter = 0.015f;

    explicit Typewriter(float secondsPerLetter = DefaultSecondsPerLetter) : m_secondsPerLetter(secondsPerLetter) {}

    // Starts typing the text from its first letter.
    void Start(std::string text);
    void Advance(float seconds) { m_timeOnScreen += seconds; }
    // A tap: the whole text shows and the speaker stops.
    void Complete();

    // Whole letters (characters, not bytes) shown so far.
    size_t Typed() const;
    size_t Length() const { return m_letters; }
    // The speaker's mouth moves until the time runs past the last letter.
    bool Speaking() const;
    const std::string& Text() const { return m_text; }
    // "<color=#RRGGBB>typed</color><color=#00000000>rest</color>".
    std::string Markup(const host::Color& colour) const;

private:
    // Letters the time has reached, past the end of the text too.
    size_t Reached() const;

    float m_secondsPerLetter;
    double m_timeOnScreen = 0.0;
    std::string m_text;
    size_t m_letters = 0;
};

#pragma once

#include <cstdint>

#include "host/core/RandomGenerator.h"

namespace host {

// The host's random source. Every random draw of the game comes from here, so a seed makes a
// run reproducible. One shared generator, seeded by InitState.
class Random {
public:
    // Tests script the draws: while a script is set, each Range or Value takes the script's next
    // value, clamped into the draw's range, and goes back to the stream when the script runs dry.
    class Script {
    public:
        virtual ~Script() = default;
        // False when no value is left.
        virtual bool Next(double& value) = 0;
    };

    static void InitState(uint64_t seed);
    // nullptr ends the script.
    static void SetScript(Script* script) { s_script = script; }

    // Whole number from min to max - 1; min when max <= min.
    static int Range(int min, int max)
    {
        if (s_script) [[unlikely]] return ScriptedRange(min, max);
        return s_source.Range(min, max);
    }
    // Real from min to max, both included.
    static float Range(float min, float max)
    {
        if (s_script) [[unlikely]] return ScriptedRange(min, max);
        return s_source.Range(min, max);
    }
    // Real from 0 to 1, both included.
    static float Value() { return Range(0.0f, 1.0f); }
    // The shared stream held in a local copy through a hot loop of draws, so that its state can
    // stay in registers: the same draws in the same order as Range. Anything else that may draw
    // meanwhile runs between Release and Retake; the copy goes back when the hold ends.
    class Held {
    public:
        Held() : m_stream(s_source) {}
        ~Held() { Release(); }
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

        int Range(int min, int max)
        {
            if (s_script) [[unlikely]] return ScriptedWhileHeld(min, max);
            return m_stream.Range(min, max);
        }
        // Range(0, span) < below, the draw in value when it is; threshold is
        // RandomGenerator::RangeThreshold(span, below). The same draw as Range's.
        bool RangeUnder(int span, int below, uint64_t threshold, int& value)
        {
            if (s_script) [[unlikely]] {
                value = ScriptedWhileHeld(0, span);
                return value < below;
            }
            const uint64_t bits = m_stream.Next();
            if (bits >= threshold) [[likely]] return false;
            value = RandomGenerator::Scale(bits, 0, span);
            return true;
        }
        void Release()
        {
            if (m_held) s_source = m_stream;
            m_held = false;
        }
        void Retake()
        {
            m_stream = s_source;
            m_held = true;
        }

    private:
        int ScriptedWhileHeld(int min, int max)
        {
            Release();
            const int value = ScriptedRange(min, max);
            Retake();
            return value;
        }

        RandomGenerator m_stream;
        bool m_held = true;
    };

    // A fresh 64-bit identifier, used to shuffle by sorting on it.
    static uint64_t NextId();
    // A second stream, seeded with the shared one, for draws that must not move the shared
    // stream's sequence (the looks of new faces). Scripts do not reach it.
    static RandomGenerator& Side() { return s_side; }

private:
    // The script's next value clamped into the draw's range, or the stream's once it is dry.
    static int ScriptedRange(int min, int max);
    static float ScriptedRange(float min, float max);

    static RandomGenerator s_source;
    static RandomGenerator s_side;
    static inline Script* s_script = nullptr;
};

} // namespace host

#pragma once

#include "host/core/RandomGenerator.h"
#include "messages/TickerTapeEntry.h"
#include "ServerInFront.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The headless run's user in conversation: it stands between the logic and the stand-in screens,
// takes each ticker-tape message the scheduler hands over and answers it through the answer table,
// and each phone call through the call's rules, by a button drawn among those shown (from a
// source of its own, so the world's draws stay where they were). Every other request goes on to
// the screens' side.
class ScriptedTicker : public ServerInFront {
public:
    struct Tally {
        int64_t answers = 0;
        int64_t calls = 0;
        int64_t coinsSpent = 0;
        // (kind, button) -> presses; button -1 is the back button.
        std::map<std::pair<int, int>, int64_t> perButton;

        // One "ticker_answer kind=K button=B n=N" line per kind and button.
        std::vector<std::string> Lines() const;
    };

    explicit ScriptedTicker(uint64_t seed) : m_source(seed) {}

    // In front of the server in place now; Uninstall puts that one back.
    void Install() { StepInFront(); }
    void Uninstall() { StepAside(); }
    // Answers the calls and the message handed over, and those the scheduler hands over after them.
    void AnswerShown();
    const Tally& GetTally() const { return m_tally; }

    void Serve(const ScreenRequestVariant& request) override;

private:
    void Answer(TickerTapeEntry entry);
    void AnswerCall(const ScreenRequest::PhoneCall& request);
    // One of n buttons, drawn.
    int Draw(int n) { return m_source.Range(0, n); }

    host::RandomGenerator m_source;
    std::optional<TickerTapeEntry> m_shown;
    std::vector<ScreenRequest::PhoneCall> m_calls;
    Tally m_tally;
};

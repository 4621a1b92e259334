#pragma once

#include <cstdint>
#include <map>
#include <string>

// How many messages the game produced since the last reset of the counts: read by the headless
// runner's figures.
struct MessageCounts {
    static inline int64_t mailsPosted = 0;
    static inline int64_t tickerMessagesQueued = 0;
    static inline int64_t headlinesQueued = 0;
    static inline int64_t headlinesDropped = 0;
    // Newspaper pages filled, and of those the ones whose headline came out empty.
    static inline int64_t newspapersFilled = 0;
    static inline int64_t newspapersEmpty = 0;
    // The club's reactions to the user's matches, and of those the competitions' own.
    static inline int64_t postMatchChecks = 0;
    static inline int64_t competitionChecks = 0;
    // Players of any club who took their coach's playing style; under-23 friendlies played.
    static inline int64_t playStyleChanges = 0;
    static inline int64_t u23Friendlies = 0;
    // Postings counted by their type or kind number: mails, ticker messages, headlines.
    using Kinds = std::map<int32_t, int64_t>;
    static inline Kinds mailTypes;
    static inline Kinds tickerKinds;
    static inline Kinds headlineKinds;

    static void CountKind(Kinds& kinds, int32_t kind) { ++kinds[kind]; }
    // "3:12,7:1": each kind and its count, by kind.
    static std::string KindsLine(const Kinds& kinds)
    {
        std::string line;
        for (const auto& [kind, count] : kinds)
            line += (line.empty() ? "" : ",") + std::to_string(kind) + ":" + std::to_string(count);
        return line;
    }

    static void Reset()
    {
        mailsPosted = 0;
        tickerMessagesQueued = 0;
        headlinesQueued = 0;
        headlinesDropped = 0;
        newspapersFilled = 0;
        newspapersEmpty = 0;
        postMatchChecks = 0;
        competitionChecks = 0;
        playStyleChanges = 0;
        u23Friendlies = 0;
        mailTypes.clear();
        tickerKinds.clear();
        headlineKinds.clear();
    }
};

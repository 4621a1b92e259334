#pragma once

#include <cstdint>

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

    static void Reset()
    {
        mailsPosted = 0;
        tickerMessagesQueued = 0;
        headlinesQueued = 0;
        headlinesDropped = 0;
        newspapersFilled = 0;
        newspapersEmpty = 0;
    }
};

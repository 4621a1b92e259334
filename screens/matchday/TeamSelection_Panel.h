#pragma once

#include "screens/matchday/MatchKit.h"

// The team selection screen's kits of today's match, kept for the whole run of the app: every
// screen that draws a player of the match, and the highlight viewer, dress him in his side's.
class TeamSelection_Panel {
public:
    static const MatchKit& GetHomeKit() { return s_homeKit; }
    static const MatchKit& GetAwayKit() { return s_awayKit; }

    static inline MatchKit s_homeKit;
    static inline MatchKit s_awayKit;
};

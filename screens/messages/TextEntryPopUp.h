#pragma once

#include "host/core/Event.h"

// The pop-up that renames a club, its ground, a player, a staff member, a competition or the user.
// Screens showing those names listen to its events to refresh.
class TextEntryPopUp {
public:
    static inline host::Event<> OnTeamNameChanged;
    static inline host::Event<> OnGroundNameChanged;
    static inline host::Event<> OnPlayerNameChanged;
    static inline host::Event<> OnStaffNameChanged;
    static inline host::Event<> OnCompetitionNameChanged;
    static inline host::Event<> OnYourNameChanged;
};

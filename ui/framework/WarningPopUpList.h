#pragma once

#include "host/core/ObjectRef.h"

#include <cstdint>
#include <deque>
#include <string>

class Player;
class Staff;
class WarningsPopUp;

// One queued warning.
struct WarningEntry {
    std::string titleText;
    std::string messageText;
    // -1: no face.
    int32_t avatarSeed = -1;
    // The face wears the user's club colours.
    bool isPlayer = false;
    bool willOfferTierUpgrade = false;
    Player* player = nullptr;
    Staff* staff = nullptr;
};

// The warnings waiting for the scene's pop-up, oldest first, one shown at a time. The queue lives
// across scenes until the data store's reset.
class WarningPopUpList {
public:
    static void NewWarning(const std::string& title, const std::string& message, int32_t avatar, bool isPlayer,
                           bool offerTierUpgrade, Player* player, Staff* staff);
    // Shows the oldest warning; with no pop-up in the scene it stays queued.
    static void ShowNextWarning();
    static void Initialise();
    static void HardReset();
    // Registers the reset with the data store's (once).
    static void Register();

    static const std::deque<WarningEntry>& Warnings() { return warnings; }

private:
    static WarningsPopUp* PopUp();

    static inline std::deque<WarningEntry> warnings;
    // A weak handle: a scene change leaves it empty rather than dangling.
    static inline host::ObjectRef<WarningsPopUp> popUp;
    static inline bool initialised = false;
};

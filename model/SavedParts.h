#pragma once

#include <string>
#include <string_view>
#include <vector>

class SavedPart;

// The one table of saved parts: every part's name, in the order the data store loads, saves and
// resets them. The data store provides the user, the record lists and the game date itself; the
// other owners register their parts at start-up. A row without a registered part is skipped.
class SavedParts {
public:
    static const std::vector<std::string_view>& LoadOrder();
    static const std::vector<std::string_view>& SaveOrder();
    static const std::vector<std::string_view>& ResetOrder();
    // Every row once: the load order, then the rows that only reset.
    static std::vector<std::string_view> AllNames();
    // The row's file in a slot folder, whether or not a part is registered for it (a new game
    // from the seed world clears them all); empty for rows without a file.
    static std::string_view FileOf(std::string_view name);
    // The rows whose part the data store itself provides.
    static bool IsStorePart(std::string_view name);

    // A part for an unknown row, for one of the store's rows, or for a row that already has
    // another part throws std::logic_error; registering the same part again does nothing.
    static void Register(SavedPart& part);
    static void Unregister(std::string_view name);
    static SavedPart* Find(std::string_view name);
    // The registered rows, in the order of AllNames.
    static std::vector<std::string> Registered();
};

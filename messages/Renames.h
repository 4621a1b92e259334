#pragma once

#include <optional>
#include <string>

// The renaming rules of the text-entry pop-up: a person's name is two parts joined by its first
// ".", and no name may hold more than a record can save.
class Renames {
public:
    struct Parts {
        std::string initial;
        std::string surname;
    };
    // At the first ".": "P.Q.R" is P and Q.R; a name without one is all surname.
    static Parts Split(const std::string& name);
    // The joined name, or none when a part is empty or the name is not a usable text.
    static std::optional<std::string> Join(const std::string& initial, const std::string& surname);
    // A single name (club, ground, competition, the user's): empty is accepted.
    static std::optional<std::string> Single(const std::string& typed);
    // The line shown when a name is refused.
    static constexpr const char* RefusedKey = "RenameRefused";
};

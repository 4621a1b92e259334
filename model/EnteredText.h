#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A name the user typed (his own, a club's, a ground's): trimmed of blanks at both ends, it must
// hold 1 to 64 bytes of valid UTF-8 without control characters.
class EnteredText {
public:
    static constexpr std::size_t MaxBytes = 64;
    // The trimmed text, or nothing when it cannot be used.
    static std::optional<std::string> Accept(std::string_view typed);
    // A new name for a record that has one: as Accept, but an empty (or blank) text is accepted as
    // the empty name.
    static std::optional<std::string> AcceptRename(std::string_view typed);
};

/*
 * Splits a stored name at its first dot and builds new ones, leaving the final acceptance of
 * joined and single names to EnteredText.
 */
#include "messages/Renames.h"

#include "model/EnteredText.h"

Renames::Parts Renames::Split(const std::string& name)
{
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) return {std::string(), name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

std::optional<std::string> Renames::Join(const std::string& initial, const std::string& surname)
{
    if (initial.empty() || surname.empty()) return std::nullopt;
    // The dot goes back in before the check, so EnteredText judges the full stored form.
    return EnteredText::Accept(initial + "." + surname);
}

std::optional<std::string> Renames::Single(const std::string& typed) { return EnteredText::AcceptRename(typed); }

/*
 * Trims and checks typed names, returning no value for a refused text; AcceptRename lets blank
 * text through as an empty name and leaves the rest to Accept.
 */
#include "model/EnteredText.h"

#include "host/core/Utf8.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

} // namespace

std::optional<std::string> EnteredText::Accept(std::string_view typed)
{
    while (!typed.empty() && IsBlank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && IsBlank(typed.back())) typed.remove_suffix(1);
    // Length counts bytes after trimming, and validity is settled before Decode runs.
    if (typed.empty() || typed.size() > MaxBytes || !host::Utf8::IsValid(typed)) return std::nullopt;
    // A tab or line break inside the text is refused, not trimmed.
    for (char32_t c : host::Utf8::Decode(typed))
        if (IsControl(c)) return std::nullopt;
    return std::string(typed);
}

std::optional<std::string> EnteredText::AcceptRename(std::string_view typed)
{
    for (char c : typed)
        if (!IsBlank(c)) return Accept(typed);
    return std::string();
}

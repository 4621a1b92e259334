#pragma once

#include "model/MailType.h"
#include "model/TickerTapePanelType.h"

#include <array>
#include <cstddef>
#include <string_view>

// The enumeration names of the mail types and ticker-tape kinds, which several texts are keyed
// by; empty for a number outside the enumeration. Each kind and its name stand in one table row.
namespace KindNames {
struct MailTypeRow {
    MailType kind;
    std::string_view name;
};
struct TickerKindRow {
    TickerTapePanelType kind;
    std::string_view name;
};
inline constexpr size_t kMailTypeCount = 342;
inline constexpr size_t kTickerKindCount = 340;

std::string_view MailTypeName(MailType type);
std::string_view TickerKindName(TickerTapePanelType kind);
// The tables themselves, in the order of the numbers.
const std::array<MailTypeRow, kMailTypeCount>& MailTypeRows();
const std::array<TickerKindRow, kTickerKindCount>& TickerKindRows();
}

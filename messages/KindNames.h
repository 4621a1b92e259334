#pragma once

#include "model/MailType.h"
#include "model/TickerTapePanelType.h"

#include <string_view>

// The enumeration names of the mail types and ticker-tape kinds, which several texts are keyed
// by; empty for a number outside the enumeration.
namespace KindNames {
std::string_view MailTypeName(MailType type);
std::string_view TickerKindName(TickerTapePanelType kind);
}

#include "messages/KindNames.h"
#include "messages/TickerTapeEntry.h"
#include "host/core/Localisation.h"

std::optional<std::string> TickerTapeEntry::GetMessage() const
{
    const auto n = static_cast<int32_t>(panelType);
    if (n < 0 || n > kLastKind) return std::nullopt;
    return host::Localisation::Get(std::string(KindNames::TickerKindName(panelType)));
}

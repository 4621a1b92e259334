#pragma once

#include "host/core/Localisation.h"
#include "model/MoneyValue.h"
#include "model/Utils.h"

#include <cstdint>
#include <string>

// The money steps and words that every talk uses: amounts rounded to their significant figure,
// the buttons' step, and the board's name as the sender of its mails.
namespace TalkFigures {

inline int32_t Round(double amount) { return ToMoney(Utils::RoundToSignificantFigure(amount)); }
inline int32_t Step(double amount, bool up) { return ToMoney(Utils::GetSignificantFigureInterval(amount, up)); }
inline std::string Term(const std::string& key) { return host::Localisation::Get(key); }
inline std::string BoardText() { return Utils::StringFormat(Term("The_Board")); }

} // namespace TalkFigures

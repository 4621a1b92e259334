#pragma once

// The commercial screens of the hub: the match-day revenue with its ticket price, and the
// finance screen's ways to them.
namespace CommercialScreens {

void Register();

} // namespace CommercialScreens

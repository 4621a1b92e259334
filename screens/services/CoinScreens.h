#pragma once

// The screens of coins earned and spent: the reward pop-ups.
namespace CoinScreens {
void Register();
}

#pragma once

// The screens of coins earned and spent: the reward pop-ups and the achievements.
namespace CoinScreens {
void Register();
}

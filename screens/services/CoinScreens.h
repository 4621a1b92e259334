#pragma once

// The screens of coins earned and spent: the reward pop-ups and the achievements.
namespace CoinScreens {
void Register();
// The free-coins buttons: the earn-coins screen, or without the storage permission (the videos
// need it) a warning.
void OnFreeCoins();
}

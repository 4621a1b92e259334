#pragma once

// The screens of coins earned and spent: the reward pop-ups and the achievements.
namespace CoinScreens {
void Register();
// The coin pop-up and the earn-coins screen it opens: registered after every screen that spends
// coins, as they open over it (the offer pop-up stays open behind them).
void RegisterPopUps();
// The free-coins buttons: the earn-coins screen, or without the storage permission (the videos
// need it) a warning.
void OnFreeCoins();
}

#pragma once
// The currency of a skin's price.

enum class UnlockingType { Coin = 0, Gems = 1 };

#pragma once

#include <cstdint>

// Which of a screen object's configured animations plays: its arrival or its departure.
enum class TransitionPlacement : int32_t { BringIn = 0, Dismiss = 1, Count = 2 };

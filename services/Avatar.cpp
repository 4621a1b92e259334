#include "services/Avatar.h"

int32_t Avatar::GetRandomSeed(int, int) { return 0; }

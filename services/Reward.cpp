#include "services/Reward.h"

int32_t Reward::GetRewardAmount(RewardType type) { return type == RewardType::Daily ? 400 : 0; }

#include "services/StoreManager.h"

int32_t StoreManager::GetBasePrice(PurchaseID) { return 0; }

#pragma once

#include "host/ServiceLink.h"

// What the game model and the season simulation call of the transfer and staff markets (subsystem 5). The later folder registers its
// implementation at start-up; the defaults here do nothing, so the model runs without it.
class MarketsLink : public host::ServiceLink<MarketsLink> {
public:
    // TransferMarket::DailyUpdate
    virtual void TransferMarketDailyUpdate() {}
    // StaffTransferMarket::DailyUpdate
    virtual void StaffTransferMarketDailyUpdate() {}
};

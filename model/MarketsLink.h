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
    // StaffTransferMarket::Load(loadLocal): reads "StaffTransfers.txt"; sets its loadComplete.
    virtual void StaffTransferMarketLoad(bool /*loadLocal*/) {}
    // StaffTransferMarket::loadComplete.
    virtual bool StaffTransferMarketLoadComplete() { return true; }
    // TransferMarket::Load(loadLocal): reads "PlayerTransfers.txt"; sets its loadComplete.
    virtual void TransferMarketLoad(bool /*loadLocal*/) {}
    // TransferMarket::loadComplete.
    virtual bool TransferMarketLoadComplete() { return true; }
    // StaffTransferMarket::Save and TransferMarket::Save: their JSON files, with DataManager::WriteDataFile.
    virtual void StaffTransferMarketSave() {}
    virtual void TransferMarketSave() {}
    // StaffTransferMarket::HardReset and TransferMarket::HardReset.
    virtual void StaffTransferMarketHardReset() {}
    virtual void TransferMarketHardReset() {}
};

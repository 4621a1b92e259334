#pragma once

#include "messages/MessageParts.h"

// "StaffTransfers.txt" as a saved part of a slot, read and written whole as the message files are.
class StaffTransferMarketPart : public MessageQueuePart {
public:
    StaffTransferMarketPart() : MessageQueuePart("StaffMarket") {}
    void HardReset() override;

protected:
    std::string Text() override;
    void Read(const std::string& text) override;
    void SetComplete(bool complete) override;
    bool Complete() const override;
};

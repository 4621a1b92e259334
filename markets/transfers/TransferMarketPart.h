#pragma once

#include "messages/MessageParts.h"

// "PlayerTransfers.txt" as a saved part of a slot, read and written whole as the message files are.
class TransferMarketPart : public MessageQueuePart {
public:
    TransferMarketPart() : MessageQueuePart("TransferMarket") {}
    void HardReset() override;

protected:
    std::string Text() override;
    void Read(const std::string& text) override;
    void SetComplete(bool complete) override;
    bool Complete() const override;
};

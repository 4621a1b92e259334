#pragma once

#include "model/SavedPart.h"

#include <string>

// "Mailbox.txt" and "TickerMessage.txt" as saved parts of a slot, and the mail counter's reset.
namespace MessageParts {
void Register();
}

// One JSON file of a message queue: read from the slot (or the cloud, falling back to the slot's
// own file when nothing came), written whole, an empty queue as an empty list.
class MessageQueuePart : public SavedPart {
public:
    using SavedPart::SavedPart;

    host::Task LoadLocal(PartLoad& load) override;
    host::Task LoadCloud(PartLoad& load) override;
    bool LoadComplete() const override { return Complete(); }
    std::vector<uint8_t> SaveBytes() override;

protected:
    virtual std::string Text() = 0;
    // Throws, changing nothing, on text it cannot read.
    virtual void Read(const std::string& text) = 0;
    virtual void SetComplete(bool complete) = 0;
    virtual bool Complete() const = 0;

private:
    void ReadLocal(const std::string& folder);
};

#include "messages/MessageParts.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "messages/Mail.h"
#include "messages/MailManager.h"
#include "messages/ManagerAdvice.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/SavedParts.h"

#include <stdexcept>

namespace {

class MailPart : public MessageQueuePart {
public:
    MailPart() : MessageQueuePart("Mail") {}
    void HardReset() override { MailManager::HardReset(); }

protected:
    std::string Text() override { return MailManager::SaveText(); }
    // Offers about players who have since retired or been released go once the clubs hold their
    // squads again (the data store's load, after its clubs' set-up).
    void Read(const std::string& text) override { MailManager::LoadText(text); }
    void SetComplete(bool complete) override { MailManager::loadComplete = complete; }
    bool Complete() const override { return MailManager::loadComplete; }
};

class TickerTapePart : public MessageQueuePart {
public:
    TickerTapePart() : MessageQueuePart("TickerTape") {}
    void HardReset() override
    {
        TickerTapeList::HardReset();
        Newspaper::HardReset();
        // The thoughts that the manager's thoughts messages read.
        ManagerAdvice::HardReset();
    }

protected:
    std::string Text() override { return TickerTapeList::SaveText(); }
    void Read(const std::string& text) override { TickerTapeList::LoadText(text); }
    void SetComplete(bool complete) override { TickerTapeList::loadComplete = complete; }
    bool Complete() const override { return TickerTapeList::loadComplete; }
};

} // namespace

void MessageParts::Register()
{
    static MailPart mail;
    static TickerTapePart ticker;
    static ResetOnlyPart counter("MailCounter", &Mail::HardReset);
    SavedParts::Register(mail);
    SavedParts::Register(ticker);
    SavedParts::Register(counter);
}

void MessageQueuePart::ReadLocal(const std::string& folder)
{
    const std::string path = folder + FileName();
    // No file: the queue stays as the reset left it.
    if (host::Files::FileExists(path)) Read(host::Files::ReadText(path));
}

host::Task MessageQueuePart::LoadLocal(PartLoad& load)
{
    SetComplete(false);
    ReadLocal(load.folder);
    SetComplete(true);
    co_return;
}

host::Task MessageQueuePart::LoadCloud(PartLoad& load)
{
    SetComplete(false);
    std::optional<std::vector<uint8_t>> bytes;
    co_await DownloadSlotFile(load, FileName(), bytes);
    // A queue the cloud save did not keep stays as the reset left it: the local slot's file
    // belongs to another career.
    if (bytes) Read(std::string(bytes->begin(), bytes->end()));
    SetComplete(true);
}

std::vector<uint8_t> MessageQueuePart::SaveBytes()
{
    // Written even when empty, so that a later load never finds an older save's queue.
    const std::string text = Text();
    return std::vector<uint8_t>(text.begin(), text.end());
}

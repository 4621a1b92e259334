#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/core/Log.h"
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/TRVUser.h"

namespace {

constexpr int kEntries = 500;

// A store with a club and its players, 500 mails about them (delivered, never expiring) and 500
// ticker-tape messages not yet due, as a long career's inbox and queue.
class FullQueues {
public:
    FullQueues()
    {
        host::Log::SetMinimumLevel(host::Log::Level::Error);
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
        DateManager::SetDate(host::Date(2020, 6, 7));
        auto club = std::make_unique<Club>();
        club->_clubID = 1;
        Club* owner = store.world.AddClub(std::move(club));
        for (int i = 0; i < kEntries; ++i) {
            auto player = std::make_unique<Player>();
            player->_pID = static_cast<int16_t>(i + 1);
            Player* added = store.world.AddPlayer(std::move(player));
            MailManager::AddMail(Mail::MailType::TransferOfferReceived1, "Agent", 0, 0, -2, added, nullptr, owner, i,
                                 std::string("note"), 1, 2, 3, 4);
            TickerTapeList::NewMessage(added, TickerTapePanelType::PlayerUnhappy, std::nullopt, std::string("ButtonOkay"),
                                       1000000, i);
        }
    }
    ~FullQueues()
    {
        MailManager::HardReset();
        TickerTapeList::HardReset();
        Newspaper::HardReset();
        DataManager::Instance = nullptr;
    }

    DataManager store;
};

// The messages' two daily steps of one game day.
void BM_MessagesDailySteps(benchmark::State& state)
{
    FullQueues queues;
    for (auto _ : state) {
        MailManager::AdvanceDate(1);
        TickerTapeList::AdvanceDay();
    }
    benchmark::DoNotOptimize(MailManager::MailBox().size());
}
BENCHMARK(BM_MessagesDailySteps)->Unit(benchmark::kMicrosecond);

// "Mailbox.txt" and "TickerMessage.txt" of 500 entries each, written and read back.
void BM_MessageFilesSaveAndLoad(benchmark::State& state)
{
    FullQueues queues;
    for (auto _ : state) {
        const std::string mail = MailManager::SaveText();
        const std::string ticker = TickerTapeList::SaveText();
        MailManager::LoadText(mail);
        TickerTapeList::LoadText(ticker);
    }
    benchmark::DoNotOptimize(TickerTapeList::Messages().size());
}
BENCHMARK(BM_MessageFilesSaveAndLoad)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Decides from a small counters file whether the user may be asked for a rating. Each change reads
 * the file, alters a field and writes it back, so no copy of the counters lives in memory. Wins
 * add up until ConditionsMet spends them, while a refusal or an opened store page holds back later
 * questions.
 */
#include "host/core/RatingPrompt.h"

#include "host/core/Clock.h"
#include "host/core/Files.h"
#include "host/core/Json.h"
#include "host/core/Log.h"

namespace host {

namespace {

std::string CountersPath() { return Files::DataFolder() + "/" + OfflineRatingPrompt::kFileName; }

} // namespace

OfflineRatingPrompt::Counters OfflineRatingPrompt::Read() const
{
    const std::string path = CountersPath();
    if (Files::DataFolder().empty() || !Files::FileExists(path)) return {};
    try {
        return Json::FromJSON<Counters>(Files::ReadText(path));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Rating counters unreadable, started again: ") + e.what());
        return {};
    }
}

void OfflineRatingPrompt::Write(const Counters& counters) const
{
    if (Files::DataFolder().empty()) return;
    try {
        Files::WriteText(CountersPath(), Json::ToJSON(counters));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Rating counters not written: ") + e.what());
    }
}

bool OfflineRatingPrompt::ConditionsMet()
{
    if (m_alwaysAllowed) return true;
    Counters counters = Read();
    if (counters.rated || counters.wins < kWinsToAsk) return false;
    // A refusal 89 days ago still blocks, one 90 days ago does not. Returning here leaves the wins
    // unspent, so the question can come as soon as the wait is over.
    if (const std::optional<Date> refused = Date::Parse(counters.refusedOn))
        if (Date::DaysBetween(*refused, Clock::Today()) < kDaysAfterRefusal) return false;
    counters.wins = 0;
    Write(counters);
    return true;
}

void OfflineRatingPrompt::OpenStorePage()
{
    Log::Info(std::string("Open link: ") + kStorePage);
    Counters counters = Read();
    counters.rated = true;
    Write(counters);
}

void OfflineRatingPrompt::UserRefused()
{
    // Counts this object's refusals only; the file keeps just the date of the latest one.
    ++m_refusals;
    Counters counters = Read();
    counters.refusedOn = Clock::Today().ToString();
    Write(counters);
}

void OfflineRatingPrompt::AddToCustomCounter(int amount)
{
    Counters counters = Read();
    counters.wins += amount;
    Write(counters);
}

int OfflineRatingPrompt::CustomCounter() { return Read().wins; }

} // namespace host

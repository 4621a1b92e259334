#pragma once

#include "host/core/Date.h"
#include "host/core/PlatformService.h"

#include <string>

namespace host {

class OfflineRatingPrompt;

// The app-store rating package: it keeps its own counters and decides whether the user may be
// asked to rate the app.
class RatingPrompt : public PlatformService<RatingPrompt, OfflineRatingPrompt> {
public:
    virtual ~RatingPrompt() = default;
    // True at most once per run of wins: a true answer counts as asking.
    virtual bool ConditionsMet() = 0;
    // Opens the store's rating page.
    virtual void OpenStorePage() = 0;
    virtual void UserRefused() = 0;
    virtual void AddToCustomCounter(int amount) = 0;
};

// No app store: the package's counters are kept in "RatingPrompt.json" in the data folder. It asks
// after kWinsToAsk wins since it last asked, never within kDaysAfterRefusal days of a refusal and
// never once the store page was opened. `alwaysAllowed` makes a device that may always be asked
// (where a run checks when the question is asked, not how often).
class OfflineRatingPrompt final : public RatingPrompt {
public:
    static constexpr int kWinsToAsk = 5;
    static constexpr int kDaysAfterRefusal = 90;
    static constexpr const char* kFileName = "RatingPrompt.json";
    static constexpr const char* kStorePage = "https://store.example.org/apps/trevallo/rate";

    explicit OfflineRatingPrompt(bool alwaysAllowed = false) : m_alwaysAllowed(alwaysAllowed) {}

    bool ConditionsMet() override;
    void OpenStorePage() override;
    void UserRefused() override;
    void AddToCustomCounter(int amount) override;
    int CustomCounter();
    int Refusals() const { return m_refusals; }

    // What the file keeps.
    struct Counters {
        int wins = 0;
        std::string refusedOn;  // M/d/yyyy, empty when never refused
        bool rated = false;
        template <class V> void Visit(V& v)
        {
            v("wins", wins);
            v("refusedOn", refusedOn);
            v("rated", rated);
        }
    };

private:
    Counters Read() const;
    void Write(const Counters& counters) const;

    bool m_alwaysAllowed;
    int m_refusals = 0;
};

} // namespace host

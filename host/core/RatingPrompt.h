#pragma once

#include "host/core/PlatformService.h"

namespace host {

class OfflineRatingPrompt;

// The app-store rating package: it keeps its own counters and decides whether the user may be
// asked to rate the app.
class RatingPrompt : public PlatformService<RatingPrompt, OfflineRatingPrompt> {
public:
    virtual ~RatingPrompt() = default;
    virtual bool ConditionsMet() = 0;
    // Opens the store's rating page.
    virtual void OpenStorePage() = 0;
    virtual void UserRefused() = 0;
    virtual void AddToCustomCounter(int amount) = 0;
};

// No app store: the counters are kept here, and whether the user may be asked is fixed when the
// stand-in is made (never, on a device without a store).
class OfflineRatingPrompt final : public RatingPrompt {
public:
    explicit OfflineRatingPrompt(bool conditionsMet = false) : m_conditionsMet(conditionsMet) {}

    bool ConditionsMet() override { return m_conditionsMet; }
    void OpenStorePage() override {}
    void UserRefused() override { ++m_refusals; }
    void AddToCustomCounter(int amount) override { m_counter += amount; }
    int CustomCounter() const { return m_counter; }
    int Refusals() const { return m_refusals; }

private:
    bool m_conditionsMet;
    int m_counter = 0;
    int m_refusals = 0;
};

} // namespace host

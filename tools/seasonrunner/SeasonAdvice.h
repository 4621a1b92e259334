#pragma once

#include "ServerInFront.h"

#include "host/core/Date.h"

#include <string>
#include <vector>

// What the headless run's user was told without being asked: every warning handed to the screens
// (kept here, so that a long run's recording drops none), and on each 1 June the positions the
// manager's squad analysis says his club needs. Every request goes on to the screens installed
// before.
class SeasonAdvice final : public ServerInFront {
public:
    SeasonAdvice();
    ~SeasonAdvice() override;
    SeasonAdvice(const SeasonAdvice&) = delete;
    SeasonAdvice& operator=(const SeasonAdvice&) = delete;

    void Serve(const ScreenRequestVariant& request) override;
    // On 1 June the analysis of the user's club for the season that began the year before.
    void DateChanged(const host::Date& date);

    const std::vector<ScreenRequest::Warning>& Warnings() const { return m_warnings; }
    // One "advice season=Y roles=P,..." per 1 June, the roles in the analysis's order; none without a club.
    const std::vector<std::string>& Lines() const { return m_lines; }

    // The line of the user's club's analysis now.
    static std::string Analysis(int season);

private:
    std::vector<ScreenRequest::Warning> m_warnings;
    std::vector<std::string> m_lines;
};

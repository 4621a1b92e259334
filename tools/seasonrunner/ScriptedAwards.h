#pragma once

#include "ServerInFront.h"

#include <string>
#include <vector>

// The headless run's user at the season's awards: each ceremony handed to the screens is read
// through, page by page, and counted. Every other request goes on to the screens installed before.
class ScriptedAwards final : public ServerInFront {
public:
    ScriptedAwards();
    ~ScriptedAwards() override;
    ScriptedAwards(const ScriptedAwards&) = delete;
    ScriptedAwards& operator=(const ScriptedAwards&) = delete;

    void Serve(const ScreenRequestVariant& request) override;

    // One "awards season=Y leagues=N champions=N scorers=N young=N cups=N world=0|1" per ceremony.
    const std::vector<std::string>& Lines() const { return m_lines; }

    // The line of a ceremony held now, for the season that began in `season`.
    static std::string Ceremony(int season);

private:
    std::vector<std::string> m_lines;
};

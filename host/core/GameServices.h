#pragma once

#include "host/core/PlatformService.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace host {

class OfflineGameServices;

// The phone's game-services client: a signed-in player, the progress of achievements by their
// identifiers, and scores on leaderboards.
class GameServices : public PlatformService<GameServices, OfflineGameServices> {
public:
    virtual ~GameServices() = default;
    virtual void Authenticate(std::function<void(bool signedIn)> answer) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignOut() = 0;
    // Refused (false) while nobody is signed in.
    virtual void ReportProgress(const std::string& achievementID, double percent,
                                std::function<void(bool reported)> answer) = 0;
    virtual void ReportScore(const std::string& leaderboardID, int64_t score) = 0;
    // The identifiers of the signed-in player's achievements, with whether each is completed.
    virtual void LoadAchievements(std::function<void(const std::map<std::string, bool>&)> answer) = 0;
};

// A player kept on the device: nobody is signed in until Authenticate, which always succeeds;
// then progress and scores are kept here and nowhere else.
class OfflineGameServices final : public GameServices {
public:
    void Authenticate(std::function<void(bool)> answer) override;
    bool IsSignedIn() const override { return m_signedIn; }
    void SignOut() override { m_signedIn = false; }
    void ReportProgress(const std::string& achievementID, double percent, std::function<void(bool)> answer) override;
    void ReportScore(const std::string& leaderboardID, int64_t score) override;
    void LoadAchievements(std::function<void(const std::map<std::string, bool>&)> answer) override;

    // The progress last reported for an achievement, 0 for one never reported.
    double Progress(const std::string& achievementID) const;
    // The last score reported on a leaderboard, if any.
    const std::map<std::string, int64_t>& Scores() const { return m_scores; }
    // Signed out, nothing reported.
    void Reset();

private:
    bool m_signedIn = false;
    std::map<std::string, double> m_progress;
    std::map<std::string, int64_t> m_scores;
};

} // namespace host

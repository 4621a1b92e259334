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
    // The client's own screen of one leaderboard.
    virtual void ShowLeaderboard(const std::string& leaderboardID) = 0;
};

// A player kept on the device: nobody is signed in until Authenticate, which succeeds unless
// sign-in is refused; then progress and scores are kept here, and in the account's file when it
// has one (written at most once a second, and when the account goes). The leaderboard is a card
// the app shows with the scores, or a log line.
class OfflineGameServices final : public GameServices {
public:
    using Scoreboard = std::map<std::string, int64_t>;

    OfflineGameServices() = default;
    // An account kept in `file`; a file that cannot be read is put aside as FILE.bad and the
    // account starts afresh.
    OfflineGameServices(std::string file, bool refuseSignIn);
    ~OfflineGameServices() override;
    OfflineGameServices(const OfflineGameServices&) = delete;
    OfflineGameServices& operator=(const OfflineGameServices&) = delete;

    void Authenticate(std::function<void(bool)> answer) override;
    bool IsSignedIn() const override { return m_signedIn; }
    void SignOut() override { m_signedIn = false; }
    void ReportProgress(const std::string& achievementID, double percent, std::function<void(bool)> answer) override;
    void ReportScore(const std::string& leaderboardID, int64_t score) override;
    void LoadAchievements(std::function<void(const std::map<std::string, bool>&)> answer) override;
    // The card of the scores (or a log line); the leaderboard asked for is remembered.
    void ShowLeaderboard(const std::string& leaderboardID) override;
    const std::string& LeaderboardShown() const { return m_leaderboardShown; }
    std::function<void(const Scoreboard&)> leaderboardCard;
    // Writes what changed since the last write, however recent.
    void Flush();

    // The progress last reported for an achievement, 0 for one never reported.
    double Progress(const std::string& achievementID) const;
    // The last score reported on a leaderboard, if any.
    const Scoreboard& Scores() const { return m_scores; }
    // Signed out, nothing reported.
    void Reset();

private:
    void Read();
    void Changed();

    bool m_signedIn = false;
    std::map<std::string, double> m_progress;
    Scoreboard m_scores;
    std::string m_file;
    bool m_refuseSignIn = false;
    bool m_dirty = false;
    double m_lastWrite = -1.0;
    std::string m_leaderboardShown;
};

} // namespace host

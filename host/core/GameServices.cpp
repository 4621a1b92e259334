/*
 * Keeps one player's achievement progress and scores in memory and, when a file name is given,
 * mirrors them to a JSON file. The constructor loads the file once; after that memory is what
 * counts, and each accepted report goes through Changed, which decides whether Flush writes now or
 * later. Reports are accepted only while signed in, and answers are called before the method
 * returns.
 */
#include "host/core/GameServices.h"

#include "host/core/Files.h"
#include "host/core/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <utility>

namespace host {

namespace {

constexpr double kSecondsBetweenWrites = 1.0;

// A steady clock, so setting the device's time cannot disturb the gap between writes.
double Seconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

OfflineGameServices::OfflineGameServices(std::string file, bool refuseSignIn)
    : m_file(std::move(file)), m_refuseSignIn(refuseSignIn)
{
    Read();
}

OfflineGameServices::~OfflineGameServices()
{
    // An exception leaving a destructor would end the program.
    try {
        Flush();
    } catch (const std::exception& e) {
        Log::Warning(std::string("Game services: the account could not be written: ") + e.what());
    }
}

void OfflineGameServices::Read()
{
    if (m_file.empty() || !Files::FileExists(m_file)) return;
    try {
        const nlohmann::json doc = nlohmann::json::parse(Files::ReadText(m_file));
        // Filled aside first, so that a missing key or a wrong type halfway leaves the members
        // untouched.
        std::map<std::string, double> progress;
        Scoreboard scores;
        for (const auto& [id, percent] : doc.at("achievements").items()) progress[id] = percent.get<double>();
        for (const auto& [id, score] : doc.at("scores").items()) scores[id] = score.get<int64_t>();
        m_progress = std::move(progress);
        m_scores = std::move(scores);
    } catch (const std::exception& e) {
        Log::Warning("Game services: " + m_file + " could not be read (" + e.what() + "); it is kept as " + m_file +
                     ".bad and a new account starts");
        Files::Copy(m_file, m_file + ".bad");
        Files::Delete(m_file);
    }
}

void OfflineGameServices::Changed()
{
    m_dirty = true;
    // A negative m_lastWrite means nothing was written yet. After a write at 10.0, a change at
    // 10.4 only sets m_dirty, and one at 11.0 writes both.
    if (m_lastWrite < 0.0 || Seconds() - m_lastWrite >= kSecondsBetweenWrites) Flush();
}

void OfflineGameServices::Flush()
{
    if (m_file.empty() || !m_dirty) return;
    nlohmann::json doc = {{"achievements", nlohmann::json::object()}, {"scores", nlohmann::json::object()}};
    for (const auto& [id, percent] : m_progress) doc["achievements"][id] = percent;
    for (const auto& [id, score] : m_scores) doc["scores"][id] = score;
    // The replace handler keeps text that is not valid UTF-8 from making dump throw.
    Files::WriteText(m_file, doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
    // Reached only if the write did not throw, so after a failure the changes still count as
    // unwritten.
    m_dirty = false;
    m_lastWrite = Seconds();
}

void OfflineGameServices::Authenticate(std::function<void(bool)> answer)
{
    m_signedIn = !m_refuseSignIn;
    if (answer) answer(m_signedIn);
}

void OfflineGameServices::ReportProgress(const std::string& achievementID, double percent,
                                         std::function<void(bool)> answer)
{
    if (m_signedIn) {
        m_progress[achievementID] = percent;
        Changed();
    }
    if (answer) answer(m_signedIn);
}

void OfflineGameServices::ReportScore(const std::string& leaderboardID, int64_t score)
{
    if (!m_signedIn) return;
    m_scores[leaderboardID] = score;
    Changed();
}

void OfflineGameServices::LoadAchievements(std::function<void(const std::map<std::string, bool>&)> answer)
{
    std::map<std::string, bool> completed;
    // Signed out, the answer is an empty map. Progress of 99.9 counts as not completed.
    if (m_signedIn)
        for (const auto& [id, percent] : m_progress) completed[id] = percent >= 100.0;
    if (answer) answer(completed);
}

void OfflineGameServices::ShowLeaderboard(const std::string& leaderboardID)
{
    m_leaderboardShown = leaderboardID;
    if (leaderboardCard) {
        leaderboardCard(m_scores);
        return;
    }
    for (const auto& [id, score] : m_scores) Log::Info("Leaderboard " + id + ": " + std::to_string(score));
}

double OfflineGameServices::Progress(const std::string& achievementID) const
{
    auto it = m_progress.find(achievementID);
    return it == m_progress.end() ? 0.0 : it->second;
}

void OfflineGameServices::Reset()
{
    m_signedIn = false;
    m_progress.clear();
    m_scores.clear();
    // Nothing is written here; the emptied account reaches the file with the next Flush.
    m_dirty = !m_file.empty();
    m_leaderboardShown.clear();
}

} // namespace host

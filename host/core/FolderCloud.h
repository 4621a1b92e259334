#pragma once

#include "host/core/CloudService.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace host {

// A cloud kept in a local folder, behaving as the real service does: every operation runs on a
// worker thread of its own and completes there after the configured latency.
//   DIR/accounts.json    accounts: e-mail, user id, random salt and PBKDF2-HMAC-SHA256 of the
//                        password (never the password), and the hashes of their session tokens
//   DIR/providers.json   the social and provider tokens that sign in (one marked "refused" fails
//                        its credential step)
//   DIR/storage/PATH     the files by cloud path, each with PATH.meta.json beside it
// The data folder keeps its sign-in in "cloud-session.json": the user id and a random token.
class FolderCloud final : public CloudService {
public:
    static constexpr uint32_t kPasswordRounds = 100000;
    static constexpr const char* kSessionFile = "cloud-session.json";
    static constexpr const char* kMetadataSuffix = ".meta.json";

    // Restores the data folder's session, when it belongs to a known account.
    FolderCloud(std::string folder, std::string dataFolder, int latencyMs = 20);
    // Operations not yet completed are dropped.
    ~FolderCloud() override;
    FolderCloud(const FolderCloud&) = delete;
    FolderCloud& operator=(const FolderCloud&) = delete;

    const std::string& Folder() const { return m_folder; }
    std::string StorageFolder() const { return m_folder + "/storage"; }
    // Blocks until every operation started so far has completed (tests and benchmarks).
    void WaitIdle();
    // The storage file of a cloud path; none for a path that could leave the storage folder.
    std::optional<std::string> FileFor(const std::string& path) const;

    void CheckDependencies(Answer<bool> available) override;
    void SignInWithEmail(const std::string& email, const std::string& password, Completion done) override;
    void CreateUserWithEmail(const std::string& email, const std::string& password, Completion done) override;
    void SendPasswordResetEmail(const std::string& email, Completion done) override;
    void SendEmailVerification(Completion done) override;
    void ProviderSignIn(Provider provider, Answer<ProviderAccount> answer) override;
    void SignInWithCredential(const Credential& credential, Completion done) override;
    std::string CurrentUserID() const override;
    std::string CurrentUserName() const override;
    void SignOut() override;
    void GetDownloadUrl(const std::string& path, Answer<std::string> answer) override;
    void GetMetadata(const std::string& path, Answer<StorageMetadata> answer) override;
    void UpdateMetadata(const std::string& path, const StorageMetadata& metadata, Completion done) override;
    void GetBytes(const std::string& path, size_t maxBytes, Answer<Bytes> answer) override;
    void PutBytes(const std::string& path, Bytes data, Completion done) override;
    void PutStream(const std::string& path, const std::string& localFile, Completion done) override;
    void Delete(const std::string& path, Completion done) override;

private:
    struct Job {
        std::chrono::steady_clock::time_point due;
        std::function<void()> run;
    };
    struct User {
        std::string id;
        std::string name;
    };

    // Runs the job on the worker thread once the latency has passed.
    void Post(std::function<void()> run);
    void WorkerLoop();

    // Worker side: the account store, the session and the operations' bodies.
    Outcome SignInEmail(const std::string& email, const std::string& password);
    Outcome CreateUser(const std::string& email, const std::string& password);
    Outcome SignInToken(const Credential& credential);
    Outcome StartSession(const std::string& userID, const std::string& name);
    void RestoreSession();
    void SetUser(std::optional<User> user);

    std::string AccountsFile() const { return m_folder + "/accounts.json"; }
    std::string SessionFile() const { return m_dataFolder + "/" + kSessionFile; }

    const std::string m_folder;
    const std::string m_dataFolder;
    const std::chrono::milliseconds m_latency;

    mutable std::mutex m_userMutex;
    std::optional<User> m_user;

    std::mutex m_jobsMutex;
    std::condition_variable m_jobsChanged;
    std::deque<Job> m_jobs;
    int m_running = 0;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace host

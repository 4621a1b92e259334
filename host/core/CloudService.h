#pragma once

#include "host/core/PlatformService.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

// The cloud identity and storage client: the start-up check, who is signed in, and whole files
// kept at paths of the cloud storage with their metadata. Every operation completes as an outcome
// (done, cancelled, or failed with the service's own words); a real client calls the completion on
// a worker thread, where the callers only store results and set flags.
class OfflineCloud;

class CloudService : public PlatformService<CloudService, OfflineCloud> {
public:
    using Bytes = std::vector<uint8_t>;
    using Metadata = std::map<std::string, std::string>;

    struct Outcome {
        enum class Status { Done, Cancelled, Failed };
        Status status = Status::Done;
        std::string error;

        bool Done() const { return status == Status::Done; }
        bool Cancelled() const { return status == Status::Cancelled; }
        static Outcome Success() { return {}; }
        static Outcome Failure(std::string error) { return {Status::Failed, std::move(error)}; }
    };

    // What the storage keeps beside a file: the caller's keys and two standard attributes.
    struct StorageMetadata {
        Metadata custom;
        std::string cacheControl;
        std::string contentType;
    };

    // Who vouches for a credential: the social network (its access token) or the sign-in
    // provider (its id token).
    enum class Provider { Social, SignInProvider };
    struct Credential {
        Provider provider = Provider::Social;
        std::string token;
    };
    // What the social network's log-in or the sign-in provider's plugin answers.
    struct ProviderAccount {
        std::string displayName;
        std::string token;
    };

    using Completion = std::function<void(const Outcome&)>;
    template <typename T>
    using Answer = std::function<void(const Outcome&, T)>;

    virtual ~CloudService() = default;

    // The start-up check of the client's own components; only "available" counts.
    virtual void CheckDependencies(Answer<bool> available) = 0;

    // --- Identity.
    virtual void SignInWithEmail(const std::string& email, const std::string& password, Completion done) = 0;
    virtual void CreateUserWithEmail(const std::string& email, const std::string& password, Completion done) = 0;
    virtual void SendPasswordResetEmail(const std::string& email, Completion done) = 0;
    // To the current user.
    virtual void SendEmailVerification(Completion done) = 0;
    // The social network's log-in, or the sign-in provider's plugin: an account and its token.
    virtual void ProviderSignIn(Provider provider, Answer<ProviderAccount> answer) = 0;
    virtual void SignInWithCredential(const Credential& credential, Completion done) = 0;
    // Empty when nobody is signed in.
    virtual std::string CurrentUserID() const = 0;
    virtual std::string CurrentUserName() const = 0;
    virtual void SignOut() = 0;

    // --- Storage, by cloud path ("user/ID/UserBinary.trv"). A missing file fails.
    virtual void GetDownloadUrl(const std::string& path, Answer<std::string> answer) = 0;
    virtual void GetMetadata(const std::string& path, Answer<StorageMetadata> answer) = 0;
    virtual void UpdateMetadata(const std::string& path, const StorageMetadata& metadata, Completion done) = 0;
    // A file above maxBytes fails.
    virtual void GetBytes(const std::string& path, size_t maxBytes, Answer<Bytes> answer) = 0;
    // Creates or replaces the file, without metadata.
    virtual void PutBytes(const std::string& path, Bytes data, Completion done) = 0;
    // The local file, read as it is sent.
    virtual void PutStream(const std::string& path, const std::string& localFile, Completion done) = 0;
    virtual void Delete(const std::string& path, Completion done) = 0;
};

// A device with no cloud: the check answers unavailable, nobody is signed in, and every other
// operation fails at once.
class OfflineCloud final : public CloudService {
public:
    static constexpr const char* kNotAvailable = "Cloud service not available";

    void CheckDependencies(Answer<bool> available) override;
    void SignInWithEmail(const std::string&, const std::string&, Completion done) override { Fail(done); }
    void CreateUserWithEmail(const std::string&, const std::string&, Completion done) override { Fail(done); }
    void SendPasswordResetEmail(const std::string&, Completion done) override { Fail(done); }
    void SendEmailVerification(Completion done) override { Fail(done); }
    void ProviderSignIn(Provider provider, Answer<ProviderAccount> answer) override;
    void SignInWithCredential(const Credential&, Completion done) override { Fail(done); }
    std::string CurrentUserID() const override { return {}; }
    std::string CurrentUserName() const override { return {}; }
    void SignOut() override {}
    void GetDownloadUrl(const std::string& path, Answer<std::string> answer) override;
    void GetMetadata(const std::string& path, Answer<StorageMetadata> answer) override;
    void UpdateMetadata(const std::string&, const StorageMetadata&, Completion done) override { Fail(done); }
    void GetBytes(const std::string& path, size_t maxBytes, Answer<Bytes> answer) override;
    void PutBytes(const std::string&, Bytes, Completion done) override { Fail(done); }
    void PutStream(const std::string&, const std::string&, Completion done) override { Fail(done); }
    void Delete(const std::string&, Completion done) override { Fail(done); }

private:
    static void Fail(const Completion& done)
    {
        if (done) done(Outcome::Failure(kNotAvailable));
    }
};

} // namespace host

#pragma once

#include "host/core/PlatformService.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace host {

// The cloud identity and storage client: who is signed in, and whole files kept at paths of the
// cloud storage, each with a few texts of metadata. Every answer comes through a callback, which
// a real client calls on a worker thread; the callers only set flags there.
class OfflineCloud;

class CloudService : public PlatformService<CloudService, OfflineCloud> {
public:
    using Bytes = std::vector<uint8_t>;
    using Metadata = std::map<std::string, std::string>;
    using Failed = std::function<void(const std::string& error)>;

    virtual ~CloudService() = default;

    // The start-up check: true when the service can be used.
    virtual void CheckAvailable(std::function<void(bool usable)> answer) = 0;
    // The signed-in user's id; empty when nobody is signed in.
    virtual std::string CurrentUserID() const = 0;
    virtual void Exists(const std::string& path, std::function<void(bool exists)> answer) = 0;
    // A missing file, or one above maxBytes, fails.
    virtual void Download(const std::string& path, size_t maxBytes, std::function<void(const Bytes&)> done,
                          Failed failed) = 0;
    // Creates or replaces the file.
    virtual void Upload(const std::string& path, const Bytes& data, const Metadata& metadata,
                        std::function<void()> done, Failed failed) = 0;
};

// A device with no cloud: never usable, nobody signed in, nothing kept.
class OfflineCloud final : public CloudService {
public:
    static constexpr const char* kNotAvailable = "Cloud service not available";

    void CheckAvailable(std::function<void(bool)> answer) override;
    std::string CurrentUserID() const override { return {}; }
    void Exists(const std::string& path, std::function<void(bool)> answer) override;
    void Download(const std::string& path, size_t maxBytes, std::function<void(const Bytes&)> done,
                  Failed failed) override;
    void Upload(const std::string& path, const Bytes& data, const Metadata& metadata, std::function<void()> done,
                Failed failed) override;
};

// A cloud kept in a local folder of its own, answering at once: usable, its files below the
// folder under their cloud paths, its metadata in memory. Nobody is signed in until SignIn.
class FolderCloud final : public CloudService {
public:
    explicit FolderCloud(std::string folder) : m_folder(std::move(folder)) {}

    void SignIn(std::string userID) { m_userID = std::move(userID); }
    const std::string& Folder() const { return m_folder; }
    // What the last upload to the path set; empty for a file never uploaded.
    Metadata MetadataOf(const std::string& path) const;

    void CheckAvailable(std::function<void(bool)> answer) override;
    std::string CurrentUserID() const override { return m_userID; }
    void Exists(const std::string& path, std::function<void(bool)> answer) override;
    void Download(const std::string& path, size_t maxBytes, std::function<void(const Bytes&)> done,
                  Failed failed) override;
    void Upload(const std::string& path, const Bytes& data, const Metadata& metadata, std::function<void()> done,
                Failed failed) override;

private:
    std::string FileFor(const std::string& path) const { return m_folder + "/" + path; }

    std::string m_folder;
    std::string m_userID;
    std::map<std::string, Metadata> m_metadata;
};

} // namespace host

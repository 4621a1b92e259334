#include "host/core/CloudService.h"

#include "host/core/Files.h"

#include <exception>

namespace host {

void OfflineCloud::CheckAvailable(std::function<void(bool)> answer)
{
    if (answer) answer(false);
}

void OfflineCloud::Exists(const std::string&, std::function<void(bool)> answer)
{
    if (answer) answer(false);
}

void OfflineCloud::Download(const std::string&, size_t, std::function<void(const Bytes&)>, Failed failed)
{
    if (failed) failed(kNotAvailable);
}

void OfflineCloud::Upload(const std::string&, const Bytes&, const Metadata&, std::function<void()>, Failed failed)
{
    if (failed) failed(kNotAvailable);
}

CloudService::Metadata FolderCloud::MetadataOf(const std::string& path) const
{
    auto it = m_metadata.find(path);
    return it == m_metadata.end() ? Metadata() : it->second;
}

void FolderCloud::CheckAvailable(std::function<void(bool)> answer)
{
    if (answer) answer(true);
}

void FolderCloud::Exists(const std::string& path, std::function<void(bool)> answer)
{
    if (answer) answer(Files::FileExists(FileFor(path)));
}

void FolderCloud::Download(const std::string& path, size_t maxBytes, std::function<void(const Bytes&)> done,
                           Failed failed)
{
    if (!Files::FileExists(FileFor(path))) {
        if (failed) failed("No file at " + path);
        return;
    }
    const Bytes bytes = Files::ReadBytes(FileFor(path));
    if (bytes.size() > maxBytes) {
        if (failed) failed(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        return;
    }
    if (done) done(bytes);
}

void FolderCloud::Upload(const std::string& path, const Bytes& data, const Metadata& metadata,
                         std::function<void()> done, Failed failed)
{
    const std::string file = FileFor(path);
    try {
        Files::CreateFolder(file.substr(0, file.rfind('/')));
        Files::WriteBytes(file, data);
    } catch (const std::exception& e) {
        if (failed) failed(e.what());
        return;
    }
    m_metadata[path] = metadata;
    if (done) done();
}

} // namespace host

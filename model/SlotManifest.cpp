#include "model/SlotManifest.h"

#include "host/core/Crc32.h"
#include "host/core/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

SlotManifest::Entry SlotManifest::Describe(const std::string& folder, const std::string& name)
{
    const std::vector<uint8_t> bytes = host::Files::ReadBytes(folder + name);
    return Entry{name, bytes.size(), host::Crc32::Of(bytes.data(), bytes.size())};
}

std::optional<SlotManifest> SlotManifest::Read(const std::string& folder)
{
    const std::string path = folder + FileName;
    if (!host::Files::FileExists(path)) return std::nullopt;
    try {
        const nlohmann::json doc = nlohmann::json::parse(host::Files::ReadText(path));
        SlotManifest m;
        m.version = doc.at("version").get<int32_t>();
        m.generation = doc.at("generation").get<int64_t>();
        for (const nlohmann::json& f : doc.at("files"))
            m.files.push_back(Entry{f.at("name").get<std::string>(), f.at("size").get<uint64_t>(), f.at("crc").get<uint32_t>()});
        return m;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the slot manifest cannot be read: ") + e.what());
    }
}

void SlotManifest::Write(const std::string& folder) const
{
    nlohmann::json files = nlohmann::json::array();
    for (const Entry& e : this->files) files.push_back({{"name", e.name}, {"size", e.size}, {"crc", e.crc}});
    const nlohmann::json doc = {{"version", version}, {"generation", generation}, {"files", std::move(files)}};
    host::Files::WriteText(folder + FileName, doc.dump(1, '\t'));
}

std::string SlotManifest::Mismatch(const std::string& folder) const
{
    for (const Entry& listed : files) {
        if (!host::Files::FileExists(folder + listed.name)) return listed.name + " is missing";
        try {
            if (Describe(folder, listed.name) != listed) return listed.name + " is not the file the save wrote";
        } catch (const std::exception& e) {
            return listed.name + " cannot be read: " + e.what();
        }
    }
    return {};
}

bool SlotManifest::Lists(const std::string& name) const
{
    return std::any_of(files.begin(), files.end(), [&](const Entry& e) { return e.name == name; });
}

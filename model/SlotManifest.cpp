/*
 * Turns the list of a slot's files into a small JSON text and back, and compares that list with
 * the files themselves. Describe makes the entries, Bytes and Write store them, Read and Parse
 * bring them back, and the Mismatch checks then compare. Writing and reading share BodyCrc, so the
 * text it hashes must come out the same on both sides. Read and Parse report damage by throwing,
 * the Mismatch checks by returning a text.
 */
#include "model/SlotManifest.h"

#include "host/core/Crc32.h"
#include "host/core/Files.h"
#include "host/core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

SlotManifest::Entry SlotManifest::Describe(const std::string& folder, const std::string& name)
{
    // The two are simply joined, so folder must end with its separator.
    return Describe(name, host::Files::ReadBytes(folder + name));
}

SlotManifest::Entry SlotManifest::Describe(const std::string& name, const std::vector<uint8_t>& bytes)
{
    return Entry{name, bytes.size(), host::Crc32::Of(bytes.data(), bytes.size())};
}

namespace {

// The manifest carries the checksum of its own text, so a changed number in it (a version, a
// generation, a size) is damage too and not a different save.
uint32_t BodyCrc(const nlohmann::json& body)
{
    // nlohmann::json keeps object members sorted by key, so dump gives the same text whatever
    // order they stood in or were added in.
    const std::string text = body.dump();
    return host::Crc32::Of(text.data(), text.size());
}

} // namespace

std::optional<SlotManifest> SlotManifest::Read(const std::string& folder)
{
    const std::string path = folder + FileName;
    if (!host::Files::FileExists(path)) return std::nullopt;
    try {
        // A runtime_error from Parse passes through unchanged; only a failed file read gets its
        // prefix here.
        return Parse(host::Files::ReadBytes(path));
    } catch (const host::FileError& e) {
        throw std::runtime_error(std::string("the slot manifest cannot be read: ") + e.what());
    }
}

SlotManifest SlotManifest::Parse(const std::vector<uint8_t>& bytes)
{
    try {
        nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end());
        // Every number is checked against its member's range before it becomes one: a damaged
        // manifest is a damaged slot, never a conversion of a value that does not fit.
        const auto read = [](const nlohmann::json& json, const char* name, auto& value) {
            host::Json::Decode(json.at(name), value, std::string("the member ") + name);
        };
        uint32_t check = 0;
        read(doc, "check", check);
        // The checksum was taken without this member, so it has to go before the text is hashed
        // again.
        doc.erase("check");
        if (BodyCrc(doc) != check) throw std::runtime_error("its checksum does not match");
        SlotManifest m;
        read(doc, "complete", m.complete);
        read(doc, "version", m.version);
        read(doc, "generation", m.generation);
        for (const nlohmann::json& f : doc.at("files")) {
            Entry entry;
            read(f, "name", entry.name);
            read(f, "size", entry.size);
            read(f, "crc", entry.crc);
            m.files.push_back(std::move(entry));
        }
        return m;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("the slot manifest cannot be read: ") + e.what());
    }
}

std::vector<uint8_t> SlotManifest::Bytes() const
{
    nlohmann::json files = nlohmann::json::array();
    for (const Entry& e : this->files) files.push_back({{"name", e.name}, {"size", e.size}, {"crc", e.crc}});
    nlohmann::json doc = {{"complete", complete}, {"version", version}, {"generation", generation}, {"files", std::move(files)}};
    // The right side is evaluated before doc["check"] inserts the member, so the checksum covers
    // the other four only.
    doc["check"] = BodyCrc(doc);
    const std::string text = doc.dump();
    return std::vector<uint8_t>(text.begin(), text.end());
}

void SlotManifest::Write(const std::string& folder) const { host::Files::WriteBytes(folder + FileName, Bytes()); }

// Stops at the first difference in list order. Files in the folder that are not listed go
// unnoticed, and complete plays no part, so a caller has to look at it separately.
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

std::string SlotManifest::Mismatch(const std::string& name, const std::vector<uint8_t>& bytes) const
{
    const auto listed = std::find_if(files.begin(), files.end(), [&](const Entry& e) { return e.name == name; });
    if (listed == files.end()) return "is not listed in the slot manifest";
    // Size comes first because it costs nothing; the checksum is worked out only for bytes of the
    // right length.
    if (listed->size != bytes.size()) return "is not the file the save wrote (its size differs)";
    if (listed->crc != host::Crc32::Of(bytes.data(), bytes.size())) return "is not the file the save wrote (its checksum differs)";
    return {};
}

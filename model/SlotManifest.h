#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The last file a save writes into its slot: the save's version and generation and, for every file
// the save wrote, its size and CRC-32. A load checks the slot against it first, so a damaged file or
// a slot holding files of two saves is found before any record is read.
struct SlotManifest {
    static constexpr const char* FileName = "SlotManifest.json";

    struct Entry {
        std::string name;
        uint64_t size = 0;
        uint32_t crc = 0;
        bool operator==(const Entry&) const = default;
    };

    // False for the mark that saves of earlier versions put into a slot before writing into it:
    // such a slot is known to be incomplete.
    bool complete = true;
    int32_t version = 0;
    // Grows by one with every save of the career, whichever slot it went to.
    int64_t generation = 0;
    std::vector<Entry> files;

    // The file as it is on disk now; throws host::FileError when it cannot be read.
    static Entry Describe(const std::string& folder, const std::string& name);
    // A file by the bytes just written to it: reading them back would only return the same bytes
    // from the system's cache.
    static Entry Describe(const std::string& name, const std::vector<uint8_t>& bytes);
    // The manifest of a slot folder; none when the folder has no manifest. A manifest that cannot
    // be read or fails its own checksum throws std::runtime_error: the slot is damaged.
    static std::optional<SlotManifest> Read(const std::string& folder);
    // The same over a manifest's bytes (a downloaded copy); throws std::runtime_error on damage.
    static SlotManifest Parse(const std::vector<uint8_t>& bytes);
    // The manifest's own file image.
    std::vector<uint8_t> Bytes() const;
    // Written atomically into the folder; throws on failure.
    void Write(const std::string& folder) const;
    // Empty when every listed file is in the folder as listed; otherwise what differs first.
    std::string Mismatch(const std::string& folder) const;
    bool Lists(const std::string& name) const;
    // Empty when the bytes are the listed file's; otherwise why not (also for a file not listed).
    std::string Mismatch(const std::string& name, const std::vector<uint8_t>& bytes) const;
};

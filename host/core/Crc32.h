#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), eight bytes a step: a save slot's
// files are checked with it on every load, so it has to keep up with the disk.
class Crc32 {
public:
    static uint32_t Of(const void* data, size_t size) { return Update(0, data, size); }
    // Continues a checksum over more bytes: Update(Of(a), b) is the checksum of a followed by b.
    static uint32_t Update(uint32_t crc, const void* data, size_t size);
};

} // namespace host

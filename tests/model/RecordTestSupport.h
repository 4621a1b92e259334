#pragma once

#include "RecordBytes.h"

#include <cstdint>
#include <vector>

// `count` bytes of one value: runs of zeros and filler in hand-built record images.
inline std::vector<uint8_t> Fill(int count, uint8_t value) { return std::vector<uint8_t>(static_cast<size_t>(count), value); }

// Overwrites the 32-bit value at an offset (a corrupted count).
inline std::vector<uint8_t> WithInt32At(std::vector<uint8_t> image, size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i) image[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    return image;
}

// An image with filler bytes before it, to read a record from inside a larger buffer.
inline std::vector<uint8_t> AfterFiller(int filler, const std::vector<uint8_t>& image)
{
    std::vector<uint8_t> out(static_cast<size_t>(filler), 0xEE);
    out.reserve(out.size() + image.size());
    for (uint8_t b : image) out.push_back(b);
    return out;
}

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

// SHA-256 (FIPS 180-4), its HMAC (RFC 2104) and PBKDF2 over that HMAC (RFC 8018): what the folder
// cloud needs to keep passwords and session tokens only as hashes.
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    void Add(const void* data, size_t size);
    Digest Finish();

    static Digest Of(const void* data, size_t size);
    static Digest Of(const std::string& text) { return Of(text.data(), text.size()); }
    static Digest Hmac(const std::vector<uint8_t>& key, const void* data, size_t size);
    static std::vector<uint8_t> Pbkdf2(const std::string& password, const std::vector<uint8_t>& salt, uint32_t rounds,
                                       size_t length);

private:
    void Compress(const uint8_t* block);

    std::array<uint32_t, 8> m_state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<uint8_t, 64> m_block{};
    size_t m_used = 0;
    uint64_t m_length = 0;
};

// Lower-case hexadecimal text of bytes, and back; FromHex gives nothing for text that is not hex.
std::string ToHex(const uint8_t* data, size_t size);
inline std::string ToHex(const std::vector<uint8_t>& bytes) { return ToHex(bytes.data(), bytes.size()); }
inline std::string ToHex(const Sha256::Digest& digest) { return ToHex(digest.data(), digest.size()); }
bool FromHex(const std::string& text, std::vector<uint8_t>& bytes);

// The digest of bytes as 64 lower-case hex digits (the seed and art manifests).
inline std::string HexDigest(const std::vector<uint8_t>& bytes) { return ToHex(Sha256::Of(bytes.data(), bytes.size())); }

// Bytes from the operating system's random source, for salts, ids and tokens: never the game's
// seeded draws. Throws std::runtime_error when the source fails.
std::vector<uint8_t> SecureRandomBytes(size_t count);

} // namespace host

/*
 * Computes SHA-256 digests over data given in pieces, and builds keyed hashes, password
 * stretching, hex text and random bytes beside it. Add gathers input into 64-byte blocks and hands
 * each full one to Compress, which folds it into the running state; Finish pads the last block and
 * reads the digest out of that state. Hmac runs two such hashes, one inside the other, and Pbkdf2
 * repeats Hmac. A hash object serves one message: Finish does not restore the starting state.
 */
#include "host/core/Sha256.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace host {

namespace {

constexpr uint32_t kRound[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie between 1 and 31, since shifting a 32-bit value by 32 is undefined; the callers use 2
// to 25.
uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

} // namespace

void Sha256::Compress(const uint8_t* block)
{
    uint32_t w[64];
    // Words are read high byte first whatever the machine's own order: the bytes 61 62 63 80
    // become 0x61626380.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(block[4 * i]) << 24 | uint32_t(block[4 * i + 1]) << 16 | uint32_t(block[4 * i + 2]) << 8 |
               uint32_t(block[4 * i + 3]);
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        // Each later word draws on four earlier ones, so the loop must go upwards: w[16] comes
        // from w[0], w[1], w[9] and w[14]. The sums wrap at 32 bits by design.
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    uint32_t e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
        const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The variables shift from h down to a, so that each takes its neighbour's old value; t1
        // and t2 were computed before any of them moved.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The block's result is added to the previous state rather than replacing it, which chains
    // each block to those before.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
    m_state[4] += e;
    m_state[5] += f;
    m_state[6] += g;
    m_state[7] += h;
}

// Fills the partial block first and compresses whenever it reaches 64 bytes, so m_used is below 64
// on return. With 40 bytes waiting, 100 more are taken as 24, 64 and 12: two blocks are compressed
// and 12 bytes wait. A size of 0 changes nothing and leaves data unread.
void Sha256::Add(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_length += size;
    while (size > 0) {
        const size_t take = std::min(size, m_block.size() - m_used);
        std::memcpy(m_block.data() + m_used, bytes, take);
        m_used += take;
        bytes += take;
        size -= take;
        if (m_used == m_block.size()) {
            Compress(m_block.data());
            m_used = 0;
        }
    }
}

Sha256::Digest Sha256::Finish()
{
    // Taken before the padding, because Add counts the padding bytes into m_length too.
    const uint64_t bits = m_length * 8;
    const uint8_t one = 0x80;
    // A 3-byte message gets 0x80, then 52 zeros up to position 56, then the 8 length bytes that
    // complete the block. A 60-byte one has no room left for the length: its zeros run over into a
    // second block.
    Add(&one, 1);
    const uint8_t zero = 0;
    while (m_used != 56) Add(&zero, 1);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i) length[i] = uint8_t(bits >> (56 - 8 * i));
    // These 8 bytes bring the block from 56 to 64, so Add compresses it and m_state is final.
    Add(length, 8);
    Digest digest;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) digest[4 * i + j] = uint8_t(m_state[i] >> (24 - 8 * j));
    return digest;
}

Sha256::Digest Sha256::Of(const void* data, size_t size)
{
    Sha256 hash;
    hash.Add(data, size);
    return hash.Finish();
}

Sha256::Digest Sha256::Hmac(const std::vector<uint8_t>& key, const void* data, size_t size)
{
    // Zero-filled, so a key shorter than 64 bytes is extended with zeros; a longer one is replaced
    // by its 32-byte digest.
    std::array<uint8_t, 64> block{};
    if (key.size() > block.size()) {
        const Digest shortened = Of(key.data(), key.size());
        std::memcpy(block.data(), shortened.data(), shortened.size());
    } else {
        std::memcpy(block.data(), key.data(), key.size());
    }
    std::array<uint8_t, 64> pad;
    for (size_t i = 0; i < pad.size(); ++i) pad[i] = block[i] ^ 0x36;
    Sha256 inner;
    inner.Add(pad.data(), pad.size());
    inner.Add(data, size);
    const Digest innerDigest = inner.Finish();
    // The second pad starts again from the untouched block, not from the first pad.
    for (size_t i = 0; i < pad.size(); ++i) pad[i] = block[i] ^ 0x5c;
    Sha256 outer;
    outer.Add(pad.data(), pad.size());
    outer.Add(innerDigest.data(), innerDigest.size());
    return outer.Finish();
}

std::vector<uint8_t> Sha256::Pbkdf2(const std::string& password, const std::vector<uint8_t>& salt, uint32_t rounds,
                                    size_t length)
{
    const std::vector<uint8_t> key(password.begin(), password.end());
    std::vector<uint8_t> out;
    // Each turn yields up to 32 bytes: a length of 40 takes 32 from block 1 and 8 from block 2. A
    // length of 0 returns an empty result.
    for (uint32_t blockIndex = 1; out.size() < length; ++blockIndex) {
        std::vector<uint8_t> first = salt;
        for (int i = 0; i < 4; ++i) first.push_back(uint8_t(blockIndex >> (24 - 8 * i)));
        Digest u = Hmac(key, first.data(), first.size());
        Digest t = u;
        // The first Hmac above counts as round one, so rounds of 0 and 1 give the same bytes. Time
        // grows with rounds for each 32-byte block.
        for (uint32_t r = 1; r < rounds; ++r) {
            u = Hmac(key, u.data(), u.size());
            for (size_t i = 0; i < t.size(); ++i) t[i] ^= u[i];
        }
        out.insert(out.end(), t.begin(), t.begin() + std::min(t.size(), length - out.size()));
    }
    return out;
}

std::string ToHex(const uint8_t* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        text.push_back(digits[data[i] >> 4]);
        text.push_back(digits[data[i] & 15]);
    }
    return text;
}

bool FromHex(const std::string& text, std::vector<uint8_t>& bytes)
{
    // Upper-case digits count as invalid, matching what ToHex writes.
    const auto value = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (text.size() % 2 != 0) return false;
    bytes.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = value(text[i]), lo = value(text[i + 1]);
        // Bytes decoded before the bad digit stay in the output, so callers must go by the
        // returned value.
        if (hi < 0 || lo < 0) return false;
        bytes.push_back(uint8_t(hi << 4 | lo));
    }
    return true;
}

std::vector<uint8_t> SecureRandomBytes(size_t count)
{
    std::vector<uint8_t> bytes(count);
    size_t filled = 0;
    while (filled < count) {
        // The call may deliver fewer bytes than asked, so the loop goes on from where it stopped;
        // a signal's interruption is simply retried.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(std::string("the system's random source failed: ") + std::strerror(errno));
        }
        filled += static_cast<size_t>(got);
    }
    return bytes;
}

} // namespace host

// trv_clipsynth --out FOLDER: writes every sound effect of the game as FOLDER/<name>.wav
// (16-bit stereo, 44,100 samples a second).

#include "ui/framework/ClipSynthesiser.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Appends the lowest `bytes` bytes of the value, low byte first as WAV needs: 44,100 (0xAC44) in
// four bytes becomes 44 AC 00 00. `bytes` must not exceed 4.
void PutWord(std::vector<char>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Builds the whole file in memory: a 44-byte header, then the samples, left and right in turn. A
// frame is two samples of two bytes, so one second takes 176,400 data bytes.
std::vector<char> Wav(const std::vector<int16_t>& stereo)
{
    const uint32_t dataBytes = static_cast<uint32_t>(stereo.size() * 2);
    const uint32_t rate = ClipSynthesiser::SampleRate;
    std::vector<char> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size of all that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
    // chunk's header, then the samples.
    PutWord(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutWord(out, 16, 4);        // format chunk size
    PutWord(out, 1, 2);         // PCM
    PutWord(out, 2, 2);         // channels
    PutWord(out, rate, 4);
    PutWord(out, rate * 4, 4);  // bytes a second
    PutWord(out, 4, 2);         // bytes a frame
    PutWord(out, 16, 2);        // bits a sample
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutWord(out, dataBytes, 4);
    for (int16_t s : stereo) PutWord(out, static_cast<uint16_t>(s), 2);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
        std::cerr << "usage: trv_clipsynth --out FOLDER\n";
        return 2;
    }
    const std::string folder = argv[2];
    // Relies on the effects being numbered from 0 without gaps up to COUNT.
    for (int i = 0; i < static_cast<int>(Korvel_Enums::SFX::COUNT); ++i) {
        const auto id = static_cast<Korvel_Enums::SFX>(i);
        const std::string path = folder + "/" + ClipSynthesiser::ClipName(id) + ".wav";
        const std::vector<char> bytes = Wav(ClipSynthesiser::Synthesise(id));
        std::ofstream file(path, std::ios::binary);
        // A file that could not be opened fails here too, so one test covers both. The first
        // failure ends the run, and files written before it stay.
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

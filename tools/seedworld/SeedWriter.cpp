/*
 * Flattens clubs, players and staff into byte arrays by appending what each element's Serialize()
 * returns, with no header, count or separator, so a record's place in the file is its place in the
 * list. The text overload of WriteFile goes through the binary one.
 */
#include "tools/seedworld/SeedWriter.h"

#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"

#include <fstream>
#include <stdexcept>

namespace {

void Append(std::vector<uint8_t>& file, const std::vector<uint8_t>& record)
{
    file.insert(file.end(), record.begin(), record.end());
}

} // namespace

std::vector<uint8_t> SeedWriter::ClubsFile(const std::vector<SeedClub>& clubs)
{
    std::vector<uint8_t> file;
    for (const SeedClub& club : clubs) Append(file, club.record->Serialize());
    return file;
}

std::vector<uint8_t> SeedWriter::PlayersFile(const std::vector<SeedPlayer>& players)
{
    std::vector<uint8_t> file;
    for (const SeedPlayer& p : players) Append(file, p.Serialize());
    return file;
}

std::vector<uint8_t> SeedWriter::StaffFile(const std::vector<Staff>& staff)
{
    std::vector<uint8_t> file;
    for (const Staff& s : staff) Append(file, s.Serialize());
    return file;
}

void SeedWriter::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A path that cannot be opened leaves the stream failed and the write without effect, so this
    // one test covers that case too.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void SeedWriter::WriteFile(const std::string& path, const std::string& text)
{
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

/*
 * Checks that a slot manifest survives a write and a read, and that numbers its members cannot
 * hold make the read throw. SignedManifest gives the altered text a matching checksum, so the
 * refusal has to come from the number and not from the checksum. The second group of cases damages
 * the checksum member itself. Each case overwrites the same file in the data folder.
 */
#include "../support/HostFixture.h"

#include "host/core/Crc32.h"
#include "model/SlotManifest.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace {

// A manifest text whose own checksum matches its body, as a save would write it, with one
// member replaced by a raw number text.
std::string SignedManifest(const std::string& member, const std::string& number)
{
    nlohmann::json body = {{"complete", true},
                           {"version", 6},
                           {"generation", 3},
                           {"files", nlohmann::json::array({{{"name", "UserBinary.trv"}, {"size", 10}, {"crc", 7}}})}};
    // The number goes in as text after the dump, quotes included, because a value such as
    // 18446744073709551616 fits no integer type that could be assigned here.
    const std::string placeholder = "\"@\"";
    // Size and crc belong to the file entry, the other members to the top level.
    if (member == "size" || member == "crc") body["files"][0][member] = "@";
    else body[member] = "@";
    std::string text = body.dump();
    text.replace(text.find(placeholder), placeholder.size(), number);
    // Parsing and dumping again gives the library's own spelling of the number, and the checksum
    // is taken over that.
    const nlohmann::json parsed = nlohmann::json::parse(text);
    const std::string dumped = parsed.dump();
    nlohmann::json doc = parsed;
    // Added after the dump, so the checksum does not cover itself.
    doc["check"] = host::Crc32::Of(dumped.data(), dumped.size());
    return doc.dump();
}

} // namespace

class SlotManifestTest : public HostFixture {
protected:
    // The file name is appended directly, hence the closing slash.
    std::string Folder() const { return DataFolder() + "/"; }
    void WriteManifest(const std::string& text) const { host::Files::WriteText(Folder() + SlotManifest::FileName, text); }
};

TEST_F(SlotManifestTest, AWrittenManifestReadsBack)
{
    SlotManifest m;
    m.version = 6;
    m.generation = 9;
    // The largest 32-bit checksum must come back without turning negative.
    m.files = {{"UserBinary.trv", 10, 0xFFFFFFFFu}};
    m.Write(Folder());
    const std::optional<SlotManifest> read = SlotManifest::Read(Folder());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, 6);
    EXPECT_EQ(read->generation, 9);
    EXPECT_EQ(read->files, m.files);
}

// A number out of its member's range is damage, whether or not the checksum covers it: never a
// conversion of a value that does not fit.
TEST_F(SlotManifestTest, NumbersOutOfRangeAreADamagedSlot)
{
    struct Case {
        const char* member;
        const char* number;
    };
    // Several cases lie one step past a limit: 2147483648 and -2147483649 for 32 signed bits,
    // 9223372036854775808 for 64, 4294967296 for 32 unsigned bits. Others are a fraction, or a
    // number where a boolean belongs.
    const Case signedCases[] = {
        {"version", "1e40"},          {"version", "2147483648"},         {"version", "-2147483649"},
        {"version", "6.5"},           {"generation", "1e40"},             {"generation", "9223372036854775808"},
        {"generation", "-1e19"},      {"size", "-1"},                     {"size", "1e40"},
        {"size", "18446744073709551616"}, {"crc", "4294967296"},          {"crc", "-1"},
        {"crc", "1e40"},              {"complete", "1"},
    };
    for (const Case& c : signedCases) {
        WriteManifest(SignedManifest(c.member, c.number));
        EXPECT_THROW(SlotManifest::Read(Folder()), std::runtime_error) << c.member << " " << c.number;
    }
    // These texts are built by hand because the checksum member is the damaged one; the last case
    // is a text instead of a number.
    for (const char* check : {"1e40", "-1", "4294967296", "1.5", "-1e40", "\"7\""}) {
        WriteManifest(std::string(R"({"complete":true,"files":[],"generation":1,"version":6,"check":)") + check + "}");
        EXPECT_THROW(SlotManifest::Read(Folder()), std::runtime_error) << check;
    }
}

/*
 * Compares the name tables for mail types and ticker kinds with the enumerations they describe, by
 * reading the header sources as text at run time. Adding, renaming or renumbering an enumerator
 * without changing its table therefore fails here.
 */
#include "messages/KindNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The enumerators of a kind header, "Name = number," in the order written.
std::vector<std::pair<std::string, size_t>> Enumerators(const std::string& header)
{
    // Climbs from this source file over tests/messages and tests to the project root, so the
    // sources must still lie where they were compiled. A header that cannot be opened gives an
    // empty list, which the caller asserts against.
    const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "model" / header;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    std::vector<std::pair<std::string, size_t>> found;
    // Sees only indented lines with an explicit number and a comma after it; an enumerator written
    // otherwise, even the last one, would not be found.
    const std::regex line(R"(\n\s+(\w+) = (\d+),)");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), line); it != std::sregex_iterator(); ++it)
        found.emplace_back((*it)[1].str(), static_cast<size_t>(std::stoul((*it)[2].str())));
    return found;
}

// Each table names every enumerator of its header at its number, and nothing else.
template <typename Rows>
void ExpectTheTableIsTheEnumeration(const Rows& rows, const std::string& header)
{
    const auto enumerators = Enumerators(header);
    ASSERT_FALSE(enumerators.empty()) << header;
    // Equal sizes keep the indexing below in range. A failure here leaves only this helper, and
    // the test goes on to the next table.
    ASSERT_EQ(rows.size(), enumerators.size()) << header;
    for (size_t n = 0; n < rows.size(); ++n) {
        EXPECT_EQ(static_cast<size_t>(rows[n].kind), n) << header;
        // The header's numbers must run from 0 without a gap, since position and number are taken
        // as the same.
        EXPECT_EQ(enumerators[n].second, n) << header << " " << enumerators[n].first;
        EXPECT_EQ(rows[n].name, enumerators[n].first) << header << " " << n;
    }
}

TEST(KindNames, EachTableNamesEveryKindOfItsEnumerationAtItsNumber)
{
    ExpectTheTableIsTheEnumeration(KindNames::MailTypeRows(), "MailType.h");
    ExpectTheTableIsTheEnumeration(KindNames::TickerKindRows(), "TickerTapePanelType.h");
}

TEST(KindNames, ANumberOutsideTheEnumerationHasNoName)
{
    EXPECT_EQ(KindNames::MailTypeName(MailType::Fixtures), "Fixtures");
    EXPECT_EQ(KindNames::TickerKindName(TickerTapePanelType::YouthIntake), "YouthIntake");
    // Numbering starts at 0, so the count is the first number past the end.
    EXPECT_TRUE(KindNames::MailTypeName(static_cast<MailType>(KindNames::kMailTypeCount)).empty());
    EXPECT_TRUE(KindNames::MailTypeName(static_cast<MailType>(-1)).empty());
    EXPECT_TRUE(KindNames::TickerKindName(static_cast<TickerTapePanelType>(KindNames::kTickerKindCount)).empty());
}

} // namespace

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/GameServices.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"

namespace {

TEST(GameStartup, RegistersEveryExpectedPartOnceInOrder)
{
    GameServices::Install();
    // Start-up may run again (a test, a restart of the host): nothing is registered twice.
    GameServices::Install();
    std::vector<std::string> present;
    for (std::string_view name : SavedParts::AllNames())
        if (SavedParts::IsStorePart(name) || SavedParts::Find(name)) present.emplace_back(name);
    // The warnings bring theirs later.
    const std::vector<std::string> expected = {
        "User",        "Staff",        "Clubs",       "Players",        "GameDate", "StaffMarket",
        "TransferMarket", "Mail",      "TickerTape",  "Rewards",        "Fixtures", "MailCounter",
        "Construction", "Jobs",        "Competitions", "Youth",         "MatchEngine"};
    EXPECT_EQ(present, expected);
    // Both markets keep their files.
    EXPECT_EQ(SavedParts::Find("TransferMarket")->FileName(), "PlayerTransfers.txt");
    EXPECT_EQ(SavedParts::Find("StaffMarket")->FileName(), "StaffTransfers.txt");

    // A second part for a row, a part for no row, and one for a row of the store all fail loudly.
    SavedPart fixtures("Fixtures"), unknown("Weather"), user("User");
    EXPECT_THROW(SavedParts::Register(fixtures), std::logic_error);
    EXPECT_THROW(SavedParts::Register(unknown), std::logic_error);
    EXPECT_THROW(SavedParts::Register(user), std::logic_error);
    EXPECT_NE(SavedParts::Find("Fixtures"), &fixtures);
}

} // namespace

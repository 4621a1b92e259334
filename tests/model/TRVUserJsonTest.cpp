/*
 * Writes a TRVUser to its JSON file and reads it back, checking what the text holds, what a short
 * file falls back to and which files are refused. Saving goes through SaveClassObject and loading
 * through LoadUser, and both report by callback. The file lives under the GlobalFilePath of a
 * DataManager, so the fixture makes that store first.
 */
#include "model/TRVUser.h"

#include "UserFileFixture.h"
#include "host/core/Files.h"
#include "host/core/GameObject.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"

#include "support/HostFixture.h"

#include <gtest/gtest.h>

namespace {

class UserJsonTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        DateManager::SetDate(host::Date(2021, 7, 1));
        store = host::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    void TearDown() override
    {
        // The store pointer and the date are static, so they are cleared here or the next test
        // would start with this one's.
        HostFixture::TearDown();
        DataManager::Instance = nullptr;
        DateManager::HardReset();
    }

    std::string UserText() const { return host::Files::ReadText(store->GlobalFilePath + TRVUser::JsonFileName); }
    void WriteUserText(const std::string& text) const { host::Files::WriteText(store->GlobalFilePath + TRVUser::JsonFileName, text); }

    std::unique_ptr<TRVUser> Load() const
    {
        std::unique_ptr<TRVUser> loaded;
        bool called = false;
        // The lambda writes to locals by reference, so LoadUser has to call back before it
        // returns; the check below catches a callback that never ran.
        TRVUser::LoadUser([&](std::unique_ptr<TRVUser> user) {
            called = true;
            loaded = std::move(user);
        });
        EXPECT_TRUE(called);
        return loaded;
    }

    DataManager* store = nullptr;
};

} // namespace

TEST_F(UserJsonTest, WholeRecordSurvivesTheJsonForm)
{
    TRVUser u;
    u.Deserialize(UserFileImage(6).bytes(), 6);
    u.contractExpiryDate = "6/30/2023";
    // Staff id 0 is a real manager: the JSON form leaves the 0 out and must read it back as 0.
    u.AddMonthlyAward("E_2", 0, {{7, 1, 1}});
    u.AddCoins(25, true);
    EXPECT_EQ(PrefKeys::AdditionalCoins.Get(), 25);

    int result = -1;
    u.SaveClassObject([&](bool ok) { result = ok ? 1 : 0; });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(u._additionalCoins, 0);
    EXPECT_EQ(PrefKeys::AdditionalCoins.Get(), 0);

    const std::string text = UserText();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("\"$type\":\"TRVUser\""), std::string::npos);
    EXPECT_NE(text.find("\"_additionalCoins\":25"), std::string::npos);  // written before the reset

    std::unique_ptr<TRVUser> loaded = Load();
    ASSERT_NE(loaded, nullptr);
    const std::vector<uint8_t> expected = u.Serialize();
    const std::vector<uint8_t> got = loaded->Serialize();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], expected[i]) << "byte " << i;
    EXPECT_EQ(loaded->contractExpiryDate, "6/30/2023");
    EXPECT_EQ(loaded->_coins, 525);
}

TEST_F(UserJsonTest, DefaultsAreLeftOutAndComeBackFromConstruction)
{
    TRVUser fresh;
    fresh.SaveClassObject(nullptr);
    const std::string text = UserText();
    EXPECT_EQ(text.find("\"_coins\""), std::string::npos);
    // CustomClub keeps its constructor value here and is still written, so being untouched is not
    // what leaves a field out.
    EXPECT_NE(text.find("\"CustomClub\":-1000"), std::string::npos);

    WriteUserText("{\"$type\":\"TRVUser\",\"_firstName\":\"Sam\"}");
    std::unique_ptr<TRVUser> loaded = Load();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->_firstName, "Sam");
    EXPECT_EQ(loaded->CustomClub, -1000);
    EXPECT_EQ(loaded->champsWinner, 90);
    EXPECT_EQ(loaded->_prefCountry, Country::England);
}

TEST_F(UserJsonTest, ContractDateAndUnreadableFiles)
{
    struct Case { const char* date; int32_t expiry; };
    // A date that parses overrides the stored year, 2024 over 2021; one that does not leaves
    // contractExpiry as read.
    for (Case c : {Case{"6/30/2024", 2024}, Case{"not a date", 2021}, Case{"", 2021}}) {
        WriteUserText(std::string("{\"contractExpiry\":2021,\"contractExpiryDate\":\"") + c.date + "\"}");
        std::unique_ptr<TRVUser> loaded = Load();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->contractExpiry, c.expiry) << c.date;
    }

    // Empty text, broken syntax, a string where a number belongs and an array at the top each give
    // a null user, and Load still requires the callback to run.
    for (const char* text : {"", "{not json", "{\"_coins\":\"many\"}", "[1,2]"}) {
        WriteUserText(text);
        EXPECT_EQ(Load(), nullptr) << text;
    }
    host::Files::Delete(store->GlobalFilePath + TRVUser::JsonFileName);
    EXPECT_EQ(Load(), nullptr);
}

TEST_F(UserJsonTest, SavingWithoutAStoreFails)
{
    // Without a store the save reports false rather than staying silent: result moves from -1 to
    // 0.
    DataManager::Instance = nullptr;
    TRVUser u;
    int result = -1;
    u.SaveClassObject([&](bool ok) { result = ok ? 1 : 0; });
    EXPECT_EQ(result, 0);
}

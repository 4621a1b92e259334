/*
 * Checks that a coin display shows the current user's balance, follows it while visible and
 * catches up when shown again. The display finds the user through DataManager::Instance, which the
 * fixture points at its own store.
 */
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "ui/hub/CurrencyDisplay.h"

#include "support/UiFixture.h"

#include <memory>

namespace {

class CurrencyDisplayTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Set before any display is created, since the display shows the balance as soon as it is
        // added.
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
    }
    void TearDown() override
    {
        // The objects go first, while the store they listen to can still be reached through
        // Instance.
        host::GameObject::DestroyAll();
        DataManager::Instance = nullptr;
        UiFixture::TearDown();
    }

    DataManager store;
};

// The balance follows every change while shown; grouped by thousands, and a balance of 0 reads "0".
TEST_F(CurrencyDisplayTest, TheBalanceFollowsTheUsersCoins)
{
    host::RectTransform* box = Box("Hub Coins", nullptr, 0, 0, 300, 60);
    auto* text = box->gameObject()->AddComponent<host::Text>();
    box->gameObject()->AddComponent<CurrencyDisplay>();
    EXPECT_EQ(text->text(), "0");
    store.CurrentUser->AddCoins(1500000, false);
    EXPECT_EQ(text->text(), "1,500,000");
    ASSERT_TRUE(store.CurrentUser->SpendCoins(500000));
    EXPECT_EQ(text->text(), "1,000,000");

    box->gameObject()->SetActive(false);
    store.CurrentUser->AddCoins(1, false);
    EXPECT_EQ(text->text(), "1,000,000") << "no longer listening once hidden";
    box->gameObject()->SetActive(true);
    // Showing the display again reads the balance afresh, which picks up the coin added while it
    // was hidden.
    EXPECT_EQ(text->text(), "1,000,001");
}

} // namespace

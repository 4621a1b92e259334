#pragma once

#include "host/core/Component.h"
#include "ui/hub/BalanceSubscription.h"

namespace host {
class Text;
}

// The user's coin balance in a text, kept up to date while the text is shown.
class CurrencyDisplay : public host::Component {
public:
    // The text of the same object when not set.
    host::Text* _textField = nullptr;

    // Thousands grouped; a balance of 0 reads "0".
    void UpdateText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BalanceSubscription m_balance;
};

/*
 * Writes the current user's coin balance into a text, once when the subscription starts on
 * enabling and again at each notice until disabling stops it; without a user the text stays
 * unchanged.
 */
#include "ui/hub/CurrencyDisplay.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

void CurrencyDisplay::OnEnable()
{
    if (!_textField) _textField = gameObject()->GetComponent<host::Text>();
    if (m_balance.Start([this] { UpdateText(); })) UpdateText();
}

void CurrencyDisplay::OnDisable() { m_balance.Stop(); }

void CurrencyDisplay::UpdateText()
{
    const TRVUser* user = World::CurrentUser();
    if (_textField && user) _textField->SetText(Utils::StringFormat("{0:N0}", user->GetCoinBalance()));
}

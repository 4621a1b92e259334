#include "ui/hub/CurrencyDisplay.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

void CurrencyDisplay::OnEnable()
{
    if (!_textField) _textField = gameObject()->GetComponent<host::Text>();
    m_user = World::CurrentUser();
    if (!m_user) return;
    m_token = m_user->BalanceChanged.Subscribe([this] { UpdateText(); });
    UpdateText();
}

void CurrencyDisplay::OnDisable()
{
    // The user subscribed to may have gone with a reset of the data store.
    if (m_user && m_user == World::CurrentUser()) m_user->BalanceChanged.Unsubscribe(m_token);
    m_user = nullptr;
}

void CurrencyDisplay::UpdateText()
{
    const TRVUser* user = World::CurrentUser();
    if (_textField && user) _textField->SetText(Utils::StringFormat("{0:N0}", user->GetCoinBalance()));
}

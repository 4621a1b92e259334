/*
 * Writes the current user's first and last name into the Text on the same object, in Start and
 * again on each OnYourNameChanged event while enabled.
 */
#include "screens/services/UserName.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "screens/messages/TextEntryPopUp.h"

void UserName::Start() { Show(); }

void UserName::OnEnable()
{
    if (m_renamed == 0) m_renamed = TextEntryPopUp::OnYourNameChanged.Subscribe([this] { Show(); });
}

void UserName::OnDisable()
{
    TextEntryPopUp::OnYourNameChanged.Unsubscribe(m_renamed);
    m_renamed = 0;
}

void UserName::Show()
{
    auto* text = gameObject()->GetComponent<host::Text>();
    const TRVUser* user = World::CurrentUser();
    // Without a Text or a user, the old text stays.
    if (text && user) text->SetText(user->_firstName + " " + user->_lastName);
}

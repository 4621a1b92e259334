#include "screens/messages/Hints.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "messages/ClubHealth.h"

void Hints::Start()
{
    // Drawn with no widget too, so that the side stream moves on the same way.
    const std::string key = ClubHealth::RandomHintKey();
    if (_hintText) _hintText->SetText(host::Localisation::Get(key));
}

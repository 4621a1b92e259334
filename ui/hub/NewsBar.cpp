#include "ui/hub/NewsBar.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"

void NewsBar::Startup()
{
    if (_text) _text->SetText(host::Localisation::Get("NoNewsToday"));
}

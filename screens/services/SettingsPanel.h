#pragma once

#include "host/core/Event.h"

// The settings screen. Screens whose option lists hold translated texts listen to the language
// change; each removes its own subscription when it goes.
class SettingsPanel {
public:
    static inline host::Event<> OnChangeLanguageAction;
};

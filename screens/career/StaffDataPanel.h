/*
 * Adds a set of text pointers to BasePanel and no behaviour of its own: nothing in the class fills
 * or reads them. They start as null, so code that comes to use one must first make sure that it
 * has been set.
 */
#pragma once

#include "ui/framework/BasePanel.h"

#include <array>

namespace host {
class Text;
}

// A plain staff screen whose texts the scene fills; its bring-in is the base one.
class StaffDataPanel : public BasePanel {
public:
    host::Text* _staffName = nullptr;
    host::Text* _clubName = nullptr;
    host::Text* _role = nullptr;
    host::Text* _age = nullptr;
    host::Text* _nationality = nullptr;
    host::Text* _sage = nullptr;
    host::Text* _contractExpiry = nullptr;
    host::Text* _tier = nullptr;
    host::Text* _coachingLevel = nullptr;
    host::Text* _managementStyle = nullptr;
    host::Text* _playingStyle = nullptr;
    host::Text* _preferredFormation = nullptr;
    host::Text* _tactics = nullptr;
    host::Text* _mentality = nullptr;
    host::Text* _stat1 = nullptr;
    host::Text* _stat2 = nullptr;
    host::Text* _stat3 = nullptr;
    host::Text* _stat4 = nullptr;
};

#pragma once

#include "model/Country.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"


namespace host {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Text;
} // namespace host

// The name entry of a new game: first and last name, nationality and the preferred country. Its
// continue button stays unusable, with a hint, until every text can be used.
class NewGame_Panel : public BasePanel {
public:
    // Configured.
    host::InputField* firstName = nullptr;
    host::InputField* lastName = nullptr;
    host::InputField* nationality = nullptr;
    host::Dropdown* prefCountry = nullptr;
    host::Button* continueButton = nullptr;
    host::Text* hint = nullptr;

    // Whether the typed texts can make a manager; the button and the hint follow.
    bool UpdateContinue();
    void Continue_Pressed();
    Country ChosenCountry() const;

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static NewGame_Panel* Create(host::GameObject* parent, bool landscape);
};

/*
 * Puts one result's short term into a slot and paints the slot's background by comparing that term
 * with the translated win, draw and loss terms.
 */
#include "ui/hub/FormSlot.h"

#include "host/core/Color.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

#include <array>

void FormSlot::FindWidgets()
{
    if (!_background) _background = gameObject()->GetComponent<host::Image>();
    if (_text) return;
    for (host::GameObject* child : gameObject()->children())
        if ((_text = child->GetComponent<host::Text>())) return;
}

void FormSlot::SetForm(std::string_view result)
{
    FindWidgets();
    if (_text) _text->SetText(std::string(result));
    struct Band {
        const char* term;
        host::Color colour;
    };
    // Built once, yet it holds just the keys and colours: the translations are looked up on every
    // call, so the comparison keeps to the language of the moment.
    static const std::array<Band, 3> bands = {{{"WonShort", host::Color::FromBytes(14, 106, 23)},
                                               {"DrawnShort", host::Color::FromBytes(151, 146, 150)},
                                               {"LostShort", host::Color::FromBytes(208, 6, 0)}}};
    if (!_background) return;
    for (const Band& band : bands)
        if (host::Localisation::Get(band.term) == result) {
            _background->SetColor(band.colour);
            return;
        }
}

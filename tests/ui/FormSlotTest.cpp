// A form slot placed without its widgets set finds them: its own image and its first child's text.
#include "support/HostFixture.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "ui/hub/FormSlot.h"

#include <gtest/gtest.h>

namespace {

class FormSlotTest : public HostFixture {};

TEST_F(FormSlotTest, AnUnsetSlotUsesItsOwnImageAndItsFirstChildsText)
{
    host::GameObject* object = host::RectTransform::CreateObject("Form Slot")->gameObject();
    auto* image = object->AddComponent<host::Image>();
    // Neither the first child nor the last will do: the spacer has no text, and "Second" has one
    // that must be passed over.
    host::RectTransform::CreateObject("Spacer", object);
    auto* text = host::RectTransform::CreateObject("Letter", object)->gameObject()->AddComponent<host::Text>();
    host::RectTransform::CreateObject("Second", object)->gameObject()->AddComponent<host::Text>();
    // The slot is added after the image and the children, so they are there for it to find.
    auto* slot = object->AddComponent<FormSlot>();

    // The letter comes from the localisation, as SetForm is handed the localised text and picks
    // the colour by it.
    const std::string lost = host::Localisation::Get("LostShort");
    slot->SetForm(lost);
    EXPECT_EQ(slot->_background, image);
    EXPECT_EQ(slot->_text, text);
    EXPECT_EQ(text->text(), lost);
    EXPECT_EQ(image->color(), host::Color::FromBytes(208, 6, 0));
}

} // namespace

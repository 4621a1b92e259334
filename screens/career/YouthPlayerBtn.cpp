/*
 * Describes a scholar's row as a layout, builds it under a parent and fills in the name. The
 * layout is made once and shared, and Create builds a fresh button from it each time. Create looks
 * the parts up by the names given in MakeLayout, so a part renamed there must be renamed in Create
 * too. A new button has no player: youthPlayer has to be set before UpdateButton can show a name.
 */
#include "screens/career/YouthPlayerBtn.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "ui/framework/LayoutBuilder.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;

ui::ScreenLayout MakeLayout()
{
    const ui::Placement place = ui::ListRow(60.0f);
    ui::ScreenLayout layout;
    layout.name = "YouthPlayerBtn";
    layout.root = MakePart(PartKind::Button, "Youth Player", place).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, "Youth Player Name", Between({0.03f, 0.1f}, {0.5f, 0.9f})).Style("Line"),
        MakePart(PartKind::Text, "Youth Player Injury", Between({0.5f, 0.1f}, {0.75f, 0.9f})).Style("Line"),
        MakePart(PartKind::Text, "Youth Player Return", Between({0.75f, 0.1f}, {0.97f, 0.9f})).Style("Line"),
    });
    layout.handlers = {"Youth Player"};
    return layout;
}

} // namespace

const ui::ScreenLayout& YouthPlayerBtn::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

YouthPlayerBtn* YouthPlayerBtn::Create(host::GameObject* parent)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, true);
    auto* button = built.root()->AddComponent<YouthPlayerBtn>();
    button->playerName = built.Get<host::Text>("Youth Player Name");
    button->injury = built.Get<host::Text>("Youth Player Injury");
    button->returnDate = built.Get<host::Text>("Youth Player Return");
    // The lambda holds the bare pointer, so the press handler must not outlive the button.
    built.Bind("Youth Player", [button] { button->OnClick(); });
    return button;
}

// Only the name: the injury and return texts belong to the card around the button.
void YouthPlayerBtn::UpdateButton()
{
    // With no player set the text keeps what it showed before.
    if (playerName && youthPlayer) playerName->SetText(youthPlayer->_playerName);
}

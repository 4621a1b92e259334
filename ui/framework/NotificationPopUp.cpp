#include "ui/framework/NotificationPopUp.h"

#include "ui/framework/DeclaredScreens.h"

#include "host/ui/Text.h"

namespace ui {

namespace {

ScreenLayout MakeLayout()
{
    ScreenLayout layout;
    layout.name = "NotificationPopUp";
    layout.root = MakePart(PartKind::Image, "Notification PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Notification Card", At({0.5f, 0.5f}, {0, 0}, {1000, 520}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Text, "Notification Title", At({0.5f, 1}, {0, -30}, {920, 80})).Style("Body"),
                MakePart(PartKind::Text, "Notification Message", At({0.5f, 0.5f}, {0, 20}, {920, 200})).Style("Body"),
                MakePart(PartKind::Button, "Notification OK", At({0.5f, 0}, {0, 30}, {360, 100}))
                    .Term("ButtonOkay")
                    .Sprite("RoundedPanel")
                    .Style("ButtonGold"),
            }),
    });
    layout.portrait = {{"Notification Card", At({0.5f, 0.5f}, {0, 0}, {1000, 640})},
                       {"Notification Message", At({0.5f, 0.5f}, {0, 20}, {920, 300})}};
    layout.handlers = {"Notification OK"};
    return layout;
}

} // namespace

const ScreenLayout& NotificationPopUp::Layout()
{
    static const ScreenLayout layout = MakeLayout();
    return layout;
}

void NotificationPopUp::Register() { DeclaredScreens::Register(Layout()); }

NotificationPopUp* NotificationPopUp::Create(host::GameObject* parent, bool landscape)
{
    BuiltLayout built = LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<NotificationPopUp>();
    built.Bind("Notification OK", [popUp] { popUp->Dismiss(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

void NotificationPopUp::SetTitleText(const std::string& title) { m_layout.Get<host::Text>("Notification Title")->SetText(title); }

void NotificationPopUp::SetMessageText(const std::string& message)
{
    m_layout.Get<host::Text>("Notification Message")->SetText(message);
}

std::string NotificationPopUp::TitleText() const { return m_layout.Get<host::Text>("Notification Title")->text(); }

std::string NotificationPopUp::MessageText() const { return m_layout.Get<host::Text>("Notification Message")->text(); }

} // namespace ui

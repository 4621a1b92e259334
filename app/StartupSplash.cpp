#include "app/StartupSplash.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

using ui::At;
using ui::Fill;
using ui::PartKind;

namespace {

// Shows the data store's current load step (a term key) in the splash's text line.
class SplashProgress : public host::Component {
public:
    void Update() override
    {
        static const std::string none;
        const DataManager* store = DataManager::Instance;
        const std::string& key = store ? store->_progressText : none;
        if (key == m_shownKey) return;
        m_shownKey = key;
        if (auto* text = gameObject()->GetComponent<host::Text>())
            text->SetText(key.empty() ? std::string() : host::Localisation::Get(key));
    }

private:
    std::string m_shownKey;
};

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "StartupSplash";
    layout.root = ui::MakePart(PartKind::Rect, "Splash Canvas", Fill()).Children({
        ui::MakePart(PartKind::Image, "Backdrop", Fill()).Style("Backdrop"),
        ui::MakePart(PartKind::Image, "Badge", At({0.5f, 0.5f}, {0, 160}, {320, 320})).Sprite("GameBadge").Style("Badge"),
        // The product's name, not a translated text.
        ui::MakePart(PartKind::Text, "Title", At({0.5f, 0.5f}, {0, -90}, {1000, 140})).Fixed("Trevallo").Style("Heading"),
        ui::MakePart(PartKind::Text, "Progress Text", At({0.5f, 0}, {0, 90}, {1000, 60})).Style("Progress"),
    });
    // The tall screen leaves room for a larger badge higher up.
    layout.portrait = {
        {"Badge", At({0.5f, 0.5f}, {0, 300}, {480, 480})},
        {"Title", At({0.5f, 0.5f}, {0, -60}, {1000, 140})},
    };
    return layout;
}

} // namespace

const ui::ScreenLayout& StartupSplash::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void StartupSplash::Register() { ui::DeclaredScreens::Register(Layout()); }

host::Text* StartupSplash::Build()
{
    // Laid out for the screen as it is: the start-up screens turn it to landscape whatever layout
    // the data store keeps for the game.
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), nullptr, !host::Screen::IsPortrait());
    // Beneath the scene's own screens: the corrupt-data pop-up and the warnings show over it and
    // take the clicks.
    built.root()->AddComponent<host::Canvas>()->SetSortingOrder(-1);
    host::GameObject* progress = built.Find("Progress Text");
    progress->AddComponent<SplashProgress>();
    return progress->GetComponent<host::Text>();
}

#include "StartupSplash.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/ProceduralArt.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"

using host::Color;
using host::RectTransform;

namespace {

RectTransform* Place(const char* name, host::GameObject* parent, host::Vector2 anchor, host::Vector2 position,
                     host::Vector2 size)
{
    RectTransform* rt = RectTransform::CreateObject(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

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

} // namespace

host::Text* StartupSplash::Build()
{
    RectTransform* root = RectTransform::CreateObject("Splash Canvas");
    root->gameObject()->AddComponent<host::Canvas>();

    RectTransform* backdrop = RectTransform::CreateObject("Backdrop", root->gameObject());
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->SetSizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<host::Image>()->SetColor(Color::FromBytes(0x1B, 0x26, 0x3B));

    const Color gold = Color::FromBytes(0xF2, 0xB1, 0x34);
    RectTransform* badge = Place("Badge", root->gameObject(), {0.5f, 0.5f}, {0, 160}, {320, 320});
    auto* badgeImage = badge->gameObject()->AddComponent<host::Image>();
    badgeImage->SetSprite(host::ProceduralArt::Badge(Color::FromBytes(0x2F, 0x6F, 0xD6), gold, 256));

    RectTransform* title = Place("Title", root->gameObject(), {0.5f, 0.5f}, {0, -90}, {1000, 140});
    auto* titleText = title->gameObject()->AddComponent<host::Text>();
    titleText->SetText("Trevallo");  // the product name, not a translated text
    titleText->SetFontSize(110);
    titleText->SetFontStyle(host::Text::FontStyle::Bold);
    titleText->SetAlignment(host::TextAnchor::MiddleCenter);
    titleText->SetColor(Color::White());
    titleText->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);

    RectTransform* progress = Place("Progress Text", root->gameObject(), {0.5f, 0}, {0, 120}, {1000, 60});
    auto* progressText = progress->gameObject()->AddComponent<host::Text>();
    progressText->SetFontSize(40);
    progressText->SetAlignment(host::TextAnchor::MiddleCenter);
    progressText->SetColor(gold);
    progress->gameObject()->AddComponent<SplashProgress>();
    return progressText;
}

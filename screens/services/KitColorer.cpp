/*
 * Builds shirt previews out of two stacked images and tints them, the body in the first colour and
 * the pattern in the second. CreatePreviews makes one object per style, all filling the same
 * parent, with the first one active. ShowStyle then switches between them, and the static
 * SetColors tints hidden previews too, so a change of style needs no new tint.
 */
#include "screens/services/KitColorer.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui/avatars/AvatarManager.h"

#include <algorithm>
#include <string>

namespace {

host::Image* MakeImage(const std::string& name, host::GameObject* parent, std::shared_ptr<host::Sprite> sprite)
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    auto* image = rect->gameObject()->AddComponent<host::Image>();
    image->SetPreserveAspect(true);
    image->SetSprite(std::move(sprite));
    return image;
}

} // namespace

void KitColorer::SetColors(host::Color colour1, host::Color colour2)
{
    for (host::Image* image : _primaryImages) image->SetColor(colour1);
    for (host::Image* image : _secondaryImages) image->SetColor(colour2);
}

std::vector<KitColorer*> KitColorer::CreatePreviews(host::GameObject* parent, int styles)
{
    AvatarManager& art = *AvatarManager::CreateInstance();
    std::vector<KitColorer*> previews;
    // Styles count from 0. The pattern uses that number directly, but the body's number is capped
    // at 2: styles 0, 1, 2 and 3 take bodies 1, 2, 2 and 2.
    for (int style = 0; style < styles; ++style) {
        const std::string name = parent->name() + " Shirt " + std::to_string(style + 1);
        host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        auto* preview = rect->gameObject()->AddComponent<KitColorer>();
        // The shirt of a kit style: the patterned body with the style's pattern over it.
        preview->_primaryImages = {MakeImage(name + " Body", rect->gameObject(), art.GetPlayerClothes(std::min(style + 1, 2)))};
        preview->_secondaryImages = {MakeImage(name + " Pattern", rect->gameObject(), art.GetClothesPattern(style))};
        rect->gameObject()->SetActive(style == 0);
        previews.push_back(preview);
    }
    return previews;
}

void KitColorer::ShowStyle(const std::vector<KitColorer*>& previews, int32_t choice)
{
    // The choice counts from 1, so 3 shows the preview at index 2. Zero or a number above the
    // count hides them all.
    for (size_t i = 0; i < previews.size(); ++i) previews[i]->gameObject()->SetActive(static_cast<int32_t>(i) == choice - 1);
}

void KitColorer::SetColors(const std::vector<KitColorer*>& previews, host::Color colour1, host::Color colour2)
{
    for (KitColorer* preview : previews) preview->SetColors(colour1, colour2);
}

#include "ui/framework/LogoUtility.h"

#include "host/sdl/Sprite.h"
#include "host/ui/Image.h"
#include "ui/avatars/AvatarManager.h"

void LogoUtility::Awake()
{
    auto* image = GetComponent<host::Image>();
    if (!image) return;
    // The artwork holder's logo wins wherever the holder exists; without it a logo shows only
    // where both were configured.
    if (const AvatarManager* manager = AvatarManager::Instance.Get())
        image->SetSprite(manager->GetLogo());
    else if (standardLogo && windowsProLogo)
        image->SetSprite(standardLogo);
}

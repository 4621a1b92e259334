#include "ui/framework/LogoUtility.h"

#include "host/sdl/Sprite.h"
#include "host/ui/Image.h"

void LogoUtility::Awake()
{
    auto* image = GetComponent<host::Image>();
    if (!image) return;
    // The artwork holder's logo takes precedence once the avatar artwork exists; until then a
    // logo shows only where both were configured.
    if (standardLogo && windowsProLogo) image->SetSprite(standardLogo);
}

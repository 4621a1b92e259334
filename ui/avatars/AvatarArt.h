#pragma once

#include "host/sdl/Sprite.h"

#include <memory>
#include <vector>

// The avatar and badge artwork the game draws itself. Parts that are tinted (heads, hair, facial
// hair, kit shirts and patterns, badge shapes, competition badges) are white shapes; faces,
// accessories, clothes and flags carry their own colours. Each list is drawn once per process.
class AvatarArt {
public:
    using SpriteList = std::vector<std::shared_ptr<host::Sprite>>;

    static const SpriteList& Heads();             // index = gender
    static const SpriteList& Faces(bool female);  // younger looks first, then the older ones
    static const SpriteList& HairStyles(bool female);
    static const SpriteList& FacialHairStyles();
    static const SpriteList& Accessories();
    static const SpriteList& Clothes(bool female);
    static const SpriteList& PlayerShirts();    // 0 plain, 1 and 2 patterned
    static const SpriteList& PlayerPatterns();  // index = shirt - 1
    static const SpriteList& BadgeBackgrounds();
    static const SpriteList& BadgeForegrounds();  // parallel to the backgrounds
    static const SpriteList& CompetitionBadges();
    // The disc behind a competition badge.
    static const std::shared_ptr<host::Sprite>& CompetitionBackground();
    // In the country badge order: Argentina, Brazil, England, France, Germany, Italy, Mexico,
    // Netherlands, Portugal, Russia, Scotland, Spain, Turkey, US.
    static const SpriteList& CountryFlags();
    static const std::shared_ptr<host::Sprite>& Logo();

    static constexpr int MaleFaceCount = 32;
    static constexpr int FemaleFaceCount = 16;
    static constexpr int MaleHairCount = 64;
    static constexpr int FemaleHairCount = 32;
    static constexpr int FacialHairCount = 5;
    static constexpr int AccessoryCount = 7;
    static constexpr int ClothesCount = 8;
    static constexpr int PatternCount = 8;
    static constexpr int BadgeShapeCount = 25;
    static constexpr int CompetitionBadgeCount = 8;
    static constexpr int FlagCount = 14;
};

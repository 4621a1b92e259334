#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/ObjectRef.h"
#include "host/sdl/Sprite.h"
#include "model/Country.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace host {
class Image;
}

// The one holder of the avatar and badge artwork, made by the start-up scene and kept across
// scenes: faces, heads, hair, clothes and accessories, kit shirts and patterns, the two-layer club
// badge shapes, competition badges and country flags, with the skin and hair colour tables.
class AvatarManager : public host::Component {
public:
    using SpriteList = std::vector<std::shared_ptr<host::Sprite>>;
    using SpritePtr = std::shared_ptr<host::Sprite>;

    static inline host::ObjectRef<AvatarManager> Instance;

    // Makes the holder on an object of its own that survives scene changes (or finds the one there is).
    static AvatarManager* CreateInstance();

    SpriteList _heads;
    SpriteList _maleFaces;    // younger 0..15, older 16..31
    SpriteList _femaleFaces;  // younger 0..7, older 8..15
    SpriteList _maleHairStyles;
    SpriteList _femaleHairStyles;
    SpriteList _facialHairStyles;
    SpriteList _accessories;
    SpriteList _maleClothes;
    SpriteList _femaleClothes;
    SpriteList _playerClothes;   // 0 plain, 1 and 2 patterned
    SpriteList _playerPatterns;  // index = shirt - 1
    // Parallel; entry 0 is the free-agent pool's and the no-club badge.
    SpriteList _badgeBackgrounds;
    SpriteList _badgeForegrounds;
    SpriteList _compBadges;
    SpriteList _countryBadges;
    SpritePtr standardLogo;

    // Null when the index is outside the list.
    SpritePtr GetHead(int32_t gender) const;
    SpritePtr GetFace(int32_t id, int32_t gender, int32_t age) const;
    SpritePtr GetHair(int32_t id, int32_t gender) const;
    SpritePtr GetFacialHair(int32_t id, int32_t gender) const;
    SpritePtr GetAccessory(int32_t id) const;
    SpritePtr GetClothes(int32_t id, int32_t gender) const;
    SpritePtr GetPlayerClothes(int32_t id) const;
    SpritePtr GetClothesPattern(int32_t id) const;
    SpritePtr GetCompetitionBadge(int32_t index) const;
    SpritePtr GetLogo() const { return standardLogo; }

    // Opaque; an id above 8 is taken modulo 9, one that reduces below 0 is pure blue.
    static host::Color GetSkinColor(int32_t id);
    static host::Color GetHairColor(int32_t id);

    int32_t GetFaceCount(int32_t gender) const;
    int32_t GetHairCount(int32_t gender) const;
    int32_t GetClothesCount(int32_t gender) const;
    // One more than the list: the last choice is none.
    int32_t GetFacialHairCount() const;
    int32_t GetAccessoryCount() const;

    // The editor's previews: the sprite of the look-up's index rule, the image enabled; outside the
    // list the sprite is cleared and the image disabled (a disabled head is not enabled again).
    void SetHead(host::Image& image, int32_t gender) const;
    void SetFace(host::Image& image, int32_t id, int32_t gender, int32_t age) const;
    void SetHair(host::Image& image, int32_t id, int32_t gender) const;
    void SetFacialHair(host::Image& image, int32_t id, int32_t gender) const;
    void SetAccessory(host::Image& image, int32_t id) const;
    void SetClothes(host::Image& image, int32_t id, int32_t gender) const;

    // (background, foreground) of a club badge shape: 5000 is the pool's entry 0, any other index
    // one of the others.
    std::pair<SpritePtr, SpritePtr> GetClubBadge(int32_t index) const;
    // The country's flag; null for a country without one.
    SpritePtr GetCountryBadge(Country country) const;
    // Shows the country's flag on the image's object, or hides it for a country without one.
    void SetCountryBadge(Country country, host::Image& image) const;
    // The trophy catalogue's picture (see TrophyManager::SetTrophy).
    void SetTrophy(Country country, bool league, int32_t tier, host::Image& image, host::Image* shadow) const;

    // Fills every list with the artwork the game draws itself.
    void UseDrawnArt();

protected:
    void Awake() override;
};

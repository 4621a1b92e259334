/*
 * Turns the numeric ids of avatars, clubs and countries into sprites and colours, and puts those
 * sprites on UI images. Awake registers the single instance and loads the art lists that the
 * getters index. The getters fold an id, gender and age into a list position and give a null
 * sprite when it falls outside the list. Most setters pass that result to one helper, which hides
 * an image that has nothing to show. Trophies are handed to TrophyManager instead of being looked
 * up here.
 */
#include "ui/avatars/AvatarManager.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "ui/avatars/AvatarArt.h"
#include "ui/trophies/TrophyManager.h"

#include <array>

namespace {

using SpritePtr = AvatarManager::SpritePtr;

// Negative values are rejected before the cast, which would turn them into huge unsigned ones.
// Callers rely on the null result to mean "nothing to draw", so an out-of-range id is a normal
// input here.
SpritePtr At(const AvatarManager::SpriteList& list, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}

// Shows the sprite on the image, or clears and disables the image when there is none.
void Put(host::Image& image, const SpritePtr& sprite, bool enable = true)
{
    // With enable false, a found sprite leaves the enabled state as it was, but a missing one
    // still disables the image.
    image.SetSprite(sprite);
    if (!sprite)
        image.SetEnabled(false);
    else if (enable)
        image.SetEnabled(true);
}

host::Color Opaque(const std::array<std::array<uint8_t, 3>, 9>& table, int32_t id)
{
    // Ids past the nine rows wrap around: 9 uses row 0 and 13 uses row 4. A negative id stays
    // negative and gets the fixed colour below instead of indexing the table.
    const int32_t row = id > 8 ? id % 9 : id;
    if (row < 0) return host::Color(0, 0, 1, 1);
    const auto& c = table[static_cast<size_t>(row)];
    return host::Color::FromBytes(c[0], c[1], c[2]);
}

// Both tables run from light to dark, and an id is a row number, so reordering rows recolours
// existing avatars.
constexpr std::array<std::array<uint8_t, 3>, 9> kSkin = {{{252, 211, 179}, {253, 206, 150}, {234, 187, 132},
                                                          {219, 165, 131}, {196, 133, 102}, {168, 109, 79},
                                                          {163, 96, 67},   {118, 60, 36},   {81, 38, 23}}};
constexpr std::array<std::array<uint8_t, 3>, 9> kHair = {{{247, 247, 247}, {166, 168, 168}, {223, 193, 70},
                                                          {191, 131, 4},   {161, 108, 13},  {88, 46, 2},
                                                          {76, 44, 4},     {41, 23, 0},     {11, 8, 2}}};

// The numbers are positions in AvatarArt::CountryFlags and must change together with that order.
// Holland and Netherlands share one flag, and -1 makes the lookup return null.
int CountryBadgeIndex(Country country)
{
    switch (country) {
    case Country::Argentina: return 0;
    case Country::Brazil: return 1;
    case Country::England: return 2;
    case Country::France: return 3;
    case Country::Germany: return 4;
    case Country::Italy: return 5;
    case Country::Mexico: return 6;
    case Country::Holland:
    case Country::Netherlands: return 7;
    case Country::Portugal: return 8;
    case Country::Russia: return 9;
    case Country::Scotland: return 10;
    case Country::Spain: return 11;
    case Country::Turkey: return 12;
    case Country::US: return 13;
    default: return -1;
    }
}

// The club id that gets badge entry 0, which GetClubBadge keeps out of the rotation for other
// clubs.
constexpr int32_t kPoolClubID = 5000;

} // namespace

AvatarManager* AvatarManager::CreateInstance()
{
    // Instance is read straight after the component is added, so this depends on Awake having set
    // it by then.
    if (!Instance) host::GameObject::Create("AvatarManager")->AddComponent<AvatarManager>();
    return Instance.Get();
}

void AvatarManager::Awake()
{
    // A second manager destroys its own object and returns before touching Instance, so the first
    // one stays registered.
    if (Instance && Instance.Get() != this) {
        host::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    host::Object::DontDestroyOnLoad(gameObject());
    // Only the head list decides this: when it is empty, every list is replaced, including any
    // that were already filled.
    if (_heads.empty()) UseDrawnArt();
}

void AvatarManager::UseDrawnArt()
{
    _heads = AvatarArt::Heads();
    _maleFaces = AvatarArt::Faces(false);
    _femaleFaces = AvatarArt::Faces(true);
    _maleHairStyles = AvatarArt::HairStyles(false);
    _femaleHairStyles = AvatarArt::HairStyles(true);
    _facialHairStyles = AvatarArt::FacialHairStyles();
    _accessories = AvatarArt::Accessories();
    _maleClothes = AvatarArt::Clothes(false);
    _femaleClothes = AvatarArt::Clothes(true);
    _playerClothes = AvatarArt::PlayerShirts();
    _playerPatterns = AvatarArt::PlayerPatterns();
    _badgeBackgrounds = AvatarArt::BadgeBackgrounds();
    _badgeForegrounds = AvatarArt::BadgeForegrounds();
    _compBadges = AvatarArt::CompetitionBadges();
    _countryBadges = AvatarArt::CountryFlags();
    standardLogo = AvatarArt::Logo();
}

SpritePtr AvatarManager::GetHead(int32_t gender) const { return At(_heads, gender); }

SpritePtr AvatarManager::GetFace(int32_t id, int32_t gender, int32_t age) const
{
    // Each age owns a block of faces, 8 for women and 16 for men. Female ids wrap within the
    // block, so id 11 at age 1 gives 3 + 8 = 11. Male ids don't wrap, so they need to be 0 to 15
    // to stay in their block: id 5 at age 1 gives 21.
    if (gender == 1) return At(_femaleFaces, id % 8 + 8 * age);
    return At(_maleFaces, id + 16 * age);
}

SpritePtr AvatarManager::GetHair(int32_t id, int32_t gender) const
{
    // Female ids wrap at 32, so id 40 shows style 8, while a male id past the end of its list
    // gives no hair.
    if (gender == 1) return At(_femaleHairStyles, id % 32);
    return At(_maleHairStyles, id);
}

SpritePtr AvatarManager::GetFacialHair(int32_t id, int32_t gender) const
{
    // Null here makes SetFacialHair disable the image for gender 1, whatever the id.
    if (gender == 1) return nullptr;
    return At(_facialHairStyles, id);
}

SpritePtr AvatarManager::GetAccessory(int32_t id) const { return At(_accessories, id); }

SpritePtr AvatarManager::GetClothes(int32_t id, int32_t gender) const
{
    return At(gender == 1 ? _femaleClothes : _maleClothes, id);
}

SpritePtr AvatarManager::GetPlayerClothes(int32_t id) const { return At(_playerClothes, id); }

SpritePtr AvatarManager::GetClothesPattern(int32_t id) const { return At(_playerPatterns, id); }

SpritePtr AvatarManager::GetCompetitionBadge(int32_t index) const { return At(_compBadges, index); }

host::Color AvatarManager::GetSkinColor(int32_t id) { return Opaque(kSkin, id); }

host::Color AvatarManager::GetHairColor(int32_t id) { return Opaque(kHair, id); }

int32_t AvatarManager::GetFaceCount(int32_t gender) const
{
    // Counts the faces of all ages together, not the ids available at one age.
    return static_cast<int32_t>((gender == 1 ? _femaleFaces : _maleFaces).size());
}

int32_t AvatarManager::GetHairCount(int32_t gender) const
{
    return static_cast<int32_t>((gender == 1 ? _femaleHairStyles : _maleHairStyles).size());
}

int32_t AvatarManager::GetClothesCount(int32_t gender) const
{
    return static_cast<int32_t>((gender == 1 ? _femaleClothes : _maleClothes).size());
}

// The extra choice is "none". With five styles the count is 6, and id 5 lies just past the list,
// so the lookup returns null and the image is hidden. Accessories work the same way.
int32_t AvatarManager::GetFacialHairCount() const { return static_cast<int32_t>(_facialHairStyles.size()) + 1; }

int32_t AvatarManager::GetAccessoryCount() const { return static_cast<int32_t>(_accessories.size()) + 1; }

// Passing false leaves it to the caller whether a head image that has a sprite is enabled.
void AvatarManager::SetHead(host::Image& image, int32_t gender) const { Put(image, GetHead(gender), false); }

void AvatarManager::SetFace(host::Image& image, int32_t id, int32_t gender, int32_t age) const
{
    Put(image, GetFace(id, gender, age));
}

void AvatarManager::SetHair(host::Image& image, int32_t id, int32_t gender) const { Put(image, GetHair(id, gender)); }

void AvatarManager::SetFacialHair(host::Image& image, int32_t id, int32_t gender) const
{
    Put(image, GetFacialHair(id, gender));
}

void AvatarManager::SetAccessory(host::Image& image, int32_t id) const { Put(image, GetAccessory(id)); }

void AvatarManager::SetClothes(host::Image& image, int32_t id, int32_t gender) const
{
    Put(image, GetClothes(id, gender));
}

std::pair<SpritePtr, SpritePtr> AvatarManager::GetClubBadge(int32_t index) const
{
    if (_badgeBackgrounds.empty()) return {nullptr, nullptr};
    if (index == kPoolClubID) return {At(_badgeBackgrounds, 0), At(_badgeForegrounds, 0)};
    const int32_t others = static_cast<int32_t>(_badgeBackgrounds.size()) - 1;
    // With a single background there is nothing to rotate through, and the remainder below would
    // divide by zero.
    if (others <= 0) return {At(_badgeBackgrounds, 0), At(_badgeForegrounds, 0)};
    // Skips entry 0 and spreads the other clubs over the rest. With 25 shapes, index 23 gives
    // entry 24 and index 24 starts again at 1. The same entry is used for both lists because they
    // are parallel.
    const int32_t entry = index % others + 1;
    return {At(_badgeBackgrounds, entry), At(_badgeForegrounds, entry)};
}

AvatarManager::SpritePtr AvatarManager::GetCountryBadge(Country country) const
{
    return At(_countryBadges, CountryBadgeIndex(country));
}

void AvatarManager::SetCountryBadge(Country country, host::Image& image) const
{
    const SpritePtr flag = GetCountryBadge(country);
    // Switches the whole game object, not just the image, so anything attached to it disappears
    // too. Without a flag the old sprite stays on the hidden image.
    image.gameObject()->SetActive(flag != nullptr);
    if (flag) image.SetSprite(flag);
}

void AvatarManager::SetTrophy(Country country, bool league, int32_t tier, host::Image& image, host::Image* shadow) const
{
    if (TrophyManager::Instance) {
        TrophyManager::Instance->SetTrophy(country, league, tier, image, shadow);
        return;
    }
    // Without a trophy manager the image loses its sprite, so a trophy from an earlier call can't
    // remain on show.
    image.SetSprite(nullptr);
    host::Log::Warning("No trophy catalogue to show a trophy");
}

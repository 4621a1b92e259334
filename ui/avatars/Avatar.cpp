// The face widget's drawing; the seed's rules are with the records (services/Avatar.cpp).
#include "services/Avatar.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui/avatars/AvatarManager.h"

#include <algorithm>
#include <cmath>

namespace {

using host::Vector2;

const host::Color kGrey = host::Color::FromBytes(128, 128, 128);

// The result is dereferenced unchecked, so CreateInstance has to return an instance.
AvatarManager& Art() { return *AvatarManager::CreateInstance(); }

// With zero offsets the rectangle equals its anchor box, so min and max are fractions of the
// parent and the image scales with it.
host::Image* MakeImage(const std::string& name, host::GameObject* parent, Vector2 min = {0, 0}, Vector2 max = {1, 1})
{
    host::RectTransform* rect = host::RectTransform::CreateObject(name, parent);
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect->gameObject()->AddComponent<host::Image>();
}

// Shows the sprite when there is one; the image is switched off otherwise.
void Show(host::Image* image, std::shared_ptr<host::Sprite> sprite)
{
    if (!image) return;
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

void Place(host::Image* image, Vector2 min, Vector2 max)
{
    if (!image) return;
    host::RectTransform* rect = host::RectTransform::Of(image->gameObject());
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

// Measurements of one gender's head. The unit s is the avatar's width divided by 110; the Vector2
// pairs and faceMinY are anchor fractions of the parent rectangle.
struct HeadLayout {
    float height;  // in units of s
    float offset;  // face-parts rectangle: bottom -offset, top +offset (units of s)
    float faceMinY;
    Vector2 clothesMin, clothesMax;
    Vector2 leftEyelidMin, leftEyelidMax;
    Vector2 rightEyelidMin, rightEyelidMax;
    Vector2 mouthMin, mouthMax;
};

// The clothes anchors run from -0.2363 to 1.2363, so the clothes are about 1.47 times as wide as
// the avatar and stick out equally on both sides.
constexpr HeadLayout kMale{147.0f, 0.0f, 0.2143524f, {-0.2363f, -0.3195f}, {1.2363f, 0.3086f},
                           {0.284f, 0.50826f}, {0.445f, 0.57012f}, {0.5717f, 0.50826f}, {0.7423f, 0.57012f},
                           {0.4168f, 0.294f}, {0.5987f, 0.327f}};
constexpr HeadLayout kFemale{174.0f, 5.6f, 0.3390805f, {-0.2363f, -0.15448f}, {1.2363f, 0.38f},
                             {0.306f, 0.545f}, {0.4545f, 0.602f}, {0.576f, 0.545f}, {0.729f, 0.602f},
                             {0.435f, 0.38f}, {0.5946f, 0.409f}};

} // namespace

// Builds the widget in the male layout; UpdateHead switches it once a female gender is set. Since
// UpdateHead decides by _maleSizing, that flag has to describe the layout built here. The height
// follows the width: 220 wide gives 220 * 147 / 110 = 294.
Avatar* Avatar::Create(host::GameObject* parent, float width)
{
    host::RectTransform* root = host::RectTransform::CreateObject("Avatar", parent);
    root->SetSizeDelta({width, width * kMale.height / 110.0f});
    Avatar* avatar = root->gameObject()->AddComponent<Avatar>();
    // Sits between the root and the face parts, so the female layout can stretch their box beyond
    // the root without moving the clothes, which hang on the root itself.
    avatar->_offsetter = host::RectTransform::CreateObject("Offsetter", root->gameObject());
    avatar->_offsetter->SetAnchors({0, 0}, {1, 1});
    avatar->_offsetter->SetOffsetMin({0, 0});
    avatar->_offsetter->SetOffsetMax({0, 0});
    host::GameObject* parts = avatar->_offsetter->gameObject();
    const Vector2 faceMin{0, kMale.faceMinY};
    // Drawn in this order: the head and its features, then the clothes over the neck.
    avatar->_head = MakeImage("Head", parts, faceMin);
    avatar->_face = MakeImage("Face", parts, faceMin);
    // Skin over the eyes, shown only while they blink.
    avatar->_eyelidLeft = MakeImage("Left Eyelid", parts, kMale.leftEyelidMin, kMale.leftEyelidMax);
    avatar->_eyelidRight = MakeImage("Right Eyelid", parts, kMale.rightEyelidMin, kMale.rightEyelidMax);
    avatar->_eyelidLeft->SetEnabled(false);
    avatar->_eyelidRight->SetEnabled(false);
    avatar->mouth = MakeImage("Mouth", parts, kMale.mouthMin, kMale.mouthMax);
    avatar->mouth->SetColor(host::Color::FromBytes(90, 20, 30));
    avatar->mouth->SetEnabled(false);
    avatar->_facialHair = MakeImage("Facial Hair", parts, faceMin);
    avatar->_hair = MakeImage("Hair", parts, faceMin);
    avatar->_accessory = MakeImage("Accessory", parts, faceMin);
    avatar->_clothes = MakeImage("Clothes", root->gameObject(), kMale.clothesMin, kMale.clothesMax);
    // A child of the clothes with full anchors, so it follows them through a layout change without
    // a Place call of its own.
    avatar->_clothesPattern = MakeImage("Pattern", avatar->_clothes->gameObject());
    avatar->_clothesPattern->gameObject()->SetActive(false);
    return avatar;
}

// _seed keeps the number as given and sets the blink phase. GetSeed packs the current ids instead,
// so it reflects later setter calls while _seed does not.
void Avatar::SetFromSeed(int32_t seed)
{
    _seed = seed;
    m_ids = Ids::Unpack(seed);
    UpdateAvatar();
}

int32_t Avatar::GetSeed() const { return m_ids.Pack(); }

// Gender selects the layout and several sprite sets at once, so everything is redrawn; the other
// setters refresh just their own part.
void Avatar::SetGender(int32_t id)
{
    m_ids.gender = id;
    UpdateAvatar();
}

void Avatar::SetAge(int32_t id)
{
    m_ids.age = id;
    UpdateFace();
}

void Avatar::SetFace(int32_t id)
{
    m_ids.face = id;
    UpdateFace();
}

void Avatar::SetSkinColor(int32_t id)
{
    m_ids.skinColor = id;
    UpdateSkinColor();
}

void Avatar::SetHair(int32_t id)
{
    m_ids.hairStyle = id;
    UpdateHair();
}

void Avatar::SetFacialHair(int32_t id)
{
    m_ids.facialHair = id;
    UpdateFacialHair();
}

void Avatar::SetHairColor(int32_t id)
{
    m_ids.hairColor = id;
    UpdateHairColor();
}

void Avatar::SetAccessory(int32_t id)
{
    m_ids.accessory = id;
    UpdateAccessory();
}

void Avatar::SetClothes(int32_t id)
{
    m_ids.clothes = id;
    UpdateClothes();
}

// Also the way out of the null state: clearing m_null lets Update blink again, UpdateClothes and
// UpdateSkinColor replace the black tints, and Show switches on each part that has a sprite.
void Avatar::UpdateAvatar()
{
    m_null = false;
    UpdateHead();
    UpdateFace();
    UpdateHair();
    UpdateFacialHair();
    UpdateAccessory();
    UpdateClothes();
    UpdateSkinColor();
    UpdateHairColor();
}

// The layout is touched on a change between genders; an id other than 0 or 1 keeps the present
// one.
void Avatar::UpdateHead()
{
    // Lists of one gender redraw without any layout work.
    if (m_ids.gender == 0 && !_maleSizing) ApplyHeadLayout(true);
    if (m_ids.gender == 1 && _maleSizing) ApplyHeadLayout(false);
    Show(_head, Art().GetHead(m_ids.gender));
}

// The sprite depends on age as well as face and gender, which is why SetAge needs no more than
// this.
void Avatar::UpdateFace() { Show(_face, Art().GetFace(m_ids.face, m_ids.gender, m_ids.age)); }

void Avatar::UpdateHair() { Show(_hair, Art().GetHair(m_ids.hairStyle, m_ids.gender)); }

void Avatar::UpdateFacialHair() { Show(_facialHair, Art().GetFacialHair(m_ids.facialHair, m_ids.gender)); }

void Avatar::UpdateAccessory() { Show(_accessory, Art().GetAccessory(m_ids.accessory)); }

// Undoes a kit: the white tint shows the sprite's own colours and the pattern is hidden.
// SetPlayerClothes therefore has to come after a call that runs UpdateAvatar, or the kit is lost.
void Avatar::UpdateClothes()
{
    Show(_clothes, Art().GetClothes(m_ids.clothes, m_ids.gender));
    if (_clothes) _clothes->SetColor(host::Color::White());
    if (_clothesPattern) _clothesPattern->gameObject()->SetActive(false);
}

void Avatar::UpdateSkinColor()
{
    // The eyelids share the head's tint, so a blink looks like skin closing over the eyes.
    const host::Color skin = AvatarManager::GetSkinColor(m_ids.skinColor);
    for (host::Image* image : {_head, _eyelidLeft, _eyelidRight})
        if (image) image->SetColor(skin);
}

void Avatar::UpdateHairColor()
{
    const host::Color hair = AvatarManager::GetHairColor(m_ids.hairColor);
    for (host::Image* image : {_hair, _facialHair})
        if (image) image->SetColor(hair);
}

// Keeps the root's width and changes its height. For a root 220 wide, s is 2: the male height is
// 294, the female one 348, with the offsetter reaching 5.6 * 2 = 11.2 past the top and bottom.
void Avatar::ApplyHeadLayout(bool male)
{
    const HeadLayout& layout = male ? kMale : kFemale;
    host::RectTransform* rect = host::RectTransform::Of(gameObject());
    const float s = rect->rect().width / 110.0f;
    rect->SetSizeDelta({110.0f * s, layout.height * s});
    if (_offsetter) {
        _offsetter->SetOffsetMin({0, -layout.offset * s});
        _offsetter->SetOffsetMax({0, layout.offset * s});
    }
    if (_face) host::RectTransform::Of(_face->gameObject())->SetAnchorMin({0, layout.faceMinY});
    // The other face parts share the face's box.
    for (host::Image* part : {_head, _hair, _facialHair, _accessory})
        if (part) host::RectTransform::Of(part->gameObject())->SetAnchorMin({0, layout.faceMinY});
    Place(_clothes, layout.clothesMin, layout.clothesMax);
    Place(_eyelidLeft, layout.leftEyelidMin, layout.leftEyelidMax);
    Place(_eyelidRight, layout.rightEyelidMin, layout.rightEyelidMax);
    Place(mouth, layout.mouthMin, layout.mouthMax);
    _maleSizing = male;
}

// An id of 0 or less is the plain shirt. Higher ids clamp to shirt 2, but the pattern uses the
// unclamped id minus 1: id 5 asks for shirt 2 and pattern 4.
void Avatar::SetPlayerClothes(int32_t id, host::Color colour1, host::Color colour2)
{
    Show(_clothes, Art().GetPlayerClothes(std::clamp(id, 0, 2)));
    if (!_clothes || !_clothesPattern) return;
    if (id <= 0) {
        _clothes->SetColor(host::Color::White());
        _clothesPattern->gameObject()->SetActive(false);
        return;
    }
    std::shared_ptr<host::Sprite> pattern = Art().GetClothesPattern(id - 1);
    if (!pattern) host::Log::Warning("No kit pattern for shirt " + std::to_string(id));
    _clothes->SetColor(colour1);
    _clothesPattern->SetSprite(std::move(pattern));
    _clothesPattern->SetColor(colour2);
    // Without a pattern sprite the object stays inactive and the shirt shows colour1 alone.
    _clothesPattern->gameObject()->SetActive(_clothesPattern->sprite() != nullptr);
}

void Avatar::SetPlayerClothes(int32_t id) { SetPlayerClothes(id, kGrey, host::Color::White()); }

// Leaves a black silhouette of head and clothes. m_eyesShut is reset to match the eyelids switched
// off here, because Update touches them just when the state changes.
void Avatar::SetNullAvatar()
{
    m_null = true;
    m_eyesShut = false;
    for (host::Image* image : {_face, _hair, _facialHair, _accessory, _eyelidLeft, _eyelidRight})
        if (image) image->SetEnabled(false);
    for (host::Image* image : {_head, _clothes})
        if (image) image->SetColor(host::Color::Black());
}

void Avatar::Speak(bool open)
{
    if (mouth) mouth->SetEnabled(open);
}

// Depends on nothing but time and seed, so no timer is stored. Seed 500 gives an offset of 2.25,
// so the eyes are shut from 2.25 to 2.40 seconds and again every 4.5 seconds. The unsigned cast
// keeps the remainder from going negative for a negative seed.
bool Avatar::EyesShutAt(double seconds, int32_t seed)
{
    constexpr double kEvery = 4.5;
    constexpr double kShut = 0.15;
    // Spread over the whole interval by the seed's low digits.
    const double offset = static_cast<double>(static_cast<uint32_t>(seed) % 1000u) / 1000.0 * kEvery;
    return std::fmod(seconds + offset, kEvery) < kShut;
}

void Avatar::Update()
{
    if (!_eyelidLeft || !_eyelidRight || m_null) return;
    const bool shut = EyesShutAt(host::Time::timeAsDouble, _seed);
    if (shut == m_eyesShut) return;
    m_eyesShut = shut;
    _eyelidLeft->SetEnabled(shut);
    _eyelidRight->SetEnabled(shut);
}

// The seed is packed from the drawn ids, so _seed and GetSeed agree afterwards.
void Avatar::Randomize(int gender, int age)
{
    m_ids = RandomIds(gender, age, host::Random::Side());
    _seed = m_ids.Pack();
    UpdateAvatar();
}

int32_t Avatar::GenerateRandomSeed()
{
    // The mask clears the sign bit, so the seed lies between 0 and 2147483647.
    const auto seed = static_cast<int32_t>(host::Random::Side().Next() & 0x7FFFFFFFu);
    SetFromSeed(seed);
    return seed;
}

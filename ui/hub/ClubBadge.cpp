/*
 * Draws a badge as two tinted images, one over the other. Both SetBadge overloads end in the one
 * taking a shape index, which finds or makes the images and then sets sprites and colours; the
 * club overload only works out the index and colours and remembers the club.
 */
#include "ui/hub/ClubBadge.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "ui/avatars/AvatarManager.h"

namespace {

// The shape index used when there is no club.
constexpr int32_t kPoolBadge = 5000;

} // namespace

void ClubBadge::FindImages()
{
    if (!_badgeBackground) _badgeBackground = gameObject()->GetComponent<host::Image>();
    // A configured foreground is kept, and without a background image nothing is made, so repeated
    // calls add no second foreground.
    if (_badgeForeground || !_badgeBackground) return;
    host::RectTransform* rect = host::RectTransform::CreateObject("Badge Foreground", gameObject());
    // Anchored to all four corners with no offsets, the foreground follows the size of the badge.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    _badgeForeground = rect->gameObject()->AddComponent<host::Image>();
    _badgeForeground->SetRaycastTarget(false);
}

void ClubBadge::SetBadge(const Club* club)
{
    if (!club) {
        SetBadge(kPoolBadge, host::Color::White(), Utils::HexToColor("A0A0A0"));
        return;
    }
    const TRVUser* user = World::CurrentUser();
    // The user's chosen shape needs both a custom club and a current user; otherwise the club id
    // is the index.
    const int32_t shape = club->IsCustomClub() && user ? user->_clubBadge : club->_clubID;
    SetBadge(shape, Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2));
    // Has to come after the call above, which clears m_club.
    m_club = club;
}

void ClubBadge::SetBadge(int32_t index, host::Color colour1, host::Color colour2)
{
    m_club = nullptr;
    FindImages();
    if (!_badgeBackground || !_badgeForeground) return;
    const auto [background, foreground] = AvatarManager::CreateInstance()->GetClubBadge(index);
    // An image without a sprite would draw a plain square.
    _badgeBackground->SetEnabled(background != nullptr);
    _badgeBackground->SetSprite(background);
    _badgeBackground->SetColor(colour1);
    _badgeForeground->SetEnabled(foreground != nullptr);
    _badgeForeground->SetSprite(foreground);
    _badgeForeground->SetColor(colour2);
}

void ClubBadge::RemapReferences(const host::ReferenceMap& map)
{
    // Clone copies the pointers as they are, so until this runs a copy still refers to the
    // template's images.
    _badgeBackground = map.Map(_badgeBackground);
    _badgeForeground = map.Map(_badgeForeground);
}

/*
 * Turns a competition id into a badge made of two images, a background disc and a foreground
 * sprite. SetCompetition first has FindImages supply any missing image, then picks a sprite by the
 * id's length and, for four characters, by its number. Show applies the sprite and the
 * background's visibility, and CountryColours then tints both images by the id's prefix. The
 * images keep their state between calls, so a branch that calls nothing leaves the previous badge
 * showing.
 */
#include "ui/avatars/CompetitionBadge.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "ui/avatars/AvatarArt.h"
#include "ui/avatars/AvatarManager.h"

#include <cctype>

namespace {

using host::Color;

// One row of the colour table: an id that starts with prefix gets these two tints.
struct CountryColour {
    const char* prefix;
    Color background;
    Color foreground;
};

// Must stay above kCountries, which copies it: objects in one source file are initialised in the
// order they are written.
const Color kWhite = Color::White();

// By the id's first letter; Scotland ("SC") and Spain ("S_") need two.
const CountryColour kCountries[] = {
    {"A", Color::FromBytes(123, 168, 209), kWhite},
    {"B", Color::FromBytes(0, 143, 60), Color::FromBytes(238, 200, 76)},
    {"E", Color::FromBytes(230, 0, 49), kWhite},
    {"G", Color::FromBytes(230, 0, 49), kWhite},
    {"T", Color::FromBytes(230, 0, 49), kWhite},
    {"F", Color::FromBytes(68, 100, 130), kWhite},
    {"I", Color::FromBytes(84, 164, 91), Color::FromBytes(218, 86, 80)},
    {"M", Color::FromBytes(34, 157, 69), kWhite},
    {"N", Color::FromBytes(254, 101, 43), kWhite},
    {"P", Color::FromBytes(189, 0, 38), Color::FromBytes(33, 154, 67)},
    {"R", Color::FromBytes(230, 0, 49), Color::FromBytes(49, 46, 237)},
    {"SC", Color::FromBytes(1, 0, 154), kWhite},
    {"S_", Color::FromBytes(255, 255, 72), Color::FromBytes(204, 44, 43)},
    {"U", Color::FromBytes(0, 0, 90), kWhite},
};

// The number of the first run of digits, or -1 when there is none.
int FirstNumber(const std::string& id)
{
    // -1 doubles as "no digit seen yet", so leading letters are skipped and the first non-digit
    // after a digit ends the run: "S_12" gives 1, then 12, and "UEFA" stays -1.
    int number = -1;
    for (const char c : id) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            number = (number < 0 ? 0 : number * 10) + (c - '0');
        else if (number >= 0)
            break;
    }
    return number;
}

} // namespace

void CompetitionBadge::RemapReferences(const host::ReferenceMap& map)
{
    _badgeBackground = map.Map(_badgeBackground);
    _badgeForeground = map.Map(_badgeForeground);
}

// Does its work once: when both images are set, later calls change nothing. Without an Image on
// the badge's own object no foreground is made either, and SetCompetition gives up.
void CompetitionBadge::FindImages()
{
    if (!_badgeBackground) {
        _badgeBackground = gameObject()->GetComponent<host::Image>();
        if (_badgeBackground && !_badgeBackground->sprite()) _badgeBackground->SetSprite(AvatarArt::CompetitionBackground());
    }
    if (_badgeForeground || !_badgeBackground) return;
    host::RectTransform* rect = host::RectTransform::CreateObject("Badge Foreground", gameObject());
    // With zero offsets the foreground fills the middle 76% of the disc at whatever size the badge
    // has.
    rect->SetAnchors({0.12f, 0.12f}, {0.88f, 0.88f});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    _badgeForeground = rect->gameObject()->AddComponent<host::Image>();
    _badgeForeground->SetRaycastTarget(false);
}

// Needs both images. With a background the caller sets the colours afterwards; without one the
// foreground goes back to white, or the tint of an earlier competition would stay on it.
void CompetitionBadge::Show(int sprite, bool background)
{
    _badgeForeground->SetSprite(AvatarManager::CreateInstance()->GetCompetitionBadge(sprite));
    _badgeForeground->SetEnabled(_badgeForeground->sprite() != nullptr);
    _badgeBackground->SetEnabled(background);
    if (!background) _badgeForeground->SetColor(kWhite);
}

void CompetitionBadge::CountryColours(const std::string& compID)
{
    for (const CountryColour& country : kCountries) {
        // A search limited to position 0 is a starts-with test. The first matching row wins, and
        // an id that matches none keeps the current colours.
        if (compID.rfind(country.prefix, 0) != 0) continue;
        _badgeBackground->SetColor(country.background);
        _badgeForeground->SetColor(country.foreground);
        return;
    }
}

void CompetitionBadge::SetCompetition(const std::string& compID)
{
    FindImages();
    if (!_badgeBackground || !_badgeForeground) return;
    switch (compID.size()) {
    case 1:
        Show(0, true);
        _badgeBackground->SetColor(kWhite);
        _badgeForeground->SetColor(Color::FromBytes(255, 0, 0));
        break;
    case 3:
    case 5:
        Show(0, true);
        CountryColours(compID);
        break;
    case 4: {
        // "E_12" reads as 12, not 1, so it matches neither range and the badge is left alone.
        const int digit = FirstNumber(compID);
        if (digit == 1) {
            Show(1, true);
            CountryColours(compID);
        } else if (digit >= 2 && digit <= 4) {
            Show(digit, false);
        }
        break;
    }
    case 6:
        if (compID == "UEFA_1") Show(5, false);
        if (compID == "UEFA_2") Show(6, false);
        if (compID == "COPA_1") Show(7, false);
        break;
    default: break;
    }
}

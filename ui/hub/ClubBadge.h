#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <cstdint>

class Club;
namespace host {
class Image;
}

// A club's badge: a background shape in the club's first colour under a foreground shape in its
// second; the shape follows the club id (or the user's choice for a founded club).
class ClubBadge : public host::Component, public host::IReferenceRemap {
public:
    // When not configured: the image on the badge's own object, and one made over it.
    host::Image* _badgeBackground = nullptr;
    host::Image* _badgeForeground = nullptr;

    // No club: the pool's shapes in white and grey.
    void SetBadge(const Club* club);
    // Shape `index` in two given colours (club creation, knockout brackets).
    void SetBadge(int32_t index, host::Color colour1, host::Color colour2);
    // The club the badge shows (none for the pool's or a shape set by index).
    const Club* ShownClub() const { return m_club; }

    // Copies of a list row's template show their own images.
    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ClubBadge>(*this); }

private:
    void FindImages();

    const Club* m_club = nullptr;
};

#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <string>

namespace host {
class Image;
}

// A competition's badge, whose sprite and colours follow from the competition id alone.
class CompetitionBadge : public host::Component, public host::IReferenceRemap {
public:
    // When not configured: the image on the badge's own object (given the disc), and one made over it.
    host::Image* _badgeBackground = nullptr;
    host::Image* _badgeForeground = nullptr;

    // An id of no known form leaves the badge as it was.
    void SetCompetition(const std::string& compID);

    // Copies of a list row's template show their own images.
    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CompetitionBadge>(*this); }

private:
    void FindImages();
    void Show(int sprite, bool background);
    void CountryColours(const std::string& compID);
};

#pragma once

#include "host/core/Component.h"

#include <string>

namespace host {
class Image;
}

// A competition's badge, whose sprite and colours follow from the competition id alone.
class CompetitionBadge : public host::Component {
public:
    // When not configured: the image on the badge's own object (given the disc), and one made over it.
    host::Image* _badgeBackground = nullptr;
    host::Image* _badgeForeground = nullptr;

    // An id of no known form leaves the badge as it was.
    void SetCompetition(const std::string& compID);

private:
    void FindImages();
    void Show(int sprite, bool background);
    void CountryColours(const std::string& compID);
};

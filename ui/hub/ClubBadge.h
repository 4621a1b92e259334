#pragma once

#include "host/core/Component.h"

class Club;
namespace host {
class Image;
}

// A club's badge on an image: the host's drawn shield in the club's two colours, white and grey
// for no club (the unattached pool).
class ClubBadge : public host::Component {
public:
    // Found on the same object when not configured.
    host::Image* _image = nullptr;

    void SetBadge(const Club* club);
    // The club the badge shows (none for the pool's).
    const Club* ShownClub() const { return m_club; }

private:
    const Club* m_club = nullptr;
};

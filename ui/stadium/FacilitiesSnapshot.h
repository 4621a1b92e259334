#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"

class ClubBadge;
class RatingColour;
namespace host {
class GameObject;
class Text;
} // namespace host

// The head of the grounds' summary: the club, the date, the stadium's level and the seats open
// (works on the seating close a fifth), and the club's attraction as a rating; kept to the day.
class FacilitiesSnapshot : public host::Component {
public:
    host::Text* clubName = nullptr;
    host::Text* date = nullptr;
    host::Text* stadiumLevel = nullptr;
    host::Text* capacity = nullptr;
    // Each may be absent.
    host::Text* reputation = nullptr;
    RatingColour* reputationCol = nullptr;
    host::GameObject* reputationStar = nullptr;
    ClubBadge* badge = nullptr;

    void RefeshPanel();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // 0 while not listening.
    host::Event<>::Token m_dateChanged = 0;
    bool m_starShown = false;
};

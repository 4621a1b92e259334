#pragma once

#include "host/core/Component.h"

namespace host {
class Text;
}

// One snapshot block of the hub (finances, board, league, fixtures, fans, squad and staff). Until
// its screen is built it shows its title; the hub refreshes every block in its order, and a built
// block shows its own figures.
class SnapshotPanel : public host::Component {
public:
    // Configured.
    host::Text* _title = nullptr;

    virtual void RefreshPanel() { ++m_refreshes; }
    int Refreshes() const { return m_refreshes; }

private:
    int m_refreshes = 0;
};

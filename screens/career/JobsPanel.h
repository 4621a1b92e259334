#pragma once

class Club;

// A screen that hosts job rows: a row switched on tells it which club was picked (none clears).
class JobsPanel {
public:
    virtual ~JobsPanel() = default;
    virtual void SelectClub(Club* club) = 0;
};

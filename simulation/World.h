#pragma once

#include <memory>
#include <vector>

class Club;
class Player;
class Staff;
class TRVUser;

// The data store's lists as the season simulation walks them (empty while there is no store).
class World {
public:
    static const std::vector<std::unique_ptr<Club>>& Clubs();
    static const std::vector<std::unique_ptr<Player>>& Players();
    static const std::vector<std::unique_ptr<Staff>>& StaffList();
    static TRVUser* CurrentUser();
};

#pragma once

class Club;
class Player;
class Staff;
class TRVUser;
class World;

// The repairs of a world read from a slot. The record readers only read; what old or damaged
// records need (a missing style or character drawn, a byte used as an index brought back into its
// table) is mended here once the slot is read, before the clubs are set up. The records are
// visited in the order the slot's files are read (the user, the staff, the clubs, the players),
// so the random draws of a seeded load come in the order they always have.
namespace AfterLoad {

void Run(World& world, TRVUser* user);

void RepairUser(TRVUser& user);
void RepairStaff(Staff& staff);
void RepairClub(Club& club);
void RepairPlayer(Player& player);

} // namespace AfterLoad

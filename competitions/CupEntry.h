#pragma once

#include "model/LeagueInfo.h"

class Club;

// One club's row in a continental group table.
class CupEntry {
public:
    explicit CupEntry(Club* club) : _club(club) {}

    Club* _club = nullptr;
    LeagueInfo _info;
};

#pragma once

class Player;

// The board's refusals that every talk about a player shares.
class BoardWarnings {
public:
    // A player on loan or not for sale is neither approached, listed nor offered around: the board
    // says so and true comes back.
    static bool RefuseUnavailablePlayer(const Player& player);
};

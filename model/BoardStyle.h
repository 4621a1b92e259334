#pragma once

class Club;

// The club's board style 1-5; a damaged byte counts as the most erratic board, 5 (logged).
int ValidBoardStyle(const Club& club);

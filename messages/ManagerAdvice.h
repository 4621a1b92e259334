#pragma once

#include "model/FormationID.h"
#include "model/PlayingPosition.h"
#include "model/SquadStatus.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class Club;
class Player;
class Staff;

// The manager's squad analysis: his strongest eleven in his preferred formation, eleven reserves,
// the players left over with what to do with them, and what the squad needs. Any scene asks for it
// (the advice screen draws it, the transfer-window advice reads the positions), headless too.
class ManagerAdvice {
public:
    // PlayerAdvice_Display::ManagerAdvice
    enum class Advice : int32_t { Buy = 0, Upgrade = 1, OneToWatch = 2, Sell = 3, Release = 4, Star = 5, None = 6 };
    // ManagerAdvice_Panel::AdvicePriority: a lower value is more urgent.
    enum class AdvicePriority : int32_t { FirstStringHoles = 0, ReserveHoles = 1, FirstStringUpgrades = 2, ReserveUpgrades = 3 };

    // One slot or row as the advice row keeps it: the player (none for a hole), his upgrade
    // priority (2 for a hole), the position the slot needs and the advice the row shows.
    struct Row {
        Player* player = nullptr;
        SquadStatus status = SquadStatus::None;
        float upgradePriority = 0.0f;
        PlayingPosition role = PlayingPosition::None;
        Advice advice = Advice::None;
    };

    struct Analysis {
        Staff* manager = nullptr;
        FormationID formation = FormationID::_352;
        // By formation slot; a slot the analysis never reached (no role) keeps role None.
        std::array<Row, 11> firstString{};
        // In their shown order: highest upgrade priority first.
        std::array<Row, 11> reserves{};
        // In their shown order: by advice, lowest first.
        std::vector<Row> surplus;
        std::vector<AdvicePriority> priorities;
        std::vector<PlayingPosition> rolesNeedFilling;
        // Term keys of the two thoughts (empty without a club).
        const char* thoughts1Key = "";
        const char* thoughts2Key = "";
    };

    // ManagerAdvice_Panel::InitialiseDisplay on the user's club; also sets the shared thoughts.
    // Without a user club the analysis is empty and the thoughts stay as they were.
    static Analysis InitialiseDisplay(bool findMaxSlots);
    // The same on any club, touching no shared state.
    static Analysis Analyse(Club& club, bool findMaxSlots);

    // PlayerAdvice_Display::SetPlayer's advice: a positive priority is an upgrade; else the advice
    // given; else a star when the player is more than 4 above his club's rating.
    static Advice AdviceShown(Player* player, float prio, Advice advice);

    // The thoughts of the last analysis in the current language, shared by every screen and read by
    // the manager's thoughts messages.
    // ManagerAdvice_Panel::OnManagersReport: the manager of the user's club tells his thoughts, the
    // introduction first in the queue, then the two thoughts and the dressing room.
    static void OnManagersReport();

    static const std::string& GetManagersThoughts1() { return _managersThoughts1; }
    static const std::string& GetManagersThoughts2() { return _managersThoughts2; }
    static void HardReset();

private:
    static inline std::string _managersThoughts1;
    static inline std::string _managersThoughts2;
};

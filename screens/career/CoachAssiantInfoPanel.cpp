/*
 * Fills a staff card's remark on the dressing room when the card is enabled: a coach names the
 * worst-behaved player, an assistant manager passes on the squad controller's own text. Without a
 * club or a UserClubHolder the texts stay as they were.
 */
#include "screens/career/CoachAssiantInfoPanel.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

namespace {

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// The worst-behaved player; the first of equals.
const Player* WorstBehaved(const std::vector<Player*>& squad)
{
    const Player* worst = nullptr;
    // A lower _behaviour is worse: of 40, 25, 25 the second is picked. Null entries are skipped.
    for (const Player* player : squad)
        if (player && (!worst || player->_behaviour < worst->_behaviour)) worst = player;
    return worst;
}

} // namespace

void CoachAssiantInfoPanel::OnEnable()
{
    UpdateCardData();
    UpdateDisplayData();
}

void CoachAssiantInfoPanel::UpdateDisplayData()
{
    const Club* club = World::MyClub();
    if (!club || !UserClubHolder()) return;
    const SquadController& squad = *club->_squadController;
    if (staffType == StaffType::Coach) {
        const Player* worst = WorstBehaved(squad.GetPlayers());
        // A rating of 50 already takes the high wording; a squad without players blanks the line.
        const char* term = squad.GetDressingRoomRating() >= 50 ? "CoachInfoDressingRoomHigh" : "CoachInfoDressingRoomLow";
        SetText(infoText, worst ? Utils::StringFormat(host::Localisation::Get(term), worst->_playerName) : "");
    } else if (staffType == StaffType::AssistantManager) {
        SetText(infoText, squad.GetDressingRoomRatingExtraInfoString());
    }
    SetText(extraInfoText, "");
}

/*
 * Lays out and fills the hub block that shows the user club's ratings and moods. One table gives
 * each row its caption and the name of its value part: Rows makes layout parts from it, and Attach
 * later finds the same names in the built hub and keeps pointers to the cells. RefreshPanel then
 * writes the current figures through those pointers.
 */
#include "ui/hub/StaffSquadSnapshotPanel.h"

#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <string>

namespace {

// `rated` chooses the cell: a rating with its colour, or plain text.
struct SnapshotRow {
    const char* term;
    const char* part;
    bool rated;
};
// The order matters twice: it is the order on screen, and Attach picks the cells by index, so a
// row moved here must be moved there too.
const SnapshotRow kRows[] = {{"StaffRating", "Snapshot Staff Rating", true},
                             {"SquadRating", "Snapshot Squad Rating", true},
                             {"AcademyRating", "Snapshot Academy Rating", true},
                             {"StaffMorale", "Snapshot Staff Morale", false},
                             {"DressingRoom", "Snapshot Dressing Room", false}};
constexpr size_t kRowCount = sizeof(kRows) / sizeof(kRows[0]);

} // namespace

std::vector<ui::Part> StaffSquadSnapshotPanel::Rows()
{
    std::vector<ui::Part> rows;
    // The rows share the height from 0.7 down to 0.02. With five rows a step is 0.136, so the
    // first spans 0.7 to 0.564 and the last 0.156 to 0.02.
    const float step = 0.68f / static_cast<float>(kRowCount);
    for (size_t i = 0; i < kRowCount; ++i) {
        // The suffix keeps the row's name apart from that of its value part, which Attach looks
        // up.
        const std::string name = std::string(kRows[i].part) + " Row";
        ui::Part row = kRows[i].rated ? ClubScreenParts::RatedRow(name, kRows[i].term, kRows[i].part)
                                      : ClubScreenParts::Row(name, kRows[i].term, {kRows[i].part});
        const float top = 0.7f - step * static_cast<float>(i);
        row.place = ui::Between({0.02f, top - step}, {0.98f, top});
        rows.push_back(std::move(row));
    }
    return rows;
}

StaffSquadSnapshotPanel* StaffSquadSnapshotPanel::Attach(const ui::BuiltLayout& built)
{
    auto* block = built.Find("Snapshot Squad Staff")->AddComponent<StaffSquadSnapshotPanel>();
    block->staffRatingCol = ClubScreenParts::RatedCell(built, kRows[0].part);
    block->squadRatingCol = ClubScreenParts::RatedCell(built, kRows[1].part);
    block->academyRatingCol = ClubScreenParts::RatedCell(built, kRows[2].part);
    block->StaffMorale = built.Get<host::Text>(kRows[3].part);
    block->DressingRoomRating = built.Get<host::Text>(kRows[4].part);
    return block;
}

int32_t StaffSquadSnapshotPanel::GetStaffRating()
{
    Club* club = World::MyClub();
    return club ? club->GetStaffRating() : 0;
}

int32_t StaffSquadSnapshotPanel::GetSquadRating()
{
    Club* club = World::MyClub();
    return club ? club->GetClubRating() : 0;
}

void StaffSquadSnapshotPanel::RefreshPanel()
{
    // The base class counts the refresh, also when there is no club.
    SnapshotPanel::RefreshPanel();
    Club* club = World::MyClub();
    // Without a club all the cells show the same "not applicable" text, and the return keeps the
    // lines below from using a null club.
    if (!club) {
        const std::string none = host::Localisation::Get("NotApplicable");
        for (RatingColour* rating : {staffRatingCol, squadRatingCol, academyRatingCol})
            if (rating) rating->SetText(none);
        for (host::Text* text : {StaffMorale, DressingRoomRating})
            if (text) text->SetText(none);
        return;
    }
    // Cells that were not attached are skipped one by one.
    if (staffRatingCol) staffRatingCol->SetRating(GetStaffRating());
    if (squadRatingCol) squadRatingCol->SetRating(GetSquadRating());
    if (academyRatingCol) academyRatingCol->SetRating(club->GetAcademyRating());
    if (StaffMorale) StaffMorale->SetText(Utils::GetMoraleString(static_cast<float>(club->_staffController->GetAverageStaffMorale())));
    if (DressingRoomRating) DressingRoomRating->SetText(club->_squadController->GetDressingRoomRatingString());
}

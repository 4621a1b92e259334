/*
 * Changes the confidence values by clamped steps, puts them back to their starting level for a new
 * job, and lays them out in the saved record. The Adjust methods share one helper that holds the
 * result between 0 and 100. Serialise fixes the field order of the record, while Serialize and
 * Deserialize hand the whole object to the record helpers.
 */
#include "model/UserMoraleData.h"

#include "model/RecordStream.h"

namespace {

// value + change, 0 when the sum is 0 or below, at most 100.
float Adjusted(float value, float change)
{
    const float sum = value + change;
    if (sum <= 0.0f) return 0.0f;
    // For example 95 + 10 gives 105 and is cut to 100, while 3 - 5 gives -2 and has already become
    // 0 above.
    return sum > 100.0f ? 100.0f : sum;
}

} // namespace

// Mixes two starting levels, 75 and 0. The agents' confidence and BoardMoraleChange are not
// touched, so they carry over into the new job.
void UserMoraleData::ResetConfidenceForNewJob()
{
    boardConfidenceInManager = 75.0f;
    boardMorale = 75.0f;
    BoardConfidenceInStaff = 75;
    fansConfidenceInYou = 75.0f;
    fansConfidenceInManager = 75.0f;
    boardConfidenceInYou = 75.0f;
    boardConfidenceInFinances = 75.0f;
    ManagerConfidenceInYou = 75;
    ManagerConfidenceInTransfers = 75;
    ManagerConfidenceInSquad = 0;
    ManagerConfidenceInStaff = 0;
    ManagerConfidenceInTrainingFacilities = 0;
}

void UserMoraleData::AdjustFansConfidenceInYou(float change) { fansConfidenceInYou = Adjusted(fansConfidenceInYou, change); }
void UserMoraleData::AdjustFansConfidenceInManager(float change) { fansConfidenceInManager = Adjusted(fansConfidenceInManager, change); }
void UserMoraleData::AdjustBoardConfidenceInYou(float change) { boardConfidenceInYou = Adjusted(boardConfidenceInYou, change); }
void UserMoraleData::AdjustBoardConfidenceInFinances(float change) { boardConfidenceInFinances = Adjusted(boardConfidenceInFinances, change); }
void UserMoraleData::AdjustBoardConfidenceInManager(float change) { boardConfidenceInManager = Adjusted(boardConfidenceInManager, change); }

void UserMoraleData::AdjustBoardMorale(float change)
{
    boardMorale = Adjusted(boardMorale, change);
    BoardMoraleChange = change;
}

std::vector<uint8_t> UserMoraleData::Serialize() const { return WriteRecord(*this); }

int UserMoraleData::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void UserMoraleData::Serialise(RecordStream& s)
{
    // The sequence of calls in this method is the record layout, and it differs from the order in
    // Visit. Reordering them would make existing records read into the wrong fields.
    for (float* v : {&fansConfidenceInYou, &fansConfidenceInManager, &boardConfidenceInYou, &boardConfidenceInFinances,
                     &boardConfidenceInManager})
        s.Float(*v);
    s.Int32(BoardConfidenceInStaff);
    s.Float(boardMorale);
    s.Float(BoardMoraleChange);
    for (int32_t* v : {&ManagerConfidenceInYou, &ManagerConfidenceInSquad, &ManagerConfidenceInStaff,
                       &ManagerConfidenceInTransfers, &ManagerConfidenceInTrainingFacilities})
        s.Int32(*v);
    s.Each(agentConfidenceInYou, [](RecordStream& e, float& agent) { e.Float(agent); });
}

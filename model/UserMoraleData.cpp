#include "model/UserMoraleData.h"

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

namespace {

// value + change, 0 when the sum is 0 or below, at most 100.
float Adjusted(float value, float change)
{
    const float sum = value + change;
    if (sum <= 0.0f) return 0.0f;
    return sum > 100.0f ? 100.0f : sum;
}

} // namespace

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

std::vector<uint8_t> UserMoraleData::Serialize() const
{
    BinaryWriter w;
    w.WriteFloat(fansConfidenceInYou);
    w.WriteFloat(fansConfidenceInManager);
    w.WriteFloat(boardConfidenceInYou);
    w.WriteFloat(boardConfidenceInFinances);
    w.WriteFloat(boardConfidenceInManager);
    w.WriteInt32(BoardConfidenceInStaff);
    w.WriteFloat(boardMorale);
    w.WriteFloat(BoardMoraleChange);
    w.WriteInt32(ManagerConfidenceInYou);
    w.WriteInt32(ManagerConfidenceInSquad);
    w.WriteInt32(ManagerConfidenceInStaff);
    w.WriteInt32(ManagerConfidenceInTransfers);
    w.WriteInt32(ManagerConfidenceInTrainingFacilities);
    for (float agent : agentConfidenceInYou) w.WriteFloat(agent);
    return w.Take();
}

int UserMoraleData::Deserialize(const std::vector<uint8_t>& data, int index, int /*saveVersion*/)
{
    BinaryReader r(data, index);
    fansConfidenceInYou = r.ReadFloat();
    fansConfidenceInManager = r.ReadFloat();
    boardConfidenceInYou = r.ReadFloat();
    boardConfidenceInFinances = r.ReadFloat();
    boardConfidenceInManager = r.ReadFloat();
    BoardConfidenceInStaff = r.ReadInt32();
    boardMorale = r.ReadFloat();
    BoardMoraleChange = r.ReadFloat();
    ManagerConfidenceInYou = r.ReadInt32();
    ManagerConfidenceInSquad = r.ReadInt32();
    ManagerConfidenceInStaff = r.ReadInt32();
    ManagerConfidenceInTransfers = r.ReadInt32();
    ManagerConfidenceInTrainingFacilities = r.ReadInt32();
    for (float& agent : agentConfidenceInYou) agent = r.ReadFloat();
    return r.Position();
}

/*
 * Holds the board's targets in parallel arrays of type and value, and records the events that meet
 * them. A met signing target has its value negated and a met campaign target has it set to 0, so a
 * value below 1 marks both as done. Leaving the job empties the slots.
 */
#include "model/TargetsController.h"

#include "model/RecordStream.h"

TargetsController::TargetsController() { ClearTargets(); }

void TargetsController::ClearTargets()
{
    targets.fill(TargetType::None);
    targetValues.fill(0);
}

bool TargetsController::SetNewTarget(TargetType targetType, int32_t value)
{
    for (int slot = 0; slot < maxSlots; ++slot) {
        if (targets[slot] != TargetType::None) continue;
        targets[slot] = targetType;
        targetValues[slot] = value;
        return true;
    }
    return false;
}

TargetsController::TargetType TargetsController::GetTarget(int slot) const
{
    if (slot < 0 || slot >= maxSlots) return TargetType::Max;
    return targets[slot];
}

void TargetsController::OnSignPlayer(int32_t transferFee)
{
    // Only a target not yet met: negating a met one again would undo it.
    for (int slot = 0; slot < maxSlots; ++slot)
        if (targets[slot] == TargetType::RecordSigning && targetValues[slot] > 0 && targetValues[slot] < transferFee)
            targetValues[slot] = -targetValues[slot];
}

void TargetsController::OnStartFanbaseCampaign(FanbaseCampaignController::CampaignType campaign)
{
    const int c = static_cast<int>(campaign);
    if (c < 0 || c > 2) return;
    // Campaigns count up while target types count down: campaign 0 is type 18, 1 is 17 and 2 is
    // 16. Reordering either enum breaks this.
    const auto target = static_cast<TargetType>(static_cast<int>(TargetType::RunSocialMediaCampaign) - c);
    for (int slot = 0; slot < maxSlots; ++slot)
        if (targets[slot] == target && targetValues[slot] > 0) targetValues[slot] = 0;
}

void TargetsController::OnLeaveJob() { ClearTargets(); }

std::vector<uint8_t> TargetsController::Serialize() const { return WriteRecord(*this); }

int TargetsController::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void TargetsController::Serialise(RecordStream& s)
{
    // Five types, then five values, at four bytes each make the 40 of RecordBytes. The order is
    // part of the save format.
    s.Each(targets, [](RecordStream& e, TargetType& t) { e.As<int32_t>(t); });
    s.Each(targetValues, [](RecordStream& e, int32_t& v) { e.Int32(v); });
}

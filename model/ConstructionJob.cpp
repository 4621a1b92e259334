#include "model/ConstructionJob.h"

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

ConstructionJob::ConstructionJob(int32_t clubID, ConstructionType type, int16_t duration, int8_t newLevel, bool expedited)
    : _clubID(clubID), _jobType(type), _jobLength(duration), _daysPassed(0), _expedited(expedited), _newLevel(newLevel)
{
}

int ConstructionJob::GetDaysPerUpdate() const
{
    if (!_expedited) return 1;
    return _jobType == ConstructionType::stadium ? 4 : 3;
}

bool ConstructionJob::Advance()
{
    _daysPassed = static_cast<int16_t>(_daysPassed + GetDaysPerUpdate());
    return _daysPassed >= _jobLength;
}

int ConstructionJob::GetRemainingJobDuration() const
{
    const int left = _jobLength - _daysPassed;
    if (!_expedited) return left;
    return left / GetDaysPerUpdate();
}

std::vector<uint8_t> ConstructionJob::Serialize() const
{
    BinaryWriter w;
    w.WriteInt32(_clubID);
    w.WriteByte(static_cast<uint8_t>(_jobType));
    w.WriteInt16(_jobLength);
    w.WriteInt16(_daysPassed);
    w.WriteBool(_expedited);
    w.WriteByte(static_cast<uint8_t>(_newLevel));
    return w.Take();
}

int ConstructionJob::Deserialize(const std::vector<uint8_t>& data, int index)
{
    BinaryReader r(data, index);
    _clubID = r.ReadInt32();
    _jobType = static_cast<ConstructionType>(r.ReadByte());
    _jobLength = r.ReadInt16();
    _daysPassed = r.ReadInt16();
    _expedited = r.ReadBool();
    _newLevel = r.ReadSByte();
    return r.Position();
}

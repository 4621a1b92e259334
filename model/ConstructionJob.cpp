/*
 * Counts a building job's worked days up to its length, in bigger steps when expedited, and reads
 * or writes the job as a record.
 */
#include "model/ConstructionJob.h"

#include "model/RecordStream.h"

#include <algorithm>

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
    // Held at the 16-bit limit, so a damaged count still finishes rather than wrapping.
    _daysPassed = static_cast<int16_t>(std::min(_daysPassed + GetDaysPerUpdate(), 32767));
    return _daysPassed >= _jobLength;
}

int ConstructionJob::GetRemainingJobDuration() const
{
    const int left = _jobLength - _daysPassed;
    if (!_expedited) return left;
    // The last step can overshoot: an expedited stadium job of 10 days ends at 12, and -2 / 4
    // still gives 0.
    return left / GetDaysPerUpdate();
}

std::vector<uint8_t> ConstructionJob::Serialize() const { return WriteRecord(*this); }

int ConstructionJob::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void ConstructionJob::Serialise(RecordStream& s)
{
    // The order of these calls is the record's layout; 4 + 1 + 2 + 2 + 1 + 1 bytes make up
    // RecordBytes.
    s.Int32(_clubID);
    s.As<uint8_t>(_jobType);
    s.Int16(_jobLength);
    s.Int16(_daysPassed);
    s.Bool(_expedited);
    s.SByte(_newLevel);
}

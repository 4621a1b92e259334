#pragma once

#include "model/ConstructionType.h"
#include "model/SaveVersions.h"

#include <cstdint>
#include <vector>

class RecordStream;

// One building work in progress at a club; kept and saved in the user record.
class ConstructionJob {
public:
    static constexpr int RecordBytes = 11;

    int32_t _clubID = 0;
    ConstructionType _jobType = ConstructionType::stadium;
    int16_t _jobLength = 0;
    int16_t _daysPassed = 0;
    bool _expedited = false;
    int8_t _newLevel = 0;

    ConstructionJob() = default;
    ConstructionJob(int32_t clubID, ConstructionType type, int16_t duration, int8_t newLevel, bool expedited);

    void Expedite() { _expedited = true; }
    // One day of work (more when sped up); true once the job is done.
    bool Advance();
    int GetDaysPerUpdate() const;
    int GetRemainingJobDuration() const;

    std::vector<uint8_t> Serialize() const;
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion = SaveVersion::kCurrent);
    void Serialise(RecordStream& s);

    static constexpr const char* JsonTypeName = "ConstructionJob";

    template <class V>
    void Visit(V& v)
    {
        v("_clubID", _clubID);
        v("_jobType", _jobType);
        v("_jobLength", _jobLength);
        v("_daysPassed", _daysPassed);
        v("_expedited", _expedited);
        v("_newLevel", _newLevel);
    }

    bool operator==(const ConstructionJob&) const = default;
};

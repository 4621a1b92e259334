/*
 * Stores confidence and morale values, some as public members and six as private floats behind
 * accessors. The plain setters store what they are given, while the Adjust methods add a change
 * and keep the result within 0 to 100. Saving goes through Serialise in a fixed record order;
 * Visit offers the same fields by name, in an order of its own.
 */
#pragma once

#include "model/SaveVersions.h"
#include "model/VisitArray.h"

#include <array>
#include <cstdint>
#include <vector>

class RecordStream;

// How much the fans, the board and the agents trust the user, and the hired manager's
// confidence; saved inside the user record.
class UserMoraleData {
public:
    // An int32_t, unlike the other board values, which are floats. Its type decides how it is
    // written to the record.
    int32_t BoardConfidenceInStaff = 0;
    float BoardMoraleChange = 0.0f;
    int32_t ManagerConfidenceInYou = 0;
    int32_t ManagerConfidenceInSquad = 0;
    int32_t ManagerConfidenceInStaff = 0;
    int32_t ManagerConfidenceInTransfers = 0;
    int32_t ManagerConfidenceInTrainingFacilities = 0;
    // By agent index of the agent table.
    std::array<float, 4> agentConfidenceInYou{};

    // Seventeen values of four bytes: seven floats, six ints and the four agent floats, so 17 * 4
    // = 68. That leaves no room for a count in front of the agents. A field added to Serialise or
    // a longer agent array changes this number.
    static constexpr int RecordBytes = 68;

    UserMoraleData() = default;

    float FansConfidenceInYou() const { return fansConfidenceInYou; }
    // Stores the value without clamping, as the other setters here do. A value outside 0 to 100
    // stays until the next Adjust call pulls it back into range.
    void FansConfidenceInYou(float value) { fansConfidenceInYou = value; }
    float FansConfidenceInManager() const { return fansConfidenceInManager; }
    void FansConfidenceInManager(float value) { fansConfidenceInManager = value; }
    float BoardConfidenceInYou() const { return boardConfidenceInYou; }
    void BoardConfidenceInYou(float value) { boardConfidenceInYou = value; }
    float BoardConfidenceInFinances() const { return boardConfidenceInFinances; }
    void BoardConfidenceInFinances(float value) { boardConfidenceInFinances = value; }
    float BoardConfidenceInManager() const { return boardConfidenceInManager; }
    void BoardConfidenceInManager(float value) { boardConfidenceInManager = value; }
    float BoardMorale() const { return boardMorale; }
    void BoardMorale(float value) { boardMorale = value; }

    void ResetConfidenceForNewJob();

    void AdjustFansConfidenceInYou(float change);
    void AdjustFansConfidenceInManager(float change);
    void AdjustBoardConfidenceInYou(float change);
    void AdjustBoardConfidenceInFinances(float change);
    void AdjustBoardConfidenceInManager(float change);
    // Also records the asked change, even when the clamp cut it.
    void AdjustBoardMorale(float change);

    std::vector<uint8_t> Serialize() const;
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion);
    void Serialise(RecordStream& s);

    static constexpr const char* JsonTypeName = "UserMoraleData";

    // Passes the private floats as modifiable references too, so a visitor can write them
    // directly, past the clamping of the Adjust methods.
    template <class V>
    void Visit(V& v)
    {
        v("BoardConfidenceInStaff", BoardConfidenceInStaff);
        v("BoardMoraleChange", BoardMoraleChange);
        v("ManagerConfidenceInYou", ManagerConfidenceInYou);
        v("ManagerConfidenceInSquad", ManagerConfidenceInSquad);
        v("ManagerConfidenceInStaff", ManagerConfidenceInStaff);
        v("ManagerConfidenceInTransfers", ManagerConfidenceInTransfers);
        v("ManagerConfidenceInTrainingFacilities", ManagerConfidenceInTrainingFacilities);
        VisitArray(v, "agentConfidenceInYou", agentConfidenceInYou);
        v("fansConfidenceInYou", fansConfidenceInYou);
        v("fansConfidenceInManager", fansConfidenceInManager);
        v("boardConfidenceInYou", boardConfidenceInYou);
        v("boardConfidenceInFinances", boardConfidenceInFinances);
        v("boardConfidenceInManager", boardConfidenceInManager);
        v("boardMorale", boardMorale);
    }

    // Compares the floats exactly, with no tolerance.
    bool operator==(const UserMoraleData&) const = default;

private:
    // A fresh object starts at 0 here; the level of 75 comes only from ResetConfidenceForNewJob.
    float fansConfidenceInYou = 0.0f;
    float fansConfidenceInManager = 0.0f;
    float boardConfidenceInYou = 0.0f;
    float boardConfidenceInFinances = 0.0f;
    float boardConfidenceInManager = 0.0f;
    float boardMorale = 0.0f;
};

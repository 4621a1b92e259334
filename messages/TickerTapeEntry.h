#pragma once

#include "model/TickerTapePanelType.h"

#include <cstdint>
#include <optional>
#include <string>

class Club;
class Player;
class Staff;

// One queued ticker-tape message: its one speaker (a staff member, a player, a club's board or an
// agent), its kind, its two button captions, its delay in days and three kind-specific values.
class TickerTapeEntry {
public:
    using TickerTapePanelType = ::TickerTapePanelType;
    static constexpr int32_t kLastKind = 339;

    const Player* GetMsgPlayer();
    const Staff* GetMsgStaff();
    const Club* GetMsgClub();
    void SetMsgPlayer(const Player* value) { player = value; }
    void SetMsgStaff(const Staff* value) { staff = value; }
    void SetMsgClub(const Club* value) { club = value; }
    // The cached speaker as it stands, without a lookup by id. A caretaker is never kept: the next
    // hire ends him, so the message names whoever stands in his post (staffID holds the post's
    // caretaker code, as a mail does).
    const Staff* CachedStaff() const;
    const Club* CachedClub() const { return club; }

    // The holder of the post a caretaker code names; none for a missing club.
    static const Staff* CaretakerHolder(int32_t code);

    static Player* GetPlayer(int32_t playerID);
    static Staff* GetStaff(int32_t staffID);
    static Club* GetClub(int32_t clubID);

    // The wording at this moment, or none when the message has nothing to say now.
    std::optional<std::string> GetMessage() const;

    static constexpr const char* JsonTypeName = "TickerTapeEntry";
    template <class V>
    void Visit(V& v)
    {
        v("staffID", staffID);
        v("playerID", playerID);
        v("clubID", clubID);
        v("agent", agent);
        v("panelType", panelType);
        v("backBtnText", backBtnText);
        v("advanceBtnText", advanceBtnText);
        v("delay", delay);
        v("param1", param1);
        v("param2", param2);
        v("param3", param3);
        v("showInstQuit", showInstQuit);
    }

    int32_t staffID = 0;
    int32_t playerID = 0;
    int32_t clubID = 0;
    int32_t agent = 0;
    TickerTapePanelType panelType = TickerTapePanelType::AcademyFacilitiesPoor;
    std::optional<std::string> backBtnText;
    std::optional<std::string> advanceBtnText;
    int32_t delay = 0;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    bool showInstQuit = false;

private:
    // The queue only reads its speakers.
    const Staff* staff = nullptr;
    const Player* player = nullptr;
    const Club* club = nullptr;
};

#pragma once

#include "host/core/Json.h"
#include "markets/staff/StaffTransferMarket.h"
#include "model/Club.h"
#include "model/Country.h"
#include "model/FormationID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Staff;

// A staff member as the history entries write him: his JSON form.
struct StaffJson {
    static constexpr const char* JsonTypeName = "Staff";
    int16_t _staffID = 0;
    std::string _name;
    std::string _dateOfBirth;
    StaffType _position = StaffType::Manager;
    int16_t _clubID = 0;
    int32_t _wage = 0;
    std::string _nationality;
    int8_t _personality = 0;
    FormationID _preferredFormation = FormationID::_352;
    int8_t _preferredPlaystyle = 0;
    int8_t _mentality = 0;
    int8_t _tactic = 0;
    int8_t _rating = 0;
    int32_t _avatarID = 0;
    float _morale = 0.0f;
    int32_t _lastClub = 0;
    std::string _contractStart;
    uint16_t _contractEnd = 0;
    bool _wontRenew = false;
    bool _retiring = false;

    static StaffJson Of(const Staff& staff);

    template <class V>
    void Visit(V& v)
    {
        v("_staffID", _staffID);
        v("_name", _name);
        v("_dateOfBirth", _dateOfBirth);
        v("_position", _position);
        v("_clubID", _clubID);
        v("_wage", _wage);
        v("_nationality", _nationality);
        v("_personality", _personality);
        v("_preferredFormation", _preferredFormation);
        v("_preferredPlaystyle", _preferredPlaystyle);
        v("_mentality", _mentality);
        v("_tactic", _tactic);
        v("_rating", _rating);
        v("_avatarID", _avatarID);
        v("_morale", _morale);
        v("_lastClub", _lastClub);
        v("_contractStart", _contractStart);
        v("_contractEnd", _contractEnd);
        v("_wontRenew", _wontRenew);
        v("_retiring", _retiring);
    }
};

// A history entry's club as written: the club's own JSON form. The default is a blank club, so
// that members at a new club's values are left out as in any record.
struct ClubJson {
    static constexpr const char* JsonTypeName = "Club";
    const Club* club = &Blank();

    static const Club& Blank();

    template <class V>
    void Visit(V& v)
    {
        // Only ever written: the writer reads the club.
        const_cast<Club*>(club)->Visit(v);
    }
};

// A history entry's club as read back: its id finds the store's club again.
struct ClubIdJson {
    static constexpr const char* JsonTypeName = "Club";
    int16_t _clubID = 0;

    template <class V>
    void Visit(V& v)
    {
        v("_clubID", _clubID);
    }
};

// One move of the history; written with whole clubs, read back by their ids.
template <class ClubForm>
struct StaffTransferHistoryRecord {
    static constexpr const char* JsonTypeName = "StaffTransferHistory";
    StaffJson staff;
    host::Date timeStamp;
    std::optional<ClubForm> from;
    std::optional<ClubForm> to;
    int32_t term = 0;

    template <class V>
    void Visit(V& v)
    {
        v("staff", staff);
        v("timeStamp", timeStamp);
        v("from", from);
        v("to", to);
        v("term", term);
    }
};
using StaffTransferHistorySave = StaffTransferHistoryRecord<ClubIdJson>;
using StaffTransferHistoryWritten = StaffTransferHistoryRecord<ClubJson>;

struct StaffOfferListSave {
    static constexpr const char* JsonTypeName = "StaffOfferList";
    std::vector<StaffTransferOffer> offers;

    template <class V>
    void Visit(V& v)
    {
        v("offers", offers);
    }
};

// The root of "StaffTransfers.txt": a role list never made is null; maps are keyed by staff id in
// decimal; records name staff and clubs by id, but for the history's whole copies.
template <class HistoryEntry>
struct StaffTransferFile {
    static constexpr const char* JsonTypeName = "StaffTransferSave";
    // Absent from the file: an empty optional.
    std::optional<std::vector<std::optional<std::vector<StaffSearchRequest>>>> _searchRequests;
    host::JsonMap<StaffOfferListSave> _activeOffers;
    host::JsonMap<StaffBidDetails> _openPlayerBids;
    std::vector<HistoryEntry> globalStaffTransferHistory;
    int32_t IDIter = 0;

    template <class V>
    void Visit(V& v)
    {
        v("_searchRequests", _searchRequests);
        v("_activeOffers", _activeOffers);
        v("_openPlayerBids", _openPlayerBids);
        v("globalStaffTransferHistory", globalStaffTransferHistory);
        v("IDIter", IDIter);
    }
};
using StaffTransferSave = StaffTransferFile<StaffTransferHistorySave>;
using StaffTransferWritten = StaffTransferFile<StaffTransferHistoryWritten>;

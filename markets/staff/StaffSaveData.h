#pragma once

#include "host/core/Json.h"
#include "markets/staff/StaffTransferMarket.h"
#include "model/Country.h"
#include "model/FormationID.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Club;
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

// A club as the history entries write it: its JSON form without the finances.
struct ClubJson {
    static constexpr const char* JsonTypeName = "Club";
    int16_t _clubID = 0;
    std::string _clubName;
    Country _countryID = Country::SouthAmerica;
    int8_t _tier = 0;
    int8_t _lastTier = 0;
    std::string _ground;
    int8_t _boardStyle = 0;
    int8_t _boardType = 0;
    int8_t _playingStyle = 0;
    int8_t _stadiumLevel = 0;
    int8_t _facilitiesLevel = 0;
    int8_t _trainingLevel = 0;
    int8_t _youthLevel = 0;
    int8_t _fitnessLevel = 0;
    int8_t _medicalLevel = 0;
    int8_t _kitStyle = 0;
    std::string _color1;
    std::string _color2;
    int32_t _fanbase = 0;
    int8_t _expectedRank = 0;
    int8_t _oldRank = 0;
    int8_t _lastSeasonRank = 0;

    static ClubJson Of(const Club& club);

    template <class V>
    void Visit(V& v)
    {
        v("_clubID", _clubID);
        v("_clubName", _clubName);
        v("_countryID", _countryID);
        v("_tier", _tier);
        v("_lastTier", _lastTier);
        v("_ground", _ground);
        v("_boardStyle", _boardStyle);
        v("_boardType", _boardType);
        v("_playingStyle", _playingStyle);
        v("_stadiumLevel", _stadiumLevel);
        v("_facilitiesLevel", _facilitiesLevel);
        v("_trainingLevel", _trainingLevel);
        v("_youthLevel", _youthLevel);
        v("_fitnessLevel", _fitnessLevel);
        v("_medicalLevel", _medicalLevel);
        v("_kitStyle", _kitStyle);
        v("_color1", _color1);
        v("_color2", _color2);
        v("_fanbase", _fanbase);
        v("_expectedRank", _expectedRank);
        v("_oldRank", _oldRank);
        v("_lastSeasonRank", _lastSeasonRank);
    }
};

struct StaffTransferHistorySave {
    static constexpr const char* JsonTypeName = "StaffTransferHistory";
    StaffJson staff;
    host::Date timeStamp;
    std::optional<ClubJson> from;
    std::optional<ClubJson> to;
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
struct StaffTransferSave {
    static constexpr const char* JsonTypeName = "StaffTransferSave";
    std::vector<std::optional<std::vector<StaffSearchRequest>>> _searchRequests;
    host::JsonMap<StaffOfferListSave> _activeOffers;
    host::JsonMap<StaffBidDetails> _openPlayerBids;
    std::vector<StaffTransferHistorySave> globalStaffTransferHistory;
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

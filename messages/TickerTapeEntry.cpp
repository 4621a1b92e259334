/*
 * Turns the speaker ids of a message into game records, keeping the first successful lookup in the
 * entry but resolving a caretaker code afresh on each call.
 */
#include "messages/TickerTapeEntry.h"

#include "messages/Mail.h"
#include "model/Club.h"
#include "model/World.h"

const Player* TickerTapeEntry::GetMsgPlayer()
{
    if (!player) player = World::PlayerByID(playerID);
    return player;
}

const Staff* TickerTapeEntry::GetMsgStaff()
{
    // Tested before the cache, so a pointer set earlier never answers for a post.
    if (Mail::IsCaretakerCode(staffID)) return CaretakerHolder(staffID);
    if (!staff) staff = World::StaffByID(staffID);
    return staff;
}

const Staff* TickerTapeEntry::CachedStaff() const
{
    return Mail::IsCaretakerCode(staffID) ? CaretakerHolder(staffID) : staff;
}

const Staff* TickerTapeEntry::CaretakerHolder(int32_t code)
{
    const Club* club = World::ClubByID(Mail::CaretakerClub(code));
    return club ? club->_allStaff[static_cast<size_t>(Mail::CaretakerRole(code))] : nullptr;
}

const Club* TickerTapeEntry::GetMsgClub()
{
    if (!club) club = World::ClubByID(clubID);
    return club;
}

// Negative ids stand for no speaker and give null without a lookup; 0 is looked up.
Player* TickerTapeEntry::GetPlayer(int32_t playerID) { return playerID < 0 ? nullptr : World::PlayerByID(playerID); }
Staff* TickerTapeEntry::GetStaff(int32_t staffID) { return staffID < 0 ? nullptr : World::StaffByID(staffID); }
Club* TickerTapeEntry::GetClub(int32_t clubID) { return clubID < 0 ? nullptr : World::ClubByID(clubID); }

/*
 * Packs a face's nine appearance ids into one 32-bit seed and back, draws random faces, and picks
 * fixed seeds for a club's board and finance faces. Unpack and Pack walk the same field table, so
 * they reverse each other for ids that fit their fields.
 */
#include "services/Avatar.h"

#include "host/core/Random.h"
#include "model/Club.h"
#include "model/TRVUser.h"
#include "model/World.h"

namespace {

// Bit position and width of each field, in the order of `Avatar::Ids`.
struct Field {
    int32_t Avatar::Ids::*id;
    int shift;
    int width;
};

// The fields must not overlap: hairStyle starts at bit 10 and is 6 wide, so facialHair starts at
// 16. Moving a field would change the faces of seeds already stored. The last one ends at bit 28,
// so a packed seed is never negative.
constexpr Field kFields[] = {
    {&Avatar::Ids::gender, 0, 1},      {&Avatar::Ids::age, 1, 1},         {&Avatar::Ids::face, 2, 4},
    {&Avatar::Ids::skinColor, 6, 4},   {&Avatar::Ids::hairStyle, 10, 6},  {&Avatar::Ids::facialHair, 16, 3},
    {&Avatar::Ids::hairColor, 19, 4},  {&Avatar::Ids::accessory, 23, 3},  {&Avatar::Ids::clothes, 26, 3},
};

uint32_t Mask(int width) { return (1u << width) - 1u; }

int32_t TableRow(const std::array<int32_t, 15>& table, int32_t id)
{
    // The remainder takes the sign of id: 17 picks row 2, while -3 stays negative and yields -1.
    const int32_t row = id % 15;
    return row < 0 ? -1 : table[row];
}

} // namespace

Avatar::Ids Avatar::Ids::Unpack(int32_t seed)
{
    const auto bits = static_cast<uint32_t>(seed);
    Ids ids;
    for (const Field& f : kFields) ids.*f.id = static_cast<int32_t>((bits >> f.shift) & Mask(f.width));
    return ids;
}

int32_t Avatar::Ids::Pack() const
{
    uint32_t bits = 0;
    for (const Field& f : kFields) bits |= (static_cast<uint32_t>(this->*f.id) & Mask(f.width)) << f.shift;
    return static_cast<int32_t>(bits);
}

// Each draw advances the source, so adding, dropping or reordering one changes the faces that a
// given source state produces.
Avatar::Ids Avatar::RandomIds(int gender, int age, host::RandomGenerator& source)
{
    Ids ids;
    ids.gender = gender == 0 || gender == 1 ? gender : source.Range(0, 2);
    ids.age = age == 0 || age == 1 ? age : source.Range(0, 2);
    ids.face = source.Range(0, 16);
    ids.skinColor = source.Range(0, 9);
    if (ids.age == 0) {
        ids.hairStyle = source.Range(0, 60);
        // Never the two grey tones on a young face.
        ids.hairColor = source.Range(2, 9);
        ids.accessory = 7;
    } else {
        ids.hairStyle = source.Range(0, 64);
        ids.hairColor = source.Range(0, 9);
        ids.accessory = source.Range(0, 2) == 1 ? 7 : source.Range(0, 7);
    }
    // Styles 5-7 and accessory 7 are past the artwork's lists: no facial hair, no accessory.
    ids.facialHair = source.Range(0, 3) != 0 ? source.Range(5, 8) : source.Range(0, 5);
    ids.clothes = source.Range(0, 8);
    return ids;
}

int32_t Avatar::GetRandomSeed(int gender, int age, host::RandomGenerator& source)
{
    return RandomIds(gender, age, source).Pack();
}

int32_t Avatar::GetRandomSeed(int gender, int age) { return GetRandomSeed(gender, age, host::Random::Side()); }

int32_t Avatar::GetSeedForBoard(const Club* club)
{
    if (!club) return BoardSeeds[0];
    int32_t id = club->_clubID;
    const TRVUser* user = World::CurrentUser();
    // A takeover moves one row on: club 14 becomes 15, which wraps to row 0.
    if (club->IsUsersClub() && user && user->userMessageData.BoardTakenOver) ++id;
    return GetSeedForBoard(id);
}

int32_t Avatar::GetSeedForBoard(int32_t clubID) { return TableRow(BoardSeeds, clubID); }

int32_t Avatar::GetSeedForFinance(const Club* club)
{
    if (!club) return FinanceSeeds[0];
    // The shift of five keeps this face off the board's row: club 12 gives 17, which is row 2.
    return TableRow(FinanceSeeds, club->_clubID + 5);
}

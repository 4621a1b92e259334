/*
 * Checks how an avatar's looks are packed into a seed, how random seeds are drawn and which seeds
 * the board and finance faces of a club get. The packing and drawing tests need no world. The
 * board tests run on a fixture that puts its own DataManager in the global slot, because the
 * answer also depends on the user's club and on the takeover flag.
 */
#include "host/core/Random.h"
#include "host/core/RandomGenerator.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/Avatar.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Ids = Avatar::Ids;

// The nine fields take 1, 1, 4, 4, 6, 3, 4, 3 and 3 bits from the lowest up, 29 in total. A seed
// such as 0x3C fills just the third field, bits 2 to 5, so a wrong shift or width shows up in the
// row of that field.
TEST(AvatarSeedTest, FieldsRoundTripAndOutOfRangeIdsStayInTheirField)
{
    // Every field at its top value, each field alone, and mixed seeds: bits 29-31 clear.
    for (const int32_t seed : {0, 1, 2, 0x3C, 0x3C0, 0xFC00, 0x70000, 0x780000, 0x3800000, 0x1C000000, 0x1FFFFFFF,
                               377519338, 70741165, 0x12345678 & 0x1FFFFFFF}) {
        EXPECT_EQ(Ids::Unpack(seed).Pack(), seed) << seed;
    }
    const Ids fields = Ids::Unpack(0x1FFFFFFF);
    EXPECT_EQ(fields, (Ids{1, 1, 15, 15, 63, 7, 15, 7, 7}));

    // A face of 17 must not raise the skin colour, nor a hair style of 64 the facial hair.
    Ids wide;
    wide.face = 17;
    wide.hairStyle = 64;
    wide.clothes = 9;
    // Packing keeps the low bits of a value that is too wide: 17 & 15 is 1, 64 & 63 is 0 and 9 & 7
    // is 1. Unmasked, the extra bit would land in the neighbouring field.
    const Ids packed = Ids::Unpack(wide.Pack());
    EXPECT_EQ(packed.face, 1);
    EXPECT_EQ(packed.skinColor, 0);
    EXPECT_EQ(packed.hairStyle, 0);
    EXPECT_EQ(packed.facialHair, 0);
    EXPECT_EQ(packed.clothes, 1);
    EXPECT_EQ(static_cast<uint32_t>(wide.Pack()) >> 29, 0u);
}

TEST(AvatarSeedTest, RandomLooksStayInTheirRanges)
{
    // A fixed seed repeats the same draws on each run, so the shares checked at the end do not
    // vary from run to run.
    host::RandomGenerator source(42);
    int female = 0, old = 0, oldWithoutAccessory = 0, withFacialHair = 0;
    constexpr int kSamples = 4000;
    for (int i = 0; i < kSamples; ++i) {
        // Gender 3 and age -1 leave the choice to the draw; the other indices mix the fixed
        // values. For example i = 1 asks for gender 1 and age 0, i = 2 for 0 and 1, i = 4 for 0
        // and 0, i = 7 for 1 and 1.
        const int gender = i % 3 == 0 ? 3 : i % 2;
        const int age = i % 5 == 0 ? -1 : (i / 2) % 2;
        const int32_t seed = Avatar::GetRandomSeed(gender, age, source);
        const Ids ids = Ids::Unpack(seed);
        ASSERT_EQ(static_cast<uint32_t>(seed) >> 29, 0u);
        if (gender != 3) {
            EXPECT_EQ(ids.gender, gender);
        }
        // The unpacked gender is a single bit, so adding it counts the faces that have it set.
        female += ids.gender;
        EXPECT_LE(ids.skinColor, 8);
        EXPECT_LE(ids.hairColor, 8);
        if (ids.age == 0) {
            EXPECT_LT(ids.hairStyle, 60);
            EXPECT_GE(ids.hairColor, 2) << "no grey on a young face";
            EXPECT_EQ(ids.accessory, 7);
        } else {
            ++old;
            if (ids.accessory == 7) ++oldWithoutAccessory;
        }
        if (ids.facialHair < 5) ++withFacialHair;
    }
    // The draws' shares: half the drawn genders female, half the older faces bare, a third with facial hair.
    EXPECT_NEAR(oldWithoutAccessory / static_cast<double>(old), 0.5, 0.05);
    // With 4000 samples the tolerance lets through 1174 to 1493 faces with facial hair, around an
    // expected 1333.
    EXPECT_NEAR(withFacialHair / static_cast<double>(kSamples), 1.0 / 3, 0.04);
    EXPECT_GT(female, kSamples / 4);
}

TEST(AvatarSeedTest, NewFacesLeaveTheSharedStreamWhereItWas)
{
    host::Random::InitState(9);
    // This draw is the reference. After the same InitState and ten new faces it must come out
    // again, which it would not if a face took a number from the shared stream.
    const int first = host::Random::Range(0, 1000000);
    host::Random::InitState(9);
    for (int i = 0; i < 10; ++i) Avatar::GetRandomSeed(0, 0);
    EXPECT_EQ(host::Random::Range(0, 1000000), first);

    // The side stream is seeded with the shared one: the same run draws the same faces.
    host::Random::InitState(9);
    const int32_t face = Avatar::GetRandomSeed(0, 3);
    host::Random::InitState(9);
    EXPECT_EQ(Avatar::GetRandomSeed(0, 3), face);
}

class BoardSeedTest : public ::testing::Test {
protected:
    BoardSeedTest() : previous(DataManager::Instance)
    {
        DataManager::Instance = &store;
        store.CurrentUser = std::make_unique<TRVUser>();
    }
    ~BoardSeedTest() override
    {
        // The clubs belong to the store's world, and members are destroyed after this body, so the
        // global club pointer is cleared while its club still exists.
        World::SetMyClub(nullptr);
        DataManager::Instance = previous;
    }

    // The world takes ownership of the club; the returned reference stays usable as long as the
    // store does.
    Club& AddClub(int id)
    {
        auto club = std::make_unique<Club>();
        club->_clubID = static_cast<int16_t>(id);
        return *store.world.AddClub(std::move(club));
    }

    DataManager store;
    DataManager* previous;
};

TEST_F(BoardSeedTest, BoardAndFinanceFacesByClubRow)
{
    // Board rows are the club id modulo 15, so 32 reads row 2. Finance rows add 5 first, so 14
    // gives 19 and reads row 4. The negative ids used here yield -1 instead of a table entry.
    Club& fourteen = AddClub(14);
    Club& three = AddClub(3);
    Club& negative = AddClub(-4);
    EXPECT_EQ(Avatar::GetSeedForBoard(nullptr), 377519338);
    EXPECT_EQ(Avatar::GetSeedForBoard(&three), Avatar::BoardSeeds[3]);
    EXPECT_EQ(Avatar::GetSeedForBoard(&fourteen), 70741165);
    EXPECT_EQ(Avatar::GetSeedForBoard(32), Avatar::BoardSeeds[2]);
    EXPECT_EQ(Avatar::GetSeedForBoard(&negative), -1);
    EXPECT_EQ(Avatar::GetSeedForFinance(&fourteen), Avatar::FinanceSeeds[4]);
    EXPECT_EQ(Avatar::GetSeedForFinance(&AddClub(10)), 361679994) << "(10 + 5) mod 15 is the finance table's own row";
    EXPECT_EQ(Avatar::GetSeedForFinance(&AddClub(-6)), -1);

    // After a takeover the user's club shows the next row; club 14 wraps to row 0.
    World::SetMyClub(&fourteen);
    store.CurrentUser->userMessageData.BoardTakenOver = true;
    EXPECT_EQ(Avatar::GetSeedForBoard(&fourteen), Avatar::BoardSeeds[0]);
    EXPECT_EQ(Avatar::GetSeedForBoard(&three), Avatar::BoardSeeds[3]) << "only the user's club";
    // Clearing the flag brings the first face back, so the shift is worked out on each call and
    // not stored with the club.
    store.CurrentUser->userMessageData.BoardTakenOver = false;
    EXPECT_EQ(Avatar::GetSeedForBoard(&fourteen), 70741165);
}

} // namespace

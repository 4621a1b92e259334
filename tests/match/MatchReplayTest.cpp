/*
 * Plays whole matches from fixed seeds and boils each down to one 64-bit number that must equal
 * the recorded one. SetUp seeds the random stream, builds uneven squads and subscribes to the
 * engine's events; during play Note folds events into the digest, and afterwards AddOutcome adds
 * the final figures and one more draw. Order matters throughout: the same values folded in another
 * order, or an additional draw anywhere, give another digest.
 */
#include "MatchTestSupport.h"

#include "model/DataManager.h"
#include "model/MatchStats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// Seeded matches replay exactly: every event with the tick, ball and score it happened at, every
// side's and player's figures after the match, and the next draw of the random stream, folded into
// one digest recorded from the engine as it was first built. A change that is meant to be only
// faster must leave every digest as it is; a change of the match rules records new ones.
namespace {

using ShotType = MatchEngine::ShotType;

// One match to replay. Mentality is set for the home side alone, pressing and formation for the
// away side alone; the other side keeps what its line-up gave it.
struct ReplayCase {
    const char* name;
    uint64_t seed;
    float homeSkill;
    float awaySkill;
    PlayStyle homeStyle;
    PlayStyle awayStyle;
    Mentality homeMentality;
    DefensiveTactic awayPressing;
    FormationID awayFormation;
    FixtureType type;
    // Level after ninety minutes goes on to extra time and a shoot-out.
    bool tie;
    // Played frame by frame as the live screen plays it instead of in one call.
    bool watched;
    uint64_t digest;
};

class Digest {
public:
    template <typename T>
    void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        // Folds in the raw bytes, so the width of a type counts as well as its value: 1 as an int
        // and 1 as an int8_t give different digests. Floats count to the last bit. Pass plain
        // numbers, since padding bytes in a struct have no fixed value.
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            // Xor first, then multiply, wrapping at 64 bits. The multiplication carries each byte
            // into all later steps, which makes the result depend on order.
            m_hash ^= b;
            m_hash *= 1099511628211ull;
        }
    }
    uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 1469598103934665603ull;
};

class MatchReplayTest : public MatchFixture, public ::testing::WithParamInterface<ReplayCase> {
protected:
    void SetUp() override
    {
        MatchFixture::SetUp();
        // Points at a member of this fixture, so TearDown has to clear it before the fixture is
        // destroyed.
        DataManager::Instance = &store;
        const ReplayCase& c = GetParam();
        // Seeding comes before play, as any draw taken in between shifts the whole match.
        host::Random::InitState(c.seed);
        league->sendOn = c.tie;
        fixture._fixtureType = c.type;
        int index = 0;
        for (MatchSide* side : {&home, &away}) {
            side->club._stadiumLevel = 1;
            side->club._countryID = Country::England;
            for (Staff* staff : {&side->manager, &side->assistant, &side->coach})
                side->club._allStaff[static_cast<size_t>(staff->_position)] = staff;
            // Uneven players, so that weights, selection and substitutions all have choices to make.
            const float skill = side == &home ? c.homeSkill : c.awaySkill;
            for (Player* p : side->club._squad._allPlayers) {
                // Runs from -6 to 6: index 0 gives -6, index 1 gives 7 - 6 = 1, index 2 gives 14 %
                // 13 - 6 = -5. Thirteen players in a row get thirteen different values. The index
                // carries on from home to away, so the sides do not repeat each other.
                const float spread = static_cast<float>(index * 7 % 13) - 6.0f;
                p->_defending = skill + spread;
                p->_midfielding = skill - spread * 0.5f;
                p->_attacking = skill + static_cast<float>(index % 5);
                p->_finishing = skill - static_cast<float>(index % 4);
                p->_goalkeeping = skill + static_cast<float>(index % 3);
                p->_aggression = 30.0f + static_cast<float>(index * 11 % 50);
                p->_morale = 60.0f + static_cast<float>(index % 30);
                p->_fitnessDecrement = -0.2f - static_cast<float>(index % 3) * 0.05f;
                ++index;
            }
        }
        // The plans as the sides kick off, after the line-ups are picked; fatigue and injuries on.
        engine->Kickoff_Event.Subscribe([this] {
            // Kickoff is raised again later in a match. Setting the plans again then would undo
            // the changes made during play and wipe the injury counts.
            if (m_kickedOff++ > 0) return;
            const ReplayCase& k = GetParam();
            MatchSquad& h = home.squad();
            MatchSquad& a = away.squad();
            h._playStyle = k.homeStyle;
            h._mentality = k.homeMentality;
            a._playStyle = k.awayStyle;
            a._defenseTactic = k.awayPressing;
            a._formation = k.awayFormation;
            h._injuries = a._injuries = 0;
        });
        Watch();
    }

    void TearDown() override
    {
        DataManager::Instance = nullptr;
        MatchFixture::TearDown();
    }

    void Watch()
    {
        engine->GoalScored_Event.Subscribe([this](Player* p, ShotType t) { Note(1, p, static_cast<int>(t)); });
        engine->ShotMade_Event.Subscribe([this](Player* p, bool onTarget, ShotType t, bool corner) {
            // Packs three values into one number without overlap: the two flags take 0 to 3 and
            // the type counts in fours. Type 2 on target and not from a corner gives 2 * 4 + 2 =
            // 10.
            Note(2, p, static_cast<int>(t) * 4 + onTarget * 2 + corner);
        });
        engine->Cross_Event.Subscribe([this](Player* p) { Note(3, p, 0); });
        engine->CornerTaken_Event.Subscribe([this](Player* p) { Note(4, p, 0); });
        engine->KeeperSave_Event.Subscribe([this](Player* p, bool parried) { Note(5, p, parried); });
        engine->FoulEvent.Subscribe([this](bool penalty, int card, Player* fouler, Player* victim) {
            // A foul is noted twice under the same kind, so that both players enter the digest,
            // the fouler first.
            Note(6, fouler, card * 2 + penalty);
            Note(6, victim, 0);
        });
        engine->SubstitutionEvent.Subscribe([this](Player* on, Player* off) {
            Note(7, on, 0);
            Note(7, off, 0);
        });
        engine->PlayerInjured_Event.Subscribe([this](Player* p) { Note(8, p, p->_injuryIndex); });
        engine->CornerGiven_Event.Subscribe([this](int team) { Note(9, nullptr, team); });
        engine->GamePlan_Event.Subscribe([this](Club*, GamePlan plan, bool level) {
            Note(10, nullptr, static_cast<int>(plan) * 2 + level);
        });
        engine->EndOfHalf_Event.Subscribe([this](int half) { Note(11, nullptr, half); });
        engine->PenaltyShootout_Event.Subscribe([this] { Note(12, nullptr, 0); });
        // Only a watched match raises it: there every tick's carrier and ball go in.
        engine->MatchUpdated_Event.Subscribe([this] { Note(13, engine->GetCurrentPlayer(), 0); });
    }

    void Note(int kind, const Player* player, int detail)
    {
        m_digest.Add(kind);
        // Events without a player enter -1, so the number of values folded in stays the same for
        // all kinds.
        m_digest.Add(player ? player->_pID : int16_t{-1});
        m_digest.Add(detail);
        m_digest.Add(engine->_matchTicks);
        m_digest.Add(engine->_teamOnBall);
        m_digest.Add(engine->_ballLoc.x);
        m_digest.Add(engine->_ballLoc.y);
        m_digest.Add(engine->GetHomeScore());
        m_digest.Add(engine->GetAwayScore());
    }

    void AddOutcome()
    {
        // Widened to int, so a field that later changes its width still adds the same bytes.
        for (int v : {int{fixture._homeScore}, int{fixture._awayScore}, int{fixture._homePenalties},
                      int{fixture._awayPenalties}, engine->MatchDur})
            m_digest.Add(v);
        for (MatchSide* side : {&home, &away}) {
            const MatchStats& s = side->squad()._stats;
            for (int32_t v : {s._goals, s._shotsOnTarget, s._shotsOffTarget, s._successfulPasses, s._failedPasses,
                              s._foulsMade, s._yellowCards, s._redCards, s._corners, s._attemptedChallenges,
                              s._successfulChallenges, s._subsMade})
                m_digest.Add(v);
            m_digest.Add(s._possession);
            // Goes through the whole squad and not just the line-up, so reserves who came on or
            // stayed out count too, in squad order.
            for (const Player* p : side->club._squad._allPlayers) {
                const PlayerMatchStats& m = p->_lastMatchStats;
                for (int v : {int{m._shots}, int{m._assists}, int{m._successfulPasses}, int{m._failedPasses},
                              int{m._tookPenalty}, int{m._goals}, int{m._yellowCards}, int{m._redCards},
                              int{m._startTime}, int{m._endTime}, int{m._fouls}, int{p->_injuryIndex},
                              int{p->_banDuration}})
                    m_digest.Add(v);
                m_digest.Add(p->_matchRating);
                m_digest.Add(p->_fitness);
                m_digest.Add(p->_statModifier);
            }
        }
        // Shows where the random stream stands after the match. A draw added or saved that changed
        // no event or figure would still show here.
        m_digest.Add(host::Random::Range(0, 1 << 30));
    }

    void Play()
    {
        const ReplayCase& c = GetParam();
        if (c.watched) {
            StartWatched();
            // The bound makes a match that does not finish fail here. ASSERT leaves Play alone, so
            // the digest is still compared afterwards.
            ASSERT_LT(RunToEnd(), 1000000);
        } else {
            ASSERT_TRUE(engine->QuickSimFixture(fixture, false));
        }
        ASSERT_TRUE(fixture._played);
        AddOutcome();
    }

    DataManager store;
    Digest m_digest;
    int m_kickedOff = 0;
};

TEST_P(MatchReplayTest, ReplaysTheRecordedMatch)
{
    Play();
    // On a mismatch the test prints both numbers; the first is the one to record after a wanted
    // change of the rules.
    EXPECT_EQ(m_digest.Value(), GetParam().digest);
}

// clang-format off
const ReplayCase kCases[] = {
    {"EvenLeague", 1, 60, 60, PlayStyle::Possession, PlayStyle::Possession, Mentality::Balanced,
     DefensiveTactic::Balanced, FormationID::_442, FixtureType::League, false, false, 14832408803123599452ull},
    {"StrongerHomeDirect", 2, 75, 55, PlayStyle::Direct, PlayStyle::Counter, Mentality::Attacking,
     DefensiveTactic::HighPressing, FormationID::_433, FixtureType::League, false, false, 10181584185957030474ull},
    {"LongBallAgainstPress", 3, 50, 70, PlayStyle::LongBall, PlayStyle::Direct, Mentality::Cautious,
     DefensiveTactic::DropOff, FormationID::_352, FixtureType::League, false, false, 1290818590872482675ull},
    {"CupTieToPenalties", 4, 40, 40, PlayStyle::Counter, PlayStyle::LongBall, Mentality::Cautious,
     DefensiveTactic::DropOff, FormationID::_451, FixtureType::DomCup, true, false, 12747774503577892839ull},
    {"FriendlySevenSubs", 5, 65, 62, PlayStyle::Possession, PlayStyle::Direct, Mentality::Attacking,
     DefensiveTactic::Balanced, FormationID::_424, FixtureType::Friendly, false, false, 2397405962304331799ull},
    {"WatchedLeague", 6, 62, 58, PlayStyle::Direct, PlayStyle::Possession, Mentality::Balanced,
     DefensiveTactic::HighPressing, FormationID::_442, FixtureType::League, false, true, 9585366381439511747ull},
    {"WatchedTie", 7, 45, 45, PlayStyle::Counter, PlayStyle::Counter, Mentality::Attacking,
     DefensiveTactic::Balanced, FormationID::_343, FixtureType::DomCup, true, true, 15090902752727351056ull},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Seeded, MatchReplayTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

} // namespace

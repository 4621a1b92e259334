#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The catalogue of highlight clips: each clip's name by outcome, tagged with its finish, build-up
// and quality marks, so that a match event can ask for a clip that fits.
class HighlightsDB {
public:
    enum Outcome : int32_t {
        Invalid = -1,
        Goal = 0,
        Miss = 1,
        Save = 2,
        PenAwarded = 3,
        ShotBlocked = 4,
        OffsideGoal = 5,
        Count = 6,
    };
    // Masks; a catalogue entry stores the bit number of its action and build-up.
    enum class Action : int32_t { Shot = 1, ShotLong = 2, Header = 4, Penalty = 8, FreeKick = 16, DivingHeader = 32, Any = 255 };
    enum class BuildUp : int32_t {
        Open = 1,
        Cross = 2,
        Through = 4,
        LongBall = 8,
        Corner = 16,
        FreeKick = 32,
        Penalty = 64,
        Tackle = 128,
        Any = 255,
    };
    enum class Quality : int32_t { Clean = 1, OffGK = 2, Rebound = 4, Scrappy = 8, Corner = 16, OwnGoal = 32, OneVOne = 64, Any = 255 };

    struct THDBEntry {
        std::string sName;
        uint8_t iAction = 0;
        uint8_t iBuildUp = 0;
        uint8_t iQuality = 0;
    };

    struct HightLightOutcome {
        int32_t entryCount = 0;
        std::vector<THDBEntry> entries;
    };

    static constexpr const char* ResourceName = "ZBL/HDB/HDB";
    static constexpr size_t EntryBytes = 8;

    // Reads a catalogue's bytes in their own walk, so that a short or damaged one stops where it
    // ends.
    class Reader {
    public:
        explicit Reader(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
        size_t Left() const { return m_bytes.size() - m_at; }
        bool ReadInt32(int32_t& value);
        // Holds 8 bytes or more.
        THDBEntry ReadEntry();
        // A group's count or entries ran past the end or were negative: the groups after it are
        // empty.
        bool broken = false;

    private:
        const std::vector<uint8_t>& m_bytes;
        size_t m_at = 0;
    };

    // The packed catalogue; a missing or unreadable one is logged and gives an empty catalogue.
    static HighlightsDB Load();
    // The catalogue of these bytes.
    static HighlightsDB FromBytes(const std::vector<uint8_t>& bytes);
    static HightLightOutcome ReadOutcomeData(Reader& reader);

    // The entries of group o matching the three masks, in catalogue order; a group outside 0-5
    // finds nothing.
    std::vector<THDBEntry> Search(int o, int a, int bu, int q) const;
    // Keeps the entries that carry every quality bit of q.
    static void MatchAllQuality(std::vector<THDBEntry>& list, int q);

    bool IsEmpty() const;

    std::array<HightLightOutcome, Count> outcomes;
};

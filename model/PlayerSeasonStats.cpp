/*
 * Writes and reads the season statistics as one fixed field order, which is the record's layout.
 */
#include "model/PlayerSeasonStats.h"

#include "model/RecordStream.h"

std::vector<uint8_t> PlayerSeasonStats::Serialize() const { return WriteRecord(*this); }

void PlayerSeasonStats::Serialise(RecordStream& s)
{
    s.Byte(_matchesPlayed);
    // Eight two-byte fields; with the others they make 1 + 16 + 1 + 2 + 2 + 1 = 23 bytes,
    // RecordSize.
    for (uint16_t* field : {&_assists, &_successfulPasses, &_failedPasses, &_shots, &_leagueGoals, &_nlGoals,
                            &_yellowCards, &_redCards})
        s.UInt16(*field);
    s.Byte(_matchesAvailableForSelection);
    s.Int16(_subbedOn);
    s.UInt16(_fouls);
    s.Byte(_starPlayer);
}

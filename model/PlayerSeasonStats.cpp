#include "model/PlayerSeasonStats.h"

#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

std::vector<uint8_t> PlayerSeasonStats::Serialize() const
{
    BinaryWriter writer;
    WriteTo(writer);
    return writer.Take();
}

void PlayerSeasonStats::WriteTo(BinaryWriter& writer) const
{
    writer.WriteByte(_matchesPlayed);
    writer.WriteInt16(static_cast<int16_t>(_assists));
    writer.WriteInt16(static_cast<int16_t>(_successfulPasses));
    writer.WriteInt16(static_cast<int16_t>(_failedPasses));
    writer.WriteInt16(static_cast<int16_t>(_shots));
    writer.WriteInt16(static_cast<int16_t>(_leagueGoals));
    writer.WriteInt16(static_cast<int16_t>(_nlGoals));
    writer.WriteInt16(static_cast<int16_t>(_yellowCards));
    writer.WriteInt16(static_cast<int16_t>(_redCards));
    writer.WriteByte(_matchesAvailableForSelection);
    writer.WriteInt16(_subbedOn);
    writer.WriteInt16(static_cast<int16_t>(_fouls));
    writer.WriteByte(_starPlayer);
}

void PlayerSeasonStats::ReadFrom(BinaryReader& reader)
{
    _matchesPlayed = reader.ReadByte();
    _assists = reader.ReadUInt16();
    _successfulPasses = reader.ReadUInt16();
    _failedPasses = reader.ReadUInt16();
    _shots = reader.ReadUInt16();
    _leagueGoals = reader.ReadUInt16();
    _nlGoals = reader.ReadUInt16();
    _yellowCards = reader.ReadUInt16();
    _redCards = reader.ReadUInt16();
    _matchesAvailableForSelection = reader.ReadByte();
    _subbedOn = reader.ReadInt16();
    _fouls = reader.ReadUInt16();
    _starPlayer = reader.ReadByte();
}

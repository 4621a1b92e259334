#pragma once

#include "RecordTestSupport.h"

#include <map>
#include <string>

// Hand-built images of the user file and its club records, from the layout tables.

// A club record image from the layout table, every field distinct (base + position).
inline RecordBytes& ClubRecordImage(RecordBytes& b, int base)
{
    auto ints = [&](int first, int count) {
        for (int i = 0; i < count; ++i) b.I32(base + first + i);
    };
    ints(0, 9);
    b.Text("7/1/2020").Text("");
    ints(9, 18);
    b.Text("Scorer");
    ints(27, 7);
    b.Text("Stalwart");
    ints(34, 2);
    b.Text("Boss");
    ints(36, 2);
    b.Text("Signing");
    ints(38, 2);
    b.Text("Sale");
    ints(40, 6);
    b.Text("Gaffer");
    b.F32(1.75f);
    return b;
}

struct UserFile {
    RecordBytes rec;
    const std::vector<uint8_t>& bytes() const { return rec.bytes; }
    std::map<std::string, size_t> at;  // offsets of the counts, for corrupting them
};

// A whole "UserBinary.trv" of a save version, from the layout table. `canonical` is the form the
// writer produces: play style already 4 and the domestic cup winners without the entries the
// reader drops or merges.
inline UserFile UserFileImage(int version, bool canonical = false)
{
    UserFile f;
    RecordBytes& b = f.rec;
    b.Text("Alex").Text("Morgan").Text("English").Text("7/1/2021").I16(307);
    b.I32(12345).I32(500).I32(42).I32(3).I32(1000).I32(2023).I32(2).I32(40).I32(61).I32(700000).I32(650000);
    b.F32(66.5f).I32(2).I32(110).Byte(canonical ? 4 : 0).F32(0.05f).I32(1).I32(0).I32(-1000);
    b.Bool(true).Bool(false).Bool(true).Text("6/30/2021").I32(2).Bool(true).I32(5);

    f.at["jobs"] = b.Size();
    b.Byte(1).I32(42).Byte(2).I16(180).I16(10).Bool(false).Byte(3);
    ClubRecordImage(b, 100);
    ClubRecordImage(b, 200);
    f.at["former"] = b.Size();
    b.I16(1);
    ClubRecordImage(b, 300);
    b.I32(21).I32(-1).I32(-1).I32(-1).I32(-1).I32(3).I32(0).I32(0).I32(0).I32(0);  // board targets
    b.I32(90).I32(14).I32(182);

    f.at["cups"] = b.Size();
    if (canonical) b.Byte(2).Text("E_1C").I32(28).Text("F_1C").I32(3);
    else b.Byte(4).Text("E_1C").I32(26).Text("").I32(99).Text("F_1C").I32(3).Text("E_1C").I32(28);
    b.I32(1).I32(2019).I32(12);
    b.Bool(true).Append(Fill(98, 0)).Bool(true);
    b.Text("My Cup");
    for (int i = 1; i < 100; ++i) b.Text("");
    b.I32(15).I32(2022).I32(8000).I32(500).I32(20000).Bool(true).Bool(false).I32(1);

    f.at["timers"] = b.Size();
    b.Byte(1).I16(77).I16(14).Byte(8);
    b.I32(-1);
    f.at["trophies"] = b.Size();
    b.Byte(1).Text("E_1").I32(2021);
    b.Bool(true).Bool(false).Bool(true).Bool(false).Bool(false).Bool(false).Bool(false).Bool(true);
    b.Bool(false).I32(-2);
    f.at["qualifiers"] = b.Size();
    b.I32(2).I32(307).I32(312);

    b.Bool(true).I32(1).I32(2).Bool(false).I32(3).I32(4).I32(-5).I32(6).I32(7).I32(8);  // fan campaigns
    f.at["history"] = b.Size();
    b.I32(1).I32(1).I32(1).I32(5).Bool(true).I32(0).Bool(false);  // one league, one cup
    b.Bool(true).Bool(false).I32(2).I32(1).I32(70).I32(65);
    f.at["headlines"] = b.Size() + 150;
    b.I32(3).Append(Fill(146, 0)).I16(0).Append(Fill(155, 0));  // message flags
    b.F32(80).Append(Fill(64, 0));                                 // confidence values
    if (version < 3) return f;

    f.at["loans"] = b.Size();
    b.I32(1).I32(501).I16(1).I32(90).I32(1).I32(0).Bool(true).F32(7.5f);
    if (version < 4) return f;

    f.at["offers"] = b.Size();
    b.I32(1).I32(501).I32(77).I32(3);
    if (version >= 5) b.I32(6);
    if (version >= 6) b.I32(1000).I32(50).I32(2000);
    if (version < 5) return f;

    f.at["awards"] = b.Size();
    b.I32(1).Text("E_1").I32(-1).I16(1).I32(501).I32(3).I32(9);
    return f;
}

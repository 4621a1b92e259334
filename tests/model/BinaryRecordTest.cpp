/*
 * Pins down the byte layout that the binary writer produces and the reader expects, and the errors
 * both raise instead of wrapping a number or reading past the end.
 */
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"

#include <gtest/gtest.h>

// The expected bytes are written out by hand, so a mistake made alike in writer and reader still
// shows. For example 1.5f is 0x3FC00000 and is stored as 00 00 C0 3F.
TEST(BinaryRecord, PrimitivesRoundTripLittleEndian)
{
    BinaryWriter w;
    w.WriteInt16(-2);
    w.WriteInt32(0x01020304);
    w.WriteFloat(1.5f);
    w.WriteBool(true);
    w.WriteByte(200);
    const std::vector<uint8_t> expected = {0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0xC8};
    EXPECT_EQ(w.Bytes(), expected);

    auto bytes = w.Take();
    BinaryReader r(bytes, 0);
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_FLOAT_EQ(r.ReadFloat(), 1.5f);
    EXPECT_TRUE(r.ReadBool());
    // The byte 200 is read back as signed: 200 - 256 = -56.
    EXPECT_EQ(r.ReadSByte(), -56);
    EXPECT_TRUE(r.AtEnd());
}

// A text is a signed 16-bit byte count followed by its UTF-8 bytes, with no terminator. The count
// FF FF is therefore -1.
TEST(BinaryRecord, TextsCountUtf8Bytes)
{
    struct Case { std::string text; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"", {0x00, 0x00}},
        {"ab\xC3\xA9", {0x04, 0x00, 'a', 'b', 0xC3, 0xA9}},  // 3 characters, 4 bytes
    };
    for (const auto& c : cases) {
        BinaryWriter w;
        w.WriteString(c.text);
        EXPECT_EQ(w.Bytes(), c.bytes);
        BinaryReader r(c.bytes, 0);
        EXPECT_EQ(r.ReadString(), c.text);
    }
    // A negative count reads as the empty text.
    std::vector<uint8_t> neg = {0xFF, 0xFF};
    BinaryReader r(neg, 0);
    EXPECT_EQ(r.ReadString(), "");
}

// Text lengths and 16-bit counts stop at 32,767, since 32,768 would be stored as -32,768. The
// 8-bit count is unsigned and reaches 255.
TEST(BinaryRecord, WriterRefusesWhatWouldWrap)
{
    BinaryWriter w;
    EXPECT_NO_THROW(w.WriteString(std::string(32767, 'x')));
    EXPECT_THROW(w.WriteString(std::string(32768, 'x')), std::runtime_error);
    EXPECT_NO_THROW(w.WriteCount8(255, "goals"));
    EXPECT_THROW(w.WriteCount8(256, "goals"), std::runtime_error);
    EXPECT_THROW(w.WriteCount16(40000, "list"), std::runtime_error);
}

// Each read gets a new reader, so one failure cannot influence the next. The text claims 16 bytes
// where one follows.
TEST(BinaryRecord, CutShortAndHugeCountsAreErrors)
{
    const std::vector<uint8_t> textRunsPast = {0x10, 0x00, 'a'};
    const std::vector<uint8_t> halfInt = {0x01, 0x02, 0x03};
    {
        BinaryReader r(textRunsPast, 0);
        EXPECT_THROW(r.ReadString(), RecordError);
    }
    {
        BinaryReader r(halfInt, 0);
        EXPECT_THROW(r.ReadInt32(), RecordError);
    }
    {
        // CheckCount compares the count times the smallest item size with the bytes left:
        // 1,000,000 times 4 is far above 3, while 3 times 1 fits exactly.
        BinaryReader r(halfInt, 0);
        EXPECT_THROW(r.CheckCount(1000000, 4, "players"), RecordError);
        EXPECT_THROW(r.CheckCount(-1, 4, "players"), RecordError);
        EXPECT_NO_THROW(r.CheckCount(3, 1, "bytes"));
    }
    // A start offset beyond the three bytes is refused by the constructor itself.
    EXPECT_THROW(BinaryReader(halfInt, 4), RecordError);
}

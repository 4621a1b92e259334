#include "host/core/Json.h"
#include "host/core/JsonTextReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using host::Json;

namespace {

enum class Kind { None = 0, Transfer = 1, Board = 7 };

struct Attachment {
    static constexpr const char* JsonTypeName = "Attachment";
    int _playerID = 0;
    std::string _note;
    template <class V> void Visit(V& v)
    {
        v("_playerID", _playerID);
        v("_note", _note);
    }
    bool operator==(const Attachment&) const = default;
};

struct Mail {
    static constexpr const char* JsonTypeName = "Mail";
    int _mailID = 0;
    int _expiry = 5; // a default construction that is not 0
    float _value = 0.0f;
    bool _read = false;
    Kind _type = Kind::None;
    std::string _subject;
    std::vector<int> _values;
    std::vector<Attachment> _attachments;
    std::optional<int> _reply;
    Attachment _main;
    template <class V> void Visit(V& v)
    {
        v("_mailID", _mailID);
        v("_expiry", _expiry);
        v("_value", _value);
        v("_read", _read);
        v("_type", _type);
        v("_subject", _subject);
        v("_values", _values);
        v("_attachments", _attachments);
        v("_reply", _reply);
        v("_main", _main);
    }
    bool operator==(const Mail&) const = default;
};

} // namespace

TEST(Json, DefaultsAreLeftOutAndTypeNamesWritten)
{
    Mail empty;
    EXPECT_EQ(Json::ToJSON(empty, "Mail"), R"({"$type":"Mail","_expiry":5,"_main":{"$type":"Attachment"}})");
    // A 0 where the default construction is not 0 is written, or it would come back as 5.
    empty._expiry = 0;
    EXPECT_EQ(Json::ToJSON(empty, "Mail"), R"({"$type":"Mail","_expiry":0,"_main":{"$type":"Attachment"}})");

    Mail m;
    m._mailID = 12;
    m._value = 0.1f;
    m._read = true;
    m._type = Kind::Board;
    m._subject = "Re: \"Offer\"";
    m._values = {0, 3};
    m._attachments = {Attachment{4, ""}};
    m._reply = 0; // present, so written even though 0
    EXPECT_EQ(Json::ToJSON(m, "Mail"),
              R"({"$type":"Mail","_mailID":12,"_expiry":5,"_value":0.1,"_read":true,"_type":7,)"
              R"("_subject":"Re: \"Offer\"","_values":{"$type":"List<Int32>","$values":[0,3]},)"
              R"("_attachments":{"$type":"List<Attachment>","$values":[{"$type":"Attachment","_playerID":4}]},)"
              R"("_reply":0,"_main":{"$type":"Attachment"}})");

    const std::vector<Mail> list(1);
    EXPECT_EQ(Json::ToJSON(list, "List<Mail>").rfind(R"({"$type":"List<Mail>","$values":[{"$type":"Mail",)", 0), 0u);
}

TEST(Json, RoundTripGivesAbsentMembersTheirDefaultConstruction)
{
    Mail m;
    m._mailID = -3;
    m._expiry = 0; // not the default construction's 5, so written and read back as 0
    m._value = 2.5f;
    m._type = Kind::Transfer;
    m._subject = "Ümlaut";
    m._values = {1, 2, 3};
    m._attachments = {Attachment{1, "a"}, Attachment{2, "b"}};
    m._reply = 9;
    m._main = Attachment{8, "main"};

    Mail back = Json::FromJSON<Mail>(Json::ToJSON(m, "Mail"));
    EXPECT_EQ(back, m);
    // An absent member takes the default construction's value.
    EXPECT_EQ(Json::FromJSON<Mail>(R"({"_mailID":4})")._expiry, 5);

    std::vector<Mail> list = {m, Mail{}};
    EXPECT_EQ(Json::FromJSON<std::vector<Mail>>(Json::ToJSON(list, "List<Mail>")).size(), 2u);
}

TEST(Json, ReaderIgnoresTypeNamesAndAcceptsPlainLists)
{
    const Mail m = Json::FromJSON<Mail>(
        R"({"$type":"Something.Else, Assembly","_mailID":3.0,"_values":[4,5],"_unknown":{"x":1},"_subject":null})");
    EXPECT_EQ(m._mailID, 3);
    EXPECT_EQ(m._values, (std::vector<int>{4, 5}));
    EXPECT_EQ(m._subject, "");
}

TEST(Json, MalformedOrMismatchedTextThrows)
{
    const char* bad[] = {
        "",
        "{",
        "{\"_mailID\": 1,,}",
        "{\"_mailID\": \"seven\"}",
        "{\"_mailID\": 1.5}",
        "{\"_mailID\": 1e20}",
        "{\"_mailID\": 18446744073709551615}",  // would wrap to -1
        "{\"_value\": 1e40}",                    // beyond a float
        "{\"_value\": -1e300}",
        "{\"_type\": 4294967296}",               // beyond the enumeration's type
        "{\"_type\": 1e40}",
        "{\"_values\": {\"$type\":\"List<Int32>\"}}",
        "{\"_attachments\": [1]}",
        "[1, 2]",
    };
    for (const char* text : bad) EXPECT_THROW(Json::FromJSON<Mail>(text), std::runtime_error) << text;
}

// The text is written straight from the records; it must be exactly what the document would dump,
// escapes, bad UTF-8, floats, unsigned numbers and absent values included.
TEST(Json, DirectTextIsTheDocumentsText)
{
    Mail mail;
    mail._mailID = -3;
    mail._expiry = 0;
    mail._value = 0.1f;
    mail._read = true;
    mail._type = Kind::Board;
    mail._values = {1, -2};
    mail._attachments = {{4, "plain"}, {0, ""}};
    mail._reply = 0;
    mail._main = {9, "tab\there \"q\" \\ \x01 caf\xc3\xa9 bad\xff"};
    const std::vector<Mail> cases = {mail, Mail{}};
    for (const Mail& m : cases) {
        EXPECT_EQ(Json::ToJSON(m), Json::Dump(Json::Encode(m)));
        EXPECT_EQ(Json::FromJSON<Mail>(Json::ToJSON(m))._main._playerID, m._main._playerID);
    }
    EXPECT_EQ(Json::ToJSON(cases), Json::Dump(Json::Encode(cases)));
    EXPECT_EQ(Json::ToJSON(std::vector<Mail>{}), Json::Dump(Json::Encode(std::vector<Mail>{})));
    const std::vector<uint32_t> big = {4000000000u};
    EXPECT_EQ(Json::ToJSON(big), Json::Dump(Json::Encode(big)));
}

// Members may come in any order; a reader that looks from the last member found still finds them.
TEST(Json, MembersAreFoundInAnyOrder)
{
    const Attachment read = Json::FromJSON<Attachment>(R"({"_note":"n","x":1,"_playerID":12})");
    EXPECT_EQ(read, (Attachment{12, "n"}));
}

namespace {

struct Book {
    static constexpr const char* JsonTypeName = "Book";
    host::JsonMap<Attachment> _byKey;
    host::Date _date;
    template <class V> void Visit(V& v)
    {
        v("_byKey", _byKey);
        v("_date", _date);
    }
};

} // namespace

// A dictionary keeps its text keys in the order they were added, both ways and in both writers.
TEST(Json, MapsKeepTheirKeysInInsertionOrderAndDatesTheirText)
{
    Book book;
    book._byKey["zeta"] = {1, "z"};
    book._byKey["alpha"] = {2, ""};
    book._date = host::Date(2021, 8, 31);
    const std::string text = Json::ToJSON(book);
    EXPECT_EQ(text, R"({"$type":"Book","_byKey":{"$type":"Dictionary<String,Attachment>","zeta":{"$type":"Attachment",)"
                    R"("_playerID":1,"_note":"z"},"alpha":{"$type":"Attachment","_playerID":2}},"_date":"2021-08-31T00:00:00"})");
    EXPECT_EQ(text, Json::Dump(Json::Encode(book)));
    const Book read = Json::FromJSON<Book>(text);
    EXPECT_EQ(read._byKey, book._byKey);
    EXPECT_EQ(read._date, book._date);
    EXPECT_EQ(Json::ToJSON(Book{}), R"({"$type":"Book"})") << "an empty map and the unset date are left out";

    EXPECT_THROW(Json::FromJSON<Book>(R"({"_date":"2021-02-30T00:00:00"})"), std::runtime_error);
}

// The text reader gives what the document reader gives, and refuses a type it does not read.
TEST(Json, TheTextReaderReadsAsTheDocumentReaderAndChecksTypes)
{
    Mail mail;
    mail._mailID = -3;
    mail._value = 0.1f;
    mail._read = true;
    mail._type = Kind::Board;
    mail._subject = "tab\there \"q\" \\ caf\xc3\xa9";
    mail._values = {1, 0, -2};
    mail._attachments = {{4, "plain"}, {0, ""}};
    mail._reply = 0;
    mail._main = {9, "x"};
    for (const Mail& m : {mail, Mail{}}) {
        const std::string text = Json::ToJSON(m);
        EXPECT_EQ(host::JsonTextReader::ReadAll<Mail>(text), Json::FromJSON<Mail>(text)) << text;
    }
    EXPECT_EQ(host::JsonTextReader::ReadAll<Attachment>(R"( {"x":[1,{"y":null}],"_note":"\u00e9\ud83d\ude00","_playerID":2.0} )"),
              (Attachment{2, "\xc3\xa9\xf0\x9f\x98\x80"}));
    EXPECT_EQ(host::JsonTextReader::ReadAll<std::vector<int>>("[1,2]"), (std::vector<int>{1, 2}));
    Book book;
    book._byKey["b"] = {1, "z"};
    book._byKey["a"] = {2, ""};
    const Book read = host::JsonTextReader::ReadAll<Book>(Json::ToJSON(book));
    EXPECT_EQ(read._byKey, book._byKey);
    for (const char* bad : {R"({"_byKey":{"$type":"Dictionary<String,Mail>"}})", R"({"$type":"Mail"})",
                            R"({"_byKey":{"a":{"$type":"Mail"}}})", R"({"_date":"2021-02-30T00:00:00"})", R"({"_byKey":{"a":{},"a":{}}})",
                            R"({"_date":1})", "{", R"({} x)", R"({"_byKey":{"a":{"_playerID":99999999999}}})"})
        EXPECT_THROW(host::JsonTextReader::ReadAll<Book>(bad), std::runtime_error) << bad;
    // An enumeration past its own width must not wrap into a value in range (2^32 + 7 is not Board).
    EXPECT_THROW(host::JsonTextReader::ReadAll<Mail>(R"({"_type":4294967303})"), std::runtime_error);
    // A damaged file nested past any record's depth is refused, not read until the stack runs out.
    const std::string deep = R"({"unknown":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_THROW(host::JsonTextReader::ReadAll<Book>(deep), std::runtime_error);
    const std::string shallow = R"({"unknown":)" + std::string(50, '[') + std::string(50, ']') + "}";
    EXPECT_NO_THROW(host::JsonTextReader::ReadAll<Book>(shallow));
}

#pragma once

#include "host/core/Json.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace host {

// Reads a record straight from the text, without building a document first: the values
// Json::FromJSON gives, at a fraction of the cost for a large file. Every "$type" met is checked
// against the type read there, so a file of something else is refused whole. Throws
// std::runtime_error naming the place on anything it cannot read.
class JsonTextReader {
public:
    explicit JsonTextReader(std::string_view text) : m_text(text) {}

    template <typename T>
    static T ReadAll(std::string_view text)
    {
        JsonTextReader reader(text);
        T value{};
        reader.Read(value);
        reader.SkipSpace();
        if (reader.m_at != text.size()) reader.Fail("the end of the text");
        return value;
    }

    template <typename T>
    void Read(T& value);

private:
    template <typename T>
    class MemberReader;

    // Calls `entry(key)` for each member of an object other than "$type", which must name `type`.
    template <typename Entry>
    void ReadObject(const std::string& type, Entry entry);
    template <typename T>
    void ReadList(T& list);

    void SkipSpace();
    bool Consume(char c);
    void Expect(char c);
    bool ConsumeNull();
    std::string ReadString();
    int64_t ReadInteger();
    double ReadNumber();
    bool ReadBool();
    void SkipValue();
    std::string_view NumberToken();
    [[noreturn]] void Fail(const char* expected) const;

    std::string_view m_text;
    size_t m_at = 0;
    // How deep the skipped values nest: a damaged file must not run the reader out of stack.
    int m_skipDepth = 0;
    static constexpr int MaxSkipDepth = 256;
};

// Reads the member named `key` of a record, when the record has one.
template <typename T>
class JsonTextReader::MemberReader {
public:
    MemberReader(JsonTextReader& reader, const std::string& key) : m_reader(reader), m_key(key) {}

    template <typename M>
    void operator()(const char* name, M& member)
    {
        if (m_found || m_key != name) return;
        m_found = true;
        // A null member keeps its value, as in the document reader.
        if (!m_reader.ConsumeNull()) m_reader.Read(member);
    }
    bool Found() const { return m_found; }

private:
    JsonTextReader& m_reader;
    const std::string& m_key;
    bool m_found = false;
};

template <typename Entry>
void JsonTextReader::ReadObject(const std::string& type, Entry entry)
{
    Expect('{');
    SkipSpace();
    if (Consume('}')) return;
    for (;;) {
        SkipSpace();
        const std::string key = ReadString();
        SkipSpace();
        Expect(':');
        SkipSpace();
        if (key == "$type") {
            if (ReadString() != type) Fail(("a value of type " + type).c_str());
        } else {
            entry(key);
        }
        SkipSpace();
        if (Consume('}')) return;
        Expect(',');
    }
}

template <typename T>
void JsonTextReader::ReadList(T& list)
{
    list.clear();
    const auto items = [this, &list] {
        Expect('[');
        SkipSpace();
        if (Consume(']')) return;
        for (;;) {
            SkipSpace();
            typename T::value_type item{};
            Read(item);
            list.push_back(std::move(item));
            SkipSpace();
            if (Consume(']')) return;
            Expect(',');
        }
    };
    if (m_at < m_text.size() && m_text[m_at] == '[') {
        items();
        return;
    }
    bool found = false;
    ReadObject(Json::TypeName<T>(), [&](const std::string& key) {
        if (key != "$values") {
            SkipValue();
            return;
        }
        items();
        found = true;
    });
    if (!found) Fail("a list");
}

template <typename T>
void JsonTextReader::Read(T& value)
{
    SkipSpace();
    if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        // Out of the enum's own width it would wrap into a value in range.
        using Underlying = std::underlying_type_t<T>;
        const int64_t n = ReadInteger();
        if (n < static_cast<int64_t>(std::numeric_limits<Underlying>::min()) ||
            n > static_cast<int64_t>(std::numeric_limits<Underlying>::max()))
            Fail("a whole number in range");
        value = static_cast<T>(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadNumber());
    } else if constexpr (std::is_integral_v<T>) {
        const int64_t n = ReadInteger();
        if (n < static_cast<int64_t>(std::numeric_limits<T>::min()) || n > static_cast<int64_t>(std::numeric_limits<T>::max()))
            Fail("a whole number in range");
        value = static_cast<T>(n);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = ReadString();
    } else if constexpr (std::is_same_v<T, Date>) {
        const std::string text = ReadString();
        const std::string where = "the date at byte " + std::to_string(m_at);
        value = Json::ParseDateText(text, Json::JsonWhere{&where, nullptr});
    } else if constexpr (json_detail::IsOptional<T>::value) {
        // Null is the absent value, also inside a list.
        if (ConsumeNull()) {
            value.reset();
            return;
        }
        typename T::value_type inner{};
        Read(inner);
        value = std::move(inner);
    } else if constexpr (json_detail::IsVector<T>::value) {
        ReadList(value);
    } else if constexpr (json_detail::IsMap<T>::value) {
        value.clear();
        ReadObject(Json::TypeName<T>(), [this, &value](const std::string& key) {
            typename T::mapped_type item{};
            Read(item);
            if (!value.emplace(key, std::move(item))) Fail("a dictionary of distinct keys");
        });
    } else {
        ReadObject(Json::TypeName<T>(), [this, &value](const std::string& key) {
            MemberReader<T> member(*this, key);
            value.Visit(member);
            if (!member.Found()) SkipValue();
        });
    }
}

} // namespace host

#pragma once

#include "host/core/Date.h"
#include "host/core/InsertionMap.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace host {

// The JSON form of the game's save files. A record lists its members once, for both directions:
//     template <class V> void Visit(V& v) { v("_mailID", _mailID); v("_subject", _subject); }
// and may name its type for the "$type" entry:
//     static constexpr const char* JsonTypeName = "Mail";
// Written: every record and collection carries its type name (a collection as
// {"$type":"List<Mail>","$values":[...]}), a member is left out when it holds its type's default
// (0, false, empty, enum 0, absent) and the record's default construction gives it that value too,
// one line. A JsonMap is an object of its type name and its entries, text keys in insertion order;
// a date is its text "yyyy-MM-ddT00:00:00", the unset date left out. Read: type names are ignored and absent members keep the value the record's default
// construction gives them, so every value reads back as it was written. Values are held by value, so a reference
// loop cannot arise. Supported members: integers, floats, bools, strings, enums, std::optional and
// std::vector of these, and nested records.
using JsonValue = nlohmann::ordered_json;

// A saved dictionary: text keys, walked in the order they were added.
template <typename V>
using JsonMap = InsertionMap<std::string, V>;

namespace json_detail {
template <typename T> struct IsVector : std::false_type {};
template <typename T, typename A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T> struct IsOptional : std::false_type {};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T> struct IsMap : std::false_type {};
template <typename V> struct IsMap<InsertionMap<std::string, V>> : std::true_type {};
} // namespace json_detail

class Json {
public:
    template <typename T>
    static std::string ToJSON(const T& value, const std::string& typeName)
    {
        JsonValue doc = Encode(value);
        if (doc.is_object()) doc["$type"] = typeName;
        return Dump(doc);
    }

    // Written straight into the text, without building the document first: the same text as
    // Dump(Encode(value)), at a fraction of the cost for the long lists of the message files.
    template <typename T>
    static std::string ToJSON(const T& value)
    {
        std::string text;
        Write(text, value);
        return text;
    }

    template <typename T>
    static void Write(std::string& out, const T& value);

    // Throws std::runtime_error on malformed text or a member of the wrong kind.
    template <typename T>
    static T FromJSON(const std::string& text)
    {
        const JsonValue doc = Parse(text);
        T value{};
        try {
            Decode(doc, value, "the text");
        } catch (const nlohmann::json::exception& e) {
            throw std::runtime_error(std::string("JSON text could not be read: ") + e.what());
        }
        return value;
    }

    template <typename T>
    static std::string TypeName()
    {
        if constexpr (std::is_same_v<T, bool>) return "Boolean";
        else if constexpr (std::is_same_v<T, std::string>) return "String";
        else if constexpr (std::is_enum_v<T>) return "Int32";
        else if constexpr (std::is_same_v<T, float>) return "Single";
        else if constexpr (std::is_same_v<T, double>) return "Double";
        else if constexpr (std::is_integral_v<T>) return sizeof(T) > 4 ? "Int64" : (sizeof(T) > 2 ? "Int32" : "Int16");
        else if constexpr (json_detail::IsVector<T>::value) return "List<" + TypeName<typename T::value_type>() + ">";
        else if constexpr (json_detail::IsOptional<T>::value) return TypeName<typename T::value_type>();
        else if constexpr (json_detail::IsMap<T>::value) return "Dictionary<String," + TypeName<typename T::mapped_type>() + ">";
        else if constexpr (std::is_same_v<T, Date>) return "DateTime";
        else if constexpr (requires { T::JsonTypeName; }) return T::JsonTypeName;
        else return "Object";
    }

    template <typename T>
    static bool IsDefault(const T& value)
    {
        if constexpr (std::is_same_v<T, std::string> || json_detail::IsVector<T>::value || json_detail::IsMap<T>::value)
            return value.empty();
        else if constexpr (std::is_same_v<T, Date>) return value == Date();
        else if constexpr (json_detail::IsOptional<T>::value) return !value.has_value();
        else if constexpr (std::is_enum_v<T>) return static_cast<std::underlying_type_t<T>>(value) == 0;
        else if constexpr (std::is_arithmetic_v<T>) return value == T{};
        else return false; // a nested record is always written
    }

    // Every member of the record's default construction, written once per type.
    template <typename T>
    static const JsonValue& DefaultsOf();

    template <typename T>
    static JsonValue Encode(const T& value);

    template <typename T>
    static void Decode(const JsonValue& json, T& value, const std::string& what)
    {
        DecodeAt(json, value, JsonWhere{&what, nullptr});
    }

    // Where a value sits, for the message of a failed read; a member's text is made only then.
    struct JsonWhere {
        const std::string* text;
        const char* member;
        std::string Describe() const;
    };

    template <typename T>
    static void DecodeAt(const JsonValue& json, T& value, const JsonWhere& where);

    // A stored date: "yyyy-MM-ddT00:00:00"; reading also takes the date alone. Throws on no date.
    static std::string DateText(const Date& date);
    static Date ParseDateText(const std::string& text, const JsonWhere& where);

    // The double whose shortest text is the float's shortest text (0.1f is written "0.1").
    static double ShortestDouble(float value);
    static std::string Dump(const JsonValue& doc);
    static JsonValue Parse(const std::string& text);

    static void WriteString(std::string& out, const std::string& value);
    static void WriteInteger(std::string& out, int64_t value);
    static void WriteUnsigned(std::string& out, uint64_t value);

private:
    [[noreturn]] static void WrongKind(const JsonWhere& where, const char* expected);
    static int64_t ReadInteger(const JsonValue& json, const JsonWhere& where);
};

// Writes a record's members into a JSON object. With the record's default construction written
// whole (defaults), a member holding its type's default is left out only where the construction
// gives that member the same value: a 0 whose construction is -1 is written.
class JsonWriter {
public:
    explicit JsonWriter(const std::string& typeName, const JsonValue* defaults = nullptr)
        : m_object(JsonValue::object()), m_defaults(defaults)
    {
        m_object["$type"] = typeName;
    }

    template <typename T>
    void operator()(const char* name, const T& value)
    {
        JsonValue encoded = Json::Encode(value);
        if (m_defaults && Json::IsDefault(value)) {
            const auto it = m_defaults->find(name);
            if (it != m_defaults->end() && *it == encoded) return;
        }
        m_object[name] = std::move(encoded);
    }

    JsonValue Take() { return std::move(m_object); }

private:
    JsonValue m_object;
    const JsonValue* m_defaults;
};

// Writes a record's members straight into the text, with the same rule for defaults as JsonWriter.
class JsonTextWriter {
public:
    JsonTextWriter(std::string& out, const JsonValue& defaults) : m_out(out), m_defaults(defaults) {}

    template <typename T>
    void operator()(const char* name, const T& value)
    {
        if (Json::IsDefault(value)) {
            const auto it = m_defaults.find(name);
            if (it != m_defaults.end() && *it == Json::Encode(value)) return;
        }
        m_out += ",\"";
        m_out += name;
        m_out += "\":";
        Json::Write(m_out, value);
    }

private:
    std::string& m_out;
    const JsonValue& m_defaults;
};

// Reads a record's members from a JSON object; absent members are left untouched.
class JsonReader {
public:
    explicit JsonReader(const JsonValue& object) : m_object(object) {}

    template <typename T>
    void operator()(const char* name, T& value)
    {
        const JsonValue* member = Find(name);
        if (!member || member->is_null()) return;
        Json::DecodeAt(*member, value, Json::JsonWhere{nullptr, name});
    }

private:
    // Members mostly come in the order the record visits them, so the search starts after the last one found.
    const JsonValue* Find(const char* name)
    {
        if (!m_object.is_object()) return nullptr;
        const auto& members = m_object.get_ref<const JsonValue::object_t&>();
        const size_t count = members.size();
        for (size_t k = 0; k < count; ++k) {
            const size_t i = m_next + k < count ? m_next + k : m_next + k - count;
            const auto& member = members.begin()[static_cast<std::ptrdiff_t>(i)];
            if (member.first == name) {
                m_next = i + 1;
                return &member.second;
            }
        }
        return nullptr;
    }

    const JsonValue& m_object;
    size_t m_next = 0;
};

template <typename T>
const JsonValue& Json::DefaultsOf()
{
    static const JsonValue defaults = [] {
        T value{};
        JsonWriter all(TypeName<T>());
        value.Visit(all);
        return all.Take();
    }();
    return defaults;
}

template <typename T>
JsonValue Json::Encode(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return ShortestDouble(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (json_detail::IsOptional<T>::value) {
        return value ? Encode(*value) : JsonValue();
    } else if constexpr (std::is_same_v<T, Date>) {
        return DateText(value);
    } else if constexpr (json_detail::IsMap<T>::value) {
        JsonValue map = JsonValue::object();
        map["$type"] = TypeName<T>();
        for (const auto& [key, entry] : value) map[key] = Encode<typename T::mapped_type>(entry);
        return map;
    } else if constexpr (json_detail::IsVector<T>::value) {
        JsonValue values = JsonValue::array();
        for (typename T::const_reference element : value) values.push_back(Encode<typename T::value_type>(element));
        JsonValue collection = JsonValue::object();
        collection["$type"] = TypeName<T>();
        collection["$values"] = std::move(values);
        return collection;
    } else {
        JsonWriter writer(TypeName<T>(), &DefaultsOf<T>());
        // Visit is shared with the reader and so not const; the writer only reads.
        const_cast<T&>(value).Visit(writer);
        return writer.Take();
    }
}

template <typename T>
void Json::Write(std::string& out, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(out, static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    } else if constexpr (std::is_floating_point_v<T>) {
        out += Dump(Encode(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        WriteInteger(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        WriteUnsigned(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        WriteString(out, value);
    } else if constexpr (json_detail::IsOptional<T>::value) {
        if (value) Write(out, *value);
        else out += "null";
    } else if constexpr (std::is_same_v<T, Date>) {
        WriteString(out, DateText(value));
    } else if constexpr (json_detail::IsMap<T>::value) {
        out += "{\"$type\":";
        WriteString(out, TypeName<T>());
        for (const auto& [key, entry] : value) {
            out += ',';
            WriteString(out, key);
            out += ':';
            Write<typename T::mapped_type>(out, entry);
        }
        out += '}';
    } else if constexpr (json_detail::IsVector<T>::value) {
        out += "{\"$type\":";
        WriteString(out, TypeName<T>());
        out += ",\"$values\":[";
        bool first = true;
        for (typename T::const_reference element : value) {
            if (!first) out += ',';
            first = false;
            Write<typename T::value_type>(out, element);
        }
        out += "]}";
    } else {
        out += "{\"$type\":";
        WriteString(out, TypeName<T>());
        JsonTextWriter writer(out, DefaultsOf<T>());
        const_cast<T&>(value).Visit(writer);
        out += '}';
    }
}

template <typename T>
void Json::DecodeAt(const JsonValue& json, T& value, const JsonWhere& what)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) WrongKind(what, "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> n{};
        DecodeAt(json, n, what);
        value = static_cast<T>(n);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) WrongKind(what, "a number");
        // A double beyond the member's range has no value of its type to become.
        const double d = json.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            WrongKind(what, "a number in range");
        value = static_cast<T>(d);
    } else if constexpr (std::is_unsigned_v<T> && sizeof(T) == sizeof(uint64_t)) {
        // The one type whose top half does not fit the signed reading.
        if (!json.is_number_unsigned() && !(json.is_number_integer() && json.get<int64_t>() >= 0))
            WrongKind(what, "a whole number in range");
        value = json.get<uint64_t>();
    } else if constexpr (std::is_integral_v<T>) {
        const int64_t n = ReadInteger(json, what);
        if (n < static_cast<int64_t>(std::numeric_limits<T>::min()) || n > static_cast<int64_t>(std::numeric_limits<T>::max()))
            WrongKind(what, "a whole number in range");
        value = static_cast<T>(n);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) WrongKind(what, "a text");
        value = json.get<std::string>();
    } else if constexpr (json_detail::IsOptional<T>::value) {
        typename T::value_type inner{};
        DecodeAt(json, inner, what);
        value = std::move(inner);
    } else if constexpr (std::is_same_v<T, Date>) {
        if (!json.is_string()) WrongKind(what, "a date");
        value = ParseDateText(json.get_ref<const std::string&>(), what);
    } else if constexpr (json_detail::IsMap<T>::value) {
        if (!json.is_object()) WrongKind(what, "a dictionary");
        value.clear();
        for (const auto& [key, element] : json.items()) {
            if (key == "$type") continue;
            typename T::mapped_type item{};
            DecodeAt(element, item, what);
            if (!value.emplace(key, std::move(item))) WrongKind(what, "a dictionary of distinct keys");
        }
    } else if constexpr (json_detail::IsVector<T>::value) {
        const JsonValue* values = &json;
        if (json.is_object()) {
            auto it = json.find("$values");
            if (it == json.end()) WrongKind(what, "a list");
            values = &*it;
        }
        if (!values->is_array()) WrongKind(what, "a list");
        value.clear();
        value.reserve(values->size());
        for (const auto& element : *values) {
            typename T::value_type item{};
            DecodeAt(element, item, what);
            value.push_back(std::move(item));
        }
    } else {
        if (!json.is_object()) WrongKind(what, "an object");
        JsonReader reader(json);
        value.Visit(reader);
    }
}

} // namespace host

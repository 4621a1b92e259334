#pragma once

#include "host/core/Json.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace SavedJson {

// Checks the recorded type names of a saved list ("List<Mail>" of "Mail" objects): a file that
// names another type is refused whole rather than read as something it is not.
void CheckListTypes(const host::JsonValue& doc, const std::string& elementType, const std::string& fileName);

// The records of a saved list file; throws an error naming the file on anything unreadable.
template <typename T>
std::vector<T> ReadList(const std::string& text, const std::string& fileName)
{
    try {
        const host::JsonValue doc = host::Json::Parse(text);
        CheckListTypes(doc, T::JsonTypeName, fileName);
        std::vector<T> records;
        host::Json::Decode(doc, records, "the list");
        return records;
    } catch (const std::exception& e) {
        throw std::runtime_error("\"" + fileName + "\" could not be read: " + e.what());
    }
}

} // namespace SavedJson

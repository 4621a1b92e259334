/*
 * Guards the reading of saved lists by comparing recorded "$type" names with the expected ones
 * before any record is decoded. A list may be a bare array or an object holding its array under
 * "$values".
 */
#include "messages/SavedJson.h"

namespace SavedJson {

namespace {
void CheckType(const host::JsonValue& object, const std::string& expected)
{
    auto it = object.find("$type");
    // A value without a type name passes; only a name that is present can mismatch.
    if (it == object.end()) return;
    if (!it->is_string() || it->get<std::string>() != expected)
        throw std::runtime_error("a value of type " + it->dump() + " where " + expected + " belongs");
}
} // namespace

void CheckListTypes(const host::JsonValue& doc, const std::string& elementType, const std::string& fileName)
{
    const host::JsonValue* values = &doc;
    if (doc.is_object()) {
        CheckType(doc, "List<" + elementType + ">");
        auto it = doc.find("$values");
        if (it == doc.end()) throw std::runtime_error("\"" + fileName + "\" holds no list");
        values = &*it;
    }
    if (!values->is_array()) throw std::runtime_error("\"" + fileName + "\" holds no list");
    for (const host::JsonValue& element : *values)
        if (element.is_object()) CheckType(element, elementType);
}

} // namespace SavedJson

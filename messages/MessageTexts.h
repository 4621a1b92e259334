#pragma once

#include <functional>
#include <string>

// Term key -> text for the message texts: the current language, or a key-returning stand-in in tests.
namespace MessageTexts {
// The localiser in use; tests install one that returns the key.
inline std::function<std::string(const std::string&)> Localise;
std::string Term(const std::string& termKey);
}

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {
class Image;
class Sprite;
class Text;
} // namespace host

// A sponsor's logo drawn from its catalogue id: one of four shapes in two of its colours, with
// its initials; the same for an id in every run, drawn once and kept.
namespace SponsorLogo {

// None for an id outside the catalogue.
std::shared_ptr<host::Sprite> Sprite(int32_t sponsor);
// The first letters of the name's first two words, upper case.
std::string Initials(const std::string& name);
// Puts the sponsor's logo on the image and its initials on the text (either may be absent);
// false, nothing changed, for an id outside the catalogue.
bool Show(host::Image* image, host::Text* initials, int32_t sponsor);
// Drops the kept drawings (scene resets, tests).
void Clear();

} // namespace SponsorLogo

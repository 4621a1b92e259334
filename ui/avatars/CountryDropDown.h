#pragma once

#include "host/core/Component.h"

#include <string>

class CompetitionBadge;
enum class Country : int32_t;
namespace host {
class Image;
class Text;
}

// Beside a country or competition drop-down's caption: the national flag of the chosen country,
// or the badge of the chosen continental competition.
class CountryDropDown : public host::Component {
public:
    // Configured; the badge is optional.
    host::Image* _countryImage = nullptr;
    CompetitionBadge* badge = nullptr;
    host::Text* label = nullptr;
    Country country{};

    // A label naming a country (or the user's club) shows its flag and hides the badge; one naming
    // a continental competition hides the flag and shows its badge; any other changes nothing.
    static void SetBadge(const std::string& labelText, CompetitionBadge* badge, host::Image* countryImage);
    static void SetBadge(Country country, host::Image* countryImage);

protected:
    void Start() override;
};

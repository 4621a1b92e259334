/*
 * Chooses between a national flag and a competition badge from the text of a drop-down's caption.
 * The text is compared with translated terms in a fixed order: the user's club, the nations, then
 * the continental cups. The first match decides which of the two objects is active.
 */
#include "ui/avatars/CountryDropDown.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Country.h"
#include "simulation/GameController.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/avatars/CompetitionBadge.h"

#include <array>
#include <optional>
#include <utility>

namespace {

// The national labels, in the order they are compared.
const std::array<std::pair<const char*, Country>, 14> kNations = {{
    {"England", Country::England},         {"France", Country::France},     {"Germany", Country::Germany},
    {"Italy", Country::Italy},             {"Spain", Country::Spain},       {"Argentina", Country::Argentina},
    {"Brazil", Country::Brazil},           {"Mexico", Country::Mexico},     {"Netherlands", Country::Netherlands},
    {"Portugal", Country::Portugal},       {"Russia", Country::Russia},     {"Turkey", Country::Turkey},
    {"Scotland", Country::Scotland},       {"USA", Country::US},
}};

// Pairs a translation term with the competition id that CompetitionBadge understands.
const std::array<std::pair<const char*, const char*>, 3> kContinental = {{
    {"ChampionsLeague", "UEFA_1"}, {"UEFACup", "UEFA_2"}, {"CopaLibatores", "COPA_1"}}};

void ShowBadge(CompetitionBadge* badge, bool shown)
{
    if (badge) badge->gameObject()->SetActive(shown);
}

} // namespace

void CountryDropDown::Start()
{
    if (badge && label && _countryImage) SetBadge(label->text(), badge, _countryImage);
}

// The text must already be in the current language, since it is compared with translations and not
// with the terms. Without a flag image nothing happens, not even to the badge.
void CountryDropDown::SetBadge(const std::string& labelText, CompetitionBadge* badge, host::Image* countryImage)
{
    if (!countryImage) return;
    if (labelText == host::Localisation::Get("Your Club")) {
        // Unemployed, the flag stays as it was.
        if (const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr)
            SetBadge(club->GetCountry(), countryImage);
        ShowBadge(badge, false);
        return;
    }
    for (const auto& [term, nation] : kNations) {
        if (labelText != host::Localisation::Get(term)) continue;
        SetBadge(nation, countryImage);
        ShowBadge(badge, false);
        return;
    }
    for (const auto& [term, compID] : kContinental) {
        if (labelText != host::Localisation::Get(term)) continue;
        countryImage->gameObject()->SetActive(false);
        ShowBadge(badge, true);
        if (badge) badge->SetCompetition(compID);
        return;
    }
}

void CountryDropDown::SetBadge(Country country, host::Image* countryImage)
{
    if (!countryImage) return;
    // Activated first because a continental choice may have switched the object off.
    // SetCountryBadge comes second so that it can still hide the flag of a country that has none.
    countryImage->gameObject()->SetActive(true);
    AvatarManager::CreateInstance()->SetCountryBadge(country, *countryImage);
}

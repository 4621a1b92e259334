/*
 * Holds the trophy sprites in lists, one for the world competitions and a league and a cup list
 * for each country, and puts the right one on an image. UseDrawnTrophies fills the lists from
 * TrophyArt, which also files the shadows that SetTrophy later looks up by sprite name. Both go
 * through the table in Countries, so a country missing there has no trophies.
 */
#include "ui/trophies/TrophyManager.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "ui/trophies/TrophyArt.h"

void TrophyManager::Awake()
{
    // The first manager to wake stays. A later one destroys its whole game object and leaves
    // Instance as it was.
    if (Instance && Instance.Get() != this) {
        host::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
}

const std::vector<TrophyManager::CountryLists>& TrophyManager::Countries()
{
    using T = TrophyManager;
    // The table holds member pointers, not lists, so one copy serves any manager; this->* picks
    // out the list in the object at hand.
    static const std::vector<CountryLists> countries = {
        {Country::Argentina, &T::_argentinaLeagueTrophies, &T::_argentinaCupTrophies},
        {Country::Brazil, &T::_brazilLeagueTrophies, &T::_brazilCupTrophies},
        {Country::England, &T::_englandLeagueTrophies, &T::_englandCupTrophies},
        {Country::France, &T::_franceLeagueTrophies, &T::_franceCupTrophies},
        {Country::Germany, &T::_germanyLeagueTrophies, &T::_germanyCupTrophies},
        {Country::Italy, &T::_italyLeagueTrophies, &T::_italyCupTrophies},
        {Country::Mexico, &T::_mexicoLeagueTrophies, &T::_mexicoCupTrophies},
        {Country::Netherlands, &T::_netherlandsLeagueTrophies, &T::_netherlandsCupTrophies},
        {Country::Portugal, &T::_portugalLeagueTrophies, &T::_portugalCupTrophies},
        {Country::Russia, &T::_russiaLeagueTrophies, &T::_russiaCupTrophies},
        {Country::Scotland, &T::_scotlandLeagueTrophies, &T::_scotlandCupTrophies},
        {Country::Spain, &T::_spainLeagueTrophies, &T::_spainCupTrophies},
        {Country::Turkey, &T::_turkeyLeagueTrophies, &T::_turkeyCupTrophies},
        {Country::US, &T::_USLeagueTrophies, &T::_USCupTrophies},
    };
    return countries;
}

TrophyManager::SpriteList* TrophyManager::ListFor(Country country, bool league)
{
    // Country::Max stands for the world competitions, which have one list, so the league flag is
    // ignored.
    if (country == Country::Max) return &_worldTrophies;
    for (const CountryLists& lists : Countries())
        if (lists.country == country) return &(this->*(league ? lists.league : lists.cup));
    return nullptr;
}

void TrophyManager::SetTrophy(Country country, bool league, int32_t tier, host::Image& image, host::Image* shadow)
{
    // Cleared first, so an unknown country or a tier out of range leaves no earlier trophy on
    // show.
    image.SetSprite(nullptr);
    const SpriteList* list = ListFor(country, league);
    // Tiers count from 1: tier 3 reads element 2. The test for tier >= 1 must come before the
    // cast, which would turn a negative tier into a huge index.
    if (list && tier >= 1 && static_cast<size_t>(tier) <= list->size()) image.SetSprite((*list)[static_cast<size_t>(tier - 1)]);
    if (shadow == nullptr || !image.sprite()) return;
    const std::string path = TrophyArt::ShadowPath(image.sprite()->Name());
    std::shared_ptr<host::Sprite> sprite = TrophyArt::LoadShadow(path);
    if (!sprite) host::Log::Warning("Cannot find shadow file " + path);
    // A shadow that was not found is set as null, which removes the one shown before.
    shadow->SetSprite(std::move(sprite));
}

void TrophyManager::UseDrawnTrophies(int size)
{
    auto fill = [size](SpriteList& list, TrophyArt::Kind kind, const std::string& prefix, int count) {
        // Emptied first, so a second call, perhaps with another size, replaces the trophies
        // instead of adding to them.
        list.clear();
        for (int tier = 1; tier <= count; ++tier)
            list.push_back(TrophyArt::Trophy(kind, tier, prefix + std::to_string(tier), size));
    };
    fill(_worldTrophies, TrophyArt::Kind::World, "World", WorldTrophyCount);
    for (const CountryLists& lists : Countries()) {
        const std::string name = CompetitionManager::GetCountryEnumName(lists.country);
        // "League" and "Cup" in the names keep a country's two shadow paths apart for the same
        // tier.
        fill(this->*lists.league, TrophyArt::Kind::League, name + "League", CompetitionManager::GetLeagueCountForCountry(lists.country));
        fill(this->*lists.cup, TrophyArt::Kind::Cup, name + "Cup", CompetitionManager::GetCupCountForCountry(lists.country));
    }
}

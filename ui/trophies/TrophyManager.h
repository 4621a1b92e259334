#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectRef.h"
#include "host/sdl/Sprite.h"
#include "model/Country.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace host {
class Image;
}

// The screen-side catalogue of trophy pictures: per country with built-in competitions a list of
// league trophies and one of cup trophies, and one list of world trophies; entry k - 1 is the
// trophy of tier k. A scene may place it; the first one placed is the one catalogue.
class TrophyManager : public host::Component {
public:
    using SpriteList = std::vector<std::shared_ptr<host::Sprite>>;

    static inline host::ObjectRef<TrophyManager> Instance;

    // Shows the trophy of that country, kind and tier in `image` (empty when there is none) and,
    // when `shadow` is given and a trophy is shown, its shadow.
    void SetTrophy(Country country, bool league, int32_t tier, host::Image& image, host::Image* shadow);
    // Fills every list with the trophies the game draws itself, one per league or cup tier.
    void UseDrawnTrophies(int size = 96);

    // The continental and international competitions.
    static constexpr int WorldTrophyCount = 7;

    SpriteList _worldTrophies;
    SpriteList _argentinaLeagueTrophies, _argentinaCupTrophies;
    SpriteList _brazilLeagueTrophies, _brazilCupTrophies;
    SpriteList _englandLeagueTrophies, _englandCupTrophies;
    SpriteList _franceLeagueTrophies, _franceCupTrophies;
    SpriteList _germanyLeagueTrophies, _germanyCupTrophies;
    SpriteList _italyLeagueTrophies, _italyCupTrophies;
    SpriteList _mexicoLeagueTrophies, _mexicoCupTrophies;
    SpriteList _netherlandsLeagueTrophies, _netherlandsCupTrophies;
    SpriteList _portugalLeagueTrophies, _portugalCupTrophies;
    SpriteList _russiaLeagueTrophies, _russiaCupTrophies;
    SpriteList _scotlandLeagueTrophies, _scotlandCupTrophies;
    SpriteList _spainLeagueTrophies, _spainCupTrophies;
    SpriteList _turkeyLeagueTrophies, _turkeyCupTrophies;
    SpriteList _USLeagueTrophies, _USCupTrophies;

protected:
    void Awake() override;

private:
    struct CountryLists {
        Country country;
        SpriteList TrophyManager::*league;
        SpriteList TrophyManager::*cup;
    };
    static const std::vector<CountryLists>& Countries();
    SpriteList* ListFor(Country country, bool league);
};

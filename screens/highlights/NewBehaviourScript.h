#pragma once

#include "host/core/Component.h"
#include "match/HighlightsDB.h"
#include "screens/highlights/ZBLVisual.h"

#include <memory>
#include <string>

// Tries the highlight scene out without a match: two fixed test teams, a clip played at once,
// and a few debug buttons to find other clips, shut the scene down and build it again.
class NewBehaviourScript : public host::Component {
public:
    static constexpr float ButtonX = 20.0f;
    static constexpr float ButtonWidth = 200.0f;
    static constexpr float ButtonHeight = 20.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Both sides in hoops: red and white at home, blue, white, yellow and grey away.
    void SetUpTeams();
    // A new scene with the test teams in that weather, loaded, with its own hidden camera.
    void Create(ZBLData::EWeather weather, bool longHair);
    // A random clip of the search loaded and shown; nothing when none is found.
    void LoadRandom(const std::vector<HighlightsDB::THDBEntry>& found);

    float i = 0.0f;
    std::unique_ptr<ZBLVisual> tZBLVisual;
    HighlightsDB tDB;

private:
    void Buttons();
    void ShutDown();
};

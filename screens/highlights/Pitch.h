#pragma once

#include "host/core/Color32.h"
#include "screens/highlights/QrpMesh.h"
#include "screens/highlights/TSpritePage.h"

#include <memory>

// The highlight scene's pitch with its markings, and the stadium with the home club's colour in
// its stands.
class Pitch {
public:
    static constexpr int StadiumElementsNeeded = 9;

    static void Create(int iLayer, int weather, int epitch, host::Color32 homePrimary);
    // Every packed image Create may read, whatever the weather and pattern.
    static std::vector<std::string> ArtNames();
    static void Destroy();

    static inline TSpritePage pStadiumSP;
    static inline std::unique_ptr<QrpMesh> pStadUMesh;
    // The grass and its line markings.
    static inline std::unique_ptr<QrpMesh> pPitchMesh;
    static inline std::unique_ptr<QrpMesh> pLinesMesh;
};

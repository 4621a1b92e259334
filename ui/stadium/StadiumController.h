#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/Vector3.h"
#include "host/ui/Mesh3D.h"
#include "model/ConstructionType.h"

#include <array>
#include <cstdint>
#include <vector>

class CameraController;
class Club;
class Stadium_Panel;

// Shows the club's grounds at their levels on the model: one area of each building family at a
// time, the next level of one building as a preview, fences round what is being built, the seats
// in the club's colour; and hands the buildings' focus points to the camera.
class StadiumController : public host::Component {
public:
    // What one level of a building shows; the entries are parts of the grounds' model.
    struct StadiumArea {
        std::vector<int> _objects;
        // Hidden while this seating area is shown: the rows it replaces.
        std::vector<int> _offObjects;
        host::Vector3 _cameraFocus;
        // Fences and cranes shown while this area is being built; -1 for an empty entry.
        std::vector<int> _constructionFences;
    };
    static constexpr int kStadiumTiers = 7;
    static constexpr int kSeatingTiers = 5;
    static constexpr int kLevels = 6;
    using SeatingAreas = std::array<StadiumArea, kSeatingTiers>;
    using LevelAreas = std::array<StadiumArea, kLevels>;

    CameraController* _camCont = nullptr;
    std::array<StadiumArea, kStadiumTiers> _stadiums;
    SeatingAreas _seatingUpgrades_level1;
    SeatingAreas _seatingUpgrades_level2;
    SeatingAreas _seatingUpgrades_level3;
    SeatingAreas _seatingUpgrades_level4;
    SeatingAreas _seatingUpgrades_level5;
    std::vector<int> _topStadiumSeats;
    LevelAreas _facilities;
    LevelAreas _youthGrounds;
    LevelAreas _trainingGrounds;
    LevelAreas _medical;
    LevelAreas _fitness;
    int32_t _activeStadium = 0;
    int32_t _activeSeating = 0;
    int32_t _activeFacilities = 0;
    int32_t _activeYouthGrounds = 0;
    int32_t _activeTrainingGrounds = 0;
    int32_t _activeMedical = 0;
    int32_t _activeFitness = 0;
    Stadium_Panel* _stadiumPanel = nullptr;
    Club* myClub = nullptr;
    // The grounds' model, whose parts the areas name.
    host::Mesh3D _model;

    void ResetDisplays();
    void SetStadiumLevel(int level, int seatingLevel);
    void SetSeatingLevel(int seatingLevel);
    void SetFacilityLevel(int level);
    void SetYouthLevel(int level);
    void SetTrainingLevel(int level);
    void SetFitnessLevel(int level);
    void SetMedicalLevel(int level);
    void ResetActiveDisplay(bool disableConstruction);
    void PreviewNextRank();
    void EnableConstruction(ConstructionType type);
    void DisableConstruction(ConstructionType type);
    void ShowConstructionDisplay(const StadiumArea& area);
    void HideConstructionDisplay(const StadiumArea& area);
    // None for a stadium index past the five with seating, or a seating index past five.
    StadiumArea* GetSeatingArea(int stadiumLevel, int level);
    StadiumArea* GetActiveSeatingArea() { return GetSeatingArea(_activeStadium, _activeSeating); }
    void SetSeatingColours(host::Color colour);
    void UpdateFocusTargets();

protected:
    // Set up once the scene has filled the areas (the object is made inactive, filled, shown).
    void Awake() override;
    void Start() override;

private:
    // The five seating areas of a stadium index, none for tiers 6 and 7.
    SeatingAreas* SeatingFor(int stadiumLevel);
    // The family a construction type builds, and the index of its active area.
    StadiumArea* ActiveAreaOf(ConstructionType type);
    void ShowParts(const std::vector<int>& parts, bool shown);
    // Shows area `level` of the family, hides the others, and returns the index kept (the
    // nearest area for a level outside them).
    int ShowOnly(StadiumArea* areas, int count, int level, const char* family);
    void SetFencesShown(const StadiumArea& area, bool shown);
    void EnableSeatingConstruction();
    void TintSeats(const std::vector<int>& parts, host::Color colour);
};

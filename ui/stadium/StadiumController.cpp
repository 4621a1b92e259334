/*
 * Maps the club's levels to parts of one model and shows or hides those parts. Levels count from 1
 * in the club and from 0 here, so callers subtract 1, except for a preview, which passes the
 * club's own number to reach the next level. Each family setter stores the index it really showed
 * in its _active field, and fences, focus points and seating find their areas through those
 * fields. Awake therefore sets the levels first, then the focus points, then hides the fences.
 */
#include "ui/stadium/StadiumController.h"

#include "host/core/Log.h"
#include "model/Club.h"
#include "model/Utils.h"
#include "simulation/GameController.h"
#include "ui/stadium/CameraController.h"
#include "ui/stadium/Stadium_Panel.h"

#include <algorithm>
#include <string>

void StadiumController::Awake()
{
    if (!GameController::Instance) return;
    myClub = GameController::Instance->GetMyClub();
    // Sets the active indices that the focus points and the fence loop below read; with no club
    // they stay as they are, 0 at first.
    ResetDisplays();
    UpdateFocusTargets();
    if (_camCont) _camCont->Init();
    for (ConstructionType type : {ConstructionType::stadium, ConstructionType::seating, ConstructionType::facilities,
                                  ConstructionType::academy, ConstructionType::trainingGround, ConstructionType::fitness,
                                  ConstructionType::medical})
        DisableConstruction(type);
}

void StadiumController::Start()
{
    // An empty club colour gives mid grey seats; without a club the model keeps its own colours.
    if (myClub) SetSeatingColours(myClub->_color1.empty() ? host::Color(0.5f, 0.5f, 0.5f) : Utils::HexToColor(myClub->_color1));
}

void StadiumController::ResetDisplays()
{
    if (!myClub) return;
    SetStadiumLevel(myClub->GetStadiumTier() - 1, myClub->GetSeatingTier() - 1);
    SetFacilityLevel(myClub->_facilitiesLevel - 1);
    SetYouthLevel(myClub->_youthLevel - 1);
    SetTrainingLevel(myClub->_trainingLevel - 1);
    SetFitnessLevel(myClub->_fitnessLevel - 1);
    SetMedicalLevel(myClub->_medicalLevel - 1);
}

void StadiumController::ShowParts(const std::vector<int>& parts, bool shown)
{
    for (int part : parts) _model.SetShown(part, shown);
}

int StadiumController::ShowOnly(StadiumArea* areas, int count, int level, const char* family)
{
    // Index 7 in a family of 7 is kept as 6, and the log, counting from 1, reports level 8 shown
    // as level 7.
    const int kept = std::clamp(level, 0, count - 1);
    if (kept != level)
        host::Log::Warning(std::string(family) + " level " + std::to_string(level + 1) + " has no area: showing level " +
                           std::to_string(kept + 1));
    // Hiding comes first because a part may be listed in several areas: shown first, it would be
    // hidden again by another area that shares it.
    for (int i = 0; i < count; ++i)
        if (i != kept) ShowParts(areas[i]._objects, false);
    ShowParts(areas[kept]._objects, true);
    return kept;
}

void StadiumController::SetStadiumLevel(int level, int seatingLevel)
{
    // The stadium index has to be stored before the seating is set, since SetSeatingLevel picks
    // its array by it.
    _activeStadium = ShowOnly(_stadiums.data(), kStadiumTiers, level, "Stadium");
    SetSeatingLevel(seatingLevel);
}

StadiumController::SeatingAreas* StadiumController::SeatingFor(int stadiumLevel)
{
    switch (stadiumLevel) {
    case 0: return &_seatingUpgrades_level1;
    case 1: return &_seatingUpgrades_level2;
    case 2: return &_seatingUpgrades_level3;
    case 3: return &_seatingUpgrades_level4;
    case 4: return &_seatingUpgrades_level5;
    default: return nullptr;
    }
}

void StadiumController::SetSeatingLevel(int seatingLevel)
{
    SeatingAreas* seating = SeatingFor(_activeStadium);
    // With no seating areas for this stadium, _activeSeating keeps its former value;
    // GetActiveSeatingArea still returns null then, because it asks SeatingFor as well.
    if (!seating) return;
    const int kept = std::clamp(seatingLevel, 0, kSeatingTiers - 1);
    if (kept != seatingLevel) host::Log::Warning("Seating level " + std::to_string(seatingLevel + 1) + " has no area");
    StadiumArea& area = (*seating)[static_cast<size_t>(kept)];
    // Showing before hiding lets _offObjects win for a part named in both lists.
    ShowParts(area._objects, true);
    ShowParts(area._offObjects, false);
    _activeSeating = kept;
}

void StadiumController::SetFacilityLevel(int level) { _activeFacilities = ShowOnly(_facilities.data(), kLevels, level, "Facilities"); }
void StadiumController::SetYouthLevel(int level) { _activeYouthGrounds = ShowOnly(_youthGrounds.data(), kLevels, level, "Youth ground"); }
void StadiumController::SetTrainingLevel(int level)
{
    _activeTrainingGrounds = ShowOnly(_trainingGrounds.data(), kLevels, level, "Training ground");
}
void StadiumController::SetFitnessLevel(int level) { _activeFitness = ShowOnly(_fitness.data(), kLevels, level, "Fitness centre"); }
void StadiumController::SetMedicalLevel(int level) { _activeMedical = ShowOnly(_medical.data(), kLevels, level, "Medical centre"); }

// Restores the owned level of just the building the camera is on, which ends a PreviewNextRank as
// long as the focus has not moved in between.
void StadiumController::ResetActiveDisplay(bool /*disableConstruction*/)
{
    if (!myClub || !_camCont) return;
    switch (_camCont->CurrentFocusTarget()) {
    case FocusTarget::Stadium: SetStadiumLevel(myClub->GetStadiumTier() - 1, myClub->GetSeatingTier() - 1); break;
    case FocusTarget::Facilities: SetFacilityLevel(myClub->_facilitiesLevel - 1); break;
    case FocusTarget::YouthGround: SetYouthLevel(myClub->_youthLevel - 1); break;
    case FocusTarget::TrainingGround: SetTrainingLevel(myClub->_trainingLevel - 1); break;
    case FocusTarget::FitnessCenter: SetFitnessLevel(myClub->_fitnessLevel - 1); break;
    case FocusTarget::MedicalCenter: SetMedicalLevel(myClub->_medicalLevel - 1); break;
    default: break;
    }
}

// The club's level, counted from 1, serves directly as an index: facilities at level 3 show
// _facilities[3], the fourth level. At level 6 the index is past the six areas, so ShowOnly falls
// back to the last one and logs a warning.
void StadiumController::PreviewNextRank()
{
    if (!myClub || !_camCont) return;
    switch (_camCont->CurrentFocusTarget()) {
    // A new stadium is previewed with its first seating step, not with the club's present one.
    case FocusTarget::Stadium: SetStadiumLevel(myClub->GetStadiumTier(), 0); break;
    case FocusTarget::Facilities: SetFacilityLevel(myClub->_facilitiesLevel); break;
    case FocusTarget::YouthGround: SetYouthLevel(myClub->_youthLevel); break;
    case FocusTarget::TrainingGround: SetTrainingLevel(myClub->_trainingLevel); break;
    case FocusTarget::FitnessCenter: SetFitnessLevel(myClub->_fitnessLevel); break;
    case FocusTarget::MedicalCenter: SetMedicalLevel(myClub->_medicalLevel); break;
    default: break;
    }
}

StadiumController::StadiumArea* StadiumController::ActiveAreaOf(ConstructionType type)
{
    // There is no range check: the indices start at 0 and the setters store clamped values, so
    // code that writes them directly must keep them inside the arrays.
    const auto at = [](auto& areas, int32_t index) { return &areas[static_cast<size_t>(index)]; };
    switch (type) {
    case ConstructionType::stadium: return at(_stadiums, _activeStadium);
    case ConstructionType::facilities: return at(_facilities, _activeFacilities);
    case ConstructionType::academy: return at(_youthGrounds, _activeYouthGrounds);
    case ConstructionType::trainingGround: return at(_trainingGrounds, _activeTrainingGrounds);
    case ConstructionType::fitness: return at(_fitness, _activeFitness);
    case ConstructionType::medical: return at(_medical, _activeMedical);
    // Seating ends here, as its job can span several areas; EnableConstruction and
    // DisableConstruction branch off for it before asking.
    default: return nullptr;
    }
}

void StadiumController::EnableConstruction(ConstructionType type)
{
    if (type == ConstructionType::seating) {
        EnableSeatingConstruction();
        return;
    }
    if (StadiumArea* area = ActiveAreaOf(type)) ShowConstructionDisplay(*area);
}

// Must run while the fenced area is still the active one: after a level change ActiveAreaOf gives
// the new area, and the old one's fences are left as they were.
void StadiumController::DisableConstruction(ConstructionType type)
{
    if (type != ConstructionType::seating) {
        if (StadiumArea* area = ActiveAreaOf(type)) HideConstructionDisplay(*area);
        return;
    }
    // Covers every seating area of the active stadium, since a job of several steps can have
    // fenced more than one.
    if (SeatingAreas* seating = SeatingFor(_activeStadium))
        for (const StadiumArea& area : *seating) HideConstructionDisplay(area);
}

// One seating area's fences for each seating step being built, from the one shown now.
void StadiumController::EnableSeatingConstruction()
{
    SeatingAreas* seating = SeatingFor(_activeStadium);
    if (!seating || !_stadiumPanel) return;
    const std::optional<ConstructionJob>& job = _stadiumPanel->ActiveJob(ConstructionType::seating);
    if (!job) return;
    // _newLevel counts from 1 and _activeSeating from 0, hence the extra 1. With index 1 shown and
    // a job to level 4, steps is 4 - 1 - 1 = 2 and areas 1 and 2 get fences; a job no higher than
    // the level shown gives none.
    const int steps = job->_newLevel - _activeSeating - 1;
    for (int i = 0; i < steps; ++i) {
        const int index = _activeSeating + i;
        // Stops a job level beyond the last area from reading past the array.
        if (index >= kSeatingTiers) break;
        ShowConstructionDisplay((*seating)[static_cast<size_t>(index)]);
    }
}

void StadiumController::SetFencesShown(const StadiumArea& area, bool shown)
{
    for (int fence : area._constructionFences)
        if (fence >= 0) _model.SetShown(fence, shown);
}

void StadiumController::ShowConstructionDisplay(const StadiumArea& area) { SetFencesShown(area, true); }
void StadiumController::HideConstructionDisplay(const StadiumArea& area) { SetFencesShown(area, false); }

StadiumController::StadiumArea* StadiumController::GetSeatingArea(int stadiumLevel, int level)
{
    SeatingAreas* seating = SeatingFor(stadiumLevel);
    if (!seating || level < 0 || level >= kSeatingTiers) return nullptr;
    return &(*seating)[static_cast<size_t>(level)];
}

void StadiumController::TintSeats(const std::vector<int>& parts, host::Color colour)
{
    // Materials are picked by the case-sensitive text Seat in their names, so the other materials
    // of a seating part keep their colours, and renaming materials in the model can break the
    // tint.
    for (int part : parts)
        for (int material : _model.PartMaterials(part))
            if (_model.material(material).name.find("Seat") != std::string::npos) _model.SetMaterialColor(material, colour);
}

void StadiumController::SetSeatingColours(host::Color colour)
{
    // The result of SeatingFor is used unchecked because indices 0 to 4 each have an array; the
    // loop must not grow past them. Seats of the stadiums above come from _topStadiumSeats.
    for (int tier = 0; tier < 5; ++tier)
        for (const StadiumArea& area : *SeatingFor(tier)) TintSeats(area._objects, colour);
    TintSeats(_topStadiumSeats, colour);
}

// Hands over the focus of each family's active area as it is now, by value, so a later level
// change reaches the camera only after another call.
void StadiumController::UpdateFocusTargets()
{
    if (!_camCont) return;
    const auto at = [](const auto& areas, int32_t index) { return areas[static_cast<size_t>(index)]._cameraFocus; };
    _camCont->UpdateFocusTarget(FocusTarget::Stadium, at(_stadiums, _activeStadium));
    _camCont->UpdateFocusTarget(FocusTarget::Facilities, at(_facilities, _activeFacilities));
    _camCont->UpdateFocusTarget(FocusTarget::YouthGround, at(_youthGrounds, _activeYouthGrounds));
    _camCont->UpdateFocusTarget(FocusTarget::TrainingGround, at(_trainingGrounds, _activeTrainingGrounds));
    _camCont->UpdateFocusTarget(FocusTarget::FitnessCenter, at(_fitness, _activeFitness));
    _camCont->UpdateFocusTarget(FocusTarget::MedicalCenter, at(_medical, _activeMedical));
}

/*
 * Gives four building windows their level, cost, upgrade rule and press action. Each reads its own
 * level from the club and hands a press to the parent panel. Training ground and academy hold each
 * other back, while fitness and medical depend only on their own level.
 */
#include "host/core/Localisation.h"
#include "model/Club.h"
#include "ui/stadium/AcademyWindow.h"
#include "ui/stadium/FitnessWindow.h"
#include "ui/stadium/MedicalWindow.h"
#include "ui/stadium/Stadium_Panel.h"
#include "ui/stadium/TrainingGroundDisplay.h"
#include "ui/stadium/TrainingWindow.h"

void TrainingWindow::UpdateStatus(Club& club, const std::optional<ConstructionJob>& activeJob)
{
    BuildingWindow::UpdateStatus(club, activeJob);
    // The display needs the academy's level as well as the training ground's, so it is refreshed
    // here with both.
    if (_tgDisplay) _tgDisplay->UpdateDisplay(club._trainingLevel, club._youthLevel);
}

void TrainingWindow::UpgradePressed()
{
    if (_parentPanel) _parentPanel->OnUpgradeTrainingGround();
}

int TrainingWindow::Level(Club& club) const { return club._trainingLevel; }

// The training ground moves first and only from a level pairing: at 3 and 3 it may go to 4, then
// it waits until the academy has reached 4 too. A level of 5 still allows one more step.
bool TrainingWindow::CanUpgrade(Club& club) const { return club._trainingLevel <= 5 && club._trainingLevel == club._youthLevel; }

int32_t TrainingWindow::UpgradeCost(Club& club) const { return club.GetTrainingGroundUpgradeCost(); }

std::string TrainingWindow::BlockedText(Club& club) const
{
    return host::Localisation::Get(club._trainingLevel >= Club::GetMaxFacilityTier() ? "FullyUpgraded"
                                                                                    : "MustUpgradeYouthAcademyFirst");
}

void AcademyWindow::UpgradePressed()
{
    if (_parentPanel) _parentPanel->OnUpgradeAcademy();
}

int AcademyWindow::Level(Club& club) const { return club._youthLevel; }

// The academy only catches up: at 3 with the training ground at 4 it may rise, but at 4 and 4 it
// must wait.
bool AcademyWindow::CanUpgrade(Club& club) const { return club._youthLevel <= 5 && club._youthLevel < club._trainingLevel; }

int32_t AcademyWindow::UpgradeCost(Club& club) const { return club.GetAcademyUpgradeCost(); }

// Every blocked case below the top level waits for the training ground, so none keeps the cost
// of an earlier view.
std::string AcademyWindow::BlockedText(Club& club) const
{
    return host::Localisation::Get(club._youthLevel >= Club::GetMaxFacilityTier() ? "FullyUpgraded"
                                                                                 : "MustUpgradeTrainingGroundFirst");
}

void FitnessWindow::UpgradePressed()
{
    if (_parentPanel) _parentPanel->OnUpgradeFitness();
}

int FitnessWindow::Level(Club& club) const { return club._fitnessLevel; }

bool FitnessWindow::CanUpgrade(Club& club) const { return club._fitnessLevel < Club::GetMaxFacilityTier(); }

int32_t FitnessWindow::UpgradeCost(Club& club) const { return club.GetFitnessUpgradeCost(); }

void MedicalWindow::UpgradePressed()
{
    if (_parentPanel) _parentPanel->OnUpgradeMedical();
}

int MedicalWindow::Level(Club& club) const { return club._medicalLevel; }

// No other building is consulted, so the top level is the only limit.
bool MedicalWindow::CanUpgrade(Club& club) const { return club._medicalLevel < Club::GetMaxFacilityTier(); }

int32_t MedicalWindow::UpgradeCost(Club& club) const { return club.GetMedicalUpgradeCost(); }

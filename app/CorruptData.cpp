/*
 * Tells the data store whether the corrupt-data pop-up is there, and has it load again on a
 * restart.
 */
#include "app/CorruptData.h"

#include "host/core/GameObject.h"
#include "model/DataManager.h"

void CorruptData::Awake()
{
    Instance = this;
    if (DataManager::Instance) DataManager::Instance->corruptDataPopupPresent = true;
}

void CorruptData::OnDestroy()
{
    // Where a newer pop-up has taken Instance, the older one leaves both it and the flag alone.
    if (Instance != this) return;
    Instance = nullptr;
    if (DataManager::Instance) DataManager::Instance->corruptDataPopupPresent = false;
}

void CorruptData::BringIn()
{
    m_showing = true;
    gameObject()->SetActive(true);
    if (popUp) popUp->SetActive(true);
}

void CorruptData::RestartPressed()
{
    m_showing = false;
    if (popUp) popUp->SetActive(false);
    if (DataManager::Instance) DataManager::Instance->RestartLoadProcess();
}

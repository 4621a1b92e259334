/*
 * Shows the pop-up, then on restart calls the live data store, if any, before clearing the flag.
 */
#include "model/CorruptData.h"

#include "host/core/GameObject.h"
#include "model/DataManager.h"

void CorruptData::BringIn()
{
    m_showing = true;
    gameObject()->SetActive(true);
}

void CorruptData::RestartPressed()
{
    if (DataManager::Instance) DataManager::Instance->RestartLoadProcess();
    m_showing = false;
}

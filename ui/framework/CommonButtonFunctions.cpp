/*
 * Plays the button's own effect if there is a sound manager, and flips the layout before going to
 * the hub through the loading scene.
 */
#include "ui/framework/CommonButtonFunctions.h"

#include "model/DataManager.h"
#include "ui/framework/ChangeScene.h"
#include "ui/framework/SoundManager.h"

void CommonButtonFunctions::PlayButtonSound()
{
    if (SoundManager* sound = SoundManager::Get()) sound->PlaySoundEffect(m_buttonSound, false);
}

void CommonButtonFunctions::ChangeOrientation()
{
    DataManager::SwitchOrientation(!DataManager::IsLandscape());
    ChangeScene::GoToScene(SceneID::Hub);
}

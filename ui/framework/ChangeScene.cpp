#include "ui/framework/ChangeScene.h"

#include "host/core/GameObject.h"
#include "host/core/SceneManager.h"
#include "ui/framework/LoadingScene.h"

void ChangeScene::Start()
{
    if (!host::GameObject::Find("DataManager")) host::SceneManager::LoadScene(0);
}

void ChangeScene::GoToScene(const std::string& sceneName)
{
    host::SceneManager::LoadScene(sceneName);
}

void ChangeScene::GoToScene(SceneID target)
{
    LoadingScene::s_nextScene = target;
    host::SceneManager::LoadScene(SceneName(SceneID::Loading));
}

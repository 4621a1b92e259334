#include "simulation/MoraleManager.h"

#include "host/core/GameObject.h"

void MoraleManager::Create()
{
    if (Instance) return;
    host::GameObject* object = host::GameObject::Create("Morale Manager");
    object->AddComponent<MoraleManager>()->Initialise();
}

void MoraleManager::Initialise()
{
    if (Instance && Instance != this) {
        host::Object::Destroy(this);
        return;
    }
    Instance = this;
    gameObject()->SetTag("DestroyOnRestart");
    host::Object::DontDestroyOnLoad(gameObject());
}

void MoraleManager::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

const MoraleTuning& MoraleManager::Tuning()
{
    static const MoraleTuning defaults;
    return Instance ? *Instance : defaults;
}

void MoraleManager::UpdateMoralePostMatch(Fixture* /*_activeFixture*/) {}
void MoraleManager::UpdateMoraleBiWeekly() {}
void MoraleManager::UpdateMoraleBoardReview() {}
void MoraleManager::UpdateMoraleAfterSeasonFinish() {}

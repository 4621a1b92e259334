#include "screens/services/QuitGame.h"

#include "host/core/App.h"
#include "host/core/Log.h"
#include "model/DataManager.h"

void QuitOnceSaved(bool saveFirst)
{
    DataManager* store = DataManager::Instance;
    const bool mustSave = store && (saveFirst || store->SaveOverFramesRunning());
    // The whole save runs the pending one to its end before writing again.
    if (mustSave && !store->TrySaveGame()) return;
    host::Log::Info("Quit App");
    host::App::Quit();
}

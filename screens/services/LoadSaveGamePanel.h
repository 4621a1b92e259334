#pragma once

#include "services/FirebaseManager.h"
#include "services/LoadSaveGamePanel.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include "host/core/AtomicText.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// The start-up scene's choice of how the game starts: continue the local save, load the cloud
// copy, copy the local save up (replacing the cloud copy), delete the cloud copy, or start anew.
// The cloud answers on its worker thread into a block of atomics that the per-frame hook applies;
// each fill starts a new block, so a late answer of an earlier fill changes nothing.
class LoadSaveGamePanel : public BasePanel, public LoadSaveGamePanelStatics {
public:
    enum class LoadSaveState : int32_t { none = 0, loading = 1, uploading = 2, uploadFinished = 3, refreshing = 4 };

    // What the worker thread writes, each field by one side, with release and acquire.
    struct CloudAnswers {
        std::atomic<bool> cloudResultReturned = false;
        std::atomic<bool> cloudSaveAvailable = false;
        std::atomic<bool> internetAvailable = true;
        std::array<std::atomic<bool>, 9> cloudSaveFilesFound{};
        std::array<std::atomic<bool>, 9> cloudSaveFilesUploaded{};
        std::atomic<bool> doCloudUpload = false;
        std::atomic<bool> uploadFailed = false;
        std::atomic<int32_t> currentState = 0;
        std::atomic<int32_t> cloudSaveVersion = 0;
        host::AtomicText cloudSaveCreationDate;
        host::AtomicText cloudSaveTeam;
        host::AtomicText cloudSaveGameDate;
        host::AtomicText titleString;
    };

    // Configured.
    host::Text* titleText = nullptr;
    host::Button* loadCloudSaveBtn = nullptr;
    host::Button* loadLocalSaveBtn = nullptr;
    host::Button* saveLocalToCloudBtn = nullptr;
    host::Button* deleteCloudSaveBtn = nullptr;
    host::Button* startNewGameBtn = nullptr;
    host::Text* errorText = nullptr;
    host::GameObject* saveGameSlate = nullptr;
    host::GameObject* cloudGameSlate = nullptr;
    host::Text* currentClub = nullptr;
    host::Text* saveDate = nullptr;
    host::Text* cloudCurrentClub = nullptr;
    host::Text* cloudSaveDate = nullptr;
    BasePanel* newGameWarning = nullptr;

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    ui::ScreenKind Kind() const override { return ui::ScreenKind::LoadSaveGamePanel; }

    // Buttons.
    void OnLoadLocalSave();
    void OnLoadCloudSave();
    void OnSaveLocalSaveToCloud();
    void OnDeleteCloudSave();
    void OnStartNewGame();

    // Callbacks of the cloud (worker thread) and of the data store (main thread).
    static void OnCloudSaveExists(CloudAnswers& answers, const std::string& filename, const FirebaseManager::SaveInfo& saveInfo);
    static void OnCloudSaveDoesntExist(CloudAnswers& answers);
    static void OnNoInternetConnection(CloudAnswers& answers);
    static void OnUploadComplete(CloudAnswers& answers, const std::string& filename);
    static void OnUploadFailed(CloudAnswers& answers, const std::string& errorMsg);
    void OnLocalSaveExists(int64_t creationDate);
    void OnLocalSaveDoesntExist();
    void OnLocalBinarySaveExists();
    void OnLocalBinarySaveDoesntExist();

    // Kept as the design has them; no flow of the game calls them.
    void ShowLoading();
    void ShowSaving();
    void ShowError(const std::string& errorMsg);
    void OnAllUploadComplete();
    void OnLoadFailed();

    // The loading and saving title: n transparent dots, the term's text in the title's colour,
    // n visible dots, n = whole part of 2 x seconds, modulo 4.
    static std::string AnimatedTitle(const std::string& text, const std::string& colourHex, float timeInState);

    LoadSaveState CurrentState() const;
    const CloudAnswers& Answers() const { return *m_answers; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static LoadSaveGamePanel* Create(host::GameObject* parent);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetState(LoadSaveState state);
    void SetTitle(const std::string& title);
    void EnableButtons(bool enable);
    void CheckInternetConnection();
    void ShowSaveGameSlate();
    void ShowCloudSaveGameSlate();
    void UpdateCloudSlate();
    void UpdateCloudSaveText();
    void OnStartNewGameWithoutWarning();
    void ApplyLocalResult();
    void ApplyCloudResult();
    void ApplyState();
    void StartUpload();

    std::shared_ptr<CloudAnswers> m_answers = std::make_shared<CloudAnswers>();
    bool localResultReturned = false;
    bool localSaveAvailable = false;
    bool localBinaryResultReturned = false;
    bool localBinarySaveAvailable = false;
    bool signedIn = false;
    bool buttonsSetUp = false;
    bool localButtonsSetUp = false;
    bool cloudButtonsSetUp = false;
    int64_t localeSaveCreationDate = 0;
    float timeInState = 0.0f;
};

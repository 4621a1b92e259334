#pragma once

#include "services/FirebaseManager.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class ScrollList;
namespace host {
class Button;
class GameObject;
class Text;
} // namespace host

// One name pack offered to all users: its description, read from the pack, and its import. The
// pack is applied only when every one of its files has arrived and the whole of it is sound.
class ImportEntry : public host::Component {
public:
    using Folder = std::optional<FirebaseManager::StorageRef>;

    // Configured.
    host::Text* description = nullptr;
    host::Button* importBtn = nullptr;
    BasePanel* parentPanel = nullptr;
    Folder entryFolder;
    // Shown in the description text each frame it differs.
    std::string descriptionStr;

    // A row without a folder has nothing to download.
    void SetEntryInfo(const std::string& infoDescription, const Folder& folderRef, BasePanel* parent);
    // Once: the button stays disabled afterwards.
    void OnImport();
    bool Importing() const { return m_importing; }

    static ImportEntry* Create(host::GameObject* parent, int number, bool landscape);
    static const ui::ScreenLayout& Layout(bool landscape);

protected:
    void Update() override;
    void OnDisable() override;

private:
    // The storage client's answers, written on its worker and read here on the main thread.
    struct CloudAnswers {
        std::atomic<bool> cloudDownLoadPending = false;
        std::atomic<bool> cloudqueryResults = false;
        std::mutex lock;
        std::optional<FirebaseManager::Bytes> cloudBinary;
    };

    host::Task SetUpTask();
    host::Task ImportTask();
    // Waits for the answer of one download of the pack folder's file; none after a failure.
    host::Task Download(std::string filename, std::optional<FirebaseManager::Bytes>& bytes);
    void EndImport(const std::string& warningTerm, const std::string& detail);

    std::shared_ptr<CloudAnswers> m_answers = std::make_shared<CloudAnswers>();
    std::optional<FirebaseManager::Bytes> m_descriptionFile;
    bool m_importing = false;
};

// The name packs offered in the cloud storage, "datapacks/1", "datapacks/2", ... up to the first
// number without a description, one row each.
class EditorImport : public BasePanel {
public:
    struct ExportedData {
        std::string infoDescription;
        ImportEntry::Folder folderRef;
    };

    // Configured.
    ScrollList* dataSets = nullptr;
    std::vector<ImportEntry*> rows;
    int32_t elementsCreated = 0;
    bool landscape = true;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::EditorImport; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // Asks whether `filename` is in the folder: `fileExists` gets the file's description metadata
    // and the folder, `fileNotFound` nothing. Both may run on the storage client's worker.
    static void DoesDataSetExist(const FirebaseManager::StorageRef& dataSetRef,
                                 std::function<void(const std::string&, const FirebaseManager::StorageRef&)> fileExists,
                                 std::function<void()> fileNotFound, const std::string& filename);
    void ClearEntries();
    void OnTestBtn();
    // The packs found so far, a copy taken under the lock.
    std::vector<ExportedData> Exports() const;
    bool Searching() const { return m_listing && m_listing->continueFileSearch.load(std::memory_order_acquire); }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static EditorImport* Create(host::GameObject* parent, bool landscape);

protected:
    void Update() override;

private:
    // One listing's state, shared with the answers that may come after the screen has gone: a new
    // listing starts a new one, so an old answer never ends the new search.
    struct Listing {
        mutable std::mutex lock;
        std::vector<ExportedData> exports;
        std::atomic<bool> cloudResultsPending = false;
        std::atomic<bool> continueFileSearch = false;
    };

    host::Task ListingTask(std::shared_ptr<Listing> listing);
    static void DataSetExists(Listing& listing, const std::string& infoDescription, const FirebaseManager::StorageRef& folderRef);
    static void DataSetDoesntExists(Listing& listing);
    void AddRow(const ExportedData& data);

    std::shared_ptr<Listing> m_listing;
};

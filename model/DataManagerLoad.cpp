// Start-up of the data store and the step-by-step load of a saved game or the seed world.
#include "model/DataManager.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Files.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "host/core/Time.h"
#include "messages/MailManager.h"
#include "model/AfterLoad.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/SceneID.h"
#include "model/ScreenRequests.h"
#include "model/SlotManifest.h"
#include "services/FirebaseManager.h"
#include "services/LoadSaveGamePanel.h"
#include "services/TRVNotificationManager.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/YouthManager.h"

#include <algorithm>

namespace {

// The load's own failure: ends the load into recovery like a damaged file.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The language code for a device language and region, as the game offers its languages.
std::string LanguageForDevice(const std::string& language, const std::string& region)
{
    if (language == "zh") return "zh-CN";
    if (language == "nl") return "nl";
    if (language == "en") return region.empty() || region == "GB" ? "en-GB" : "en-US";
    if (language == "fr") return "fr-FR";
    if (language == "de") return "de-DE";
    if (language == "it") return "it-IT";
    if (language == "ko") return "ko";
    if (language == "pt") return "pt";
    if (language == "ru") return "ru";
    if (language == "es") return "es";
    if (language == "tr") return "tr";
    return "en-US";
}

} // namespace

void DataManager::Start()
{
    // A second store (the start-up scene loaded again) has already asked to be destroyed.
    if (Instance != this) return;
    SetupLanguage();
    Object::DontDestroyOnLoad(gameObject());
    if (FirebaseManager::Instance) FirebaseManager::Instance->StartupUseFirebase();
}

void DataManager::Update()
{
    if (Instance != this) return;
    FirebaseManager* cloud = FirebaseManager::Instance;
    if (!cloud || !cloud->ReadyForLogin()) return;
    cloud->LoginStarted();
    if (cloud->IsFirebaseAvailable())
        StartCoroutine(Login());
    else
        PostLogin(true, GetSaveVersion(-1));
}

void DataManager::SetupLanguage()
{
    const std::string stored = PrefKeys::prefLanguage.Get();
    if (stored.empty()) {
        const std::string code =
            LanguageForDevice(host::Localisation::DeviceLanguage(), host::Localisation::DeviceRegion());
        host::Localisation::SetLanguage(code);
        PrefKeys::prefLanguage.Set(code);
    } else if (host::Localisation::CurrentLanguage() != stored) {
        host::Localisation::SetLanguage(stored);
    }
}

host::Task DataManager::Login()
{
    if (!loginPanel || !loadSaveGamePanel) {
        PostLogin(true, GetSaveVersion(-1));
        co_return;
    }
    float waited = 0.0f;
    while (waited < 0.5f) {
        co_await host::NextFrame();
        waited += host::Time::deltaTime;
    }
    // The sign-in screens come with subsystem 11; they end in PostLogin.
    const bool signedIn = FirebaseManager::Instance && FirebaseManager::Instance->IsSignedIn();
    (signedIn ? loadSaveGamePanel : loginPanel)->gameObject()->SetActive(true);
}

void DataManager::PostLogin(bool loadLocal, int saveVersion)
{
    _dataFiles = {kClubsFile, kPlayersFile, kStaffFile};
    if (PrefKeys::Binaryfilescopied.Get() == 1) {
        filesCopied = true;
        if (DataLoaded) return;
    } else {
        GlobalFilePath = persistentDataPath + "/";
        CopyFilesToPersistentDataPath();
    }
    LoadGame(loadLocal, saveVersion);
}

void DataManager::LoadGame(bool loadLocal, int saveVersion)
{
    if (m_loadRunning) {
        host::Log::Warning("A load is already running");
        return;
    }
    // A first load picks its slot once the seed files are in place (LoadData1): a seed copy runs
    // when the preferences were lost, and must not land in a saved slot.
    if (_loadFailures != 0) GlobalFilePath = GetGlobalFilePath();
    else if (filesCopied) GlobalFilePath = SlotFolder(ChooseStartSlot());
    StartCoroutine(LoadData1(loadLocal, saveVersion));
}

host::Task DataManager::WaitForFlag(const std::function<bool()>& done, const char* what, bool& timedOut)
{
    float waited = 0.0f;
    timedOut = false;
    while (!done()) {
        if (waited > _subsystemLoadTimeOut) {
            host::Log::Error(std::string("A timeout occurred in DataManager waiting for ") + what);
            timedOut = true;
            co_return;
        }
        co_await host::NextFrame();
        waited += host::Time::deltaTime;
    }
}

void DataManager::LoadFailed(const std::string& message)
{
    host::Log::Error("Load failed: " + message);
    m_loadRunning = false;
    if (!currentUserRead) ReadUserOfDamagedSlot();
    ResetData(true, true);
}

void DataManager::ReadUserOfDamagedSlot()
{
    try {
        const std::optional<SlotManifest> manifest = SlotManifest::Read(GlobalFilePath);
        if (!manifest) return;
        const SlotManifest::Entry user = SlotManifest::Describe(GlobalFilePath, kUserFile);
        if (std::find(manifest->files.begin(), manifest->files.end(), user) == manifest->files.end()) return;
        auto read = std::make_unique<TRVUser>();
        read->Deserialize(host::Files::ReadBytes(GlobalFilePath + kUserFile), manifest->version);
        CurrentUser = std::move(read);
        currentUserRead = true;
    } catch (const std::exception&) {
        // Nothing whole to hand on.
    }
}

void DataManager::CloudLoadFailed(const std::string& message)
{
    // The local slots played no part in this load: they are neither copied as damaged nor read in
    // its place, and the half-read cloud user carries nothing over.
    host::Log::Error("Cloud load failed: " + message);
    m_loadRunning = false;
    CurrentUser.reset();
    ResetData(false, false);
    LoadSaveGamePanelStatics::overrideTitleMsg.Set("Load failed: " + message);
    LoadSaveGamePanelStatics::cloudLoadFailed.store(true, std::memory_order_release);
}

namespace {

// How many clubs a frame of a cloud load sets up: a few milliseconds of work.
constexpr size_t kCloudClubsPerFrame = 64;

// What the load shows and marks around a part: the loading screen's term while the part loads,
// the ready flag the part sets, and whether the load gives the frame back after it (the record
// files, one a frame).
struct LoadRow {
    std::string_view part;
    const char* progressTerm;
    bool DataManager::*ready;
    bool frameAfter;
};

const LoadRow* RowFor(std::string_view part)
{
    static const LoadRow rows[] = {
        {"User", "LoadingUser", nullptr, true},
        {"Staff", "LoadingStaff", &DataManager::_staffInit, true},
        {"Clubs", "LoadingClubs", &DataManager::_clubsInit, true},
        {"Players", "LoadingPlayers", &DataManager::_playersInit, true},
        {"GameDate", "LoadingFixtures", nullptr, false},
        {"Fixtures", nullptr, &DataManager::_fixturesInit, false},
    };
    for (const LoadRow& row : rows)
        if (row.part == part) return &row;
    return nullptr;
}

} // namespace

host::Task DataManager::LoadData1(bool loadLocal, int saveVersion)
{
    host::Log::Info("Load Started version " + std::to_string(saveVersion));
    m_loadRunning = true;
    LoadSaveGamePanelStatics::cloudLoadFailed.store(false, std::memory_order_release);
    co_await host::WaitUntil([this] { return filesCopied; });

    if (_loadFailures == 0) GlobalFilePath = SlotFolder(ChooseStartSlot());
    if (_staffOrdered.empty())
        for (int role = 0; role < static_cast<int>(StaffType::Max); ++role) _staffOrdered[static_cast<StaffType>(role)];

    DataLoaded = false;
    PartLoad load;
    load.folder = GlobalFilePath;
    load.saveVersion = saveVersion;
    load.local = loadLocal;
    const std::vector<std::string_view>& order = SavedParts::LoadOrder();
    _progressText = RowFor(order.front())->progressTerm;
    std::string failure;
    // The file or part being read, named in the failure.
    std::string step;

    try {
        if (loadLocal) {
            step = "the slot";
            load.saveVersion = CheckSlot(load.folder, saveVersion);
        } else {
            // The cloud copy is checked like a slot, and its manifest gives the version.
            step = SlotManifest::FileName;
            co_await DownloadSlotManifest(load);
        }
        for (size_t i = 0; i < order.size(); ++i) {
            const LoadRow* row = RowFor(order[i]);
            if (SavedPart* part = PartFor(order[i])) {
                step = part->FileName();
                if (step.empty()) step = part->Name();
                if (loadLocal)
                    co_await part->LoadLocal(load);
                else
                    co_await part->LoadCloud(load);
                bool timedOut = false;
                co_await WaitForFlag([part] { return part->LoadComplete(); }, part->Name().c_str(), timedOut);
                if (timedOut) throw LoadError(part->Name() + " did not load");
            }
            if (!row) continue;
            if (row->ready) this->*(row->ready) = true;
            if (i + 1 < order.size())
                if (const LoadRow* next = RowFor(order[i + 1]); next && next->progressTerm) _progressText = next->progressTerm;
            if (row->frameAfter) co_await host::NextFrame();
        }
        step = "the repairs after loading";
        AfterLoad::Run(world, CurrentUser.get());
        step = "the clubs' set-up";
        for (size_t i = 0; i < Clubs.size(); ++i) {
            Clubs[i]->Initialise(load.newGame);
            // The load and save screen draws its frames through a cloud load: a slice of clubs a frame.
            if (!loadLocal && (i + 1) % kCloudClubsPerFrame == 0) co_await host::NextFrame();
        }
        // Every club has its squad: the lenders take their loaned-out players back on their books.
        for (const auto& club : Clubs) club->_squadController->ReregisterLoans();
        // Only now does every player know his club: mails about players without one can go.
        MailManager::ClearNullPlayerEmails();
        CompetitionManager::UpdateClubRanks();
    } catch (const std::exception& e) {
        failure = step + ": " + e.what();
    }
    if (!failure.empty()) {
        if (loadLocal)
            LoadFailed(failure);
        else
            CloudLoadFailed(failure);
        co_return;
    }

    while (!AllDataInitialised()) {
        co_await host::WaitForEndOfFrame();
        _dataTimeOutTimer += host::Time::deltaTime;
        if (_dataTimeOutTimer > _dataTimeOut) {
            host::Log::Error("A timeout occurred in DataManager loading the game data.");
            m_loadRunning = false;
            co_return;
        }
    }
    YouthManager::Load();
    co_await host::NextFrame();
    FinishLoad(load.newGame);
}

void DataManager::FinishLoad(bool newGame)
{
    BuildStaffOrdered();
    PostLoadStaffCheck();
    DataLoaded = true;
    m_loadRunning = false;
    LoadSaveGamePanelStatics::overrideTitleMsg.Set("Load complete");

    // The slot read becomes the current one (a recovered slot, or the newest one found without
    // the preferences), so the next save writes the other slot and never over the one just read.
    for (int slot = 1; slot <= 3; ++slot)
        if (GlobalFilePath == SlotFolder(slot) && PrefKeys::LastSave.Get() != slot) {
            PrefKeys::LastSave.Set(slot);
            host::Prefs::Save();
        }

    if (newGame) {
        DescribeLoadedSave(true);
        host::SceneManager::LoadScene(SceneName(SceneID::UserCreation));
        return;
    }
    GameController::Create();
    DescribeLoadedSave(false);
    if (CurrentUser->_club >= 0) {
        if (world.myClub) CheckCurrentLoanPlayers();
        if (TRVNotificationManager* notifications = TRVNotificationManager::Instance) {
            notifications->CheckNotificationPrompts();
            notifications->SetUpReturnNotifications();
        }
    }
    ScreenRequests::Post(ScreenRequest::LoadScene{SceneID::Hub});
}

void DataManager::DescribeLoadedSave(bool newGame)
{
    // The load and save screen shows these for the save on disk; a new game has none yet.
    const Club* club = newGame ? nullptr : world.myClub;
    const std::string clubName = club ? club->_clubName : std::string();
    const std::string date = newGame ? std::string() : DateManager::GetDate().ToString("d");
    if (PrefKeys::LocalSaveClub.Get() == clubName && PrefKeys::LocalSaveGameDate.Get() == date) return;
    PrefKeys::LocalSaveClub.Set(clubName);
    PrefKeys::LocalSaveGameDate.Set(date);
    host::Prefs::Save();
}

void DataManager::PostLoadStaffCheck()
{
    for (const auto& s : Staff)
        if (s && s->_retiring && s->GetAge() <= 44) s->_retiring = false;
}

void DataManager::CheckCurrentLoanPlayers()
{
    Club* club = world.myClub;
    if (!club || !CurrentUser) return;
    for (Player* player : club->_squad._loanedOut) CurrentUser->LoanOutPlayer(*player);
}

void DataManager::DebugDataCheck() const
{
    host::Log::Info("DebugDataCheck LastSave = " + std::to_string(PrefKeys::LastSave.Get()) +
                    ", SaveVersion1 = " + std::to_string(PrefKeys::SaveVersion1.Get()) +
                    ", SaveVersion2 = " + std::to_string(PrefKeys::SaveVersion2.Get()) +
                    ", SaveVersion3 = " + std::to_string(PrefKeys::SaveVersion3.Get()));
    std::vector<bool> seenPlayer(65536), seenClub(65536), seenStaff(65536);
    const auto slot = [](int16_t id) { return static_cast<size_t>(static_cast<uint16_t>(id)); };
    for (const auto& p : Players) {
        if (!p) {
            host::Log::Error("**** Player error ****");
            continue;
        }
        if (seenPlayer[slot(p->_pID)]) host::Log::Error("**** Player duplicate error ****");
        seenPlayer[slot(p->_pID)] = true;
    }
    for (const auto& c : Clubs) {
        if (!c || c->_clubID == -1) {
            host::Log::Error("**** Club error ****");
            continue;
        }
        if (seenClub[slot(c->_clubID)]) host::Log::Error("**** Club duplicate error ****");
        seenClub[slot(c->_clubID)] = true;
    }
    for (const auto& s : Staff) {
        if (!s) {
            host::Log::Error("**** Staff error ****");
            continue;
        }
        if (seenStaff[slot(s->_staffID)]) host::Log::Error("**** Staff duplicate error ****");
        seenStaff[slot(s->_staffID)] = true;
    }
}

::UserMessageData* DataManager::UserMsgData() const { return CurrentUser ? &CurrentUser->userMessageData : nullptr; }

::UserMoraleData* DataManager::UserMoraleData() const { return CurrentUser ? &CurrentUser->userMoraleData : nullptr; }

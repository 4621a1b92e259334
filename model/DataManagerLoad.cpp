// Start-up of the data store and the step-by-step load of a saved game or the seed world.
#include "model/DataManager.h"

#include "host/core/Files.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "host/core/SceneManager.h"
#include "host/core/Time.h"
#include "model/CompetitionsLink.h"
#include "model/DateManager.h"
#include "model/MarketsLink.h"
#include "model/MessagesLink.h"
#include "model/OnlineLink.h"
#include "model/PrefKeys.h"
#include "model/SceneID.h"
#include "model/SimulationLink.h"
#include "model/ScreenRequests.h"

namespace {

const char* const kUserFile = "UserBinary.trv";
const char* const kStaffFile = "StaffBinary.trv";
const char* const kClubsFile = "ClubsBinary.trv";
const char* const kPlayersFile = "PlayerBinary.trv";
const char* const kFixturesFile = "FixturesBinary.trv";

// The load's own failure: ends the load into recovery like a damaged file.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

int Deserialize(Club& record, const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return record.Deserialize(data, index, saveVersion);
}
int Deserialize(Player& record, const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return record.Deserialize(data, index, saveVersion);
}
int Deserialize(Staff& record, const std::vector<uint8_t>& data, int index, int)
{
    return record.Deserialize(data, index);
}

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
    OnlineLink::Get().FirebaseManagerStartupUseFirebase();
}

void DataManager::Update()
{
    if (Instance != this) return;
    OnlineLink& cloud = OnlineLink::Get();
    if (!cloud.FirebaseManagerExists() || !cloud.FirebaseManagerAwaitingLogin()) return;
    cloud.FirebaseManagerLoginStarted();
    if (cloud.FirebaseManagerFirebaseAvailable())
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
    (OnlineLink::Get().LoginPanelShouldBypass() ? loadSaveGamePanel : loginPanel)->gameObject()->SetActive(true);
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
    GlobalFilePath = GetGlobalFilePath();
    StartCoroutine(LoadData1(loadLocal, saveVersion));
}

host::Task DataManager::FetchFile(bool loadLocal, const char* fileName, bool required,
                                  std::optional<std::vector<uint8_t>>& bytes)
{
    bytes.reset();
    if (loadLocal) {
        // A missing record file raises here and sends the load into recovery.
        if (required || host::Files::FileExists(GlobalFilePath + fileName))
            bytes = host::Files::ReadBytes(GlobalFilePath + fileName);
        co_return;
    }
    OnlineLink& cloud = OnlineLink::Get();
    cloud.FirebaseManagerDownloadSaveFile(fileName);
    co_await host::WaitUntil([&cloud] { return !cloud.FirebaseManagerCloudResultsPending(); });
    bytes = cloud.FirebaseManagerTakeCloudBinary();
}

template <typename Record>
std::vector<std::unique_ptr<Record>> DataManager::ReadListFile(const std::vector<uint8_t>& data, int saveVersion)
{
    // Read into a list of its own first: a damaged file adds nothing to the store.
    std::vector<std::unique_ptr<Record>> read;
    int index = 0;
    while (index < static_cast<int>(data.size())) {
        auto record = std::make_unique<Record>();
        const int next = Deserialize(*record, data, index, saveVersion);
        if (next <= index) throw LoadError("a record at byte " + std::to_string(index) + " reads no bytes");
        index = next;
        read.push_back(std::move(record));
    }
    return read;
}

void DataManager::FillEmptyPlayerPool()
{
    for (int16_t code : {0, -1, -2, -3, -4})
        for (const auto& p : Players)
            if (p->_clubID == code) EmptyPlayers.push_back(p.get());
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
    ResetData(true, true);
}

void DataManager::CloudLoadFailed(const std::string& message)
{
    // The local slots played no part in this load: they are neither copied as damaged nor read in
    // its place, and the half-read cloud user carries nothing over.
    host::Log::Error("Cloud load failed: " + message);
    m_loadRunning = false;
    CurrentUser.reset();
    ResetData(false, false);
    OnlineLink::Get().LoadSaveGamePanelSetOverrideTitleMsg("Load failed");
}

host::Task DataManager::LoadData1(bool loadLocal, int saveVersion)
{
    host::Log::Info("Load Started version " + std::to_string(saveVersion));
    m_loadRunning = true;
    co_await host::WaitUntil([this] { return filesCopied; });

    if (_loadFailures == 0) GlobalFilePath = GetGlobalFilePath();
    bool newGame = false;
    if (_staffOrdered.empty())
        for (int role = 0; role < static_cast<int>(StaffType::Max); ++role) _staffOrdered[static_cast<StaffType>(role)];

    DataLoaded = false;
    _progressText = "LoadingUser";
    std::string failure;
    // The file or step being read, named in the failure.
    std::string step;
    std::optional<std::vector<uint8_t>> bytes;
    // A cloud step that receives nothing ends the load without recovery.
    const auto nothingFromCloud = [&](const char* file) {
        if (loadLocal || bytes) return false;
        host::Log::Error(std::string("Nothing was downloaded for ") + file);
        m_loadRunning = false;
        return true;
    };

    try {
        step = kUserFile;
        co_await FetchFile(loadLocal, kUserFile, false, bytes);
        if (nothingFromCloud(kUserFile)) co_return;
        // Only a user record read whole becomes the current user: recovery carries its values over.
        auto user = std::make_unique<TRVUser>();
        if (bytes)
            user->Deserialize(*bytes, saveVersion);
        else
            newGame = true;
        CurrentUser = std::move(user);
        _progressText = "LoadingStaff";
        co_await host::NextFrame();

        step = kStaffFile;
        co_await FetchFile(loadLocal, kStaffFile, true, bytes);
        if (nothingFromCloud(kStaffFile)) co_return;
        world.AddStaff(ReadListFile<::Staff>(*bytes, saveVersion));
        _staffInit = true;
        _progressText = "LoadingClubs";
        co_await host::NextFrame();

        step = kClubsFile;
        co_await FetchFile(loadLocal, kClubsFile, true, bytes);
        if (nothingFromCloud(kClubsFile)) co_return;
        world.AddClubs(ReadListFile<Club>(*bytes, saveVersion));
        _clubsInit = true;
        _progressText = "LoadingPlayers";
        co_await host::NextFrame();

        step = kPlayersFile;
        co_await FetchFile(loadLocal, kPlayersFile, true, bytes);
        if (!loadLocal) host::Log::Info("player download complete");
        if (!loadLocal && !bytes) host::Log::Error("Player binary is null");
        if (nothingFromCloud(kPlayersFile)) co_return;
        world.AddPlayers(ReadListFile<Player>(*bytes, saveVersion));
        if (!loadLocal) host::Log::Info("Players Deserialized");
        if (loadLocal) FillEmptyPlayerPool();
        _playersInit = true;
        int older = 0;
        for (const auto& p : Players)
            if (p->GetAge() > 21) ++older;
        host::Log::Info("Players older than 21: " + std::to_string(older));
        _progressText = "LoadingFixtures";
        co_await host::NextFrame();

        if (!CurrentUser->_gameDate.empty())
            DateManager::SetDate(std::string_view(CurrentUser->_gameDate));
        else
            DateManager::SetDate(DateManager::GetGameStartDate());

        bool timedOut = false;
        MarketsLink& markets = MarketsLink::Get();
        step = "the staff market";
        markets.StaffTransferMarketLoad(loadLocal);
        co_await WaitForFlag([&markets] { return markets.StaffTransferMarketLoadComplete(); }, "the staff market", timedOut);
        if (timedOut) throw LoadError("The staff market did not load");
        step = "the transfer market";
        markets.TransferMarketLoad(loadLocal);
        co_await WaitForFlag([&markets] { return markets.TransferMarketLoadComplete(); }, "the transfer market", timedOut);
        if (timedOut) throw LoadError("The transfer market did not load");
        MessagesLink& messages = MessagesLink::Get();
        step = "the mail";
        messages.MailManagerLoad(loadLocal);
        co_await WaitForFlag([&messages] { return messages.MailManagerLoadComplete(); }, "the mail", timedOut);
        if (timedOut) throw LoadError("The mail did not load");
        messages.MailManagerClearNullPlayerEmails();
        step = "the ticker tape";
        messages.TickerTapeListLoad(loadLocal);
        co_await WaitForFlag([&messages] { return messages.TickerTapeListLoadComplete(); }, "the ticker tape", timedOut);
        if (timedOut) throw LoadError("The ticker tape did not load");

        OnlineLink& cloud = OnlineLink::Get();
        step = "the rewards";
        cloud.RewardsListLoad();
        CompetitionsLink& competitions = CompetitionsLink::Get();
        bool fixturesExist = false;
        if (loadLocal) {
            fixturesExist = host::Files::FileExists(GlobalFilePath + kFixturesFile);
        } else {
            cloud.FirebaseManagerDoesCloudSaveExist(kFixturesFile);
            co_await host::WaitUntil([&cloud] { return !cloud.FirebaseManagerCloudResultsPending(); });
            fixturesExist = cloud.FirebaseManagerCloudQueryResults();
        }
        step = kFixturesFile;
        if (fixturesExist) {
            if (loadLocal) {
                competitions.FixtureManagerLoadFixtures(GlobalFilePath + kFixturesFile);
            } else {
                // Read from the downloaded bytes: the local slot's own fixture file stays as it is.
                co_await FetchFile(false, kFixturesFile, true, bytes);
                if (nothingFromCloud(kFixturesFile)) co_return;
                competitions.FixtureManagerLoadFixturesBytes(*bytes);
            }
            host::Log::Info("Fixtures Loaded");
            co_await host::NextFrame();
            competitions.CompetitionManagerInitialiseLoadedGame(false);
        } else {
            competitions.CompetitionManagerInitialiseLoadedGame(true);
            competitions.FixtureManagerGenerateFixtures(true);
            competitions.ContinentalCompetitionsInitialise();
        }
        step = "the clubs' set-up";
        _fixturesInit = true;
        for (const auto& club : Clubs) club->Initialise(newGame);
        for (const auto& club : Clubs) club->PostInitialisation();
        competitions.CompetitionManagerUpdateClubRanks();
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
    SimulationLink::Get().YouthManagerLoad();
    co_await host::NextFrame();
    FinishLoad(newGame);
}

void DataManager::FinishLoad(bool newGame)
{
    BuildStaffOrdered();
    PostLoadStaffCheck();
    DataLoaded = true;
    m_loadRunning = false;
    OnlineLink::Get().LoadSaveGamePanelSetOverrideTitleMsg("Load complete");

    // A recovered slot becomes the current one, so the next save writes over the damaged slot and
    // never over the one just read.
    for (int slot = 1; slot <= 3 && _loadFailures > 0; ++slot)
        if (GlobalFilePath == SlotFolder(slot) && PrefKeys::LastSave.Get() != slot) {
            PrefKeys::LastSave.Set(slot);
            host::Prefs::Save();
        }

    if (newGame) {
        host::SceneManager::LoadScene(SceneName(SceneID::UserCreation));
        return;
    }
    SimulationLink& simulation = SimulationLink::Get();
    simulation.GameControllerCreate();
    if (CurrentUser->_club >= 0) {
        if (world.myClub) CheckCurrentLoanPlayers();
        OnlineLink& online = OnlineLink::Get();
        if (online.TRVNotificationManagerExists()) {
            online.TRVNotificationManagerCheckNotificationPrompts();
            online.TRVNotificationManagerSetUpReturnNotifications();
        }
    }
    ScreenRequests::Post(ScreenRequest::LoadScene{SceneID::Hub});
}

void DataManager::PostLoadStaffCheck()
{
    for (const auto& s : Staff)
        if (s && s->_retiring && s->GetAge() <= 44) s->_retiring = false;
}

void DataManager::CheckCurrentLoanPlayers()
{
    SimulationLink& simulation = SimulationLink::Get();
    Club* club = world.myClub;
    if (!club || !CurrentUser) return;
    const std::vector<Player*>* loanedOut = simulation.SquadControllerGetLoanedOutPlayers(*club);
    if (!loanedOut) return;
    for (Player* player : *loanedOut) simulation.TRVUserLoanOutPlayer(*CurrentUser, *player);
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

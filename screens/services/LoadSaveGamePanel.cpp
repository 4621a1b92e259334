/*
 * Lets the player choose between the local save, the cloud save and a new game, and copies the
 * local save to the cloud. BringIn resets the screen and asks the data store and the cloud what
 * exists; the answers only set flags, which Update turns into buttons, slates and title each
 * frame. Cloud callbacks write to a shared CloudAnswers block rather than to the panel, and a new
 * block for each visit keeps late answers out. Longer work runs through the state held in that
 * block: the buttons and callbacks set it, and ApplyState acts on it.
 */
#include "screens/services/LoadSaveGamePanel.h"

#include "host/core/Clock.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Platform.h"
#include "host/core/Prefs.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/PrefKeys.h"
#include "model/Utils.h"
#include "screens/services/StartScreens.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelGroup.h"

#include <charconv>

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// BringIn sends one existence query for each file index, 0 to 8.
constexpr int kFiles = 9;

// The children's names are built from the slate's name: "Local Save Slate" yields "Local Save
// Slate Club" and "Local Save Slate Date", which Create looks up. The caption is a fixed term,
// while the other two texts are filled at run time.
Part Slate(const std::string& name, const char* captionTerm, float left, float right)
{
    return MakePart(PartKind::Image, name, Between({left, 0.42f}, {right, 0.8f})).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, name + " Caption", Between({0.05f, 0.68f}, {0.95f, 0.95f})).Term(captionTerm).Style("Body"),
        MakePart(PartKind::Text, name + " Club", Between({0.05f, 0.36f}, {0.95f, 0.64f})).Style("Body"),
        MakePart(PartKind::Text, name + " Date", Between({0.05f, 0.06f}, {0.95f, 0.32f})).Style("Body"),
    });
}

Part Button(const std::string& name, const char* term, host::Vector2 min, host::Vector2 max, const char* style)
{
    return MakePart(PartKind::Button, name, Between(min, max)).Term(term).Sprite("RoundedPanel").Style(style);
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "LoadSaveGamePanel";
    layout.root = MakePart(PartKind::Image, "Load Save Game", ui::Fill()).Style("Backdrop").Children({
        // Room for two lines: a refused load's reason is long, and a line that does not fit is not drawn.
        MakePart(PartKind::Text, "Load Save Title", Between({0.05f, 0.82f}, {0.95f, 0.99f})).Style("Title"),
        Slate("Local Save Slate", "LocalSaveSlateTitle", 0.06f, 0.46f),
        Slate("Cloud Save Slate", "CloudSaveSlateTitle", 0.54f, 0.94f),
        Button("Load Local Save", "LoadLocalSave", {0.1f, 0.28f}, {0.42f, 0.39f}, "ButtonGold"),
        Button("Load Cloud Save", "LoadCloudSave", {0.58f, 0.28f}, {0.9f, 0.39f}, "ButtonGold"),
        Button("Save Local To Cloud", "SaveLocalToCloud", {0.06f, 0.12f}, {0.34f, 0.23f}, "ButtonBlue"),
        Button("Delete Cloud Save", "DeleteCloudSave", {0.36f, 0.12f}, {0.64f, 0.23f}, "ButtonBlue"),
        Button("Start New Game", "StartNewGame", {0.66f, 0.12f}, {0.94f, 0.23f}, "ButtonGold"),
        MakePart(PartKind::Text, "Load Save Error", Between({0.05f, 0.01f}, {0.95f, 0.1f})).Style("Progress"),
    });
    // Each name here has a matching Bind call in Create.
    layout.handlers = {"Load Local Save", "Load Cloud Save", "Save Local To Cloud", "Delete Cloud Save", "Start New Game"};
    return layout;
}

// Switches the whole object on or off; whether a visible button can be pressed is set separately
// by EnableButtons.
void Show(host::Button* button, bool shown)
{
    if (button) button->gameObject()->SetActive(shown);
}

bool Shown(const host::Button* button) { return button && button->gameObject()->activeSelf(); }

// The device's date of a moment, as the host's culture writes a short date.
std::string ShortDate(int64_t unixSeconds)
{
    // The moment is reached by its distance from now: a save made 86400 seconds ago gives an
    // offset of -86400, and so yesterday's date.
    return host::Clock::Now().AddSeconds(unixSeconds - host::Clock::UnixTimeSeconds()).date.ToString("d");
}

// The whole text has to be a number that fits: "12" gives 12, while "12a", an empty text or an
// overflowing value gives 0.
int32_t ParseVersion(const std::string& text)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

const ui::ScreenLayout& LoadSaveGamePanel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void LoadSaveGamePanel::Register() { ui::DeclaredScreens::Register(Layout()); }

LoadSaveGamePanel* LoadSaveGamePanel::Create(host::GameObject* parent)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, true);
    host::GameObject* root = built.root();
    // Kept inactive until the pointers are filled and the buttons bound, because activation can
    // lead through OnEnable to BringIn, which uses them.
    root->SetActive(false);
    auto* panel = root->AddComponent<LoadSaveGamePanel>();
    // Back to the sign-in screen would only come back here: the choice is made on this screen.
    panel->m_allowBackOnEsc = false;
    panel->titleText = built.Get<host::Text>("Load Save Title");
    panel->loadCloudSaveBtn = built.Get<host::Button>("Load Cloud Save");
    panel->loadLocalSaveBtn = built.Get<host::Button>("Load Local Save");
    panel->saveLocalToCloudBtn = built.Get<host::Button>("Save Local To Cloud");
    panel->deleteCloudSaveBtn = built.Get<host::Button>("Delete Cloud Save");
    panel->startNewGameBtn = built.Get<host::Button>("Start New Game");
    panel->errorText = built.Get<host::Text>("Load Save Error");
    panel->saveGameSlate = built.Find("Local Save Slate");
    panel->cloudGameSlate = built.Find("Cloud Save Slate");
    panel->currentClub = built.Get<host::Text>("Local Save Slate Club");
    panel->saveDate = built.Get<host::Text>("Local Save Slate Date");
    panel->cloudCurrentClub = built.Get<host::Text>("Cloud Save Slate Club");
    panel->cloudSaveDate = built.Get<host::Text>("Cloud Save Slate Date");
    built.Bind("Load Local Save", [panel] { panel->OnLoadLocalSave(); });
    built.Bind("Load Cloud Save", [panel] { panel->OnLoadCloudSave(); });
    built.Bind("Save Local To Cloud", [panel] { panel->OnSaveLocalSaveToCloud(); });
    built.Bind("Delete Cloud Save", [panel] { panel->OnDeleteCloudSave(); });
    built.Bind("Start New Game", [panel] { panel->OnStartNewGame(); });
    root->SetActive(true);
    return panel;
}

// The state is kept as an atomic integer in the answers block so that cloud callbacks can change
// it without touching the panel. The acquire here pairs with the release stores, so what a
// callback wrote before the state is visible once the new state is read.
LoadSaveGamePanel::LoadSaveState LoadSaveGamePanel::CurrentState() const
{
    return static_cast<LoadSaveState>(m_answers->currentState.load(std::memory_order_acquire));
}

void LoadSaveGamePanel::SetState(LoadSaveState state)
{
    m_answers->currentState.store(static_cast<int32_t>(state), std::memory_order_release);
}

// The title is only stored here; Update copies it to the text on screen.
void LoadSaveGamePanel::SetTitle(const std::string& title) { m_answers->titleString.Set(title); }

void LoadSaveGamePanel::OnEnable()
{
    // The data store shows the screen by activating it: it comes in through its group.
    if (HasParentGroup() && GetParentGroup()->ActivePanel() != this) BringIn();
}

void LoadSaveGamePanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // A new block: answers still under way for the last fill land in the old one.
    m_answers = std::make_shared<CloudAnswers>();
    if (errorText) errorText->gameObject()->SetActive(false);
    if (titleText) titleText->SetText({});
    overrideTitleMsg.Clear();
    // This flag belongs to the panel and not to the answers block, so the new block does not reset
    // it.
    cloudLoadFailed.store(false, std::memory_order_release);

    FirebaseManager* cloud = FirebaseManager::Instance;
    signedIn = cloud && cloud->IsSignedIn();
    // Each question has two flags, one for "answered" and one for "yes", so that a pending answer
    // is not taken for a missing save.
    localResultReturned = localSaveAvailable = false;
    localBinaryResultReturned = localBinarySaveAvailable = false;
    buttonsSetUp = localButtonsSetUp = cloudButtonsSetUp = false;

    // These buttons stay hidden until an answer calls for them, whereas a new game can be started
    // without waiting.
    for (host::Button* button : {loadCloudSaveBtn, loadLocalSaveBtn, saveLocalToCloudBtn}) Show(button, false);
    if (saveGameSlate) saveGameSlate->SetActive(false);
    if (cloudGameSlate) cloudGameSlate->SetActive(false);
    Show(startNewGameBtn, true);
    EnableButtons(true);

    if (signedIn) {
        // Being offline is recorded as "no cloud save" before the queries go out, so the screen
        // does not have to wait for them.
        CheckInternetConnection();
        for (int i = 0; i < kFiles; ++i) {
            // Each query holds its own reference to the block, which keeps it alive even after a
            // later BringIn has replaced it.
            std::shared_ptr<CloudAnswers> answers = m_answers;
            cloud->DoesCloudSaveExist(
                [answers](const std::string& name, const FirebaseManager::SaveInfo& info) { OnCloudSaveExists(*answers, name, info); },
                [answers](const std::string&) { OnCloudSaveDoesntExist(*answers); }, FirebaseManager::GetFilename(i),
                FirebaseManager::FileType::SaveGame);
        }
    } else {
        // Signed out, the cloud question is answered at once, so ApplyCloudResult can finish
        // without a query.
        OnCloudSaveDoesntExist(*m_answers);
    }

    // A one-time request: it is cleared before it is acted on, so the next visit shows the choice
    // again. The local queries are skipped, since the new game starts loading straight away.
    if (forceRestart) {
        forceRestart = false;
        OnStartNewGameWithoutWarning();
        return;
    }
    if (DataManager* store = DataManager::Instance) {
        store->DoesLocalSaveExist([this](int64_t date) { OnLocalSaveExists(date); }, [this] { OnLocalSaveDoesntExist(); });
        store->DoesLocalBinarySaveExist([this] { OnLocalBinarySaveExists(); }, [this] { OnLocalBinarySaveDoesntExist(); });
    }
}

void LoadSaveGamePanel::CheckInternetConnection()
{
    // No web probe is made: the host's reachability alone decides.
    if (!host::Platform::Current().NetworkReachable()) OnNoInternetConnection(*m_answers);
}

// Affects only whether the buttons respond; hidden ones stay hidden.
void LoadSaveGamePanel::EnableButtons(bool enable)
{
    for (host::Button* button : {loadCloudSaveBtn, loadLocalSaveBtn, saveLocalToCloudBtn, deleteCloudSaveBtn, startNewGameBtn})
        if (button) button->SetInteractable(enable);
}

// --- Buttons.

void LoadSaveGamePanel::OnLoadLocalSave()
{
    // The buttons are locked so that a second choice cannot start during the load; OnLoadFailed
    // unlocks them.
    EnableButtons(false);
    SetTitle(host::Localisation::Get("LoadingPlain"));
    SetState(LoadSaveState::loading);
    // Restarts the title's dots from none.
    timeInState = 0.0f;
    if (DataManager* store = DataManager::Instance) store->PostLogin(true, DataManager::GetSaveVersion(-1));
}

void LoadSaveGamePanel::OnLoadCloudSave()
{
    EnableButtons(false);
    SetTitle(host::Localisation::Get("LoadingPlain"));
    // The same path as a local load, except that PostLogin gets false as its first argument.
    SetState(LoadSaveState::loading);
    timeInState = 0.0f;
    // The version passed is only a hint: the cloud copy's manifest gives the one it is read with.
    if (DataManager* store = DataManager::Instance)
        store->PostLogin(false, m_answers->cloudSaveVersion.load(std::memory_order_acquire));
}

void LoadSaveGamePanel::OnSaveLocalSaveToCloud()
{
    FirebaseManager* cloud = FirebaseManager::Instance;
    if (!cloud) return;
    EnableButtons(false);
    // Both flags are cleared before the deletion starts. A leftover doCloudUpload would start the
    // upload before the old files are gone, and a leftover uploadFailed would make
    // ApplyLocalResult unlock the button in mid-upload.
    m_answers->doCloudUpload.store(false, std::memory_order_release);
    m_answers->uploadFailed.store(false, std::memory_order_release);
    SetTitle(host::Localisation::Get("SavingGamePlain"));
    SetState(LoadSaveState::uploading);
    timeInState = 0.0f;
    std::shared_ptr<CloudAnswers> answers = m_answers;
    // The old cloud files are deleted first. The callback only raises a flag, and ApplyState
    // starts the upload from Update when it sees it.
    cloud->FireBaseDeleteGameSaveFiles([answers] { answers->doCloudUpload.store(true, std::memory_order_release); });
}

void LoadSaveGamePanel::OnDeleteCloudSave()
{
    FirebaseManager* cloud = FirebaseManager::Instance;
    if (!cloud) return;
    EnableButtons(false);
    std::shared_ptr<CloudAnswers> answers = m_answers;
    // Once the deletion is done, the refreshing state makes ApplyState dismiss the panel and bring
    // it in again, which asks the cloud afresh.
    cloud->FireBaseDeleteGameSaveFiles(
        [answers] { answers->currentState.store(static_cast<int32_t>(LoadSaveState::refreshing), std::memory_order_release); });
}

void LoadSaveGamePanel::OnStartNewGame()
{
    // The choice goes to the warning panel first; nothing is wiped here.
    if (newGameWarning) newGameWarning->BringIn();
}

void LoadSaveGamePanel::OnStartNewGameWithoutWarning()
{
    // The coaching level is carried into the new career with the warning's three values.
    const int badge = PrefKeys::Badge.Get(-1);
    // The badge has to be read before this wipe. It is written back only if it was 0 or more, as
    // -1 stands for a value that was never set.
    StartNewGameWarning::WipeKeepingCarriedOver();
    if (badge >= 0) PrefKeys::Badge.Set(badge);
    // On disk at once: the game may be closed before the new career's first save.
    host::Prefs::Save();
    host::Screen::SetOrientation(host::ScreenOrientation::LandscapeLeft);
    // The new career takes the local load path, now that the old values are wiped.
    OnLoadLocalSave();
}

// --- Callbacks.

void LoadSaveGamePanel::OnCloudSaveExists(CloudAnswers& answers, const std::string& filename,
                                          const FirebaseManager::SaveInfo& saveInfo)
{
    // The fields are creation date, club, game date and version, in that order. An empty one is
    // skipped, so that a file without details does not erase what another file supplied.
    if (!saveInfo[0].empty()) answers.cloudSaveCreationDate.Set(saveInfo[0]);
    if (!saveInfo[1].empty()) answers.cloudSaveTeam.Set(saveInfo[1]);
    if (!saveInfo[2].empty()) answers.cloudSaveGameDate.Set(saveInfo[2]);
    if (!saveInfo[3].empty()) answers.cloudSaveVersion.store(ParseVersion(saveInfo[3]), std::memory_order_release);
    const int index = FirebaseManager::GetFileIndex(filename);
    // A name that has no index is not one of the save's files and does not count towards the set.
    if (index < 0) return;
    answers.cloudSaveFilesFound[static_cast<size_t>(index)].store(true, std::memory_order_release);
    // The save counts as available only when every file has been found; with one still open, the
    // loop returns and a later answer completes the set.
    for (const auto& found : answers.cloudSaveFilesFound)
        if (!found.load(std::memory_order_acquire)) return;
    // Availability is stored before the "returned" flag because readers test the latter first; the
    // other way round they could see an answer that still says "no save".
    answers.cloudSaveAvailable.store(true, std::memory_order_release);
    answers.cloudResultReturned.store(true, std::memory_order_release);
}

// One missing file is enough to report the whole cloud save as absent, since a partial set cannot
// be loaded.
void LoadSaveGamePanel::OnCloudSaveDoesntExist(CloudAnswers& answers)
{
    answers.cloudSaveAvailable.store(false, std::memory_order_release);
    answers.cloudResultReturned.store(true, std::memory_order_release);
}

// Marking the internet as unavailable also rules out the upload offer in ApplyLocalResult, unless
// a cloud save is known.
void LoadSaveGamePanel::OnNoInternetConnection(CloudAnswers& answers)
{
    answers.internetAvailable.store(false, std::memory_order_release);
    OnCloudSaveDoesntExist(answers);
}

void LoadSaveGamePanel::OnUploadComplete(CloudAnswers& answers, const std::string& filename)
{
    const int index = FirebaseManager::GetFileIndex(filename);
    if (index < 0) return;
    // Works like the search for existing files: the upload is finished only when each file's flag
    // is set, in whatever order the files complete.
    answers.cloudSaveFilesUploaded[static_cast<size_t>(index)].store(true, std::memory_order_release);
    for (const auto& uploaded : answers.cloudSaveFilesUploaded)
        if (!uploaded.load(std::memory_order_acquire)) return;
    // The title is set before the state, so the success text is in place by the time Update sees
    // uploadFinished.
    answers.titleString.Set(host::Localisation::Get("CloudSaveUploadSuccessful"));
    answers.currentState.store(static_cast<int32_t>(LoadSaveState::uploadFinished), std::memory_order_release);
}

// Leaving the uploading state stops the animated title, which would otherwise overwrite the error
// on the next frame. The flag lets ApplyLocalResult unlock the upload button for another try.
void LoadSaveGamePanel::OnUploadFailed(CloudAnswers& answers, const std::string& errorMsg)
{
    answers.titleString.Set(errorMsg);
    answers.uploadFailed.store(true, std::memory_order_release);
    answers.currentState.store(static_cast<int32_t>(LoadSaveState::none), std::memory_order_release);
}

void LoadSaveGamePanel::OnLocalSaveExists(int64_t creationDate)
{
    // The date is kept as Unix seconds and formatted only when the slate is shown.
    localeSaveCreationDate = creationDate;
    localResultReturned = true;
    localSaveAvailable = true;
}

void LoadSaveGamePanel::OnLocalSaveDoesntExist()
{
    localResultReturned = true;
    localSaveAvailable = false;
}

// The binary save is asked about separately: it decides whether an upload can be offered when no
// cloud save exists.
void LoadSaveGamePanel::OnLocalBinarySaveExists()
{
    localBinaryResultReturned = true;
    localBinarySaveAvailable = true;
}

void LoadSaveGamePanel::OnLocalBinarySaveDoesntExist()
{
    localBinaryResultReturned = true;
    localBinarySaveAvailable = false;
}

void LoadSaveGamePanel::ShowLoading()
{
    SetTitle(host::Localisation::Get("LoadingPlain"));
    SetState(LoadSaveState::loading);
}

void LoadSaveGamePanel::ShowSaving()
{
    SetTitle(host::Localisation::Get("SavingGamePlain"));
    SetState(LoadSaveState::uploading);
}

void LoadSaveGamePanel::ShowError(const std::string& errorMsg)
{
    // With the state at none, no animation replaces the message.
    SetTitle(errorMsg);
    SetState(LoadSaveState::none);
}

void LoadSaveGamePanel::OnAllUploadComplete()
{
    SetState(LoadSaveState::uploadFinished);
    SetTitle(host::Localisation::Get("CloudSaveUploadSuccessful"));
}

void LoadSaveGamePanel::OnLoadFailed() { EnableButtons(true); }

// --- Per frame.

std::string LoadSaveGamePanel::AnimatedTitle(const std::string& text, const std::string& colourHex, float timeInState)
{
    // The count steps every half second and wraps after two: 1.6 seconds gives 3 dots, 2.0 seconds
    // gives 4 % 4, which is none.
    const int n = static_cast<int>(2.0f * timeInState) % 4;
    const std::string dots(static_cast<size_t>(n), '.');
    // The same number of fully transparent dots goes in front, so the words of a centred title
    // stay still while the visible dots come and go.
    return "<color=#00000000>" + dots + "</color><color=#" + colourHex + ">" + text + dots + "</color>";
}

void LoadSaveGamePanel::Update()
{
    BasePanel::Update();
    if (!IsActive()) return;
    // The answers are applied before the state, and the title is copied last, so a change made by
    // any of these steps shows in the same frame.
    ApplyLocalResult();
    ApplyCloudResult();
    ApplyState();
    const std::string title = m_answers->titleString.Get();
    // The text is set only when it differs, which spares the component needless updates.
    if (titleText && titleText->text() != title) titleText->SetText(title);
}

void LoadSaveGamePanel::ApplyLocalResult()
{
    // Waits for both local answers and then runs once per visit, even when there is no save to
    // show.
    if (!localButtonsSetUp && localResultReturned && localBinaryResultReturned) {
        if (localSaveAvailable) {
            ShowSaveGameSlate();
            Show(loadLocalSaveBtn, true);
            Show(startNewGameBtn, true);
        }
        localButtonsSetUp = true;
    }
    // Shown once, never hidden again here.
    const CloudAnswers& answers = *m_answers;
    const bool cloudSave = answers.cloudResultReturned.load(std::memory_order_acquire) &&
                           answers.cloudSaveAvailable.load(std::memory_order_acquire);
    // With no cloud save yet, an upload needs a signed-in user, a connection and a binary save.
    // Signed in and online with both local saves present, the button appears although the cloud is
    // empty.
    const bool canUpload = signedIn && answers.internetAvailable.load(std::memory_order_acquire) && localBinarySaveAvailable;
    if (!Shown(saveLocalToCloudBtn) && localSaveAvailable && (cloudSave || canUpload)) Show(saveLocalToCloudBtn, true);
    if (answers.uploadFailed.load(std::memory_order_acquire) && saveLocalToCloudBtn) saveLocalToCloudBtn->SetInteractable(true);
}

void LoadSaveGamePanel::ApplyCloudResult()
{
    const CloudAnswers& answers = *m_answers;
    // Runs once for each BringIn, on the first frame after the cloud question is settled.
    if (cloudButtonsSetUp || !answers.cloudResultReturned.load(std::memory_order_acquire)) return;
    if (answers.cloudSaveAvailable.load(std::memory_order_acquire)) {
        ShowCloudSaveGameSlate();
        Show(loadCloudSaveBtn, true);
        Show(startNewGameBtn, true);
    }
    cloudButtonsSetUp = true;
    // The title is cleared only when idle, so a load or upload already under way keeps its
    // progress text.
    if (CurrentState() == LoadSaveState::none) SetTitle({});
}

void LoadSaveGamePanel::ApplyState()
{
    // The animated title carries its colour in markup, so the text's own colour is passed on, with
    // white as the fallback.
    const std::string colour = titleText ? Utils::ColorToHex(titleText->color()) : std::string("FFFFFF");
    switch (CurrentState()) {
    case LoadSaveState::loading: {
        // The exchange reads and clears the flag in one step, so each failure is handled once.
        if (cloudLoadFailed.exchange(false, std::memory_order_acq_rel)) {
            // A refused cloud load: its reason stays as the title and the choice is given back.
            SetTitle(overrideTitleMsg.Get());
            SetState(LoadSaveState::none);
            OnLoadFailed();
            break;
        }
        // A message from the load replaces the animation but leaves the state at loading.
        const std::string override = overrideTitleMsg.Get();
        if (!override.empty()) {
            SetTitle(override);
            break;
        }
        timeInState += host::Time::deltaTime;
        SetTitle(AnimatedTitle(host::Localisation::Get("LoadingPlain"), colour, timeInState));
        break;
    }
    case LoadSaveState::uploading:
        timeInState += host::Time::deltaTime;
        SetTitle(AnimatedTitle(host::Localisation::Get("SavingGamePlain"), colour, timeInState));
        // Taking the flag with an exchange starts a single upload for each finished deletion,
        // although this case runs every frame.
        if (m_answers->doCloudUpload.exchange(false, std::memory_order_acq_rel)) StartUpload();
        break;
    case LoadSaveState::uploadFinished:
        host::Log::Info("Cloud save uploaded: 9 files");
        EnableButtons(true);
        // The cloud now holds the local save, so its version is the local one; a cloud load after
        // this passes that number on.
        m_answers->cloudSaveVersion.store(DataManager::GetSaveVersion(-1), std::memory_order_release);
        UpdateCloudSlate();
        // Going back to none makes this case run just once, while the success title stays on
        // screen.
        SetState(LoadSaveState::none);
        break;
    case LoadSaveState::refreshing:
        // The state is reset first, as BringIn replaces the answers block and may start a state of
        // its own.
        SetState(LoadSaveState::none);
        Dismiss();
        BringIn();
        break;
    case LoadSaveState::none: break;
    }
}

void LoadSaveGamePanel::StartUpload()
{
    FirebaseManager* cloud = FirebaseManager::Instance;
    if (!cloud) return;
    // Without this reset, a second upload in the same visit would find the flags of the first one
    // set and report success after a single file.
    for (auto& uploaded : m_answers->cloudSaveFilesUploaded) uploaded.store(false, std::memory_order_release);
    std::shared_ptr<CloudAnswers> answers = m_answers;
    cloud->FireBaseUploadToCloud([answers](const std::string& name) { OnUploadComplete(*answers, name); },
                                 [answers](const std::string& error) { OnUploadFailed(*answers, error); });
}

// --- Slates.

void LoadSaveGamePanel::ShowSaveGameSlate()
{
    if (saveGameSlate) saveGameSlate->SetActive(true);
    // Club and game date come from the preferences, so the save itself need not be opened to
    // describe it.
    if (currentClub) currentClub->SetText(PrefKeys::LocalSaveClub.Get() + " - " + PrefKeys::LocalSaveGameDate.Get());
    if (saveDate) saveDate->SetText(ShortDate(localeSaveCreationDate));
}

void LoadSaveGamePanel::ShowCloudSaveGameSlate()
{
    if (cloudGameSlate) cloudGameSlate->SetActive(true);
    UpdateCloudSaveText();
}

void LoadSaveGamePanel::UpdateCloudSlate()
{
    if (cloudGameSlate) cloudGameSlate->SetActive(true);
    // The uploaded files are the local ones, so the slate is filled from the local details and
    // today's date instead of asking the cloud again.
    m_answers->cloudSaveTeam.Set(PrefKeys::LocalSaveClub.Get());
    m_answers->cloudSaveGameDate.Set(PrefKeys::LocalSaveGameDate.Get());
    m_answers->cloudSaveCreationDate.Set(host::Clock::Today().ToString("d"));
    UpdateCloudSaveText();
    Show(loadCloudSaveBtn, true);
    // Marks the cloud part as done, so that ApplyCloudResult does not run afterwards and clear the
    // success title.
    cloudButtonsSetUp = true;
}

void LoadSaveGamePanel::UpdateCloudSaveText()
{
    // Nothing is written while the screen is hidden; the values remain in the answers block.
    if (!gameObject()->activeInHierarchy()) return;
    const std::string gameDate = m_answers->cloudSaveGameDate.Get();
    std::string club = m_answers->cloudSaveTeam.Get();
    // The separator is added only with a known game date, so a club without one stands alone.
    if (!gameDate.empty()) club += " - " + gameDate;
    if (cloudCurrentClub) cloudCurrentClub->SetText(club);
    if (cloudSaveDate) cloudSaveDate->SetText(m_answers->cloudSaveCreationDate.Get());
}

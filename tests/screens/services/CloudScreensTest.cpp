/*
 * Drives the load and save panel and the sign-in screens frame by frame over a cloud kept in a
 * local folder, and checks what they show and what ends up stored. The fixture builds the screens,
 * then binds cloud session, data path and manager to one data folder through UseDataFolder, which
 * a test calls again to act as another device. Tests write a save, fill the panel, call its
 * handlers and run frames until a state or widget answers. Preferences and the static login and
 * title flags are shared between screens, so set-up fixes them before the panels are built.
 */
#include "ui/DrawnHubWorld.h"

#include "host/core/FolderCloud.h"
#include "host/core/Input.h"
#include "host/core/Localisation.h"
#include "host/core/Platform.h"
#include "host/core/Prefs.h"
#include "host/core/Time.h"
#include "host/ui/Button.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"
#include "model/PrefKeys.h"
#include "model/SlotManifest.h"
#include "screens/services/LoadSaveGamePanel.h"
#include "screens/services/LoginScreens.h"
#include "services/FirebaseManager.h"

#include "support/CloudCalls.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

using host::Files;
// Taken from this source's own path, so the pictures are found beside it whatever directory the
// tests are started from.
std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }
using State = LoadSaveGamePanel::LoadSaveState;

// The start-up scene's screens in one group over a folder cloud that answers at once, and a local
// save in slot 1.
class CloudScreens : public DrawnHubWorld {
protected:
    // Order matters here: the manager component must exist before UseDataFolder calls into it, and
    // the load and save panel must exist before the sign-in screens, which are handed it.
    void SetUp() override
    {
        DrawnHubWorld::SetUp();
        // Drawn() is virtual and asked here rather than in a constructor, so the answer of the
        // derived fixture counts.
        if (Drawn()) DrawScreen({{2021, 3, 4}, 9, 30, 0});
        MakeScreens();
        // These are static and outlive the fixture. A sign-in already tried, an error or a title
        // left by an earlier test in the same process would otherwise decide what the new panels
        // do.
        LoginPanel::automaticSignInRun = false;
        LoginPanel::showError = LoginPanel::LoginErrorType::None;
        LoadSaveGamePanelStatics::overrideTitleMsg.Clear();
        LoadSaveGamePanelStatics::cloudLoadFailed = false;
        // A game is loaded: the store's PostLogin changes nothing, the screens' part is tested.
        PrefKeys::Binaryfilescopied.Set(1);
        store.DataLoaded = true;
        Device().SetNetworkReachable(true);
        firebase = host::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        UseDataFolder(DataFolder());
        // These preferences describe slot 1 to the panel: club and date are joined into "Rovers -
        // 8/1/2021", and version 6 is the one WriteLocalSave puts in the manifest.
        PrefKeys::LastSave.Set(1);
        PrefKeys::SaveVersion1.Set(6);
        PrefKeys::LocalSaveClub.Set("Rovers");
        PrefKeys::LocalSaveGameDate.Set("8/1/2021");

        loadSave = LoadSaveGamePanel::Create(screens->gameObject());
        signIn = SignInScreens::Create(screens->gameObject(), true, loadSave);
        manager->AddPanelGroup("Startup", {signIn.login, signIn.email, signIn.account, loadSave});
        host::App::Step();
    }

    // Work under way is finished first, then the service lets go of the cloud, and only then is
    // the cloud destroyed. In another order an answer or a lookup could reach a dead object. The
    // network goes off again because the platform object is not part of this fixture.
    void TearDown() override
    {
        cloud->WaitIdle();
        host::CloudService::Install(nullptr);
        cloud.reset();
        Device().SetNetworkReachable(false);
        DrawnHubWorld::TearDown();
    }

    // Drawn by the software renderer (the pictures' tests).
    virtual bool Drawn() const { return false; }

    // The cast is to a reference, so a platform of another kind throws std::bad_cast at once
    // instead of giving a null pointer to trip over later.
    static host::OfflinePlatform& Device() { return dynamic_cast<host::OfflinePlatform&>(host::Platform::Current()); }

    // The cloud as a device with this data folder sees it: its own session, the same cloud folder.
    void UseDataFolder(const std::string& folder)
    {
        // The first call, from SetUp, has no cloud yet. On later calls the old session must finish
        // before it is replaced.
        if (cloud) cloud->WaitIdle();
        // The assignment below destroys the previous cloud, so the service must stop pointing at
        // it beforehand.
        host::CloudService::Install(nullptr);
        // CloudFolder() comes from the fixture's own data folder and not from `folder`, so two
        // devices share one cloud and differ only in their session. The last argument is the delay
        // before an answer, here none.
        cloud = std::make_unique<host::FolderCloud>(CloudFolder(), folder, 0);
        host::CloudService::Install(cloud.get());
        DataManager::persistentDataPath = folder;
        // The loaded game's slot, which the copy up sends.
        store.GlobalFilePath = Slot();
        // Run again for each new cloud so the manager works with the one just installed. The wait
        // leaves nothing of its start-up pending when the caller goes on.
        firebase->StartupUseFirebase();
        cloud->WaitIdle();
    }

    std::string CloudFolder() const { return DataFolder() + "/cloud"; }
    // Callers append file names straight to this, so the path has to end in a separator.
    std::string Slot() const { return DataManager::SlotFolder(1); }

    // A local save of the nine files (none of `leftOut`) with its manifest.
    void WriteLocalSave(const std::set<std::string>& leftOut = {}, const std::string& contents = "A")
    {
        // Each file holds `contents`, a space and its own name, for example "United
        // ClubsBinary.trv", so a test can tell whose save it finds in the cloud. A name in
        // `leftOut` is missing from both the folder and the manifest; leaving out all of them
        // still writes a manifest of version 6 with no files.
        Files::CreateFolder(Slot());
        SlotManifest manifest;
        manifest.version = 6;
        for (int i = 0; i < FirebaseManager::GetNumUploadFiles(); ++i) {
            const std::string name = FirebaseManager::GetFilename(i);
            if (leftOut.count(name)) continue;
            Files::WriteText(Slot() + name, contents + " " + name);
            // Describe gets only the folder and the name, so the file must already be on disk when
            // it is called.
            manifest.files.push_back(SlotManifest::Describe(Slot(), name));
        }
        manifest.Write(Slot());
    }

    // The result is false when `most` frames pass without `done` holding, which is why waits that
    // must succeed are wrapped in ASSERT_TRUE.
    bool Frames(const std::function<bool()>& done, int most = 60) { return cloudcalls::RunFramesUntil(*cloud, done, most); }

    // The screen filled, its answers applied.
    void Fill()
    {
        // Dismissed first so that BringIn fills the panel afresh even when it is already up.
        loadSave->Dismiss();
        loadSave->BringIn();
        // The condition never holds, so exactly the frame limit ends the wait and the false result
        // is meant to be ignored.
        Frames([] { return false; }, 3);
    }

    // Needs a signed-in user and a local save on disk. It returns void because the ASSERT macros
    // can only be used in such functions.
    void UploadAndWait()
    {
        Fill();
        loadSave->OnSaveLocalSaveToCloud();
        // The handler enters the uploading state before it returns, so `none` can only mean that
        // the upload has ended. The title then tells success from failure.
        ASSERT_TRUE(Frames([&] { return loadSave->CurrentState() == State::none; }, 120));
        ASSERT_EQ(Title(), host::Localisation::Get("CloudSaveUploadSuccessful"));
    }

    static bool Shown(const host::Button* button) { return button->gameObject()->activeInHierarchy(); }
    static bool Shown(const host::GameObject* object) { return object->activeInHierarchy(); }
    std::string Title() const { return loadSave->titleText->text(); }

    // The type is stored before the screen comes in, because the automatic sign-in goes by the
    // remembered method.
    void Press(LoginPanel::SignInType last)
    {
        PrefKeys::LastLoginType.Set(static_cast<int>(last));
        signIn.login->BringIn();
    }

    FirebaseManager* firebase = nullptr;
    std::unique_ptr<host::FolderCloud> cloud;
    LoadSaveGamePanel* loadSave = nullptr;
    SignInScreens signIn;
};

// --- The load and save screen.

// Which buttons and slates a fill shows, by who is signed in and what is saved where.
TEST_F(CloudScreens, TheFillShowsWhatIsSavedWhere)
{
    // Only saveToCloud is an expectation spelled out by hand. Whether the cloud slate and its load
    // button show is worked out from signedIn and cloudCopy.
    struct Case {
        const char* name;
        bool signedIn;
        std::set<std::string> localLeftOut;
        bool userTxtOnly;
        bool cloudCopy;
        bool saveToCloud;
    };
    // Leaving out every listed name gives a slot without a single binary file, which is how an
    // older save is imitated.
    const std::set<std::string> all(FirebaseManager::fileList.begin(), FirebaseManager::fileList.end());
    const Case cases[] = {
        {"signed out: the cloud is absent at once", false, {}, false, false, false},
        {"signed in, a binary save: it may be copied up", true, {}, false, false, true},
        {"an older User.txt save alone cannot be copied up", true, all, true, false, false},
        {"an older User.txt save over a cloud copy", true, all, true, true, true},
    };
    // One upload serves all the cases. Each case moves the copy aside or signs out as needed, and
    // undoes that before the next one starts.
    ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
    WriteLocalSave();
    UploadAndWait();
    // Taken while the user is signed in, since the path contains the user ID and the first case
    // signs out.
    const std::string copy = cloud->StorageFolder() + "/user/" + cloud->CurrentUserID();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the files of the case before, so a leftover binary or User.txt cannot change what
        // this one finds.
        std::filesystem::remove_all(Slot());
        WriteLocalSave(c.localLeftOut);
        if (c.userTxtOnly) Files::WriteText(Slot() + "User.txt", "{}");
        // Renaming the user's whole folder hides all nine files at once without deleting them.
        if (!c.cloudCopy) std::filesystem::rename(copy, copy + ".aside");
        if (!c.signedIn) cloud->SignOut();
        Fill();
        EXPECT_TRUE(Shown(loadSave->saveGameSlate));
        EXPECT_TRUE(Shown(loadSave->loadLocalSaveBtn));
        // Only the last case has both a user and a copy, so only there do the cloud slate and its
        // button appear.
        EXPECT_EQ(Shown(loadSave->cloudGameSlate), c.signedIn && c.cloudCopy);
        EXPECT_EQ(Shown(loadSave->loadCloudSaveBtn), c.signedIn && c.cloudCopy);
        // User.txt alone gives no button in the third case but does in the fourth, where a cloud
        // copy exists as well.
        EXPECT_EQ(Shown(loadSave->saveLocalToCloudBtn), c.saveToCloud);
        // Club and date come from the preferences, so this text is the same whichever files the
        // slot holds.
        EXPECT_EQ(loadSave->currentClub->text(), "Rovers - 8/1/2021");
        if (!c.cloudCopy) std::filesystem::rename(copy + ".aside", copy);
        if (!c.signedIn) {
            // The cases that follow expect a signed-in user.
            ASSERT_TRUE(cloudcalls::SignIn(*cloud, "ann@example.org", "secret-1").Done());
        }
    }
}

// Eight of the nine files in the cloud, whichever is missing: no cloud copy to load.
TEST_F(CloudScreens, EightOfNineCloudFilesShowNoCloudCopy)
{
    ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
    WriteLocalSave();
    UploadAndWait();
    // One file is missing at a time, so each name has to be enough by itself to hide the copy.
    for (const char* missing : {"StaffBinary.trv", "TickerMessage.txt", "UserBinary.trv"}) {
        SCOPED_TRACE(missing);
        const std::string file = cloud->StorageFolder() + "/user/" + cloud->CurrentUserID() + "/" + missing;
        std::filesystem::rename(file, file + ".aside");
        Fill();
        EXPECT_FALSE(Shown(loadSave->cloudGameSlate));
        EXPECT_FALSE(Shown(loadSave->loadCloudSaveBtn));
        std::filesystem::rename(file + ".aside", file);
    }
    // With all nine files back the button returns, which shows that the missing file and nothing
    // else had hidden it.
    Fill();
    EXPECT_TRUE(Shown(loadSave->loadCloudSaveBtn));
}

// The copy up replaces the cloud copy, waits for all nine each time, and the delete refills the
// screen without it.
TEST_F(CloudScreens, CopyUpThenDelete)
{
    ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
    WriteLocalSave();
    Fill();
    ASSERT_TRUE(Shown(loadSave->saveLocalToCloudBtn));
    // The first round creates the cloud copy, the second has to write over one that is already
    // there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        loadSave->OnSaveLocalSaveToCloud();
        // Checked before any frame has run: the state and the disabled button must come from the
        // call itself, or a second press could slip in.
        EXPECT_EQ(loadSave->CurrentState(), State::uploading);
        EXPECT_FALSE(loadSave->startNewGameBtn->IsInteractable());
        ASSERT_TRUE(Frames([&] { return loadSave->CurrentState() == State::none; }, 120));
        EXPECT_EQ(Title(), host::Localisation::Get("CloudSaveUploadSuccessful"));
        EXPECT_TRUE(loadSave->startNewGameBtn->IsInteractable());
        EXPECT_TRUE(Shown(loadSave->cloudGameSlate));
        EXPECT_EQ(loadSave->cloudCurrentClub->text(), "Rovers - 8/1/2021");
        // The version is the 6 set in SaveVersion1 and in the manifest, now read back as the
        // cloud's answer.
        EXPECT_EQ(loadSave->Answers().cloudSaveVersion.load(), 6);
    }
    Fill();
    ASSERT_TRUE(Shown(loadSave->loadCloudSaveBtn));

    loadSave->OnDeleteCloudSave();
    // Waits for the button to go rather than for a fixed number of frames, since the delete and
    // the refill after it both take cloud answers.
    ASSERT_TRUE(Frames([&] { return !Shown(loadSave->loadCloudSaveBtn); }, 60));
    EXPECT_FALSE(Shown(loadSave->cloudGameSlate));
    EXPECT_TRUE(loadSave->IsActive()) << "refilled, not gone";
    EXPECT_TRUE(loadSave->loadLocalSaveBtn->IsInteractable());
}

TEST_F(CloudScreens, TheLoadingTitle)
{
    // The three times fit one more dot for each half second, starting over after two seconds: 1.2
    // s holds two whole steps, 1.99 s three, and 2.0 s four, which wraps to none. The transparent
    // dots in front take the same width as the visible ones behind, so a centred word stays in
    // place as they change.
    EXPECT_EQ(LoadSaveGamePanel::AnimatedTitle("Loading", "1A2B3C", 1.2f),
              "<color=#00000000>..</color><color=#1A2B3C>Loading..</color>");
    EXPECT_EQ(LoadSaveGamePanel::AnimatedTitle("Loading", "FFFFFF", 1.99f),
              "<color=#00000000>...</color><color=#FFFFFF>Loading...</color>");
    EXPECT_EQ(LoadSaveGamePanel::AnimatedTitle("Loading", "FFFFFF", 2.0f), "<color=#00000000></color><color=#FFFFFF>Loading</color>");

    WriteLocalSave();
    Fill();
    loadSave->OnLoadLocalSave();
    host::App::RunFrames(2);
    // Searched for rather than compared, because the title also carries colour tags and a number
    // of dots that depends on the time.
    EXPECT_NE(Title().find(host::Localisation::Get("LoadingPlain")), std::string::npos);
    LoadSaveGamePanelStatics::overrideTitleMsg.Set("Downloaded - UserBinary");
    host::App::RunFrames(1);
    EXPECT_EQ(Title(), "Downloaded - UserBinary") << "no dots";
}

// A refused cloud load gives the choice back with its reason as the title (it used to stay in
// the loading state with every button disabled).
TEST_F(CloudScreens, ARefusedCloudLoadGivesTheButtonsBack)
{
    WriteLocalSave();
    Fill();
    loadSave->OnLoadCloudSave();
    host::App::RunFrames(2);
    // Establishes that the buttons were really disabled, so finding them enabled below means
    // something.
    ASSERT_FALSE(loadSave->loadLocalSaveBtn->IsInteractable());
    // The test plays the loader's part here. Both values are set between two frames, so the panel
    // sees message and flag together.
    LoadSaveGamePanelStatics::overrideTitleMsg.Set("Load failed: UserBinary.trv: the size differs from the manifest");
    LoadSaveGamePanelStatics::cloudLoadFailed = true;
    host::App::RunFrames(2);
    EXPECT_EQ(loadSave->CurrentState(), State::none);
    EXPECT_TRUE(loadSave->loadLocalSaveBtn->IsInteractable());
    EXPECT_TRUE(loadSave->startNewGameBtn->IsInteractable());
    EXPECT_EQ(Title(), "Load failed: UserBinary.trv: the size differs from the manifest");
    // The extra frames would let the loading animation write over the reason if it were still
    // running.
    host::App::RunFrames(30);
    EXPECT_EQ(Title(), "Load failed: UserBinary.trv: the size differs from the manifest") << "the reason stays";
}

// Two devices, one cloud: the later copy up replaces the cloud copy, and the other device's
// screen then shows that career.
TEST_F(CloudScreens, TheLaterCopyUpWinsOnBothDevices)
{
    const std::string deviceA = DataFolder() + "/deviceA";
    const std::string deviceB = DataFolder() + "/deviceB";
    // Both folders are made before either is used as a data folder.
    for (const std::string& folder : {deviceA, deviceB}) Files::CreateFolder(folder);

    UseDataFolder(deviceA);
    ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
    WriteLocalSave({}, "Rovers");
    UploadAndWait();

    UseDataFolder(deviceB);
    ASSERT_FALSE(firebase->IsSignedIn()) << "each data folder keeps its own session";
    ASSERT_TRUE(cloudcalls::SignIn(*cloud, "ann@example.org", "secret-1").Done());
    // UseDataFolder does not switch preferences, so both devices share them and the test changes
    // club and date by hand.
    PrefKeys::LocalSaveClub.Set("United");
    PrefKeys::LocalSaveGameDate.Set("3/2/2022");
    WriteLocalSave({}, "United");
    Fill();
    // The preferences already say United, so Rovers can only have come from the cloud copy.
    EXPECT_EQ(loadSave->cloudCurrentClub->text(), "Rovers - 8/1/2021") << "device A's copy first";
    UploadAndWait();

    UseDataFolder(deviceA);
    // Nobody signs in again here: the session kept in device A's folder has to be picked up by the
    // new cloud object.
    ASSERT_TRUE(firebase->IsSignedIn());
    Fill();
    EXPECT_EQ(loadSave->cloudCurrentClub->text(), "United - 3/2/2022");
    const std::string copy = cloud->StorageFolder() + "/user/" + cloud->CurrentUserID() + "/";
    // Looks at a stored file as well, so the contents must have been replaced and not only the
    // club name and date on the slate.
    EXPECT_EQ(Files::ReadText(copy + "ClubsBinary.trv"), "United ClubsBinary.trv");
}

// --- The sign-in screens.

TEST_F(CloudScreens, WithoutACloudTheSignInGoesStraightOn)
{
    // Only the service is emptied. The fixture still owns its cloud, which the tear-down waits on.
    // The manager's start-up runs again so that it meets the absent service.
    host::CloudService::Install(nullptr);
    firebase->StartupUseFirebase();
    signIn.login->BringIn();
    host::App::RunFrames(3);
    EXPECT_FALSE(signIn.login->IsActive());
    EXPECT_TRUE(loadSave->IsActive());
}

// The method that last signed in runs once a start: a failed automatic sign-in leaves the screen
// waiting with its error, where it used to start the same sign-in again every frame.
TEST_F(CloudScreens, AFailedAutomaticSignInRunsOnce)
{
    signIn.login->BringIn();
    host::App::RunFrames(1);
    Press(LoginPanel::SignInType::Google);
    // The login screen is active at the start, so its being active proves nothing until it has
    // been seen to go. This flag remembers that it went.
    bool dismissed = false;
    ASSERT_TRUE(Frames([&] {
        dismissed = dismissed || !signIn.login->IsActive();
        return dismissed && signIn.login->IsActive();
    }));
    int sinceBack = 0;
    for (; sinceBack < 60; ++sinceBack) {
        // Finishing the cloud's work before each frame gives a repeated sign-in every chance to
        // show itself. The loop breaks at the first sign of one, so a count of 60 means there was
        // none.
        cloud->WaitIdle();
        host::App::RunFrames(1);
        if (!signIn.login->IsActive() || LoginPanel::SocialSignInRunning()) break;
    }
    EXPECT_EQ(sinceBack, 60) << "no second sign-in";
    // 4 is the stored value of Google: the failure leaves the remembered method alone.
    EXPECT_EQ(PrefKeys::LastLoginType.Get(), 4);
    EXPECT_FALSE(loadSave->IsActive());
}

TEST_F(CloudScreens, TheErrorShowsForThreeSeconds)
{
    // Set before the bring-in, so the screen comes up with the error already waiting.
    LoginPanel::showError = LoginPanel::LoginErrorType::LoginFailed;
    signIn.login->BringIn();
    host::App::RunFrames(2);
    ASSERT_TRUE(Shown(signIn.login->errorContaier));
    EXPECT_EQ(signIn.login->errorMsg->text(), host::Localisation::Get("LoginErrorIncorrect"));
    // Turns seconds into frames: with a step of 0.1 s this would be about 32. The extra 0.2 s
    // carries the check past the three-second limit.
    host::App::RunFrames(static_cast<int>(3.2f / host::Time::deltaTime));
    EXPECT_FALSE(Shown(signIn.login->errorContaier));
}

// A provider whose account signs in but whose credential is refused: the error, the type kept.
TEST_F(CloudScreens, ARefusedCredentialKeepsTheLastType)
{
    // The provider answers must be in the cloud folder before a button is pressed. Google's
    // sign-in meets the refused "provider" entry, Facebook's the "social" one that is accepted.
    Files::CreateFolder(CloudFolder());
    Files::WriteText(CloudFolder() + "/providers.json", R"({"tokens": [
        {"kind": "provider", "token": "g-token", "userId": "g-user", "name": "Gina", "refused": true},
        {"kind": "social", "token": "s-token", "userId": "s-user", "name": "Sam"}]})");
    // A known starting value: a successful Google sign-in would store 4 and the Facebook one below
    // stores 2, so a 1 shows that nothing was written.
    PrefKeys::LastLoginType.Set(1);
    signIn.login->BringIn();
    host::App::RunFrames(2);
    signIn.login->LoginWGooglePressed();
    ASSERT_TRUE(Frames([&] { return Shown(signIn.login->errorContaier); }));
    EXPECT_EQ(PrefKeys::LastLoginType.Get(), 1);
    EXPECT_FALSE(firebase->IsSignedIn());

    // Pressed on the same screen without bringing it in again, so a refusal must leave the other
    // buttons working.
    signIn.login->LoginWFacebookPressed();
    ASSERT_TRUE(Frames([&] { return loadSave->IsActive(); }));
    EXPECT_EQ(PrefKeys::LastLoginType.Get(), 2);
    EXPECT_EQ(cloud->CurrentUserID(), "s-user");
}

TEST_F(CloudScreens, TheBackKeySkipsAndForgetsTheMethod)
{
    PrefKeys::LastLoginType.Set(1);
    signIn.login->BringIn();
    host::App::RunFrames(2);
    // The key is only queued here and takes effect in the frames that follow.
    host::Input::InjectKeyPress(host::KeyCode::Escape);
    host::App::RunFrames(3);
    EXPECT_EQ(PrefKeys::LastLoginType.Get(), 0);
    EXPECT_TRUE(loadSave->IsActive());
}

// Mismatched passwords are refused without asking the cloud and the error goes with an edit;
// the account then signs in, and its password is kept in no file.
TEST_F(CloudScreens, CreatingAnAccount)
{
    CreateAccountPanel* account = signIn.account;
    signIn.login->BringIn();
    host::App::RunFrames(1);
    signIn.login->NewAccountPressed();
    host::App::RunFrames(1);
    // The spaces are deliberate: the name stored after the sign-in must come without them.
    account->inputEmail->SetText("  ann@example.org ");
    account->inputPassword->SetText("secret-1");
    account->inputRetypePassword->SetText("secret-2");
    account->CreateAccountPressed();
    host::App::RunFrames(1);
    ASSERT_TRUE(Shown(account->errorMsg->gameObject()));
    EXPECT_EQ(account->errorMsg->text(), host::Localisation::Get("ErrorPasswordsDontMatch"));
    // Still not a match, so the error must disappear because of the edit and not because the
    // passwords agree.
    account->inputRetypePassword->SetText("secret-");
    host::App::RunFrames(1);
    EXPECT_FALSE(Shown(account->errorMsg->gameObject()));
    account->CreateAccountPressed();
    host::App::RunFrames(1);
    EXPECT_TRUE(Shown(account->errorMsg->gameObject())) << "the same error again";

    account->inputRetypePassword->SetText("secret-1");
    account->CreateAccountPressed();
    ASSERT_TRUE(Frames([&] { return loadSave->IsActive(); }));
    EXPECT_TRUE(firebase->IsSignedIn());
    EXPECT_EQ(PrefKeys::signInName.Get(), "ann@example.org");
    EXPECT_EQ(PrefKeys::LastLoginType.Get(), 1);
    // Writes the preferences to disk first, so the search below covers them too.
    host::Prefs::Save();
    // The cloud folder lies inside the data folder, so this reads the cloud's own account files as
    // well as the session and the preferences.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder()))
        if (entry.is_regular_file()) {
            EXPECT_EQ(Files::ReadText(entry.path().string()).find("secret-1"), std::string::npos) << entry.path();
        }
}

// The service's own words for a wrong password; after a sign-in the address is filled in.
TEST_F(CloudScreens, SigningInByEmail)
{
    ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
    // Creating the account also signs it in, and the test needs to begin signed out.
    cloud->SignOut();
    LoginPanelEmail* email = signIn.email;
    signIn.login->BringIn();
    host::App::RunFrames(1);
    signIn.login->EmailSignIn();
    host::App::RunFrames(1);
    email->inputEmail->SetText(" ann@example.org");
    email->inputPassword->SetText("wrong");
    email->LoginPressed();
    ASSERT_TRUE(Frames([&] { return Shown(email->errorMsg->gameObject()); }));
    EXPECT_EQ(email->errorMsg->text(), "The password is invalid");
    email->inputPassword->SetText("secret-1");
    // No frame runs between the edit and this check, so the change of text itself must hide the
    // message.
    EXPECT_FALSE(Shown(email->errorMsg->gameObject())) << "an edit hides it";
    email->LoginPressed();
    ASSERT_TRUE(Frames([&] { return loadSave->IsActive(); }));
    EXPECT_EQ(PrefKeys::signInName.Get(), "ann@example.org");
    EXPECT_EQ(PrefKeys::LastLoginType.Get(), 1);

    // Emptied by hand, so the address can only return from the stored sign-in name.
    email->inputEmail->SetText({});
    email->BringIn();
    host::App::RunFrames(1);
    EXPECT_EQ(email->inputEmail->text(), "ann@example.org");
    EXPECT_EQ(email->State(), LoginPanelEmail::LoginState::idle);
}

// --- The pictures (the start-up scene is landscape only).

class CloudScreensDrawn : public CloudScreens {
protected:
    bool Drawn() const override { return true; }

    // A cloud that takes a minute to answer: what is asked of it stays under way while the
    // screen is drawn (its destruction drops it).
    void UseSlowCloud()
    {
        // The quick cloud is settled and taken out of the service but not destroyed, because the
        // tear-down needs it again. The slow one opens the same two folders, so it finds the same
        // session and the same copy.
        cloud->WaitIdle();
        host::CloudService::Install(nullptr);
        slow = std::make_unique<host::FolderCloud>(CloudFolder(), DataFolder(), 60000);
        host::CloudService::Install(slow.get());
    }

    // The slow cloud is dropped rather than waited for, which could take its full minute. The
    // quick one is put back so that the base tear-down finds the arrangement it expects.
    void TearDown() override
    {
        host::CloudService::Install(nullptr);
        slow.reset();
        host::CloudService::Install(cloud.get());
        CloudScreens::TearDown();
    }

    void Expect(const std::string& shot) { ExpectGolden(GoldenDir(), "cloud-" + shot); }

    std::unique_ptr<host::FolderCloud> slow;
};

TEST_P(CloudScreensDrawn, TheScreenOfEachState)
{
    ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
    WriteLocalSave();
    Fill();
    Expect("local-only");
    UploadAndWait();
    Fill();
    ASSERT_TRUE(Shown(loadSave->cloudGameSlate));
    Expect("both-slates");

    UseSlowCloud();
    loadSave->OnSaveLocalSaveToCloud();
    // A fixed stretch of time, so the animated title has the same number of dots in each run's
    // picture.
    host::App::RunFrames(static_cast<int>(1.2f / host::Time::deltaTime));
    ASSERT_EQ(loadSave->CurrentState(), State::uploading);
    Expect("uploading");
}

TEST_P(CloudScreensDrawn, LoadingWithADownloadTitle)
{
    ASSERT_TRUE(cloudcalls::CreateAccount(*cloud, "ann@example.org", "secret-1").Done());
    WriteLocalSave();
    UploadAndWait();
    Fill();
    UseSlowCloud();
    loadSave->OnLoadCloudSave();
    host::App::RunFrames(2);
    // An override title has no dots, so this picture does not depend on the time spent loading.
    LoadSaveGamePanelStatics::overrideTitleMsg.Set("Downloaded - PlayerBinary");
    host::App::RunFrames(1);
    ASSERT_EQ(loadSave->CurrentState(), State::loading);
    Expect("loading");
}

// The parameter is the portrait flag, and only false is given.
INSTANTIATE_TEST_SUITE_P(Layouts, CloudScreensDrawn, ::testing::Values(false), [](const auto&) { return "Landscape"; });

} // namespace

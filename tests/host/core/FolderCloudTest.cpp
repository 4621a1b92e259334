/*
 * Tests a cloud service that keeps its accounts, sessions and stored files in ordinary folders,
 * along with the SHA-256 functions. Calls on the cloud take a completion that runs later on a
 * worker thread, so the tests go through the Ask, Wait, Put and Get helpers, which hand back the
 * outcome. Accounts and stored files live in the cloud folder, and the session file lives in a
 * data folder. A new FolderCloud on the same folders therefore stands for a restart, and one on
 * another data folder for a second device.
 */
#include "host/core/FolderCloud.h"
#include "host/core/Sha256.h"

#include "support/CloudCalls.h"
#include "support/HostFixture.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using host::CloudService;
using host::FolderCloud;
using host::Sha256;
using namespace cloudcalls;

namespace {

// Views the characters as bytes without copying; used to search the account store for the password
// in hexadecimal form.
std::string Hex(const std::string& text)
{
    return host::ToHex(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Whether any file below the folder holds the text.
bool AnyFileHolds(const std::string& folder, const std::string& text)
{
    // A missing folder holds nothing; without this check the directory iterator would throw.
    if (!host::Files::FolderExists(folder)) return false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::vector<uint8_t> bytes = host::Files::ReadBytes(entry.path().string());
        // A plain byte search, so the text is found in binary files too. An empty text would match
        // in any file that is not empty.
        if (std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end()) return true;
    }
    return false;
}

} // namespace

// Published vectors: FIPS 180-4 examples, RFC 4231 cases 1, 2 and 6, RFC 7914 section 11.
TEST(Sha256Test, MatchesThePublishedVectors)
{
    EXPECT_EQ(host::ToHex(Sha256::Of("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(host::ToHex(Sha256::Of("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(host::ToHex(Sha256::Of("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // Fed in pieces that straddle the 64-byte blocks.
    Sha256 pieces;
    // A million letters in all. A piece of 1000 bytes fills 15 blocks and leaves 40 bytes over, so
    // the next piece starts in the middle of a block.
    const std::string a(1000, 'a');
    for (int i = 0; i < 1000; ++i) pieces.Add(a.data(), a.size());
    EXPECT_EQ(host::ToHex(pieces.Finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");

    const auto hmac = [](const std::vector<uint8_t>& key, const std::string& data) {
        return host::ToHex(Sha256::Hmac(key, data.data(), data.size()));
    };
    EXPECT_EQ(hmac(std::vector<uint8_t>(20, 0x0b), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(hmac({'J', 'e', 'f', 'e'}, "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The 131-byte key is longer than the 64-byte block, so it is hashed before it is used.
    EXPECT_EQ(hmac(std::vector<uint8_t>(131, 0xaa), "Test Using Larger Than Block-Size Key - Hash Key First"),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");

    const auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    EXPECT_EQ(host::ToHex(Sha256::Pbkdf2("password", bytes("salt"), 1, 32)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(host::ToHex(Sha256::Pbkdf2("password", bytes("salt"), 4096, 32)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // Two blocks, the second cut short.
    EXPECT_EQ(host::ToHex(Sha256::Pbkdf2("passwordPASSWORDpassword", bytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"), 4096, 40)),
              "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
    // The explicit lengths 9 and 5 keep the zero bytes inside the password and the salt, where a C
    // string would end. The 16 bytes asked for are half of one hash.
    EXPECT_EQ(host::ToHex(Sha256::Pbkdf2(std::string("pass\0word", 9), bytes(std::string("sa\0lt", 5)), 4096, 16)),
              "89b69d0516f829893c696226650a8687");

    std::vector<uint8_t> back;
    EXPECT_TRUE(host::FromHex("00ff10", back));
    EXPECT_EQ(back, (std::vector<uint8_t>{0, 255, 16}));
    // Refused because g is no hexadecimal digit; the next text is refused for its odd number of
    // digits.
    EXPECT_FALSE(host::FromHex("0g", back));
    EXPECT_FALSE(host::FromHex("abc", back));
    // Two honest draws of 16 bytes agree with a chance of 1 in 2^128, so equal ones would mean a
    // generator that repeats itself.
    EXPECT_NE(host::SecureRandomBytes(16), host::SecureRandomBytes(16));
}

// Gives each test one cloud folder and two data folders, so that a test can act as two devices
// sharing the same accounts.
class FolderCloudTest : public HostFixture {
protected:
    void SetUp() override
    {
        // The base class comes first, since both folders are created below its DataFolder.
        HostFixture::SetUp();
        host::Files::CreateFolder(DataA());
        host::Files::CreateFolder(DataB());
    }

    // SetUp does not create this folder; tests that place files in it beforehand create it
    // themselves.
    std::string CloudDir() const { return DataFolder() + "/cloud"; }
    std::string DataA() const { return DataFolder() + "/a"; }
    std::string DataB() const { return DataFolder() + "/b"; }
};

// Accounts: created, then signed in from another data folder; the service's own words for every
// refusal; the password is kept in no file, only a salted hash.
TEST_F(FolderCloudTest, AccountsSignInWithTheirPasswordOnly)
{
    const std::string password = "Tr3vallo-pass";
    std::string userID;
    {
        // The last argument is the latency before completions; 0 keeps these tests quick.
        FolderCloud a(CloudDir(), DataA(), 0);
        EXPECT_EQ(a.CurrentUserID(), "");
        ASSERT_TRUE(CreateAccount(a, "  ann@example.org ", password).Done());
        userID = a.CurrentUserID();
        EXPECT_FALSE(userID.empty());
        // The address was stored without its outer spaces and is compared without regard to case,
        // so this spelling names the account just created.
        EXPECT_EQ(CreateAccount(a, "ANN@example.org", "another1").error,
                  "The email address is already in use by another account");
        // The same password for a second account: its own salt, so its own hash.
        ASSERT_TRUE(CreateAccount(a, "bob@example.org", password).Done());
        // Creating an account also signs it in, so the current user has changed from the first
        // account to the second.
        EXPECT_NE(a.CurrentUserID(), userID);
    }
    // Searched after the block has destroyed the cloud object, so whatever it wrote up to its end
    // is covered.
    EXPECT_FALSE(AnyFileHolds(CloudDir(), password));
    EXPECT_FALSE(AnyFileHolds(DataA(), password));
    const std::string accounts = host::Files::ReadText(CloudDir() + "/accounts.json");
    EXPECT_EQ(accounts.find(Hex(password)), std::string::npos);

    FolderCloud b(CloudDir(), DataB(), 0);
    EXPECT_EQ(b.CurrentUserID(), "") << "a session belongs to its data folder";
    struct Case {
        const char* email;
        const char* password;
        const char* error;
    };
    // The form of the address is checked before anything else: with both fields empty, the answer
    // is about the address and not the password.
    const Case refused[] = {
        {"ann@example.org", "wrong-pass", "The password is invalid"},
        {"nobody@example.org", "Tr3vallo-pass", "There is no user record corresponding to this identifier"},
        {"ann example.org", "Tr3vallo-pass", "The email address is badly formatted"},
        {"", "", "The email address is badly formatted"},
    };
    for (const Case& c : refused) {
        const Outcome outcome = SignIn(b, c.email, c.password);
        EXPECT_FALSE(outcome.Done()) << c.email;
        EXPECT_EQ(outcome.error, c.error) << c.email;
        EXPECT_EQ(b.CurrentUserID(), "") << c.email;
    }
    // Five characters, one fewer than the minimum.
    EXPECT_EQ(CreateAccount(b, "cy@example.org", "short").error, "The password must be 6 characters long or more");
    ASSERT_TRUE(SignIn(b, " ann@example.org\t", password).Done());
    // The same ID from another data folder shows that the account lives in the cloud folder and
    // not with the device that created it.
    EXPECT_EQ(b.CurrentUserID(), userID);
}

// A data folder stays signed in across runs until it signs out; a session that names an unknown
// or unsafe user, or whose token the account does not know, signs nobody in.
TEST_F(FolderCloudTest, SessionsSurviveARestartAndNothingElse)
{
    std::string userID;
    std::string session;
    {
        FolderCloud cloud(CloudDir(), DataA(), 0);
        ASSERT_TRUE(CreateAccount(cloud, "ann@example.org", "secret-1").Done());
        userID = cloud.CurrentUserID();
        // Kept for later: it is copied into the other data folder to act as a second holder of the
        // same session.
        session = host::Files::ReadText(DataA() + "/cloud-session.json");
    }
    EXPECT_EQ(FolderCloud(CloudDir(), DataA(), 0).CurrentUserID(), userID);

    // The first names a user that does not exist, and the second an ID that would climb out of the
    // folder if used as a path. The third names a real user, so only its token can give it away.
    const std::string bad[] = {
        R"({"userId":"unknown-user","token":"00"})",
        R"({"userId":"../../etc","token":"00"})",
        "{\"userId\":\"" + userID + "\",\"token\":\"forged\"}",
        "not json",
    };
    for (const std::string& text : bad) {
        host::Files::WriteText(DataB() + "/cloud-session.json", text);
        EXPECT_EQ(FolderCloud(CloudDir(), DataB(), 0).CurrentUserID(), "") << text;
    }
    // A copied session file is a session: signing out ends it on the account's side too.
    host::Files::WriteText(DataB() + "/cloud-session.json", session);
    {
        FolderCloud cloud(CloudDir(), DataA(), 0);
        cloud.SignOut();
        EXPECT_EQ(cloud.CurrentUserID(), "");
        EXPECT_FALSE(host::Files::FileExists(DataA() + "/cloud-session.json"));
    }
    EXPECT_EQ(FolderCloud(CloudDir(), DataA(), 0).CurrentUserID(), "");
    // This folder still has its copied session file, so the refusal can only come from the
    // account, which no longer knows the token.
    EXPECT_EQ(FolderCloud(CloudDir(), DataB(), 0).CurrentUserID(), "");
}

// An account store that cannot be read is kept as it is: logged, nobody signs in, no account is
// added over it.
TEST_F(FolderCloudTest, AnUnreadableAccountStoreIsKeptAndSignsNobodyIn)
{
    const std::string damaged = "{\"accounts\": [ {\"userId\": 7";
    host::Files::CreateFolder(CloudDir());
    host::Files::WriteText(CloudDir() + "/accounts.json", damaged);
    // A session is present as well, so the constructor has a user to look up in a store it cannot
    // read.
    host::Files::WriteText(DataA() + "/cloud-session.json", R"({"userId":"u1","token":"00"})");
    // The log counter is shared by the whole process, so the test compares against its value
    // before the constructor runs.
    const int errors = host::Log::Count(host::Log::Level::Error);
    FolderCloud cloud(CloudDir(), DataA(), 0);
    EXPECT_EQ(host::Log::Count(host::Log::Level::Error), errors + 1);
    EXPECT_EQ(cloud.CurrentUserID(), "");
    EXPECT_EQ(SignIn(cloud, "ann@example.org", "secret-1").error, "The account store cannot be read");
    EXPECT_EQ(CreateAccount(cloud, "ann@example.org", "secret-1").error, "The account store cannot be read");
    // Compared as a whole: even rewriting the file as an empty store would destroy accounts that
    // might still be recovered by hand.
    EXPECT_EQ(host::Files::ReadText(CloudDir() + "/accounts.json"), damaged);
}

// Social and provider tokens sign in when listed; one marked refused fails at the credential.
TEST_F(FolderCloudTest, ListedTokensSignInAndRefusedOnesFail)
{
    host::Files::CreateFolder(CloudDir());
    // One token for each kind of provider; the social one is listed but marked as refused, which
    // gives a different error from a token that is not found.
    host::Files::WriteText(CloudDir() + "/providers.json", R"({"tokens": [
        {"kind": "provider", "token": "g-token", "userId": "g-user", "name": "Gina"},
        {"kind": "social", "token": "s-token", "userId": "s-user", "name": "Sam", "refused": true}]})");
    FolderCloud cloud(CloudDir(), DataA(), 0);

    // This step only yields the provider's token. Nobody is signed in until SignInWithCredential
    // accepts it, as the empty user ID further down shows.
    const auto account = Ask<CloudService::ProviderAccount>(
        cloud, [&](auto answer) { cloud.ProviderSignIn(CloudService::Provider::SignInProvider, answer); });
    ASSERT_TRUE(account.outcome.Done());
    EXPECT_EQ(account.value.token, "g-token");
    EXPECT_NE(account.thread, std::this_thread::get_id()) << "completions come on the worker";

    const auto credential = [&](CloudService::Provider provider, const std::string& token) {
        return Wait(cloud, [&](auto done) { cloud.SignInWithCredential({provider, token}, done); });
    };
    EXPECT_EQ(credential(CloudService::Provider::Social, "s-token").error, "The supplied auth credential was refused");
    // The token is listed, but for the other kind of provider, so kind and token have to match
    // together.
    EXPECT_EQ(credential(CloudService::Provider::Social, "g-token").error, "The supplied auth credential is invalid");
    EXPECT_EQ(cloud.CurrentUserID(), "");
    ASSERT_TRUE(credential(CloudService::Provider::SignInProvider, "g-token").Done());
    EXPECT_EQ(cloud.CurrentUserID(), "g-user");
    EXPECT_EQ(cloud.CurrentUserName(), "Gina");
    // A sign-in through a provider leaves a session behind just as a password does, so a restart
    // finds the same user.
    EXPECT_EQ(FolderCloud(CloudDir(), DataA(), 0).CurrentUserID(), "g-user");
}

// Files by cloud path with their metadata beside them; a new file carries none until updated.
TEST_F(FolderCloudTest, StorageKeepsFilesAndTheirMetadata)
{
    FolderCloud cloud(CloudDir(), DataA(), 0);
    const std::string path = "user/u1/UserBinary.trv";
    // A missing file is an error for all three calls, Delete included, whereas Files::Delete only
    // answers false.
    EXPECT_EQ(Get(cloud, path).outcome.error, "File not found");
    EXPECT_EQ(Ask<std::string>(cloud, [&](auto a) { cloud.GetDownloadUrl(path, a); }).outcome.error, "File not found");
    EXPECT_EQ(Wait(cloud, [&](auto done) { cloud.Delete(path, done); }).error, "File not found");

    ASSERT_TRUE(Put(cloud, path, {1, 2, 3}).Done());
    // The cloud path is used as the path below the storage folder, and Put has created the folders
    // user and u1 on the way.
    EXPECT_TRUE(host::Files::FileExists(cloud.StorageFolder() + "/" + path));
    EXPECT_TRUE(Ask<std::string>(cloud, [&](auto a) { cloud.GetDownloadUrl(path, a); }).outcome.Done());
    EXPECT_EQ(Get(cloud, path).value, (CloudService::Bytes{1, 2, 3}));
    EXPECT_TRUE(Ask<CloudService::StorageMetadata>(cloud, [&](auto a) { cloud.GetMetadata(path, a); }).value.custom.empty());

    const CloudService::StorageMetadata written{{{"club", "Rovers"}}, "no-cache", "text/html"};
    ASSERT_TRUE(Wait(cloud, [&](auto done) { cloud.UpdateMetadata(path, written, done); }).Done());
    const auto read = Ask<CloudService::StorageMetadata>(cloud, [&](auto a) { cloud.GetMetadata(path, a); });
    EXPECT_EQ(read.value.custom, written.custom);
    EXPECT_EQ(read.value.cacheControl, "no-cache");
    EXPECT_EQ(read.value.contentType, "text/html");
    // The metadata lies beside the file under its full name plus .meta.json, which is why cloud
    // paths with that ending are refused in the next test.
    EXPECT_TRUE(host::Files::FileExists(cloud.StorageFolder() + "/" + path + ".meta.json"));

    // The cap: a file of exactly that size arrives, one byte more fails.
    EXPECT_TRUE(Get(cloud, path, 3).outcome.Done());
    // The file has 3 bytes, so a cap of 2 fails, and the value stays empty instead of holding the
    // first 2 bytes.
    EXPECT_FALSE(Get(cloud, path, 2).outcome.Done());
    EXPECT_TRUE(Get(cloud, path, 2).value.empty());

    // A stream of a local file; a replaced file loses the old metadata.
    host::Files::WriteText(DataA() + "/Mailbox.txt", "mail");
    ASSERT_TRUE(Wait(cloud, [&](auto done) { cloud.PutStream(path, DataA() + "/Mailbox.txt", done); }).Done());
    EXPECT_EQ(Get(cloud, path).value, (CloudService::Bytes{'m', 'a', 'i', 'l'}));
    // Replacing the file has dropped the club entry written above, so old metadata cannot describe
    // new content.
    EXPECT_TRUE(Ask<CloudService::StorageMetadata>(cloud, [&](auto a) { cloud.GetMetadata(path, a); }).value.custom.empty());

    ASSERT_TRUE(Wait(cloud, [&](auto done) { cloud.Delete(path, done); }).Done());
    EXPECT_FALSE(host::Files::FileExists(cloud.StorageFolder() + "/" + path));
}

// No cloud path reaches outside the storage folder, nor names the storage's own metadata files.
TEST_F(FolderCloudTest, PathsThatCouldLeaveTheStorageAreRefused)
{
    FolderCloud cloud(CloudDir(), DataA(), 0);
    host::Files::CreateFolder(cloud.StorageFolder() + "/user");
    host::Files::CreateFolder(DataFolder() + "/outside");
    // Nothing in the text of user/link/escape looks wrong; only the link on disk leads outside, so
    // checking the path as a string would not be enough.
    std::filesystem::create_symlink(DataFolder() + "/outside", cloud.StorageFolder() + "/user/link");
    // Covers parent steps, a backslash, an absolute path, empty parts, a trailing slash, the empty
    // path, a single dot, the metadata ending and the link.
    const std::string refused[] = {"../accounts.json",        "user/../../x",      "user\\u1\\x", "/etc/passwd",
                                   "user//x",                 "user/u1/",          "",            "user/./x",
                                   "user/u1/F.trv.meta.json", "user/link/escape"};
    for (const std::string& path : refused) {
        EXPECT_EQ(Put(cloud, path, {1}).error, "Invalid path") << path;
        EXPECT_EQ(Get(cloud, path).outcome.error, "Invalid path") << path;
    }
    // Looks at the disk as well as the error, since a file could have been written before the call
    // reported its refusal.
    EXPECT_TRUE(host::Files::ListFolder(DataFolder() + "/outside").empty());
    EXPECT_FALSE(host::Files::FileExists(DataFolder() + "/x"));
}

// Completions arrive on the worker after the latency, never inside the call.
TEST_F(FolderCloudTest, CompletionsComeLaterOnTheWorker)
{
    // The long latency keeps the answer pending while the check below runs.
    FolderCloud cloud(CloudDir(), DataA(), 1000);
    // Atomic because the completion belongs to the worker thread while this thread reads the flag.
    std::atomic<bool> answered = false;
    cloud.CheckDependencies([&](const Outcome&, bool) { answered = true; });
    // A completion run inside the call would already have set the flag.
    EXPECT_FALSE(answered.load());
    // Dropped when the cloud goes before it completed.
}

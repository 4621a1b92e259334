/*
 * Serves accounts, sign-in and file storage from a local folder, with JSON files as the database.
 * A public operation other than sign-out and the current-user getters queues a job; one worker
 * thread runs the jobs in posting order, each after the set latency, and calls the completion
 * there. Sign-in paths meet in StartSession, which records a token hash with the account, writes
 * the token to the data folder and then sets the current user. Storage operations go through
 * OnFile, which maps the cloud path with FileFor before the body touches the disk. One mutex
 * guards the job queue and another the current user.
 */
#include "host/core/FolderCloud.h"

#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Sha256.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>

namespace host {

namespace {

// These texts go unchanged into Outcome::Failure, so rewording one changes what callers receive.
constexpr const char* kWrongPassword = "The password is invalid";
constexpr const char* kNoSuchUser = "There is no user record corresponding to this identifier";
constexpr const char* kBadEmail = "The email address is badly formatted";
constexpr const char* kWeakPassword = "The password must be 6 characters long or more";
constexpr const char* kEmailInUse = "The email address is already in use by another account";
constexpr const char* kStoreUnreadable = "The account store cannot be read";
constexpr const char* kNotSignedIn = "No user is signed in";
constexpr const char* kFileNotFound = "File not found";
constexpr const char* kInvalidPath = "Invalid path";
constexpr const char* kCredentialInvalid = "The supplied auth credential is invalid";
constexpr const char* kCredentialRefused = "The supplied auth credential was refused";
constexpr size_t kSaltBytes = 16;
constexpr size_t kTokenBytes = 32;

// An account with an e-mail has a salt and a hash; one made by a provider sign-in leaves all three
// empty and can't be reached by password. The sessions are token hashes, not tokens. A new field
// must be added to both ReadAccounts and WriteAccounts, because the whole list is rewritten and
// whatever isn't held here is lost from the file.
struct Account {
    std::string email;
    std::string userID;
    std::string name;
    std::string salt;
    std::string hash;
    uint32_t rounds = FolderCloud::kPasswordRounds;
    std::vector<std::string> sessions;
};

// User ids become folder names of the storage: letters, digits, '-' and '_' only.
bool ValidUserID(const std::string& id)
{
    return !id.empty() && id.size() <= 128 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// Cuts blanks from both ends and gives an empty text when there is nothing else. For two spaces,
// "a@b" and a newline, first is 2 and the last kept index is 4, so 4 - 2 + 1 = 3 characters
// remain.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string Lower(std::string text)
{
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A check of shape only: exactly one '@' with something on both sides, and no blanks or control
// characters. "a@b" passes (at is 1, and 2 < 3), while "a@" fails because 2 < 2 is false. Callers
// trim first, since a blank at either end is refused here.
bool ValidEmail(const std::string& email)
{
    const auto at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size() && email.find('@', at + 1) == std::string::npos &&
           std::none_of(email.begin(), email.end(), [](unsigned char c) { return std::isspace(c) || c < 32; });
}

// A missing key reads as an empty text, but a value of another type, null included, throws.
// Callers must therefore check for emptiness themselves where a field is required.
std::string Text(const nlohmann::json& json, const char* key)
{
    const auto it = json.find(key);
    if (it == json.end()) return {};
    if (!it->is_string()) throw std::runtime_error(std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// The accounts kept so far: none when the file is missing; throws when it cannot be read, so that
// a damaged store is never overwritten by a new account.
std::vector<Account> ReadAccounts(const std::string& file)
{
    std::vector<Account> accounts;
    if (!Files::FileExists(file)) return accounts;
    const nlohmann::json doc = nlohmann::json::parse(Files::ReadText(file));
    for (const nlohmann::json& a : doc.at("accounts")) {
        Account account;
        account.email = Text(a, "email");
        account.userID = Text(a, "userId");
        account.name = Text(a, "name");
        account.salt = Text(a, "salt");
        account.hash = Text(a, "hash");
        // The rounds are kept per account, so hashes made with another count still verify after
        // kPasswordRounds changes. An entry without the field takes the current constant.
        if (a.contains("rounds")) account.rounds = a.at("rounds").get<uint32_t>();
        if (a.contains("sessions"))
            for (const nlohmann::json& s : a.at("sessions")) account.sessions.push_back(s.get<std::string>());
        // One bad user id rejects the entire store instead of being skipped: a skipped account
        // would vanish from the file at the next WriteAccounts.
        if (!ValidUserID(account.userID)) throw std::runtime_error("an account has no valid user id");
        accounts.push_back(std::move(account));
    }
    return accounts;
}

void WriteAccounts(const std::string& file, const std::vector<Account>& accounts)
{
    nlohmann::json list = nlohmann::json::array();
    for (const Account& a : accounts) {
        nlohmann::json entry = {{"userId", a.userID}, {"name", a.name}, {"sessions", a.sessions}};
        // Accounts without an e-mail get no password fields at all; ReadAccounts turns the absent
        // keys back into empty texts.
        if (!a.email.empty()) {
            entry["email"] = a.email;
            entry["salt"] = a.salt;
            entry["hash"] = a.hash;
            entry["rounds"] = a.rounds;
        }
        list.push_back(std::move(entry));
    }
    Files::WriteText(file, nlohmann::json{{"accounts", std::move(list)}}.dump(2));
}

// Ignores case on both sides, so addresses that differ only in case count as the same account.
// Accounts without an e-mail are passed over, so an empty search text finds none of them. The
// pointer leads into the caller's vector and is valid only until that vector grows.
Account* FindByEmail(std::vector<Account>& accounts, const std::string& email)
{
    for (Account& a : accounts)
        if (!a.email.empty() && Lower(a.email) == Lower(email)) return &a;
    return nullptr;
}

Account* FindByID(std::vector<Account>& accounts, const std::string& id)
{
    for (Account& a : accounts)
        if (a.userID == id) return &a;
    return nullptr;
}

// Compares every byte, so the time taken tells nothing of where two hashes differ.
bool SameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // XOR gives 0 for equal bytes and OR keeps any bit once set: '1' against '3' leaves 2 in diff,
    // and no later match can clear it.
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// Derives 32 bytes with PBKDF2 and returns them as hex, the form stored in the account. A salt
// that isn't valid hex gives an empty text instead of an exception.
std::string PasswordHash(const std::string& password, const std::string& saltHex, uint32_t rounds)
{
    std::vector<uint8_t> salt;
    if (!FromHex(saltHex, salt)) return {};
    return ToHex(Sha256::Pbkdf2(password, salt, rounds, 32));
}

// A single hash without salt or rounds is enough here: the token is 32 random bytes, so unlike a
// password it can't be found by trying likely values.
std::string TokenHash(const std::string& token) { return ToHex(Sha256::Of(token)); }

// These words must match the "kind" values in providers.json; every provider other than Social is
// looked up as "provider".
const char* ProviderKind(CloudService::Provider provider)
{
    return provider == CloudService::Provider::Social ? "social" : "provider";
}

// The listed token of that kind and value (or the first of the kind when token is empty).
std::optional<nlohmann::json> FindProviderToken(const std::string& file, CloudService::Provider provider,
                                                const std::string& token)
{
    if (!Files::FileExists(file)) return std::nullopt;
    const nlohmann::json doc = nlohmann::json::parse(Files::ReadText(file));
    for (const nlohmann::json& entry : doc.at("tokens"))
        if (Text(entry, "kind") == ProviderKind(provider) && (token.empty() || Text(entry, "token") == token))
            return entry;
    return std::nullopt;
}

// False for a folder as well as for a missing file, so a cloud path that names a folder is
// reported as not found. Other file system errors throw, which Attempt turns into a failure.
bool IsDirectFile(const std::string& file) { return std::filesystem::is_regular_file(file); }

// Without a metadata file the fields keep the values the caller gave them, so a stored file with
// no metadata is still a success for GetMetadata.
void ReadMetadataFile(const std::string& file, CloudService::StorageMetadata& metadata)
{
    if (!Files::FileExists(file)) return;
    const nlohmann::json doc = nlohmann::json::parse(Files::ReadText(file));
    if (const auto it = doc.find("custom"); it != doc.end())
        for (const auto& [key, value] : it->items()) metadata.custom[key] = value.get<std::string>();
    metadata.cacheControl = Text(doc, "cacheControl");
    metadata.contentType = Text(doc, "contentType");
}

} // namespace

// The session is restored before the worker starts, so no job can run while it is read and the
// current user is already known when the constructor returns. A negative latency counts as 0.
FolderCloud::FolderCloud(std::string folder, std::string dataFolder, int latencyMs)
    : m_folder(std::move(folder)), m_dataFolder(std::move(dataFolder)), m_latency(std::max(latencyMs, 0))
{
    RestoreSession();
    m_worker = std::thread([this] { WorkerLoop(); });
}

// Queued jobs are dropped and their completions are never called, but a job already running is
// finished first, because join waits for it. The object must not be destroyed from a completion:
// the worker would then have to join itself.
FolderCloud::~FolderCloud()
{
    {
        std::lock_guard lock(m_jobsMutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_jobsChanged.notify_all();
    m_worker.join();
}

void FolderCloud::Post(std::function<void()> run)
{
    {
        std::lock_guard lock(m_jobsMutex);
        // The due time is taken under the lock and the latency is constant, so the queue stays
        // sorted by due time and WorkerLoop need look only at the front. With 20 ms, jobs posted
        // at 0 and 5 ms are due at 20 and 25 ms.
        m_jobs.push_back({std::chrono::steady_clock::now() + m_latency, std::move(run)});
    }
    // The worker and WaitIdle wait on the same condition variable, so all waiters are woken:
    // waking just one could reach the wrong one.
    m_jobsChanged.notify_all();
}

void FolderCloud::WorkerLoop()
{
    std::unique_lock lock(m_jobsMutex);
    // Each wait is followed by a fresh pass through the loop, so a spurious wake-up, a stop or a
    // changed queue is judged anew before a job is taken.
    while (!m_stop) {
        if (m_jobs.empty()) {
            m_jobsChanged.wait(lock);
            continue;
        }
        if (std::chrono::steady_clock::now() < m_jobs.front().due) {
            m_jobsChanged.wait_until(lock, m_jobs.front().due);
            continue;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Counted before the lock is released: the job has left the queue but isn't finished, and
        // WaitIdle would otherwise see an empty queue and return too early.
        ++m_running;
        // Jobs run without the lock, so a completion may start further operations; Post would
        // deadlock if the mutex were still held. With a single worker, a slow completion delays
        // everything queued behind it.
        lock.unlock();
        try {
            job.run();
        } catch (const std::exception&) {
            // A completion that throws loses only its own answer.
        }
        lock.lock();
        --m_running;
        m_jobsChanged.notify_all();
    }
}

// Jobs posted while it waits are waited for too. It must not be called from a completion, because
// that job itself keeps m_running at 1 and the wait would never end.
void FolderCloud::WaitIdle()
{
    std::unique_lock lock(m_jobsMutex);
    m_jobsChanged.wait(lock, [this] { return m_stop || (m_jobs.empty() && m_running == 0); });
}

// Checks the text of the path first, then where it really leads on disk. The result is the
// resolved path, and the file itself need not exist yet, so uploads can use it too.
std::optional<std::string> FolderCloud::FileFor(const std::string& path) const
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return std::nullopt;
    size_t start = 0;
    // The bound is <= so that a trailing slash is caught: for "a/" the second pass starts at 2,
    // finds an empty part and refuses the path. For "a/b" the parts are "a" and "b", then start
    // becomes 4 and the loop ends.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        if (std::any_of(part.begin(), part.end(), [](unsigned char c) { return c < 32; })) return std::nullopt;
        start = end + 1;
    }
    // Metadata files are the storage's own: no cloud path names one.
    const std::string suffix = kMetadataSuffix;
    if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        return std::nullopt;
    // Nor may a link inside the storage lead out of it.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path root = fs::weakly_canonical(StorageFolder(), error);
    if (error) return std::nullopt;
    // The leading-slash check above matters here: joining an absolute path would replace the root
    // instead of extending it. Links in the part that exists are resolved, and the remainder is
    // only normalised.
    const fs::path file = fs::weakly_canonical(root / path, error);
    if (error) return std::nullopt;
    // The added slash makes the comparison end at a folder boundary; without it a sibling such as
    // "storage2" would pass as being inside "storage".
    const std::string rootText = root.string() + "/";
    if (file.string().compare(0, rootText.size(), rootText) != 0) return std::nullopt;
    return file.string();
}

// ---- Identity

void FolderCloud::CheckDependencies(Answer<bool> available)
{
    Post([available = std::move(available)] {
        if (available) available(Outcome::Success(), true);
    });
}

std::string FolderCloud::CurrentUserID() const
{
    std::lock_guard lock(m_userMutex);
    return m_user ? m_user->id : std::string();
}

std::string FolderCloud::CurrentUserName() const
{
    std::lock_guard lock(m_userMutex);
    return m_user ? m_user->name : std::string();
}

void FolderCloud::SetUser(std::optional<User> user)
{
    std::lock_guard lock(m_userMutex);
    m_user = std::move(user);
}

// Signs the user in only if the token's hash is still listed with the account the session file
// names. Anything unreadable is logged and leaves nobody signed in, without stopping the
// constructor.
void FolderCloud::RestoreSession()
{
    if (!Files::FileExists(SessionFile())) return;
    try {
        const nlohmann::json session = nlohmann::json::parse(Files::ReadText(SessionFile()));
        const std::string id = Text(session, "userId");
        const std::string token = Text(session, "token");
        if (!ValidUserID(id)) {
            Log::Warning("The cloud session names no valid user: signed out");
            return;
        }
        std::vector<Account> accounts = ReadAccounts(AccountsFile());
        const Account* account = FindByID(accounts, id);
        const std::string hash = TokenHash(token);
        if (!account || std::none_of(account->sessions.begin(), account->sessions.end(),
                                     [&](const std::string& s) { return SameText(s, hash); })) {
            Log::Warning("The cloud session belongs to no known account: signed out");
            return;
        }
        SetUser(User{account->userID, account->name});
    } catch (const std::exception& e) {
        Log::Error(std::string("The cloud accounts or session cannot be read; nobody is signed in: ") + e.what());
    }
}

// Opens a session for an account, first adding one without e-mail or password when the id is
// unknown, as on a first provider sign-in. Earlier sessions stay listed, so an account can be
// signed in from several data folders. Read and write errors are thrown to the Attempt around the
// caller.
FolderCloud::Outcome FolderCloud::StartSession(const std::string& userID, const std::string& name)
{
    std::vector<Account> accounts = ReadAccounts(AccountsFile());
    Account* account = FindByID(accounts, userID);
    if (!account) {
        accounts.push_back(Account{{}, userID, name, {}, {}, kPasswordRounds, {}});
        account = &accounts.back();
    }
    const std::string token = ToHex(SecureRandomBytes(kTokenBytes));
    account->sessions.push_back(TokenHash(token));
    // The account store is written before the session file, and the user is set last. A failure in
    // between leaves at most a hash that no session file uses, never a new session file whose
    // token the store doesn't know.
    WriteAccounts(AccountsFile(), accounts);
    Files::CreateFolder(m_dataFolder);
    Files::WriteText(SessionFile(), nlohmann::json{{"userId", userID}, {"token", token}}.dump());
    SetUser(User{userID, name});
    return Outcome::Success();
}

// Checks run from cheapest to dearest: the address, the account, then the slow password hash with
// the account's own salt and rounds. The store is read in a try block of its own so that the
// caller gets the fixed text instead of the parser's message.
FolderCloud::Outcome FolderCloud::SignInEmail(const std::string& rawEmail, const std::string& password)
{
    const std::string email = Trimmed(rawEmail);
    if (!ValidEmail(email)) return Outcome::Failure(kBadEmail);
    std::vector<Account> accounts;
    try {
        accounts = ReadAccounts(AccountsFile());
    } catch (const std::exception&) {
        return Outcome::Failure(kStoreUnreadable);
    }
    const Account* account = FindByEmail(accounts, email);
    if (!account) return Outcome::Failure(kNoSuchUser);
    if (!SameText(PasswordHash(password, account->salt, account->rounds), account->hash))
        return Outcome::Failure(kWrongPassword);
    return StartSession(account->userID, account->name);
}

FolderCloud::Outcome FolderCloud::CreateUser(const std::string& rawEmail, const std::string& password)
{
    const std::string email = Trimmed(rawEmail);
    if (!ValidEmail(email)) return Outcome::Failure(kBadEmail);
    if (password.size() < 6) return Outcome::Failure(kWeakPassword);
    std::vector<Account> accounts;
    try {
        accounts = ReadAccounts(AccountsFile());
    } catch (const std::exception&) {
        return Outcome::Failure(kStoreUnreadable);
    }
    if (FindByEmail(accounts, email)) return Outcome::Failure(kEmailInUse);
    Account account;
    account.email = email;
    // 14 random bytes make 28 hex digits, which satisfy ValidUserID and so can be read back by
    // ReadAccounts.
    account.userID = ToHex(SecureRandomBytes(14));
    account.salt = ToHex(SecureRandomBytes(kSaltBytes));
    account.hash = PasswordHash(password, account.salt, account.rounds);
    accounts.push_back(account);
    Files::CreateFolder(m_folder);
    // The account must be on disk before StartSession, which reads the store again and looks the
    // id up. Otherwise it would add a second entry for the id, without e-mail or password.
    WriteAccounts(AccountsFile(), accounts);
    return StartSession(account.userID, account.name);
}

FolderCloud::Outcome FolderCloud::SignInToken(const Credential& credential)
{
    const std::optional<nlohmann::json> entry =
        credential.token.empty() ? std::nullopt
                                 : FindProviderToken(m_folder + "/providers.json", credential.provider, credential.token);
    if (!entry) return Outcome::Failure(kCredentialInvalid);
    if (entry->value("refused", false)) return Outcome::Failure(kCredentialRefused);
    const std::string id = Text(*entry, "userId");
    if (!ValidUserID(id)) return Outcome::Failure(kCredentialInvalid);
    return StartSession(id, Text(*entry, "name"));
}

namespace {

// Runs an identity step on the worker, turning what it throws into a failure in its words.
template <typename Body>
CloudService::Outcome Attempt(Body body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        return CloudService::Outcome::Failure(e.what());
    }
}

} // namespace

void FolderCloud::SignInWithEmail(const std::string& email, const std::string& password, Completion done)
{
    Post([this, email, password, done = std::move(done)] {
        const Outcome outcome = Attempt([&] { return SignInEmail(email, password); });
        if (done) done(outcome);
    });
}

void FolderCloud::CreateUserWithEmail(const std::string& email, const std::string& password, Completion done)
{
    Post([this, email, password, done = std::move(done)] {
        const Outcome outcome = Attempt([&] { return CreateUser(email, password); });
        if (done) done(outcome);
    });
}

// Sends no message: it succeeds when an account has the address and fails otherwise.
void FolderCloud::SendPasswordResetEmail(const std::string& email, Completion done)
{
    Post([this, email, done = std::move(done)] {
        const Outcome outcome = Attempt([&] {
            std::vector<Account> accounts = ReadAccounts(AccountsFile());
            return FindByEmail(accounts, Trimmed(email)) ? Outcome::Success() : Outcome::Failure(kNoSuchUser);
        });
        if (done) done(outcome);
    });
}

void FolderCloud::SendEmailVerification(Completion done)
{
    Post([this, done = std::move(done)] {
        if (done) done(CurrentUserID().empty() ? Outcome::Failure(kNotSignedIn) : Outcome::Success());
    });
}

// Plays the part of the provider's own login: it hands out the first listed account of that kind
// and signs nobody in. The token has to come back through SignInWithCredential, where a refused
// entry then fails.
void FolderCloud::ProviderSignIn(Provider provider, Answer<ProviderAccount> answer)
{
    Post([this, provider, answer = std::move(answer)] {
        ProviderAccount account;
        const Outcome outcome = Attempt([&] {
            const std::optional<nlohmann::json> entry = FindProviderToken(m_folder + "/providers.json", provider, {});
            if (!entry) return Outcome::Failure("No account of that kind is on this device");
            account = {Text(*entry, "name"), Text(*entry, "token")};
            return Outcome::Success();
        });
        if (answer) answer(outcome, std::move(account));
    });
}

void FolderCloud::SignInWithCredential(const Credential& credential, Completion done)
{
    Post([this, credential, done = std::move(done)] {
        const Outcome outcome = Attempt([&] { return SignInToken(credential); });
        if (done) done(outcome);
    });
}

// Works on the calling thread and is finished on return, unlike the queued operations. If the
// store or session can't be read, that is only logged, and the session file is still deleted and
// the user cleared.
void FolderCloud::SignOut()
{
    // The session's token is forgotten on both sides, so a copy of the file signs nobody in.
    try {
        if (Files::FileExists(SessionFile())) {
            const nlohmann::json session = nlohmann::json::parse(Files::ReadText(SessionFile()));
            std::vector<Account> accounts = ReadAccounts(AccountsFile());
            if (Account* account = FindByID(accounts, Text(session, "userId"))) {
                const std::string hash = TokenHash(Text(session, "token"));
                // Only this session's hash is removed, so sessions of the same account in other
                // data folders stay valid.
                std::erase(account->sessions, hash);
                WriteAccounts(AccountsFile(), accounts);
            }
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("The cloud session could not be ended cleanly: ") + e.what());
    }
    Files::Delete(SessionFile());
    SetUser(std::nullopt);
}

// ---- Storage

namespace {

// A storage step on the worker: the path checked first, failures in the service's words.
template <typename Body>
CloudService::Outcome OnFile(const FolderCloud& cloud, const std::string& path, Body body)
{
    const std::optional<std::string> file = cloud.FileFor(path);
    if (!file) return CloudService::Outcome::Failure(kInvalidPath);
    return Attempt([&] { return body(*file); });
}

} // namespace

void FolderCloud::GetDownloadUrl(const std::string& path, Answer<std::string> answer)
{
    Post([this, path, answer = std::move(answer)] {
        std::string url;
        const Outcome outcome = OnFile(*this, path, [&](const std::string& file) {
            if (!IsDirectFile(file)) return Outcome::Failure(kFileNotFound);
            url = "file://" + file;
            return Outcome::Success();
        });
        if (answer) answer(outcome, std::move(url));
    });
}

void FolderCloud::GetMetadata(const std::string& path, Answer<StorageMetadata> answer)
{
    Post([this, path, answer = std::move(answer)] {
        StorageMetadata metadata;
        const Outcome outcome = OnFile(*this, path, [&](const std::string& file) {
            if (!IsDirectFile(file)) return Outcome::Failure(kFileNotFound);
            ReadMetadataFile(file + kMetadataSuffix, metadata);
            return Outcome::Success();
        });
        if (answer) answer(outcome, std::move(metadata));
    });
}

void FolderCloud::UpdateMetadata(const std::string& path, const StorageMetadata& metadata, Completion done)
{
    Post([this, path, metadata, done = std::move(done)] {
        const Outcome outcome = OnFile(*this, path, [&](const std::string& file) {
            if (!IsDirectFile(file)) return Outcome::Failure(kFileNotFound);
            // Replaces the stored metadata as a whole: custom entries absent from the argument are
            // gone afterwards.
            const nlohmann::json doc = {{"custom", metadata.custom},
                                        {"cacheControl", metadata.cacheControl},
                                        {"contentType", metadata.contentType}};
            Files::WriteText(file + kMetadataSuffix, doc.dump());
            return Outcome::Success();
        });
        if (done) done(outcome);
    });
}

void FolderCloud::GetBytes(const std::string& path, size_t maxBytes, Answer<Bytes> answer)
{
    Post([this, path, maxBytes, answer = std::move(answer)] {
        Bytes bytes;
        const Outcome outcome = OnFile(*this, path, [&](const std::string& file) {
            if (!IsDirectFile(file)) return Outcome::Failure(kFileNotFound);
            // The size is known before anything is read: a file over the cap is never loaded.
            if (std::filesystem::file_size(file) > maxBytes)
                return Outcome::Failure("The file is larger than the largest size allowed (" +
                                        std::to_string(maxBytes) + " bytes)");
            bytes = Files::ReadBytes(file);
            // Checked again because the file may have grown between the size query and the read.
            // The buffer is cleared so that a failure hands over no data. A file of exactly
            // maxBytes is allowed.
            if (bytes.size() > maxBytes) {
                bytes.clear();
                return Outcome::Failure("The file is larger than the largest size allowed");
            }
            return Outcome::Success();
        });
        if (answer) answer(outcome, std::move(bytes));
    });
}

namespace {

// A new file replaces the old one and whatever metadata it had.
CloudService::Outcome WriteStorageFile(const std::string& file, const std::vector<uint8_t>& data)
{
    Files::CreateFolder(std::filesystem::path(file).parent_path().string());
    // The metadata goes only after the new data is in place, so a failed write leaves the old file
    // with its old metadata. Deleting metadata that was never there is no error.
    Files::WriteBytes(file, data);
    Files::Delete(file + FolderCloud::kMetadataSuffix);
    return CloudService::Outcome::Success();
}

} // namespace

void FolderCloud::PutBytes(const std::string& path, Bytes data, Completion done)
{
    Post([this, path, data = std::move(data), done = std::move(done)] {
        const Outcome outcome = OnFile(*this, path, [&](const std::string& file) { return WriteStorageFile(file, data); });
        if (done) done(outcome);
    });
}

// The local file is read on the worker after the latency, so it must stay in place until the
// completion is called. It is loaded whole before WriteStorageFile starts, so an unreadable source
// leaves the storage untouched.
void FolderCloud::PutStream(const std::string& path, const std::string& localFile, Completion done)
{
    Post([this, path, localFile, done = std::move(done)] {
        const Outcome outcome = OnFile(*this, path, [&](const std::string& file) {
            return WriteStorageFile(file, Files::ReadBytes(localFile));
        });
        if (done) done(outcome);
    });
}

void FolderCloud::Delete(const std::string& path, Completion done)
{
    Post([this, path, done = std::move(done)] {
        const Outcome outcome = OnFile(*this, path, [&](const std::string& file) {
            if (!IsDirectFile(file)) return Outcome::Failure(kFileNotFound);
            Files::Delete(file);
            // The metadata must go as well, or a file later put at this path by other means would
            // seem to have it. Emptied folders are left standing.
            Files::Delete(file + kMetadataSuffix);
            return Outcome::Success();
        });
        if (done) done(outcome);
    });
}

} // namespace host

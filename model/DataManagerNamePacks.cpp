// Name packs of the data editor: the export of the world's names and the import of a downloaded
// pack. A pack is outside input: it is read and checked whole before any name is applied.
#include "model/DataManager.h"

#include <cctype>
#include <optional>

#include "host/core/CloudService.h"
#include "competitions/CompetitionManager.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/core/Utf8.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/StaffExport.h"
#include "services/FirebaseManager.h"

namespace {

// These names do double duty: ExportNames uploads under them and ImportNames looks them up as keys
// in the pack. A changed name makes the import treat that file as absent and skip it without an
// error.
const char* const kPlayerNames = "PlayerNamesBinary.txt";
const char* const kStaffNames = "StaffNamesBinary.txt";
const char* const kClubNames = "ClubNamesBinary.txt";
const char* const kCompetitionNames = "CompetitionNamesBinary.txt";
const char* const kDescription = "Description.txt";

// Holds one player or one staff member, since both files carry the same three fields. The id is
// looked up in the world only after the whole pack has passed.
struct PersonEntry {
    int16_t id = 0;
    std::string name;
    int32_t avatarID = 0;
};

// The colours hold the text as read until the checks in ImportNames replace them with the
// six-digit form.
struct ClubEntry {
    int16_t id = 0;
    std::string name, ground;
    int8_t kitStyle = 0;
    std::string colour1, colour2;
};

// Competitions are identified by text, not by a number as people and clubs are.
struct CompetitionEntry {
    std::string id, name;
};

// Six hexadecimal digits, optionally after "#" or "0x", as the kit colours are read; the club
// record keeps them as six upper-case digits. None when the text is no colour.
std::optional<std::string> RecordColour(const std::string& text)
{
    // "#ff8800" becomes "FF8800", while "0xabc" leaves three digits and gives none. The view only
    // skips the prefix, so the caller's text stays unchanged.
    std::string_view digits(text);
    // At most one prefix is removed: "#0x123456" still has eight characters afterwards and fails
    // the length test.
    if (digits.starts_with("#")) digits.remove_prefix(1);
    else if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    if (digits.size() != 6) return std::nullopt;
    std::string colour;
    for (char c : digits) {
        // The cast matters because a byte above 127 may be a negative char, which isxdigit must
        // not be given.
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        colour += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return colour;
}

// A text widget reads colour, size and style tags: a name holding one could restyle every list it
// stands in.
bool HoldsMarkup(std::string_view text)
{
    // Looking from the first "<" is enough, because a ">" after any later "<" also follows the
    // first. "<b>" is caught, while "a < b" and "a > b < c" pass.
    const size_t open = text.find('<');
    return open != std::string_view::npos && text.find('>', open) != std::string_view::npos;
}

bool HoldsControlCharacter(std::string_view text)
{
    // The test needs decoded characters, not bytes: "É" is stored as C3 89, and its second byte
    // alone would fall in the 7F to 9F range. Tabs and line breaks count as control characters
    // too.
    for (char32_t c : host::Utf8::Decode(text))
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    return false;
}

// Empty when the text may be applied, else why not.
std::string CheckText(const std::string& text, const std::string& what)
{
    // The limit counts bytes, so accented letters use up more of it than plain ones.
    if (text.size() > DataManager::MaxPackTextBytes)
        return what + " is longer than " + std::to_string(DataManager::MaxPackTextBytes) + " bytes";
    // This stands before the control character test, which decodes the text and so relies on it
    // being valid.
    if (!host::Utf8::IsValid(text)) return what + " is not valid UTF-8";
    if (HoldsControlCharacter(text)) return what + " holds a control character";
    if (HoldsMarkup(text)) return what + " holds a text tag";
    return {};
}

// The description is shown literally, so only its encoding and control characters matter.
std::string CheckDescription(const std::string& text)
{
    // No length test is made here; the description is bounded only by the file size limit in
    // ImportNames.
    if (!host::Utf8::IsValid(text)) return "description is not valid UTF-8";
    if (HoldsControlCharacter(text)) return "description holds a control character";
    return {};
}

// Deriving from runtime_error lets the single handler in ImportNames turn it into the rejection
// message.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads every entry of one file with `readOne`, turning a cut-short entry into a PackError that
// names the file and the entry.
template <typename Entry, typename ReadOne>
std::vector<Entry> ReadEntries(const std::vector<uint8_t>& data, const char* file, ReadOne readOne)
{
    std::vector<Entry> entries;
    int index = 0;
    // The files carry no entry count, so reading goes on until the data is used up, and an empty
    // file gives no entries. `readOne` must return the offset where the next entry starts, counted
    // from the start of the data; returning the same index would loop for ever.
    while (index < static_cast<int>(data.size())) {
        Entry entry;
        try {
            index = readOne(data, index, entry);
        } catch (const RecordError&) {
            // The unfinished entry is not in the list yet, so the size is its zero-based number:
            // after two whole entries the message says "entry 2".
            throw PackError(std::string(file) + ": entry " + std::to_string(entries.size()) + ": cut short");
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Takes the result of the check functions directly: an empty problem passes, anything else ends
// the import through a PackError.
void Require(const std::string& problem, const char* file, int entry)
{
    if (!problem.empty()) throw PackError(std::string(file) + ": entry " + std::to_string(entry) + ": " + problem);
}

} // namespace

std::vector<uint8_t> DataManager::BuildPlayerNames() const
{
    BinaryWriter w;
    // Records are joined end to end with no count or separator written here, which is the layout
    // ReadEntries walks through.
    for (const auto& p : Players) w.WriteBytes(Player::SerializeEditorExportData(*p));
    return w.Take();
}

std::vector<uint8_t> DataManager::BuildStaffNames() const
{
    BinaryWriter w;
    for (const auto& s : Staff) w.WriteBytes(StaffExport::SerializeEditorExportData(*s));
    return w.Take();
}

std::vector<uint8_t> DataManager::BuildClubNames() const
{
    BinaryWriter w;
    // Custom clubs are exported as well, although ImportNames leaves such clubs unchanged.
    for (const auto& c : Clubs) w.WriteBytes(Club::SerializeEditorExportData(*c));
    return w.Take();
}

void DataManager::ExportNames(const std::string& metaFileName, std::function<void()> successCallback,
                              std::function<void(const std::string&)> failedCallback)
{
    // The counter and the callback are members, so they track one export at a time. Both are set
    // before the first upload, so that even an immediate completion is counted.
    editorFilesUploaded = 0;
    EditorUploadCompleteCallback = std::move(successCallback);
    BinaryWriter description;
    // The pack's name is the whole description, written as one counted string, which ImportNames
    // reads back with ReadString.
    description.WriteString(metaFileName);
    // All the contents are built before the first upload starts, so the files describe the same
    // state of the world.
    const std::pair<const char*, std::vector<uint8_t>> files[] = {
        {kPlayerNames, BuildPlayerNames()},
        {kStaffNames, BuildStaffNames()},
        {kClubNames, BuildClubNames()},
        {kCompetitionNames, CompetitionManager::SerialiseCompetitionNames()},
        {kDescription, description.Take()},
    };
    FirebaseManager* cloud = FirebaseManager::Instance;
    for (const auto& [name, bytes] : files) {
        // A failure names its file: the user is told which part of the pack did not arrive.
        const auto failed = [failedCallback, file = std::string(name)](const std::string& error) {
            if (failedCallback) failedCallback(file + ": " + error);
        };
        if (!cloud) {
            // Without a cloud service the failure callback runs once for each file, and the
            // success callback does not run.
            failed(host::OfflineCloud::kNotAvailable);
            continue;
        }
        // The completion callback holds `this`, so the data store must still exist when an upload
        // finishes.
        cloud->FireBaseUploadToCloud(
            bytes, name, FirebaseManager::FileType::Editor,
            [this](const std::string& filename) { OnExportUploadComplete(filename); }, failed, metaFileName);
    }
}

void DataManager::OnExportUploadComplete(const std::string&)
{
    ++editorFilesUploaded;
    // Failed uploads are not counted, so one failure keeps the success callback from running.
    // numExportFiles has to match the list in ExportNames, or the count would miss its mark.
    if (editorFilesUploaded == numExportFiles && EditorUploadCompleteCallback) EditorUploadCompleteCallback();
}

void DataManager::ExportDataIsValid(const std::vector<uint8_t>* data, const std::function<void(bool)>& callback)
{
    // The answer is delivered before this method returns, despite the callback form.
    if (callback) callback(ExportDataCheck(data));
}

void DataManager::NameFileExists(const std::string& fileName, const std::function<void(bool)>& callback) const
{
    // Looks directly in the persistent data folder, not in the folder of the current save slot.
    if (callback) callback(host::Files::FileExists(persistentDataPath + "/" + fileName));
}

// Returns an empty string on success and the rejection message otherwise. A pack may leave files
// out: their lists stay empty and the later loops do nothing for them.
std::string DataManager::ImportNames(const NamePackFiles& files)
{
    const auto load = [&](const char* file) -> const std::vector<uint8_t>* {
        const auto found = files.find(file);
        if (found == files.end()) return nullptr;
        // A file of exactly the limit passes. No entry has been read at this point, so the message
        // uses entry 0 to keep the common form.
        if (found->second.size() > MaxPackFileBytes)
            throw PackError(std::string(file) + ": entry 0: the file is larger than " +
                            std::to_string(MaxPackFileBytes) + " bytes");
        // Points into the caller's pack without copying, and null stands for an absent file.
        return &found->second;
    };

    std::vector<PersonEntry> players, staff;
    std::vector<ClubEntry> clubs;
    std::vector<CompetitionEntry> competitions;
    try {
        // The description is only checked, not stored. An empty file must be skipped because it
        // would yield no entries, and description[0] below would not exist.
        if (const auto* data = load(kDescription); data && !data->empty()) {
            const std::vector<std::string> description =
                ReadEntries<std::string>(*data, kDescription, [](const auto& d, int i, std::string& text) {
                    BinaryReader r(d, i);
                    text = r.ReadString();
                    // Returning the full size ends the loop in ReadEntries after this one entry.
                    return static_cast<int>(d.size()); // what follows the counted text is not read
                });
            Require(CheckDescription(description[0]), kDescription, 0);
        }
        if (const auto* data = load(kPlayerNames))
            players = ReadEntries<PersonEntry>(*data, kPlayerNames, [](const auto& d, int i, PersonEntry& e) {
                return Player::DeserializeEditorExportData(d, i, e.id, e.name, e.avatarID);
            });
        if (const auto* data = load(kStaffNames))
            staff = ReadEntries<PersonEntry>(*data, kStaffNames, [](const auto& d, int i, PersonEntry& e) {
                return StaffExport::DeserializeEditorExportData(d, i, e.id, e.name, e.avatarID);
            });
        if (const auto* data = load(kClubNames))
            clubs = ReadEntries<ClubEntry>(*data, kClubNames, [](const auto& d, int i, ClubEntry& e) {
                return Club::DeserializeEditorExportData(d, i, e.id, e.name, e.ground, e.kitStyle, e.colour1,
                                                         e.colour2);
            });
        if (const auto* data = load(kCompetitionNames))
            competitions = ReadEntries<CompetitionEntry>(*data, kCompetitionNames,
                                                         [](const auto& d, int i, CompetitionEntry& e) {
                                                             BinaryReader r(d, i);
                                                             e.id = r.ReadString();
                                                             e.name = r.ReadString();
                                                             return r.Position();
                                                         });

        // Text checks start once all files have been read, so a cut-short competition file is
        // reported ahead of a bad player name.
        for (size_t i = 0; i < players.size(); ++i)
            Require(CheckText(players[i].name, "name"), kPlayerNames, static_cast<int>(i));
        for (size_t i = 0; i < staff.size(); ++i)
            Require(CheckText(staff[i].name, "name"), kStaffNames, static_cast<int>(i));
        for (size_t i = 0; i < clubs.size(); ++i) {
            const ClubEntry c = clubs[i];
            const int n = static_cast<int>(i);
            Require(CheckText(c.name, "name"), kClubNames, n);
            Require(CheckText(c.ground, "ground"), kClubNames, n);
            // The style is a signed byte, so a stored byte of 200 arrives as -56 and is caught by
            // the lower bound.
            if (c.kitStyle < 0 || c.kitStyle > MaxKitStyle)
                Require("kit style " + std::to_string(c.kitStyle) + " is not 0 to " + std::to_string(MaxKitStyle),
                        kClubNames, n);
            const std::optional<std::string> colour1 = RecordColour(c.colour1), colour2 = RecordColour(c.colour2);
            if (!colour1 || !colour2) Require("colours must be six hexadecimal digits", kClubNames, n);
            // The normalised form replaces the text read, so the applying loop can copy it
            // straight into the club record.
            clubs[i].colour1 = *colour1;
            clubs[i].colour2 = *colour2;
        }
        for (size_t i = 0; i < competitions.size(); ++i) {
            Require(CheckText(competitions[i].id, "id"), kCompetitionNames, static_cast<int>(i));
            Require(CheckText(competitions[i].name, "name"), kCompetitionNames, static_cast<int>(i));
        }
    } catch (const std::exception& e) {
        // Catches other standard exceptions besides PackError, and returns before any name in the
        // world has been touched.
        const std::string message = std::string("Name pack rejected: ") + e.what();
        host::Log::Warning(message);
        return message;
    }

    // Entries whose id is not found are skipped, not treated as errors. If an id appears twice,
    // the later entry wins.
    for (const PersonEntry& e : players)
        if (Player* p = FindPlayer(e.id)) {
            p->_playerName = e.name;
            p->_avatarID = e.avatarID;
        }
    for (const PersonEntry& e : staff)
        if (::Staff* s = FindStaff(e.id)) {
            s->_name = e.name;
            s->_avatarID = e.avatarID;
        }
    for (const ClubEntry& e : clubs)
        if (Club* c = FindClub(e.id); c && !c->IsCustomClub()) {
            c->_clubName = e.name;
            c->_ground = e.ground;
            c->_kitStyle = e.kitStyle;
            c->_color1 = e.colour1;
            c->_color2 = e.colour2;
        }
    // Entries are passed on by their text id, with no lookup here.
    for (const CompetitionEntry& e : competitions) CompetitionManager::SetCompetitionName(e.id, e.name);
    host::Log::Info("Name pack applied");
    // Success means the pack was valid, not that something changed: a pack with no matching ids
    // also ends here.
    return {};
}

/*
 * Keeps the user's mail in two lists that own their mails: delivered ones in _mailBox and future
 * ones in _pendingMail. AddMail picks the list by delay, and the daily step runs AdvanceDate,
 * which counts delivered mails down, destroys expired ones and moves due ones across. Destroying a
 * mail can itself post a reaction mail through AddMail, so the loops that destroy mails are
 * written to tolerate a list growing under them. Queries hand out plain pointers that stay good
 * only until the mail is destroyed. SaveText and LoadText turn both lists into one JSON text and
 * back.
 */
#include "messages/MailManager.h"

#include "host/core/Json.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "messages/MessageCounts.h"
#include "messages/SavedJson.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/World.h"
#include "simulation/DaySteps.h"
#include "simulation/GameController.h"

#include <algorithm>

namespace {
constexpr const char* kMailFile = "Mailbox.txt";
}

// The delay alone chooses the list: 0 or less delivers at once with a sound, while 3 leaves the
// mail pending. Listeners are told in both cases.
void MailManager::AddMail(Mail::MailType type, std::string sender, int32_t mailExpiry, int32_t mailDelay,
                          int32_t requiresAction, Player* player, Staff* staff, Club* club, int32_t value1,
                          std::optional<std::string> fixedString, int32_t value2, int32_t value3, int32_t value4,
                          int32_t value5)
{
    // The action value goes before the delay here, the reverse of AddMail's own parameters. Both
    // are int32_t, so swapping them would still compile.
    auto mail = std::make_unique<Mail>(type, std::move(sender), mailExpiry, requiresAction, mailDelay, player, staff, club,
                                       value1, std::move(fixedString), value2, value3, value4, value5);
    ++MessageCounts::mailsPosted;
    MessageCounts::CountKind(MessageCounts::mailTypes, static_cast<int32_t>(type));
    if (mailDelay <= 0) {
        PlayeNewMailSound();
        _mailBox.push_back(std::move(mail));
    } else {
        _pendingMail.push_back(std::move(mail));
    }
    Updated();
    // -1 and 0 stop the advance on posting. The default -2 does not, and a positive value is a
    // countdown that AdvanceDate runs once the mail is delivered.
    if (requiresAction == -1 || requiresAction == 0) Halt();
}

void MailManager::AddMail(const NewMail& mail)
{
    std::optional<std::string> fixedText;
    // An empty text becomes nullopt, so the mail is built as having no fixed text rather than an
    // empty one.
    if (!mail.fixedText.empty()) fixedText = mail.fixedText;
    AddMail(mail.mailType, mail.sender, mail.expiry, mail.delay, mail.actionFlag, World::PlayerByID(mail.playerID),
            World::StaffByID(mail.staffID), World::ClubByID(mail.clubID), mail.value1, std::move(fixedText), mail.value2,
            mail.value3, mail.value4, mail.value5);
}

uint32_t MailManager::GetNewMailID()
{
    // Starting from both the counter and the ids held keeps new ids clear of loaded mails: with
    // the counter at 5 and a held mail numbered 9, the result is 10.
    uint32_t largest = Mail::s_mailCount;
    for (const MailList* list : {&_mailBox, &_pendingMail})
        for (const auto& mail : *list) largest = std::max(largest, mail->_mailID);
    Mail::s_mailCount = largest + 1;
    return Mail::s_mailCount;
}

void MailManager::Halt()
{
    if (GameController::Instance) GameController::Instance->HaltAdvance();
}

void MailManager::PlayeNewMailSound()
{
    ScreenRequests::Post(ScreenRequest::SoundEffect{Korvel_Enums::SFX::incommingMail});
}

void MailManager::RegisterDaySteps()
{
    if (!DaySteps::HasBody("MailAdvanceDate")) DaySteps::Register("MailAdvanceDate", [](DayState&) { AdvanceDate(1); });
}

// The countdown drops by one per call whatever numDays is; numDays only widens the span of dates
// delivered below. Deliveries come after the countdown, so a mail arriving now is first counted
// down on the next call.
void MailManager::AdvanceDate(int numDays)
{
    // From the back: an expired mail's reaction may append mails, which this pass does not visit.
    for (size_t i = _mailBox.size(); i-- > 0;) {
        Mail& mail = *_mailBox[i];
        // A value of 2 becomes 1 on the first call and 0 on the second, which halts. It then stays
        // at 0 and halts again on each call until the mail is settled or gone.
        if (mail._requiresAction >= 1) --mail._requiresAction;
        if (mail._requiresAction == 0) Halt();
        // An expiry of 1 ends on this call. One that starts at 0 drops to -1 and misses the test,
        // so such a mail does not expire.
        if (--mail._mailExpiry == 0) {
            mail.OnDestroy();
            DestroyMail(&mail);
        }
    }
    const host::Date today = DateManager::gameDate;
    const host::Date earliest = today.AddDays(-numDays);
    for (size_t i = _pendingMail.size(); i-- > 0;) {
        Mail& mail = *_pendingMail[i];
        // Delivers dates after earliest up to and including today: with numDays 1 only today's
        // mails, with 3 those of today and the two days before.
        if (mail._appearDate <= earliest || mail._appearDate > today) continue;
        PlayeNewMailSound();
        // A value of 1 halts on arrival too, without waiting for the next countdown to bring it to
        // 0.
        const bool halts = mail._requiresAction == 0 || mail._requiresAction == 1;
        _mailBox.push_back(std::move(_pendingMail[i]));
        // Only the emptied pointer is erased. The entries that shift down were already visited, as
        // the walk runs from the back.
        _pendingMail.erase(_pendingMail.begin() + static_cast<std::ptrdiff_t>(i));
        if (halts) Halt();
        Updated();
    }
}

// Matches by address, and erasing the entry frees the mail, so the caller's pointer is dead
// afterwards. A mail not in the list is left alone.
void MailManager::Remove(MailList& list, Mail* mail)
{
    auto it = std::find_if(list.begin(), list.end(), [mail](const auto& held) { return held.get() == mail; });
    if (it != list.end()) list.erase(it);
}

// The reaction runs before the removal because it reads the mail's sender and player.
// Mail::OnDestroy is not called here; AdvanceDate and ClearWhere call it first.
void MailManager::DestroyMail(Mail* destroyMail)
{
    if (!destroyMail) return;
    OnDestroyMail(*destroyMail);
    Remove(_mailBox, destroyMail);
}

void MailManager::DestroyPendingMail(Mail* destroyMail)
{
    if (!destroyMail) return;
    OnDestroyMail(*destroyMail);
    Remove(_pendingMail, destroyMail);
}

// Only a player with under 50 contract months left reacts. A draw of 73 posts the positive mail; a
// draw of 20 posts the negative one, sets the refusal to renew and puts morale at 35. The reaction
// has no delay, so it lands in _mailBox even when the destroyed mail was pending. That push may
// move the list's pointers but not the mails themselves, so destroyMail stays valid.
void MailManager::OnDestroyMail(Mail& destroyMail)
{
    if (destroyMail._mailType != Mail::MailType::PlayerWantsToEndCareerWithClub) return;
    Player* player = destroyMail.GetPlayer();
    if (!player || player->GetRemainingContractMonths() >= 50) return;
    if (host::Random::Range(0, 100) >= 50) {
        AddMail(Mail::MailType::PlayerReactionPositive, destroyMail._sender, 7, 0, -1, player);
    } else {
        AddMail(Mail::MailType::PlayerReactionNegative, destroyMail._sender, 7, 0, -1, player);
        player->SetWontRenewContract();
        player->_morale = 35.0f;
    }
}

std::vector<Mail*> MailManager::GetMail(bool unreadOnly)
{
    std::vector<Mail*> found;
    found.reserve(_mailBox.size());
    for (const auto& mail : _mailBox)
        if (!unreadOnly || (mail->IsUnread() && mail->_appearDate <= DateManager::gameDate)) found.push_back(mail.get());
    return found;
}

// Looks at delivered mails only, so it can return null while DoesMailExist, which also counts
// pending ones, is true.
Mail* MailManager::GetMail(Mail::MailType mailType)
{
    for (const auto& mail : _mailBox)
        if (mail->_mailType == mailType) return mail.get();
    return nullptr;
}

template <typename Match>
int MailManager::CountWhere(Match match)
{
    int count = 0;
    for (const MailList* list : {&_mailBox, &_pendingMail})
        for (const auto& mail : *list)
            if (match(*mail)) ++count;
    return count;
}

bool MailManager::DoesMailExist(Mail::MailType mailType)
{
    return CountWhere([mailType](const Mail& m) { return m._mailType == mailType; }) > 0;
}

bool MailManager::DoesUnreadMailExist(Mail::MailType mailType)
{
    for (const auto& mail : _mailBox)
        if (mail->_mailType == mailType && mail->IsUnread()) return true;
    // A pending mail counts as unread without asking its read state.
    for (const auto& mail : _pendingMail)
        if (mail->_mailType == mailType) return true;
    return false;
}

bool MailManager::DoesAdvertisingOfferExistForTypeMailExist(int32_t premiumAdvertisingType)
{
    return CountWhere([premiumAdvertisingType](const Mail& m) {
               return m._mailType == Mail::MailType::PremiumAdvertisingOffer && m._value3 == premiumAdvertisingType;
           }) > 0;
}

// A null player matches the mails whose GetPlayer gives null.
int MailManager::GetNumMailsForPlayer(Mail::MailType mailType, const Player* player)
{
    return CountWhere([&](Mail& m) { return m._mailType == mailType && m.GetPlayer() == player; });
}

bool MailManager::DoesMailForPlayerExist(Mail::MailType mailType, const Player* player)
{
    return GetNumMailsForPlayer(mailType, player) > 0;
}

Mail* MailManager::GetFirstMailAwaitingAnswer()
{
    for (const auto& mail : _mailBox)
        if (mail->AwaitsUser()) return mail.get();
    return nullptr;
}

std::vector<Mail*> MailManager::AnswerWaitingWithDefault()
{
    std::vector<Mail*> answered;
    for (Mail* mail : GetMail(false)) {
        if (!mail->AwaitsUser()) continue;
        mail->SetRead();
        // -2 is the value of a mail that needs no action, so the countdown neither lowers it nor
        // halts for it.
        mail->_requiresAction = -2;
        answered.push_back(mail);
    }
    return answered;
}

int MailManager::GetUnreadMailCount() { return static_cast<int>(GetMail(true).size()); }

// The shared body of the filtered clean-ups, covering both lists. Each doomed mail gets its own
// OnDestroy, then the manager's reaction and removal. The pending list is gathered only after the
// delivered one is finished.
template <typename Match>
void MailManager::ClearWhere(Mail::MailType mailType, Match match)
{
    for (MailList* list : {&_mailBox, &_pendingMail}) {
        // Gather first: a removal reaction may post mails into the lists being walked.
        std::vector<Mail*> doomed;
        for (const auto& mail : *list)
            if (mail->_mailType == mailType && match(*mail)) doomed.push_back(mail.get());
        for (Mail* mail : doomed) {
            mail->OnDestroy();
            if (list == &_mailBox)
                DestroyMail(mail);
            else
                DestroyPendingMail(mail);
        }
    }
}

void MailManager::ClearMailForPlayer(Mail::MailType mailType, const Player* player)
{
    ClearWhere(mailType, [player](Mail& m) { return m.GetPlayer() == player; });
}

void MailManager::ClearMailForPlayerFromClub(Mail::MailType mailType, const Player* player, const Club* club)
{
    ClearWhere(mailType, [player, club](Mail& m) { return m.GetPlayer() == player && m.GetClub() == club; });
}

void MailManager::ClearMailForStaff(Mail::MailType mailType, const Staff* staff)
{
    ClearWhere(mailType, [staff](Mail& m) { return m.GetStaff() == staff; });
}

void MailManager::ClearMailForRole(Mail::MailType mailType, StaffType staffRole)
{
    ClearWhere(mailType, [staffRole](Mail& m) {
        const Staff* staff = m.GetStaff();
        // Mails without a staff member are kept, whatever the role.
        return staff && staff->_position == staffRole;
    });
}

void MailManager::ClearMailWithArgs(Mail::MailType mailType, int32_t value1, int32_t value2)
{
    ClearWhere(mailType, [value1, value2](Mail& m) { return m._value1 == value1 && m._value2 == value2; });
}

void MailManager::ClearNullPlayerEmails(Mail::MailType mailType)
{
    ClearWhere(mailType, [](Mail& m) {
        const Player* player = m.GetPlayer();
        return !player || !player->_currentClub;
    });
}

// Only the types listed here are swept; a mail of another type stays even if its player is gone or
// has no club.
void MailManager::ClearNullPlayerEmails()
{
    using enum ::MailType;
    static constexpr Mail::MailType types[] = {
        LoanEnquiryPlayer,         TransferOfferReceived1,    TransferOfferReceived2,   TransferOfferReceived3,
        OfferWithNoFee,            PlayerSuspended,           PlayerSuspendedManyYellows, ScoutPlayerRecommend,
        AgentPlayerOffer,          TransferOfferWithdrawn,    TransferListRemoval,      TransferListAccepted,
        TransferListBlocked,       TransferCancelled,         PlayerTransferRequest,    ManagerEnquiryPlayer,
        LoanEnquiryPlayerRefused,  LoanEnquiryPlayerBlocked,  LoanOfferPlayerReject,    LoanOfferClub,
        YourTransferOfferAccepted, YourTransferCompleted,     PlayerWantsImprovedDeal,  PotentialReport,
        TransferBlocked,           PlayerSoldByBoard};
    for (Mail::MailType type : types) ClearNullPlayerEmails(type);
}

// Drops the mails without OnDestroy or reactions, so no new mail is posted by the clearing, and
// tells listeners once at the end.
void MailManager::ClearMail(bool includingPending)
{
    _mailBox.clear();
    if (includingPending) _pendingMail.clear();
    Updated();
}

// Saving changes the live lists: caretaker ids are reverted in the mails themselves, and a dropped
// mail leaves the game as well as the text.
std::string MailManager::SaveText()
{
    // Caretaker codes are resolved before writing: a mail whose caretaker's club has gone would
    // otherwise stop the whole save, so it is dropped instead.
    std::vector<Mail> saved;
    saved.reserve(_mailBox.size() + _pendingMail.size());
    for (MailList* list : {&_mailBox, &_pendingMail}) {
        for (size_t i = 0; i < list->size();) {
            Mail& mail = *(*list)[i];
            try {
                mail.RevertCaretakerID();
            } catch (const std::exception& e) {
                host::Log::Error(std::string(e.what()) + "; the mail " + std::to_string(mail._mailID) + " is dropped");
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                // The index stays put because the next mail has slid into this place: if the
                // second of three is dropped, the third is handled at index 1.
                continue;
            }
            saved.push_back(mail);
            ++i;
        }
    }
    return host::Json::ToJSON(saved);
}

// The split reads the current game date, so that date must be set before this call. Mails due by
// then go straight to the delivered list, with no sound or halt.
void MailManager::LoadText(const std::string& text)
{
    std::vector<Mail> read = SavedJson::ReadList<Mail>(text, kMailFile);
    MailList box;
    MailList pending;
    for (Mail& mail : read) {
        MailList& target = mail._appearDate <= DateManager::gameDate ? box : pending;
        target.push_back(std::make_unique<Mail>(std::move(mail)));
    }
    // The lists are replaced only once every mail is read and sorted, so a throw before this point
    // leaves the old ones whole.
    _mailBox = std::move(box);
    _pendingMail = std::move(pending);
}

// Unlike ClearMail, it raises no update and clears the event too.
void MailManager::HardReset()
{
    _mailBox.clear();
    _pendingMail.clear();
    MailBoxUpdated.Clear();
}

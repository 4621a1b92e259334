/*
 * Passes the game logic's requests on to MailManager, TickerTapeList and Newspaper, and keeps no
 * queue of its own. Requests carry plain numbers and ids, so the posting methods turn ids into
 * World records, numbers into enum values and empty strings into nullopt before they forward them.
 * Install has to run before the role can answer through this service.
 */
#include "messages/MessagesService.h"

#include "messages/MailManager.h"
#include "messages/MessageParts.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "host/core/Log.h"
#include "model/World.h"

namespace {
// The queues take an absent caption as nullopt, while a request can only leave its string empty.
std::optional<std::string> Caption(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}
} // namespace

void MessagesService::Install()
{
    // Static, because the role keeps a pointer to it after Install returns.
    static MessagesService service;
    // A mailbox that is already set stays in charge; the saved parts are registered in either
    // case.
    if (!Mailbox::IsSet()) Mailbox::Set(&service);
    MessageParts::Register();
}

void MessagesService::MailManagerAdvanceDate(int days) { MailManager::AdvanceDate(days); }
void MessagesService::TickerTapeListAdvanceDay() { TickerTapeList::AdvanceDay(); }
bool MessagesService::MailManagerAnyMailAwaitingAnswer() { return MailManager::GetFirstMailAwaitingAnswer() != nullptr; }

bool MessagesService::AddMail(const ScreenRequest::Mail& mail)
{
    std::optional<std::string> fixedText;
    if (!mail.fixedText.empty()) fixedText = mail.fixedText;
    MailManager::AddMail(static_cast<Mail::MailType>(mail.mailType), mail.sender, mail.expiry, mail.delay, mail.actionFlag,
                         World::PlayerByID(mail.playerID), World::StaffByID(mail.staffID), World::ClubByID(mail.clubID),
                         mail.value1, std::move(fixedText), mail.value2, mail.value3, mail.value4, mail.value5);
    return true;
}

// Exactly one speaker is queued, or none and an error is logged when the id finds no record.
bool MessagesService::TickerTapeListNewMessage(const ScreenRequest::TickerTape& m)
{
    // The request names its speaker by id: the records are looked up once, here.
    const auto kind = static_cast<TickerTapePanelType>(m.panelType);
    // Generic, since the speaker may be a Staff, Player or Club pointer or an agent's bare number,
    // and each must reach NewMessage with its own type.
    auto queue = [&](auto speaker) {
        TickerTapeList::NewMessage(speaker, kind, Caption(m.backBtnText), Caption(m.advanceBtnText), m.delay, m.param1,
                                   m.param2, m.param3, m.showInstQuit);
    };
    using Subject = ScreenRequest::TickerSubject;
    // The subject decides which table the id belongs to, so at most one of the three pointers is
    // set and the same number in another table cannot be picked by mistake.
    Staff* staff = m.subject == Subject::Staff ? World::StaffByID(m.subjectID) : nullptr;
    Player* player = m.subject == Subject::Player ? World::PlayerByID(m.subjectID) : nullptr;
    Club* club = m.subject == Subject::Club ? World::ClubByID(m.subjectID) : nullptr;
    if (staff) queue(staff);
    else if (player) queue(player);
    else if (club) queue(club);
    else if (m.subject == Subject::Agent) queue(m.subjectID);
    else
        host::Log::Error("No speaker " + std::to_string(m.subjectID) + " for the ticker-tape message " +
                         std::to_string(m.panelType));
    // True says that the request was taken, not that a message was queued: it is also returned
    // after the error above.
    return true;
}

// Returns true even when Newspaper drops the headline because three are already waiting.
bool MessagesService::NewspaperSetPendingNewspaper(const ScreenRequest::Headline& h)
{
    std::optional<std::string> text;
    if (!h.stringParam.empty()) text = h.stringParam;
    Newspaper::SetPendingNewspaper(static_cast<NewsPaperHeadline>(h.headline), h.intparam1, std::move(text), h.intparam2,
                                   h.intparam3, h.delay);
    return true;
}

void MessagesService::TickerTapeListShowNextMessage() { TickerTapeList::ShowNextMessage(); }
int MessagesService::TickerTapeListGetAvailableEntries() { return TickerTapeList::GetAvailableEntries(); }
int MessagesService::MailManagerUnreadMailCount() { return MailManager::GetUnreadMailCount(); }

// The id of the mail, or -1 when none awaits an answer.
int64_t MessagesService::MailManagerFirstMailAwaitingAnswer()
{
    const Mail* mail = MailManager::GetFirstMailAwaitingAnswer();
    return mail ? static_cast<int64_t>(mail->_mailID) : -1;
}

host::Event<>& MessagesService::MailManagerMailBoxUpdated() { return MailManager::MailBoxUpdated; }

void MessagesService::MailManagerClearMail(bool includingPending) { MailManager::ClearMail(includingPending); }
void MessagesService::TickerTapeListClearAllMessages() { TickerTapeList::ClearAllMessages(); }
void MessagesService::NewspaperClearNewspaperHeadlines() { Newspaper::ClearNewspaperHeadlines(); }

// Takes out the first pending headline of this kind only; a second one of the same kind stays.
void MessagesService::NewspaperClearNewspaperHeadline(int32_t headline)
{
    Newspaper::ClearNewspaperHeadline(static_cast<NewsPaperHeadline>(headline));
}

void MessagesService::TickerTapeListRemoveEntriesOfType(int32_t panelType, int32_t param1, int32_t param2, int32_t param3)
{
    TickerTapeList::RemoveEntriesOfType(static_cast<TickerTapePanelType>(panelType), param1, param2, param3);
}

void MessagesService::TickerTapeListRemoveEntriesFromPlayer(const Player* player)
{
    TickerTapeList::RemoveEntriesFromPlayer(player);
}

void MessagesService::TickerTapeListRemoveEntriesFromStaff(const Staff* staff) { TickerTapeList::RemoveEntriesFromStaff(staff); }

bool MessagesService::TickerTapeListIsTickerTapePending(int32_t panelType)
{
    return TickerTapeList::IsTickerTapePending(static_cast<TickerTapePanelType>(panelType));
}

bool MessagesService::MailManagerDoesMailExist(int32_t mailType)
{
    return MailManager::DoesMailExist(static_cast<Mail::MailType>(mailType));
}

#pragma once

#include "host/core/Event.h"
#include "messages/Mail.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Club;
class Player;
class Staff;
enum class StaffType : int32_t;

// A mail as the game's rules post it, field by field: the records it is about named by id (-1 for
// none, a caretaker's -1 included) and an empty text for none.
struct NewMail {
    Mail::MailType mailType = Mail::MailType::PlayerInjured1;
    std::string sender;
    int32_t expiry = 0;
    int32_t delay = 0;
    int32_t actionFlag = -1;
    int32_t playerID = -1;
    int32_t staffID = -1;
    int32_t clubID = -1;
    int32_t value1 = 0;
    std::string fixedText;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

// The user's mail: the delivered mails, the mails still waiting for their appear date, their
// daily countdown, the queries and clean-ups of game logic, and "Mailbox.txt".
class MailManager {
public:
    using MailList = std::vector<std::unique_ptr<Mail>>;

    static inline host::Event<> MailBoxUpdated;
    static inline bool loadComplete = false;
    static inline bool asyncLoadComplete = false;

    static void AddMail(Mail::MailType type, std::string sender, int32_t mailExpiry = 30, int32_t mailDelay = 0,
                        int32_t requiresAction = -2, Player* player = nullptr, Staff* staff = nullptr,
                        Club* club = nullptr, int32_t value1 = 0, std::optional<std::string> fixedString = std::nullopt,
                        int32_t value2 = 0, int32_t value3 = 0, int32_t value4 = 0, int32_t value5 = 0);
    // The same, its records looked up by id.
    static void AddMail(const NewMail& mail);
    // Ids only grow: an id is never handed out twice in a session, even after its mail is gone.
    static uint32_t GetNewMailID();

    static void AdvanceDate(int numDays);
    // The mail's row of the calendar's daily updates; once per program, as the bodies outlive careers.
    static void RegisterDaySteps();

    static void ReadMail() { Updated(); }
    // Every delivered mail that waits for the user, read and settled with its default answer, as
    // a user who takes the defaults leaves them (the headless runs and the inbox stand-in); the
    // mails so answered.
    static std::vector<Mail*> AnswerWaitingWithDefault();
    static void DestroyMail(Mail* destroyMail);
    static void DestroyPendingMail(Mail* destroyMail);

    // The delivered mails (unreadOnly false), or those unread and due by today.
    static std::vector<Mail*> GetMail(bool unreadOnly);
    static Mail* GetMail(Mail::MailType mailType);
    static bool DoesMailExist(Mail::MailType mailType);
    static bool DoesUnreadMailExist(Mail::MailType mailType);
    static bool DoesAdvertisingOfferExistForTypeMailExist(int32_t premiumAdvertisingType);
    static int GetNumMailsForPlayer(Mail::MailType mailType, const Player* player);
    static bool DoesMailForPlayerExist(Mail::MailType mailType, const Player* player);
    // The first delivered mail still to be read or answered, and how many delivered mails are unread.
    static Mail* GetFirstMailAwaitingAnswer();
    static int GetUnreadMailCount();

    static void ClearMailForPlayer(Mail::MailType mailType, const Player* player);
    static void ClearMailForPlayerFromClub(Mail::MailType mailType, const Player* player, const Club* club);
    static void ClearMailForStaff(Mail::MailType mailType, const Staff* staff);
    static void ClearMailForRole(Mail::MailType mailType, StaffType staffRole);
    static void ClearMailWithArgs(Mail::MailType mailType, int32_t value1, int32_t value2);
    static void ClearNullPlayerEmails(Mail::MailType mailType);
    static void ClearNullPlayerEmails();
    static void ClearMail(bool includingPending = true);

    // "Mailbox.txt": the delivered mails, then the pending ones.
    static std::string SaveText();
    // Replaces both lists by the mails of the text, split by today's date; throws, changing
    // nothing, on text that is no list of mails.
    static void LoadText(const std::string& text);
    static void HardReset();

    static const MailList& MailBox() { return _mailBox; }
    static const MailList& PendingMail() { return _pendingMail; }

private:
    static void PlayeNewMailSound();
    static void Updated() { MailBoxUpdated.Invoke(); }
    static void OnDestroyMail(Mail& destroyMail);
    static void Remove(MailList& list, Mail* mail);
    template <typename Match>
    static void ClearWhere(Mail::MailType mailType, Match match);
    template <typename Match>
    static int CountWhere(Match match);
    static void Halt();

    static inline MailList _mailBox;
    static inline MailList _pendingMail;
};

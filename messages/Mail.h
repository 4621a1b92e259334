#pragma once

#include "host/core/Date.h"
#include "host/core/Json.h"
#include "model/MailType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class Club;
class Player;
class Staff;

// One message in the user's inbox. Only MailManager::AddMail and the reader of "Mailbox.txt" make
// mails; the manager's lists own them. The player, staff member and club are kept by id and linked
// again on first use, so a mail never holds a record across a reload.
class Mail {
public:
    using MailType = ::MailType;

    // Stored in _staffID for a caretaker (staff id -1), which cannot be found again by id.
    static constexpr int32_t kPoolClubID = 5000;
    static int32_t CaretakerCode(int32_t clubID, int32_t role) { return clubID * -10 - role - 1000; }
    static int32_t CaretakerRole(int32_t code) { return code % 10 < 0 ? -(code % 10) : code % 10; }
    static int32_t CaretakerClub(int32_t code) { return (CaretakerRole(code) + code) / -10 - 100; }
    static bool IsCaretakerCode(int32_t staffID) { return staffID <= -100; }

    Mail() = default;
    // The action flag comes before the delay here; AddMail takes them the other way round.
    Mail(MailType emailType, std::string sender, int32_t mailExpiry, int32_t requiresAction = -2, int32_t mailDelay = 0,
         Player* player = nullptr, Staff* staff = nullptr, Club* club = nullptr, int32_t value1 = 0,
         std::optional<std::string> data = std::nullopt, int32_t value2 = 0, int32_t value3 = 0, int32_t value4 = 0,
         int32_t value5 = 0);

    Player* GetPlayer();
    // Reading never changes what is saved: a caretaker code is linked to the role's holder, and
    // only RevertCaretakerID (run by the save) stores a successor's id.
    Staff* GetStaff();
    Club* GetClub();

    // Turns a caretaker code into the role's current holder; a holder who is no caretaker has his
    // id stored. Throws when the caretaker's club no longer exists.
    void RevertCaretakerID();

    void SetRead();
    bool GetRead() const { return _read; }
    bool IsUnread() const { return !_read; }
    // The mail's own reaction as it is removed by expiry or a clean-up.
    void OnDestroy();
    // Still waiting: to be read (-1) or for a decision (0 and the countdown above).
    bool AwaitsUser() const { return _requiresAction == -1 || _requiresAction == 0; }

    // The texts and face shown for the mail, worked out from its type each time.
    std::string GetHeader();
    static std::string GetBody(MailType type, const std::optional<std::vector<std::string>>& extraText = std::nullopt);
    // The sender's face seed, -1 for none. A clubless player's loan mail is signed by his agent.
    int32_t GetAvatar();
    // "manager - club" for a club's manager; empty without a club.
    static std::string GetManagerAtClubAddressLine(Club* managersClub);

    static void HardReset() { s_mailCount = 0; }

    static constexpr const char* JsonTypeName = "Mail";
    template <class V>
    void Visit(V& v)
    {
        v("_mailID", _mailID);
        v("_sender", _sender);
        v("_sendDate", _sendDate);
        v("_requiresAction", _requiresAction);
        v("_mailExpiry", _mailExpiry);
        v("_read", _read);
        // Written and read as the writer's date and time text.
        std::string appear = AppearDateText();
        v("_appearDate", appear);
        if constexpr (std::is_same_v<V, host::JsonReader>) SetAppearDateText(appear);
        v("_playerID", _playerID);
        v("_staffID", _staffID);
        v("_clubID", _clubID);
        v("_fixedString1", _fixedString1);
        v("_value1", _value1);
        v("_value2", _value2);
        v("_value3", _value3);
        v("_value4", _value4);
        v("_value5", _value5);
        v("_mailType", _mailType);
    }

    uint32_t _mailID = 0;
    std::string _sender;
    std::string _sendDate;
    int32_t _requiresAction = 0;
    int32_t _mailExpiry = 0;

private:
    bool _read = false;

public:
    host::Date _appearDate;

private:
    Player* _player = nullptr;
    Staff* _staff = nullptr;
    Club* _club = nullptr;

public:
    int32_t _playerID = 0;
    int32_t _staffID = 0;
    int32_t _clubID = 0;
    std::optional<std::string> _fixedString1;
    int32_t _value1 = 0;
    int32_t _value2 = 0;
    int32_t _value3 = 0;
    int32_t _value4 = 0;
    int32_t _value5 = 0;
    MailType _mailType = MailType::PlayerInjured1;

    static inline uint32_t s_mailCount = 0;

private:
    std::string AppearDateText() const;
    void SetAppearDateText(const std::string& text);
    // The face of the agent of the mail's player, else of its staff member; -1 without either.
    int32_t AgentFace();
    // The own club's board, or for a user without a club a face drawn once for this mail, so its
    // row does not change face each time it is drawn.
    int32_t OwnBoardFace();
    int32_t m_chanceFace = -1;
    // The holder of the coded role now, without making a caretaker; none for a missing club.
    Staff* CaretakerHolder(bool& clubFound) const;
};

#pragma once

#include "messages/MailDecisions.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <optional>
#include <string>
#include <vector>

class Avatar;
class Club;
class Mail;
class Player;
class ScrollList;
class SquadComparerEntry;
class Staff;
class TRVUser;
namespace host {
class RectTransform;
}

// One inbox mail in full, as a letter with its body view and up to two answer buttons. What the
// mail shows and what its buttons do is MailDecisions'; the screen draws it and opens the
// screens an answer names.
class MailDisplay_Panel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::MailDisplayPanel; }

    // Shows the mail; none hides the letter and keeps the mail held.
    void SetMail(Mail* mail);
    // The mail shown, none once it has left the mailbox.
    Mail* GetMail();
    // Both: both shown; one: the right button alone, with that caption; none: both hidden.
    void SetButtons(const std::optional<std::string>& button1Text, const std::optional<std::string>& button2Text);
    void OnBack();
    void OnAccept();
    void OnSquadReport();
    void OnSelectPlayerCard();
    void OnSelectStaffCard();
    void OnSelectClub();

    const ui::BuiltLayout& Parts() const { return m_layout; }
    // The rows of the comparison or list view as shown (an empty text for a skipped item's place).
    std::vector<std::string> RowTexts() const;

    // The letter's opening: "Dear" and the manager's first name.
    static std::string Greeting(const TRVUser* user);
    static const ui::ScreenLayout& Layout();
    static void Register();
    static MailDisplay_Panel* Create(host::GameObject* parent, bool landscape);

private:
    void Answer(MailDecisions::Button button);
    void Leave(const MailDecisions::Outcome& outcome);
    void Open(const MailDecisions::Outcome& outcome);
    void OpenPopUp(const MailDecisions::Outcome& outcome);
    void BringInInbox();
    void ShowBody(const MailDecisions::Shown& shown);
    void ShowPlayerCard(Player* player);
    void ShowStaffCard(Staff* staff);
    void ShowClubLine(Club* club);
    void ShowSponsor(int32_t sponsor);
    void ShowComparison(Player* player);
    void ShowStaffList(const std::string& list, bool otherStaffCards);
    void ShowPlayerList(const std::string& list);
    void ClearRows();
    // The list's rows by place, so a walk can tap one.
    void NameRows();
    void OnCardPressed();

    Mail* _mail = nullptr;
    uint32_t m_mailID = 0;
    MailDecisions::Shown m_shown;
    ui::BuiltLayout m_layout;
    Avatar* _avatar = nullptr;
    Avatar* _cardAvatar = nullptr;
    bool m_landscape = true;
    // The list views' rows (a skipped item's place is an empty row) and the comparison's.
    ScrollList* m_list = nullptr;
    ScrollList* m_compareGrid = nullptr;
    std::vector<SquadComparerEntry*> _entries;
    host::RectTransform* m_body = nullptr;
    float m_bodyBottom = 0.0f;
    // The sponsor the card shows; -1 for none yet.
    int32_t m_sponsor = -1;
};

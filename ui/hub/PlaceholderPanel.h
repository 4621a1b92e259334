#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include <cstdint>
#include <string>

// A screen of the hub that is not built yet: its name and a line saying so, a way back. It is
// found as the screen it stands for (its kind, its object's name, the door's interface).
class PlaceholderPanel : public BasePanel,
                         public ui::SimpleQuestionScreen,
                         public ui::ClubOverviewScreen,
                         public ui::SquadListScreen,
                         public ui::PlayerInfoScreen {
public:
    ui::ScreenKind Kind() const override { return m_kind; }

    void SetQuestion(int32_t question) override { m_question = question; }
    void SetClubEditor(Club* club) override { m_club = club; }
    void ShowClubJobID(int32_t /*clubID*/, int32_t /*fromInterviewType*/) override {}
    void SetClub(Club* club, int32_t /*europeanLeagueTeam*/) override { m_club = club; }
    void SetPlayer(Player* player) override { m_player = player; }
    Player* SubjectPlayer() const { return m_player; }
    int32_t Question() const { return m_question; }
    Club* SubjectClub() const { return m_club; }
    const std::string& TitleTerm() const { return m_titleTerm; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    // Builds the placeholder named `objectName` (the name the doors look for) under `parent`,
    // titled by the term `titleTerm`.
    static PlaceholderPanel* Create(host::GameObject* parent, bool landscape, const std::string& objectName,
                                    const std::string& titleTerm, ui::ScreenKind kind = ui::ScreenKind::None);

    // Its back button: the panel before it, or closed when it is a pop-up.
    void Back();

protected:
    // The inbox's answer button, shown or not; the back button moves beside it or to the middle.
    void ShowAnswer(bool shown);
    // Fills the parts and binds the buttons; `self` is the component made on the built root.
    static void Configure(PlaceholderPanel* self, ui::BuiltLayout built, const std::string& objectName,
                          const std::string& titleTerm, ui::ScreenKind kind);
    ui::BuiltLayout m_layout;
    // Where the layout puts the back button, beside the answer.
    float m_backBesideAnswer = 0.5f;

private:
    ui::ScreenKind m_kind = ui::ScreenKind::None;
    std::string m_titleTerm;
    int32_t m_question = -1;
    Club* m_club = nullptr;
    Player* m_player = nullptr;
};

// The inbox until its screens exist: the delivered mails (sender, header, date), and an answer
// that settles every mail waiting for the user with its default choice, as the scripted user of
// the headless runner does, so a career can always advance.
class InboxPlaceholder : public PlaceholderPanel, public ui::InboxScreen {
public:
    // The id of the mail to open first; -1 for none.
    int64_t mailOnLoad = -1;
    void SetMailOnLoad(int64_t mailID) override { mailOnLoad = mailID; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void AnswerWaitingMails();
    // The list as shown.
    std::string ListText() const;

    static InboxPlaceholder* Create(host::GameObject* parent, bool landscape);

private:
    void FillList();
};

/*
 * Recording panels for tests about which screen gets opened and with what. Each probe takes its
 * kind from KindPanel and implements the screen interface belonging to that kind, so it can be
 * reached either way. The interface calls write to public fields, which a test reads afterwards.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenInterfaces.h"

#include <string>

// Screens of later folders as the panel manager sees them: a kind, and the interface its doors
// hand their subject to, recording what they were given.
template <ui::ScreenKind K>
class KindPanel : public BasePanel {
public:
    ui::ScreenKind Kind() const override { return K; }
};

class TextEntryProbe : public KindPanel<ui::ScreenKind::TextEntryPopUp>, public ui::TextEntryScreen {
public:
    std::string given;
    // The club itself isn't kept, only which name was asked for; every setter here overwrites the
    // last record.
    void SetClub(Club*, bool mainName) override { given = mainName ? "club name" : "ground name"; }
    void SetPlayer(Player*) override { given = "player"; }
    // Chosen by the pointer's type alone, so a bare nullptr would be ambiguous between the two
    // overloads.
    void SetPlayer(Staff*) override { given = "staff"; }
    void SetCompetition(const std::string& compID) override { given = "competition " + compID; }
    void SetUserName(bool surname) override { given = surname ? "surname" : "first name"; }
};

class AvatarEditorProbe : public KindPanel<ui::ScreenKind::AvatarEditorPopUp>, public ui::AvatarEditorScreen {
public:
    std::string editing;
    void SetPlayer(Player*) override { editing = "player"; }
    void SetStaff(Staff*) override { editing = "staff"; }
    void SetUser() override { editing = "user"; }
};

class QuestionProbe : public KindPanel<ui::ScreenKind::SimpleQuestionPopUp>, public ui::SimpleQuestionScreen {
public:
    // Starts at -1 so that question 0 can be told from no call at all.
    int32_t question = -1;
    void SetQuestion(int32_t q) override { question = q; }
};

class AwardsProbe : public KindPanel<ui::ScreenKind::SeasonAwardsPanel>, public ui::AwardsScreen {
public:
    // A count rather than a flag, so a second start shows.
    int started = 0;
    void StartAwards() override { ++started; }
};

class OverviewProbe : public KindPanel<ui::ScreenKind::ClubOverviewPanel>, public ui::ClubOverviewScreen {
public:
    Club* club = nullptr;
    void SetClubEditor(Club* c) override { club = c; }
    // Leaves no trace, so a test can't tell from this probe that it was called.
    void ShowClubJobID(int32_t, int32_t) override {}
};

class KitEditorProbe : public KindPanel<ui::ScreenKind::KitEditor>, public ui::KitEditorScreen {
public:
    Club* club = nullptr;
    void SetEditClub(Club* c) override { club = c; }
};

class StaffProbe : public KindPanel<ui::ScreenKind::StaffPanel>, public ui::StaffEditorScreen {
public:
    Club* club = nullptr;
    void SetUpStaffEditor(Club* c) override { club = c; }
};

class CoinsProbe : public KindPanel<ui::ScreenKind::PurchaseCoinsPopUp>, public ui::PurchaseCoinsScreen {
public:
    int shown = 0;
    bool notEnough = false;
    void ShowPurchaseCoins(bool flag) override
    {
        // Both fields are written before BringIn, so anything the arrival runs already sees them.
        ++shown;
        notEnough = flag;
        BringIn();
    }
};

class NoticeProbe : public KindPanel<ui::ScreenKind::NotificationPopUp>, public ui::NotificationScreen {
public:
    std::string last;
    bool pending = false;
    // The other messages replace the text but leave pending set; a test that wants it false again
    // must clear it itself.
    void DoNotificationSave() override { last = "save", pending = true; }
    void ShowProcessingMessage() override { last = "processing"; }
    void ShowImportingMessage() override { last = "importing"; }
    void ShowExportingMessage() override { last = "exporting"; }
    void DismissProcessingMessage() override { last = "dismissed"; }
    bool SavePending() const override { return pending; }
};

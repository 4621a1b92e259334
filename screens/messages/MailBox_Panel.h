#pragma once

#include "model/IListData.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ManagedScrollItem.h"
#include "ui/framework/ScreenInterfaces.h"

#include "host/core/ObjectCloner.h"

#include <cstdint>
#include <memory>
#include <vector>

class Avatar;
class Mail;
class ManagedScrollList;
namespace host {
class Image;
class Text;
} // namespace host

// One delivered mail as the inbox lists it.
struct MailRowData : IListData {
    Mail* mail = nullptr;
};

// A row of the inbox: sender, header, date, face, read mark and the mark of a mail that waits.
class EmailEntry : public ManagedScrollItem, public host::IReferenceRemap {
public:
    // Configured.
    host::Text* _senderText = nullptr;
    host::Text* _headerText = nullptr;
    host::Text* _dateText = nullptr;
    host::Image* _displayIcon = nullptr;
    host::GameObject* _actionNeededIcon = nullptr;
    host::GameObject* _avatarHolder = nullptr;
    host::RectTransform* _rect = nullptr;

    void SetMail(Mail* mail);
    Mail* GetMail() const { return _mail; }
    void UpdateMail();
    void Pressed();

    host::RectTransform* GetRect() override { return _rect; }
    void UpdateData(IListData* data) override;
    void Destroy() override;
    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<EmailEntry>(*this); }

private:
    Mail* _mail = nullptr;
    // Made on the row's first mail, so a copied template never shares one.
    Avatar* avatar = nullptr;
    bool m_bound = false;
};

// The inbox: the delivered mails, newest first, in a pooled list; a row opens its mail.
class MailBox_Panel : public BasePanel, public ui::InboxScreen {
public:
    ui::ScreenKind Kind() const override { return ui::ScreenKind::InboxScreen; }

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void DismissCompleteEvent() override;
    void SetMailOnLoad(int64_t mailID) override { mailOnLoad = mailID; }

    // Rebuilds the list: newest appear date first, the larger id first on one day, none from the future.
    void PopulateList();
    // Selects the row of the mail the display holds.
    void UpdateSelected();
    // The mails listed, in order.
    std::vector<Mail*> Listed() const;
    ManagedScrollList* List() const { return _mailList; }
    const ui::BuiltLayout& Parts() const { return m_layout; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static MailBox_Panel* Create(host::GameObject* parent, bool landscape);

    // The id of the mail to open as the inbox comes in; -1 for none.
    int64_t mailOnLoad = -1;

private:
    void OpenMailOnLoad();

    ManagedScrollList* _mailList = nullptr;
    std::vector<std::unique_ptr<MailRowData>> m_rows;
    ui::BuiltLayout m_layout;
};

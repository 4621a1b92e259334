#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <string>

namespace ui {

struct ScreenLayout;

// The plain notice that ends a request to the board or another club: a title, a message and an
// OK button that closes it.
class NotificationPopUp : public BasePanel {
public:
    ScreenKind Kind() const override { return ScreenKind::NotificationPopUp; }

    static const ScreenLayout& Layout();
    static void Register();
    static NotificationPopUp* Create(host::GameObject* parent, bool landscape);

    void SetTitleText(const std::string& title);
    void SetMessageText(const std::string& message);
    std::string TitleText() const;
    std::string MessageText() const;

private:
    BuiltLayout m_layout;
};

} // namespace ui

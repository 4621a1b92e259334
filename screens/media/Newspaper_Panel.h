#pragma once

#include "media/NewspaperPage.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"

#include <optional>
#include <string>

class Avatar;
class LeagueSnapshotPanel;

// One of the scene's two papers: a full page for the due headline, with the date, the headline
// in capitals, a sub-heading and a quote, a face, the user's league, a manager's interview and
// share buttons. Putting it down applies the headline's effect; when it has left, the day's next
// headline comes in on the other paper.
class Newspaper_Panel : public BasePanel {
public:
    static constexpr int kLeagueRows = 4;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::Newspaper; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void DismissCompleteEvent() override;

    static const ui::ScreenLayout& Broadsheet();
    static const ui::ScreenLayout& Tabloid();
    static void Register();
    static Newspaper_Panel* Create(host::GameObject* parent, bool landscape, bool tabloid);

    // Brings the paper in for the due headline; false outside every group.
    bool ShowPage();

    void OnDismiss();
    void OnTweet();
    void OnPostToFB();
    void OnPostToInstagram();
    void DisableShareButtons();

    // What the page shows.
    std::string Shown(const char* part) const;
    bool ShareButtonsShown() const;
    const Avatar* Face() const { return avatar; }
    const std::optional<NewspaperPage>& Page() const { return m_page; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fill();
    void FillTexts();
    void SetAvatar();
    void ShowMiniLeague();
    void ShowRandomInterview();
    void EnableShareButtons();
    void Share(int network);
    void ReleasePage();

    ui::BuiltLayout m_layout;
    Avatar* avatar = nullptr;
    Avatar* interviewManager = nullptr;
    LeagueSnapshotPanel* leagePanel = nullptr;
    std::optional<NewspaperPage> m_page;
};

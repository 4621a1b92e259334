#pragma once

#include "messages/TickerAnswers.h"
#include "messages/TickerTapeEntry.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/Typewriter.h"

#include <optional>
#include <string>

class Avatar;

// The conversation window of a ticker-tape message: the speaker's face and titles, the message
// typed out, a back button and up to four answers. The same speaker's next message follows in
// the same window.
class TickerTapePopUp : public BasePanel, public ui::TickerTapeScreen {
public:
    static constexpr float timeToNextLetter = Typewriter::DefaultSecondsPerLetter;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::TickerTapePopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static TickerTapePopUp* Create(host::GameObject* parent, bool landscape);

    bool ShowTickerMessage(const ScreenRequest::TickerMessage& message) override;
    bool ShowMessageFromSameAvatar(TickerTapeEntry& entry);

    void OnAccept(int acceptBtnNumber);
    void OnDecline();
    void OnClickThrough();
    void DismissThisPanel();
    bool IsShowingMsg() const;

    // What is on screen.
    const std::optional<TickerTapeEntry>& ThisEntry() const { return thisEntry; }
    const Typewriter& Typing() const { return typewriter; }
    std::string MessageMarkup() const;
    std::string TitleTop() const;
    std::string TitleBottom() const;
    // The label of action button i, or empty when it is hidden.
    std::string ActionLabel(int index) const;
    bool BackShown() const;
    bool QuitShown() const;

    void DismissCompleteEvent() override;

protected:
    void Update() override;
    // The back key declines, as the back button does, so the queue goes on.
    void OnBackKeyInPopUp() override { OnDecline(); }
    void OnDisable() override;

private:
    // The message, its text and buttons; the face only when `newSpeaker`.
    void Present(const TickerTapeEntry& entry, std::string text, bool newSpeaker);
    void DrawSpeaker(TickerTapeEntry& entry);
    void SetUpActionBtns(const TickerTapeEntry& entry);
    void StartTickerTape();
    void UpdateDisplayedText();
    void End(const TickerAnswers::Outcome& outcome);
    void GoOn();
    void OpenScreen(const TickerAnswers::Outcome& outcome);
    // The staff, player and youth cards open by id, on whichever card the subject belongs to.
    bool OpenCard(const TickerAnswers::Outcome& outcome);
    void GoToStadium();
    void Close(bool advanceQueue);

    ui::BuiltLayout m_layout;
    Avatar* avatar = nullptr;
    Typewriter typewriter{timeToNextLetter};
    std::optional<TickerTapeEntry> thisEntry;
    // Letters in the widget: its markup is rebuilt only when the count changes.
    size_t m_drawnLetters = static_cast<size_t>(-1);
    bool m_speaking = false;
    bool m_closing = false;
    bool m_advanceOnDismiss = false;
};

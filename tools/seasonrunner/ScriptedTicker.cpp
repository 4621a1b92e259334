#include "ScriptedTicker.h"

#include "messages/PhoneCall.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerAnswers.h"
#include "messages/TickerTapeList.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/World.h"

std::vector<std::string> ScriptedTicker::Tally::Lines() const
{
    std::vector<std::string> lines;
    for (const auto& [key, presses] : perButton)
        lines.push_back("ticker_answer kind=" + std::to_string(key.first) + " button=" + std::to_string(key.second) +
                        " n=" + std::to_string(presses));
    return lines;
}

void ScriptedTicker::Serve(const ScreenRequestVariant& request)
{
    if (std::holds_alternative<ScreenRequest::TickerMessage>(request) && ShownPopUps::ShownEntry()) {
        // The message is up, as a window would hold it: the scheduler waits for the answer.
        m_shown = ShownPopUps::ShownEntry();
        ShownPopUps::tickerTapeShowingMsg = true;
        return;
    }
    if (const auto* call = std::get_if<ScreenRequest::PhoneCall>(&request)) {
        // Taken up once the answer that placed it is over.
        m_calls.push_back(*call);
        return;
    }
    PassOn(request);
}

void ScriptedTicker::AnswerShown()
{
    // An answer may place a call or queue a follow-up that comes up at once: answered in turn.
    while (!m_calls.empty() || m_shown) {
        if (!m_calls.empty()) {
            const ScreenRequest::PhoneCall call = m_calls.front();
            m_calls.erase(m_calls.begin());
            AnswerCall(call);
            TickerTapeList::ShowNextMessage();
            continue;
        }
        TickerTapeEntry entry = std::move(*m_shown);
        m_shown.reset();
        Answer(std::move(entry));
        ShownPopUps::tickerTapeShowingMsg = false;
        TickerTapeList::ShowNextMessage();
    }
}

void ScriptedTicker::AnswerCall(const ScreenRequest::PhoneCall& request)
{
    PhoneCall call;
    if (!call.Start(request)) return;
    ++m_tally.calls;
    // Answered or hung up; a hung-up caller rings once more.
    do {
        if (Draw(2) == 0) {
            call.HangUp();
            continue;
        }
        call.Answer();
        while (call.AgreeShown() && !call.DismissNow()) {
            if (Draw(call.DisagreeShown() ? 2 : 1) == 0) call.Agree();
            else call.Disagree();
        }
    } while (call.Closed());
}

void ScriptedTicker::Answer(TickerTapeEntry entry)
{
    const TickerAnswers::Labels labels = TickerAnswers::ActionLabels(entry, DateManager::gameDate);
    std::vector<int> buttons;
    if (entry.backBtnText && !entry.backBtnText->empty()) buttons.push_back(-1);
    for (int i = 0; i < TickerAnswers::ActionButtons; ++i)
        if (labels[static_cast<size_t>(i)]) buttons.push_back(i);
    // A message with nothing to press is read and closed.
    if (buttons.empty()) return;
    const int pressed = buttons[static_cast<size_t>(m_source.Range(0, static_cast<int>(buttons.size())))];
    const TRVUser* user = World::CurrentUser();
    const int32_t coinsBefore = user ? user->GetCoinBalance() : 0;
    // Too few coins keeps a window up for the coins pop-up; this user buys none and moves on.
    if (pressed < 0) TickerAnswers::Decline(entry);
    else TickerAnswers::Accept(entry, pressed);
    user = World::CurrentUser();
    if (user && user->GetCoinBalance() < coinsBefore) m_tally.coinsSpent += coinsBefore - user->GetCoinBalance();
    ++m_tally.perButton[{static_cast<int>(entry.panelType), pressed}];
    ++m_tally.answers;
}

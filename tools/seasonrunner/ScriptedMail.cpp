#include "ScriptedMail.h"

#include "messages/Mail.h"
#include "messages/MailDecisions.h"
#include "messages/MailManager.h"

std::vector<std::string> ScriptedMail::Tally::Lines() const
{
    std::vector<std::string> lines;
    for (const auto& [type, presses] : perType)
        lines.push_back("mail_answer type=" + std::to_string(type) + " left=" + std::to_string(presses.first) +
                        " right=" + std::to_string(presses.second));
    return lines;
}

void ScriptedMail::AnswerWaiting()
{
    // An answer may post or remove mails: the next one is looked up afresh each time.
    while (Mail* mail = MailManager::GetFirstMailAwaitingAnswer()) {
        const int type = static_cast<int>(mail->_mailType);
        MailDecisions::Open(*mail);
        const std::vector<MailDecisions::Button> buttons = MailDecisions::Buttons(*mail);
        if (!buttons.empty()) {
            const MailDecisions::Button pressed = buttons[static_cast<size_t>(m_source.Range(0, static_cast<int>(buttons.size())))];
            auto& presses = m_tally.perType[type];
            ++(pressed == MailDecisions::Button::Left ? presses.first : presses.second);
            ++m_tally.answers;
            if (MailDecisions::Press(*mail, pressed).removed) continue;
        }
        // A mail without buttons, or one its answer left open, is settled as read.
        if (mail->AwaitsUser()) mail->_requiresAction = -2;
    }
}

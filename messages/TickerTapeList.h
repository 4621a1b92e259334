#pragma once

#include "messages/TickerTapeEntry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The queue of ticker-tape messages, its daily countdown, "TickerMessage.txt", and the scheduler
// that picks the one thing the user sees next.
class TickerTapeList {
public:
    using Caption = std::optional<std::string>;
    using EntryList = std::vector<std::unique_ptr<TickerTapeEntry>>;

    static inline bool loadComplete = false;

    static void NewMessage(const Staff* staff, TickerTapeEntry::TickerTapePanelType panelType, Caption backBtnText,
                           Caption advanceBtnText, int32_t delay, int32_t param1 = -1, int32_t param2 = -1,
                           int32_t param3 = -1, bool showInstQuit = false);
    static void NewMessage(const Player* player, TickerTapeEntry::TickerTapePanelType panelType, Caption backBtnText,
                           Caption advanceBtnText, int32_t delay, int32_t param1 = -1, int32_t param2 = -1,
                           int32_t param3 = -1, bool showInstQuit = false);
    static void NewMessage(const Club* club, TickerTapeEntry::TickerTapePanelType panelType, Caption backBtnText,
                           Caption advanceBtnText, int32_t delay, int32_t param1 = -1, int32_t param2 = -1,
                           int32_t param3 = -1, bool showInstQuit = false);
    static void NewMessage(int32_t agent, TickerTapeEntry::TickerTapePanelType panelType, Caption backBtnText,
                           Caption advanceBtnText, int32_t delay, int32_t param1 = -1, int32_t param2 = -1,
                           int32_t param3 = -1, bool showInstQuit = false);

    static bool IsTickerTapePending(TickerTapeEntry::TickerTapePanelType panelType);
    static bool IsStaffTrainingInProgress(const Staff* staff);
    static int GetAvailableEntries();
    static TickerTapeEntry* GetNextEntry();

    static void RemoveEntry(TickerTapeEntry* entry);
    static void RemoveEntriesOfType(TickerTapeEntry::TickerTapePanelType panelType, int32_t param1 = -1,
                                    int32_t param2 = -1, int32_t param3 = -1);
    static void RemoveEntriesFromStaff(const Staff* staff);
    static void RemoveEntriesFromPlayer(const Player* player);
    static void ClearAllMessages() { tickerMessages.clear(); }

    static void AdvanceDay();
    // The ticker tape's row of the calendar's daily updates; once per program.
    static void RegisterDaySteps();
    static void ShowNextMessage();
    // The "Shown:" log line of a message the pop-up took, a new speaker's or one shown in place.
    static void NoteShown(TickerTapeEntry::TickerTapePanelType kind);

    static void Initialise();
    static void HardReset();

    // "TickerMessage.txt": the queue in order, each entry's ids refreshed from its speaker first.
    static std::string SaveText();
    // Replaces the queue by the entries of the text, linked to their speakers; throws, changing
    // nothing, on text that is no list of entries.
    static void LoadText(const std::string& text);

    static const EntryList& Messages() { return tickerMessages; }

private:
    static void Queue(std::unique_ptr<TickerTapeEntry> entry, TickerTapeEntry::TickerTapePanelType panelType,
                      Caption backBtnText, Caption advanceBtnText, int32_t delay, int32_t param1, int32_t param2,
                      int32_t param3, bool showInstQuit);
    static void NewMessageGeneric(int32_t delay);
    // One round of the scheduler: true when it showed nothing and should look again.
    static bool ShowNextStep();
    template <typename Match>
    static void RemoveWhere(Match match);

    static inline EntryList tickerMessages;
    static inline bool initialised = false;
};

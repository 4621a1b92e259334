#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The steps of a scripted run as read from its file: one step a line, `#` comments and blank
// lines skipped. The verbs and what each takes are the driver's (ScriptedRun); this reads the
// lines into steps and refuses a malformed one, naming the file and the line.
class Script {
public:
    // What follows a verb.
    enum class Form {
        None,                // settle
        OptionalNumber,      // new-career [CLUB_ID]
        Number,              // advance-days N
        Part,                // click PART
        PartOptionalNumber,  // advance-until PART [DAYS]: a last word that is a whole number is DAYS
        PartToPart,          // drag PART -> PART
        PartEqualsText,      // type PART = TEXT (TEXT may be empty)
        PartEqualsOption,    // choose PART = OPTION
        PartByNumber,        // scroll PART by N
        Key,                 // key escape|enter
        FileName,            // screenshot NAME: letters, digits, '-', '_' and '.', not first
        TextColonStep,       // until-log TEXT: STEP, STEP any other step
    };

    struct Verb {
        std::string_view name;
        Form form;
    };

    struct Step {
        int line = 0;
        std::string source;  // the line as written, trimmed
        size_t verb = 0;     // index in the verbs the script was read with
        std::string part;    // the first argument (a part, a text, a scene, a key, a name)
        std::string value;   // the second (the drop target, the typed text, the option)
        std::optional<int> number;
        std::vector<Step> inner;  // the step repeated by until-log
    };

    // Reads `text` (the contents of `fileName`) with `verbs`; on a malformed line, `error` says
    // "FILE:LINE: why" and no step is returned.
    static std::vector<Step> Parse(const std::string& text, const std::string& fileName,
                                   const std::vector<Verb>& verbs, std::string& error);
    // The same from the file itself; a file that cannot be read is an error naming it.
    static std::vector<Step> Read(const std::string& path, const std::vector<Verb>& verbs, std::string& error);
};

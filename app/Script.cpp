/*
 * Turns the text of a run into steps, a line at a time. Each line is split into a verb and the
 * rest; the verb's form then decides how ReadArguments cuts the rest into part, value and number.
 * A step that repeats another has its inner step parsed by the same Parse. Reasons travel as
 * strings where empty means success, and the first bad line drops the whole script, so a caller
 * never runs half of one.
 */
#include "app/Script.h"

#include "host/core/Files.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

// The result is a view into the caller's text and holds no copy. Cutting '\r' lets files with
// Windows line ends read the same; text of blanks alone gives an empty view.
std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool ParseInt(std::string_view text, int& into)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x" stops at the x and fails, as does one too large for
    // an int. `into` keeps its old value then.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    into = value;
    return true;
}

// The two sides of `text` around the first `separator`, each trimmed; false when it is not there.
bool Split(std::string_view text, std::string_view separator, std::string_view& left, std::string_view& right)
{
    // Cuts at the first separator, so "Name = a=b" split at "=" gives "Name" and "a=b".
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return false;
    left = Trim(text.substr(0, at));
    right = Trim(text.substr(at + separator.size()));
    return true;
}

// With no slash allowed and no leading dot, the name can't lead out of the folder it is written
// to.
bool IsFileName(std::string_view name)
{
    if (name.empty() || name.front() == '.') return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) return false;
    }
    return true;
}

// Fills the step's arguments from `rest` as `form` reads them; the reason when it cannot.
std::string ReadArguments(Script::Form form, std::string_view rest, Script::Step& step)
{
    using Form = Script::Form;
    std::string_view left;
    std::string_view right;
    int number = 0;
    switch (form) {
    case Form::None:
        return rest.empty() ? "" : "takes nothing after it";
    case Form::OptionalNumber:
        if (rest.empty()) return "";
        if (!ParseInt(rest, number) || number < 1) return "takes a club id, a whole number above 0, not '" + std::string(rest) + "'";
        step.number = number;
        return "";
    case Form::Number:
        if (!ParseInt(rest, number) || number < 1) return "needs a whole number above 0, not '" + std::string(rest) + "'";
        step.number = number;
        return "";
    case Form::Part:
        if (rest.empty()) return "needs a part";
        step.part = rest;
        return "";
    case Form::PartOptionalNumber: {
        if (rest.empty()) return "needs a part";
        // "Match Day 30" becomes the part "Match Day" with 30 days. "30" alone has no space before
        // it and stays a part, and "Match Day" ends in no number, so it is kept whole.
        const size_t space = rest.find_last_of(' ');
        if (space != std::string_view::npos && ParseInt(rest.substr(space + 1), number)) {
            if (number < 1) return "needs a number of days above 0, not " + std::to_string(number);
            step.number = number;
            rest = Trim(rest.substr(0, space));
        }
        step.part = rest;
        return "";
    }
    case Form::PartToPart:
        if (!Split(rest, "->", left, right) || left.empty() || right.empty()) return "needs 'PART -> PART'";
        step.part = left;
        step.value = right;
        return "";
    case Form::PartEqualsText:
    case Form::PartEqualsOption:
        if (!Split(rest, "=", left, right) || left.empty()) return "needs 'PART = TEXT'";
        if (form == Form::PartEqualsOption && right.empty()) return "needs an option after '='";
        step.part = left;
        step.value = right;
        return "";
    case Form::PartByNumber:
        // The blanks belong to the separator, so a part such as "Standby" isn't cut. "List by -3"
        // gives the part "List" and -3; the sign is allowed here, unlike in the other number
        // forms.
        if (!Split(rest, " by ", left, right) || left.empty() || !ParseInt(right, number) || number == 0)
            return "needs 'PART by N' with a whole number N other than 0";
        step.part = left;
        step.number = number;
        return "";
    case Form::Key:
        if (rest != "escape" && rest != "enter") return "takes escape or enter, not '" + std::string(rest) + "'";
        step.part = rest;
        return "";
    case Form::TextColonStep:
        // The blank after the colon is needed: "Kick-off 15:00: settle" is cut after 15:00, not
        // inside the time.
        if (!Split(rest, ": ", left, right) || left.empty() || right.empty()) return "needs 'TEXT: STEP'";
        step.part = left;
        step.value = right;
        return "";
    case Form::FileName:
        if (!IsFileName(rest)) return "needs a name of letters, digits, '-', '_' and '.', not '" + std::string(rest) + "'";
        step.part = rest;
        return "";
    }
    return "has an unknown form";
}

} // namespace

std::vector<Script::Step> Script::Parse(const std::string& text, const std::string& fileName,
                                        const std::vector<Verb>& verbs, std::string& error)
{
    std::vector<Step> steps;
    error.clear();
    int lineNumber = 0;
    size_t start = 0;
    // With `<=` the text after a final line break is read once more as an empty line and skipped.
    // The loop still ends, because `start` is then one past the size.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        const size_t space = line.find_first_of(" \t");
        const std::string_view name = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));
        Step step;
        step.line = lineNumber;
        step.source = line;
        while (step.verb < verbs.size() && verbs[step.verb].name != name) ++step.verb;
        const std::string where = fileName + ":" + std::to_string(lineNumber) + ": ";
        if (step.verb == verbs.size()) {
            error = where + "unknown step '" + std::string(name) + "'";
            return {};
        }
        const std::string why = ReadArguments(verbs[step.verb].form, rest, step);
        if (!why.empty()) {
            error = where + std::string(name) + " " + why;
            return {};
        }
        if (verbs[step.verb].form == Form::TextColonStep) {
            // The value holds no line break, so this reads a single line. It also clears `error`,
            // which is empty at this point anyway.
            step.inner = Parse(step.value, fileName, verbs, error);
            if (!error.empty()) {
                // The inner step was read as a script of one line: name this line instead.
                error = where + error.substr(std::min(error.size(), fileName.size() + 4));
                return {};
            }
            // The size is tested before front() because a repeated step starting with '#' is
            // skipped as a comment and leaves no inner step at all.
            if (step.inner.size() != 1 || verbs[step.inner.front().verb].form == Form::TextColonStep) {
                error = where + std::string(name) + " repeats one plain step, not '" + step.value + "'";
                return {};
            }
            // The inner parse numbered it 1; failures must name the line of the file.
            step.inner.front().line = lineNumber;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<Script::Step> Script::Read(const std::string& path, const std::vector<Verb>& verbs, std::string& error)
{
    std::string text;
    try {
        text = host::Files::ReadText(path);
    } catch (const std::exception& e) {
        error = path + ": cannot be read (" + e.what() + ")";
        return {};
    }
    return Parse(text, path, verbs, error);
}

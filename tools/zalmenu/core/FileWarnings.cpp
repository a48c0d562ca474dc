#include "FileWarnings.h"

#include "FileElements.h"
#include "FileExplanation.h"
#include "FileLayout.h"
#include "Messages.h"
#include "ReadableBytes.h"
#include "SettingsReport.h"

#include "Limits.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace Zalvoria::Tool {

namespace {

// The entries of a section: one per AI or symbology.
constexpr char kEntry[] = "KK";
constexpr char kAll[] = "ALL";

using Elements = std::vector<WrittenElement>;

// The AI value that an entry's key of up to four digits names; -1 for another key.
int32_t aiValueOf(const std::string& key)
{
    if (key.empty() || key.size() > 4)
        return -1;
    int32_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The analysis of one load: each line's elements against what the menus took from it.
class FileAnalysis {
public:
    FileAnalysis(const std::vector<std::string>& lines, const std::vector<LoadedLines::Taken>& taken,
        const SettingsView& settings, int32_t failedMenu);

    std::vector<FileWarning> warnings();

private:
    const FileMenu& menu(int32_t m) const { return mLayout.menus()[static_cast<size_t>(m)]; }
    const FilePart& part(int32_t m, int32_t p) const { return menu(m).parts[static_cast<size_t>(p)]; }
    std::string menuWords(int32_t m) const { return menuName(mSettings, m); }
    // What a part holds: its values, or the text of its start tag.
    std::string partWords(int32_t m, int32_t p) const
    {
        return part(m, p).kind == FilePart::Kind::Values ? say(Message::ItsValues) : part(m, p).tag;
    }
    // The line a menu took a part from; 0 for none.
    int32_t lineOf(int32_t m, int32_t p) const;
    // The part, other than `p`, that the menu took from the line; -1 for none.
    int32_t otherPartOn(int32_t line, int32_t m, int32_t p) const;
    bool reached(int32_t m) const { return mFailedMenu < 0 || m <= mFailedMenu; }
    std::string loaded(const std::string& key) const;

    void warn(int32_t line, std::string words) { mWarnings.push_back({line, std::move(words)}); }
    void findSplitValues();
    void readLine(int32_t line, const Elements& elements);
    // Whether the element stands where a menu finds it; warns when it does not.
    bool wellFormed(int32_t line, const WrittenElement& element, int32_t m, FileSetting& setting);
    void readValues(int32_t line, const Elements& elements, int32_t m, int32_t p);
    void readText(
        int32_t line, const Elements& elements, const WrittenElement& element, int32_t m, int32_t p);
    void passedOver(
        int32_t line, const Elements& elements, const WrittenElement& element, int32_t m, int32_t p);
    void checkValue(int32_t line, const std::string& command, const std::string& content);
    void checkHex(int32_t line, const std::string& key, const std::string& loadedKey,
        const std::string& content, bool holdsText);
    void checkEntries(int32_t line, const Elements& elements, int32_t m, int32_t p);
    std::string whyRefused(
        const Elements& elements, const WrittenElement& element, int32_t m, int32_t p) const;
    // The key of an entry as the settings report names what it set.
    std::string loadedKeyOf(const std::string& command, const FilePart& part, const std::string& key) const;

    const FileLayout& mLayout = FileLayout::ofLibrary();
    const std::vector<std::string>& mLines;
    const std::vector<LoadedLines::Taken>& mTaken;
    SettingsView mSettings;
    int32_t mFailedMenu;
    std::map<std::string, std::string> mLoaded;
    std::map<std::string, CommandInfo> mCommands;
    // The line of the last section seen, and its tag, for entries on lines of their own.
    int32_t mSectionLine = 0;
    std::string mSectionTag;
    std::vector<FileWarning> mWarnings;
};

FileAnalysis::FileAnalysis(const std::vector<std::string>& lines,
    const std::vector<LoadedLines::Taken>& taken, const SettingsView& settings, int32_t failedMenu)
    : mLines(lines)
    , mTaken(taken)
    , mSettings(settings)
    , mFailedMenu(failedMenu)
{
    const SettingsReport report(settings);
    for (const SettingRow& row : report.rows())
        mLoaded[row.key] = row.value;
    for (int32_t m = 0; m < settings.menuCount(); ++m) {
        for (int32_t i = 0; i < settings.commandCount(m); ++i) {
            const CommandInfo info = settings.command(m, i);
            mCommands[std::string(info.prefix) + info.name] = info;
        }
    }
}

int32_t FileAnalysis::lineOf(int32_t m, int32_t p) const
{
    for (const LoadedLines::Taken& taken : mTaken) {
        if (taken.menu == m && taken.part == p)
            return taken.line;
    }
    return 0;
}

int32_t FileAnalysis::otherPartOn(int32_t line, int32_t m, int32_t p) const
{
    for (const LoadedLines::Taken& taken : mTaken) {
        if (taken.line == line && taken.menu == m && taken.part != p)
            return taken.part;
    }
    return -1;
}

std::string FileAnalysis::loaded(const std::string& key) const
{
    const auto found = mLoaded.find(key);
    return found == mLoaded.end() ? kNoText : found->second;
}

std::vector<FileWarning> FileAnalysis::warnings()
{
    findSplitValues();
    for (size_t i = 0; i < mLines.size(); ++i)
        readLine(static_cast<int32_t>(i + 1), elementsOf(mLines[i]));
    std::stable_sort(mWarnings.begin(), mWarnings.end(),
        [](const FileWarning& a, const FileWarning& b) { return a.line < b.line; });
    return std::move(mWarnings);
}

// Values that no line gave whole: the lines that hold some of them, one finding for
// each run of such lines, as a pretty-printer writes them one to a line.
void FileAnalysis::findSplitValues()
{
    for (int32_t m = 0; m < static_cast<int32_t>(mLayout.menus().size()); ++m) {
        for (int32_t p = 0; p < static_cast<int32_t>(menu(m).parts.size()); ++p) {
            const FilePart& values = part(m, p);
            if (values.kind != FilePart::Kind::Values || lineOf(m, p) != 0)
                continue;
            std::vector<std::pair<int32_t, std::string>> partial; // line, first value it lacks
            for (size_t i = 0; i < mLines.size(); ++i) {
                std::set<std::string> held;
                for (const WrittenElement& element : elementsOf(mLines[i])) {
                    if (element.name == menu(m).element && element.hasEnd
                        && element.tag == exactStartTag(element.name, element.cm)
                        && mLayout.settingOf(m, element.cm).part == p)
                        held.insert(element.cm);
                }
                const auto lacking = std::find_if(values.names.begin(), values.names.end(),
                    [&held](const std::string& name) { return held.count(name) == 0; });
                if (held.empty() || lacking == values.names.end())
                    continue;
                partial.emplace_back(static_cast<int32_t>(i + 1), exactStartTag(menu(m).element, *lacking));
            }
            const std::string count = std::to_string(values.names.size());
            for (size_t first = 0; first < partial.size();) {
                size_t last = first;
                while (last + 1 < partial.size() && partial[last + 1].first == partial[last].first + 1)
                    ++last;
                const int32_t line = partial[first].first;
                if (last == first)
                    warn(line, say(Message::ValuesIncomplete, {menuWords(m), partial[first].second, count}));
                else
                    warn(line,
                        say(Message::ValuesSplit,
                            {menuWords(m), std::to_string(line), std::to_string(partial[last].first),
                                count}));
                first = last + 1;
            }
        }
    }
}

void FileAnalysis::readLine(int32_t line, const Elements& elements)
{
    std::set<int32_t> valuesRead; // the menus whose values this line has been read for
    std::set<std::string> tagsRead; // of the texts: the reader reads the first of each
    bool entrySeen = false;
    bool sectionHere = false;
    for (const WrittenElement& element : elements) {
        if (element.name.empty() || mLayout.isFrame(element.name))
            continue;
        const int32_t m = mLayout.menuOf(element.name);
        if (m < 0 && element.name == kEntry) {
            // Entries are read with their section, on its line.
            if (!sectionHere && !entrySeen) {
                const std::string where = mSectionLine > 0
                    ? say(Message::EntrySectionOnLine, {mSectionTag, std::to_string(mSectionLine)})
                    : std::string();
                warn(line, say(Message::EntryOffSection, {element.tag, where}));
            }
            entrySeen = true;
            continue;
        }
        FileSetting setting;
        if (!wellFormed(line, element, m, setting))
            continue;
        const FilePart& found = part(m, setting.part);
        if (found.kind == FilePart::Kind::Values) {
            if (valuesRead.insert(m).second)
                readValues(line, elements, m, setting.part);
            continue;
        }
        if (!tagsRead.insert(element.tag).second) {
            warn(line, say(Message::ElementRepeated, {element.tag}));
            continue;
        }
        if (found.kind == FilePart::Kind::Entries) {
            sectionHere = true;
            mSectionLine = line;
            mSectionTag = element.tag;
        }
        readText(line, elements, element, m, setting.part);
    }
}

bool FileAnalysis::wellFormed(int32_t line, const WrittenElement& element, int32_t m, FileSetting& setting)
{
    if (m < 0) {
        const int32_t like = mLayout.menuOf(element.name, true);
        if (like >= 0 && element.hasCm)
            warn(line,
                say(Message::ElementTagNotExact,
                    {element.tag, exactStartTag(menu(like).element, element.cm)}));
        else
            warn(line, say(Message::ElementUnknownMenu, {element.tag, element.name}));
        return false;
    }
    if (!element.hasCm) {
        warn(line, say(Message::ElementWithoutCm, {element.tag}));
        return false;
    }
    setting = mLayout.settingOf(m, element.cm);
    if (setting.part < 0) {
        const std::string command = menu(m).prefix + element.cm;
        if (mCommands.count(command) > 0)
            warn(line, say(Message::ElementNotASetting, {element.tag, command}));
        else
            warn(line, say(Message::ElementUnknownCommand, {element.tag, menuWords(m), element.cm}));
        return false;
    }
    const std::string exact = exactStartTag(element.name, element.cm);
    if (element.selfClosing) {
        warn(line, say(Message::ElementSelfClosing, {element.tag, exact + endTag(element.name)}));
        return false;
    }
    if (element.tag != exact) {
        warn(line, say(Message::ElementTagNotExact, {element.tag, exact}));
        return false;
    }
    // A section is found by its start tag alone.
    if (!element.hasEnd && part(m, setting.part).kind != FilePart::Kind::Entries) {
        warn(line, say(Message::ElementWithoutEnd, {element.tag, endTag(element.name)}));
        return false;
    }
    return true;
}

void FileAnalysis::readValues(int32_t line, const Elements& elements, int32_t m, int32_t p)
{
    const int32_t taken = lineOf(m, p);
    if (taken == 0)
        return; // said for the whole run of lines
    const int32_t other = otherPartOn(line, m, p);
    if (taken != line) {
        if (other >= 0)
            warn(line,
                say(Message::ElementOnePartPerLine, {part(m, p).tag, menuWords(m), partWords(m, other)}));
        else
            warn(line, say(Message::ValuesTakenElsewhere, {menuWords(m), std::to_string(taken)}));
        return;
    }
    // The reader reads each value from the first element of its name in the line.
    for (const std::string& name : part(m, p).names) {
        const std::string exact = exactStartTag(menu(m).element, name);
        bool first = true;
        for (const WrittenElement& element : elements) {
            if (element.tag != exact || !element.hasEnd)
                continue;
            if (first)
                checkValue(line, menu(m).prefix + name, element.content);
            else
                warn(line, say(Message::ElementRepeated, {exact}));
            first = false;
        }
    }
}

void FileAnalysis::readText(
    int32_t line, const Elements& elements, const WrittenElement& element, int32_t m, int32_t p)
{
    if (lineOf(m, p) != line) {
        passedOver(line, elements, element, m, p);
        return;
    }
    const FilePart& found = part(m, p);
    if (found.kind == FilePart::Kind::Entries) {
        checkEntries(line, elements, m, p);
        return;
    }
    const std::string command = menu(m).prefix + element.cm;
    checkHex(line, command, command, element.content, found.holdsText);
}

void FileAnalysis::passedOver(
    int32_t line, const Elements& elements, const WrittenElement& element, int32_t m, int32_t p)
{
    const int32_t other = otherPartOn(line, m, p);
    if (other >= 0) {
        warn(line, say(Message::ElementOnePartPerLine, {element.tag, menuWords(m), partWords(m, other)}));
        return;
    }
    if (const int32_t taken = lineOf(m, p); taken != 0) {
        warn(line,
            say(Message::ElementTakenElsewhere,
                {element.tag, menuWords(m), part(m, p).tag, std::to_string(taken)}));
        return;
    }
    // A menu that was read to the end without this part refused each line that held it.
    if (reached(m))
        warn(line, say(Message::PartRefused, {element.tag, whyRefused(elements, element, m, p)}));
}

std::string FileAnalysis::whyRefused(
    const Elements& elements, const WrittenElement& element, int32_t m, int32_t p) const
{
    const FilePart& found = part(m, p);
    if (found.kind == FilePart::Kind::Hex) {
        if (found.holdsText)
            return say(Message::RefusedTooLong);
        return say(Message::RefusedOrderList, {readable(bytesOfHex(element.content))});
    }
    for (const WrittenElement& entry : elements) {
        if (entry.name != kEntry || !entry.hasCm || entry.cm == kAll)
            continue;
        if (found.keys == SequenceKind::SymbologyList) {
            const int32_t code
                = SettingsView::symbologyCode(entry.cm.c_str(), static_cast<int32_t>(entry.cm.size()));
            bool kept = false;
            for (int32_t i = 0; i < mSettings.affixCount(); ++i)
                kept = kept || mSettings.affixCode(i) == code;
            if (!kept)
                return say(Message::RefusedUnknownSymbology, {entry.cm});
            // The affix menu refuses an affix longer than it keeps, where the GS1 menu cuts it.
            if (entry.content.size() > 2 * static_cast<size_t>(kUserTextMaxLength))
                return say(Message::RefusedEntryTooLong, {entry.cm, std::to_string(kUserTextMaxLength)});
        } else {
            const int32_t ai = aiValueOf(entry.cm);
            if (ai < 0 || mSettings.aiPosition(ai) < 0)
                return say(Message::RefusedUnknownAi, {entry.cm});
        }
    }
    return say(Message::RefusedByMenu, {menuWords(m)});
}

void FileAnalysis::checkValue(int32_t line, const std::string& command, const std::string& content)
{
    const NumberReading reading = readNumber(content);
    if (reading.form == NumberForm::Digits)
        return;
    const auto info = mCommands.find(command);
    const std::string range
        = say(Message::ValueFromTo, {std::to_string(info == mCommands.end() ? 0 : info->second.maximum)});
    const std::string write = reading.meant.empty() ? range : reading.meant;
    Message message = Message::ValueNotDigits;
    switch (reading.form) {
    case NumberForm::TooLarge:
        message = Message::ValueTooLarge;
        break;
    case NumberForm::Spaced:
        message = Message::ValueSpaced;
        break;
    case NumberForm::Signed:
        message = Message::ValueSigned;
        break;
    case NumberForm::Digits:
    case NumberForm::NotDigits:
        break;
    }
    warn(line, say(message, {command, readable(content), loaded(command), write}));
}

void FileAnalysis::checkHex(int32_t line, const std::string& key, const std::string& loadedKey,
    const std::string& content, bool holdsText)
{
    const HexReading reading = readHex(content);
    const std::string written = readable(content);
    if (!reading.badPair.empty())
        warn(line, say(Message::HexNotPair, {key, written, loaded(loadedKey), readable(reading.badPair)}));
    else if (reading.oddDigit)
        warn(line, say(Message::HexOddDigit, {key, written, loaded(loadedKey)}));
    else if (holdsText && reading.bytes > static_cast<size_t>(kUserTextMaxLength))
        warn(line,
            say(Message::HexTextCut, {key, written, loaded(loadedKey), std::to_string(kUserTextMaxLength)}));
}

// The entries of the section's line, in order, as the reader counts them: those after
// an ALL entry are not read.
void FileAnalysis::checkEntries(int32_t line, const Elements& elements, int32_t m, int32_t p)
{
    const FilePart& found = part(m, p);
    const std::string command = menu(m).prefix + found.names.front();
    bool all = false;
    for (const WrittenElement& entry : elements) {
        if (entry.name != kEntry)
            continue;
        if (all) {
            warn(line, say(Message::EntryAfterAll, {entry.tag}));
            return;
        }
        all = entry.cm == kAll;
        checkHex(line, command + " " + entry.cm, loadedKeyOf(command, found, entry.cm), entry.content,
            found.holdsText);
    }
}

std::string FileAnalysis::loadedKeyOf(
    const std::string& command, const FilePart& part, const std::string& key) const
{
    if (part.keys == SequenceKind::SymbologyList) {
        // An ALL entry gives every symbology the same affix: the first one's tells it.
        const int32_t code = key == kAll && mSettings.affixCount() > 0
            ? mSettings.affixCode(0)
            : SettingsView::symbologyCode(key.c_str(), static_cast<int32_t>(key.size()));
        const char* name = SettingsView::symbologyName(code);
        return command + " " + (name ? name : key);
    }
    if (key == kAll)
        return command + " " + key;
    const int32_t ai = aiValueOf(key);
    return command + " " + (ai >= 0 ? aiName(mSettings, ai) : key);
}

} // namespace

std::string FileWarning::text() const
{
    return say(Message::FileLine, {std::to_string(line), words});
}

std::vector<FileWarning> fileWarnings(
    const LoadedLines& read, const SettingsView& settings, int32_t failedMenu)
{
    return FileAnalysis(read.lines(), read.taken(), settings, failedMenu).warnings();
}

} // namespace Zalvoria::Tool

#pragma once

#include "LineObserver.h"
#include "SettingsView.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

// Words for what the library takes without a word, as it hears it while a line runs: a
// line that ends while a menu still waits for bytes, a text longer than a reader keeps,
// a K entry with a pair that is not hexadecimal, a command repeated in one line. A
// text command may wait for its bytes from one line to the next, so the warnings of
// a session's lines come from one of these.
class LineWarnings final : public LineObserver {
public:
    // The settings name the commands the warnings are about.
    explicit LineWarnings(SettingsView settings);

    // Starts a line; `leadIn` characters at its start (a menu code's 9900) are not
    // counted in the columns the warnings name.
    void begin(const std::string& line, int32_t leadIn);
    // The warnings of the line, each in words such as "'KZZK' at column 8: 'ZZ' is not
    // a pair of hexadecimal digits; ...".
    std::vector<std::string> take();

    void executed(const ExecutedCommand& command) override;
    void pairNotHexadecimal(const ExecutedCommand& entry, int32_t offset) override;
    void textCut(const ExecutedCommand& ending, int32_t length) override;
    void lineEndsInEntry(int32_t menu, int32_t textCommand, int32_t step, SequenceKind awaited) override;

private:
    // The text command whose sequences a menu collects, and the setting it sets once
    // its list is known.
    struct Pending {
        std::string command;
        int32_t position = 0;
        std::string setting;
    };

    std::string nameOf(int32_t menu, int32_t command) const;
    std::string charactersOf(const ExecutedCommand& command) const;
    int32_t columnOf(int32_t position) const { return position - mLeadIn; }
    void endSequence(const ExecutedCommand& ending);
    // A setting that a command of the line sets, named by `key`: a second command
    // setting it in the same line is worth a word.
    void noteSetting(const std::string& key, const std::string& command, int32_t position);
    void warn(const std::string& command, int32_t position, const std::string& words);

    SettingsView mSettings;
    std::string mLine;
    int32_t mLeadIn = 0;
    std::map<int32_t, Pending> mPending;
    std::map<std::string, int32_t> mSeen;
    std::set<std::string> mRepeated;
    std::vector<std::string> mWarnings;
};

} // namespace Zalvoria::Tool

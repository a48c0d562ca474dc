#pragma once

#include <string>
#include <vector>

namespace Zalvoria::Tool {

class SetupOptions;

// --separator TEXT with --raw: the bytes written after each record that format and
// scan write. A TEXT that sets the separator text of AIs ("ALL=:", "10,21=-") stays a
// text setting.
class RecordSeparator {
public:
    // Takes the record values of the subcommand's --separator.
    void divert(SetupOptions& setup);
    // The value given last, once the command line is parsed: it needs --raw, and is
    // written in the tool's notation. Ends the tool when it is wrong.
    void read(bool raw);
    const std::string& bytes() const { return mBytes; }

private:
    std::vector<std::string> mWritten;
    std::string mBytes;
};

} // namespace Zalvoria::Tool

#pragma once

#include "Outcome.h"
#include "Session.h"

#include <string>
#include <vector>

namespace Zalvoria::Tool {

class SettingsBytes;

// The command lines that take a reader from the settings it started from to those a
// person has made, one change at a time. Each change is the line that sets one
// setting, named by a key; a later change of a setting takes the place of the
// earlier ones, and a change that brings back where the reader started drops out,
// whenever the remaining lines, executed on the starting settings, still give
// exactly the current ones.
class ChangeList {
public:
    // Scratch files go through `files`, which must outlive the list.
    explicit ChangeList(const SettingsBytes& files);

    // Starts over from the library's current settings.
    Outcome restart(Library& library);
    // Executes the line that changes the setting `key`. A line that fails changes no
    // setting and is not recorded.
    LineOutcome apply(Session& session, const std::string& key, const std::string& line);
    // Records what `line`, executed on the library by someone else (a menu code the
    // reader scanned), changed. A line refused part way through did only part of its
    // work: the changes then become the lines that give the library's settings from
    // any state, which begin by restoring every default.
    Outcome record(Library& library, const std::string& key, const std::string& line);

    // The changes as command lines, each of them executable on its own: as few as
    // the limit of commands per line allows.
    std::vector<std::string> lines() const;

private:
    struct Change {
        std::string key;
        std::string line;
    };

    static std::vector<std::string> linesOf(const std::vector<Change>& changes);
    // Whether the changes, executed on the starting settings, give `settings`.
    bool reproduces(const std::vector<Change>& changes, const std::string& settings) const;

    const SettingsBytes& mFiles;
    std::string mStart;
    std::vector<Change> mChanges;
};

} // namespace Zalvoria::Tool

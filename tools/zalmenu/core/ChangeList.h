#pragma once

#include "Session.h"

#include "Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

// The command lines that take a reader from the settings it started from to those a
// person has made, one change at a time. Each change is the line that sets one
// setting, named by a key; a later change of a setting takes the place of the
// earlier ones, and a change that brings back where the reader started drops out,
// whenever the remaining lines, executed on the starting settings, still give
// exactly the current ones. Everything happens in memory: the settings are compared
// and restored as snapshots, and the lines replayed on a library of the list's own.
class ChangeList {
public:
    ChangeList();
    ~ChangeList();
    ChangeList(const ChangeList&) = delete;
    ChangeList& operator=(const ChangeList&) = delete;

    // Starts over from the library's current settings.
    void restart(Engine& engine);
    // Executes the line that changes the setting `key`. A line that fails changes no
    // setting and is not recorded.
    LineOutcome apply(Session& session, const std::string& key, const std::string& line);
    // Records what `line`, executed on the library by someone else (a menu code the
    // reader scanned), changed. A line refused part way through did only part of its
    // work: the changes then become the lines that give the library's settings from
    // any state, which begin by restoring every default.
    void record(Engine& engine, const std::string& key, const std::string& line);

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
    bool reproduces(const std::vector<Change>& changes, const SettingsSnapshot& settings);

    class Replay;
    std::unique_ptr<Replay> mReplay;
    SettingsSnapshot mStart;
    SettingsSnapshot mBefore;
    SettingsSnapshot mNow;
    SettingsSnapshot mReplayed;
    std::vector<Change> mChanges;
};

} // namespace Zalvoria::Tool

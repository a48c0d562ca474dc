#include "ChangeList.h"

#include "CollectingTrace.h"
#include "SettingsLines.h"

#include "Limits.h"

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

// The number of commands in a composed line, whose commands ';' separates.
size_t commandCount(const std::string& line)
{
    return static_cast<size_t>(std::count(line.begin(), line.end(), ';')) + 1;
}

} // namespace

// The engine on which the changes are tried, with a trace nobody reads.
class ChangeList::Replay {
public:
    Engine& engine() { return mEngine; }

private:
    CollectingTrace mTrace;
    Engine mEngine{mTrace};
};

ChangeList::ChangeList()
    : mReplay(std::make_unique<Replay>())
{
}

ChangeList::~ChangeList() = default;

void ChangeList::restart(Engine& engine)
{
    mChanges.clear();
    engine.takeSnapshot(mStart);
}

LineOutcome ChangeList::apply(Session& session, const std::string& key, const std::string& line)
{
    session.engine().takeSnapshot(mBefore);
    LineOutcome result = session.execute(line);
    if (!result.outcome) {
        // The commands before the one that failed were executed.
        session.engine().restore(mBefore);
        return result;
    }
    record(session.engine(), key, line);
    return result;
}

void ChangeList::record(Engine& engine, const std::string& key, const std::string& line)
{
    engine.takeSnapshot(mNow);
    std::vector<Change> others;
    for (const Change& change : mChanges) {
        if (change.key != key)
            others.push_back(change);
    }
    // A setting changed back to where it started drops out.
    if (reproduces(others, mNow)) {
        mChanges = std::move(others);
        return;
    }
    // The line in the place of the setting's earlier changes, or after them.
    for (std::vector<Change> changes : {others, mChanges}) {
        changes.push_back({key, line});
        if (reproduces(changes, mNow)) {
            mChanges = std::move(changes);
            return;
        }
    }
    // What only a settings file holds stays out of these, as it stays off a menu sheet.
    const SettingsLines plan(engine.settings());
    mChanges.clear();
    for (const PlannedLine& planned : plan.lines())
        mChanges.push_back({key, planned.line});
}

std::vector<std::string> ChangeList::lines() const
{
    return linesOf(mChanges);
}

std::vector<std::string> ChangeList::linesOf(const std::vector<Change>& changes)
{
    constexpr auto kLimit = static_cast<size_t>(kMaxCommandsPerLine);
    std::vector<std::string> lines;
    size_t commands = 0;
    for (const Change& change : changes) {
        const size_t count = commandCount(change.line);
        if (lines.empty() || commands + count > kLimit) {
            lines.push_back(change.line);
            commands = count;
        } else {
            lines.back() += ';' + change.line;
            commands += count;
        }
    }
    return lines;
}

bool ChangeList::reproduces(const std::vector<Change>& changes, const SettingsSnapshot& settings)
{
    Engine& replay = mReplay->engine();
    replay.restore(mStart);
    for (const std::string& line : linesOf(changes)) {
        if (replay.execute(line.c_str()) != kSuccess)
            return false;
    }
    replay.takeSnapshot(mReplayed);
    return mReplayed.writesSameFileAs(settings);
}

} // namespace Zalvoria::Tool

#include "ChangeList.h"

#include "CollectingTrace.h"
#include "SettingsBytes.h"
#include "SettingsLines.h"

#include "interface/Library.h"
#include "menu/MultiMenu.h"

#include <algorithm>
#include <memory>

namespace Zalvoria::Tool {

namespace {

constexpr char kBefore[] = "the settings before the change";

// The number of commands in a composed line, whose commands ';' separates.
size_t commandCount(const std::string& line)
{
    return static_cast<size_t>(std::count(line.begin(), line.end(), ';')) + 1;
}

} // namespace

ChangeList::ChangeList(const SettingsBytes& files)
    : mFiles(files)
{
}

Outcome ChangeList::restart(Library& library)
{
    mChanges.clear();
    return mFiles.save(library, mStart);
}

LineOutcome ChangeList::apply(Session& session, const std::string& key, const std::string& line)
{
    std::string before;
    if (Outcome saved = mFiles.save(session.library(), before); !saved)
        return {saved, {}};
    LineOutcome result = session.execute(line);
    if (!result.outcome) {
        // The commands before the one that failed were executed.
        if (Outcome restored = mFiles.load(session.library(), before, kBefore); !restored)
            result.outcome = Outcome::failure(result.outcome.why() + "; " + restored.why());
        return result;
    }
    if (Outcome recorded = record(session.library(), key, line); !recorded)
        result.outcome = recorded;
    return result;
}

Outcome ChangeList::record(Library& library, const std::string& key, const std::string& line)
{
    std::string now;
    if (Outcome saved = mFiles.save(library, now); !saved)
        return saved;
    std::vector<Change> others;
    for (const Change& change : mChanges) {
        if (change.key != key)
            others.push_back(change);
    }
    // A setting changed back to where it started drops out.
    if (reproduces(others, now)) {
        mChanges = std::move(others);
        return {};
    }
    // The line in the place of the setting's earlier changes, or after them.
    for (std::vector<Change> changes : {others, mChanges}) {
        changes.push_back({key, line});
        if (reproduces(changes, now)) {
            mChanges = std::move(changes);
            return {};
        }
    }
    // What only a settings file holds stays out of these, as it stays off a menu sheet.
    const SettingsLines plan(library);
    mChanges.clear();
    for (const PlannedLine& planned : plan.lines())
        mChanges.push_back({key, planned.line});
    return {};
}

std::vector<std::string> ChangeList::lines() const
{
    return linesOf(mChanges);
}

std::vector<std::string> ChangeList::linesOf(const std::vector<Change>& changes)
{
    constexpr auto kLimit = static_cast<size_t>(Menu::MultiMenu::kMaxCommandsPerLine);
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

bool ChangeList::reproduces(const std::vector<Change>& changes, const std::string& settings) const
{
    CollectingTrace trace;
    const auto replay = std::make_unique<Library>(trace);
    if (!mFiles.load(*replay, mStart, kBefore))
        return false;
    for (const std::string& line : linesOf(changes)) {
        if (replay->executeCommand(line.c_str()) != kSuccess)
            return false;
    }
    std::string replayed;
    return mFiles.save(*replay, replayed) && replayed == settings;
}

} // namespace Zalvoria::Tool

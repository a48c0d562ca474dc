#include "FileLayout.h"

#include "CollectingTrace.h"
#include "FileElements.h"
#include "LoadedLines.h"
#include "StringSink.h"

#include "Engine.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Zalvoria::Tool {

namespace {

bool sameInAnyCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// What the command of the line's first element takes says what the line holds.
void describe(const SettingsView& settings, int32_t menu, FilePart& part)
{
    for (int32_t i = 0; i < settings.commandCount(menu); ++i) {
        const CommandInfo info = settings.command(menu, i);
        if (part.names.front() != info.name)
            continue;
        if (info.isValue || info.sequenceCount == 0)
            return;
        // A text for a list of AIs or symbologies keeps one entry for each.
        part.kind = info.sequenceCount > 1 ? FilePart::Kind::Entries : FilePart::Kind::Hex;
        part.keys = info.sequences[0];
        part.holdsText = info.sequences[info.sequenceCount - 1] == SequenceKind::Text;
        return;
    }
}

} // namespace

const FileLayout& FileLayout::ofLibrary()
{
    static const FileLayout layout;
    return layout;
}

FileLayout::FileLayout()
{
    CollectingTrace trace;
    const auto engine = std::make_unique<Engine>(trace);
    std::string bytes;
    StringSink sink(bytes);
    engine->writeTo(sink);
    LoadedLines read;
    engine->loadFromBytes(bytes.data(), static_cast<int32_t>(bytes.size()), &read);
    const SettingsView settings = engine->settings();
    for (int32_t m = 0; m < settings.menuCount(); ++m)
        mMenus.push_back({settings.menuPrefix(m), {}, {}});
    std::vector<bool> taken(read.lines().size());
    for (const LoadedLines::Taken& line : read.taken()) {
        const auto index = static_cast<size_t>(line.line - 1);
        taken[index] = true;
        const std::vector<WrittenElement> elements = elementsOf(read.lines()[index]);
        FileMenu& menu = mMenus[static_cast<size_t>(line.menu)];
        menu.element = elements.front().name;
        FilePart part;
        part.tag = elements.front().tag;
        for (const WrittenElement& element : elements)
            part.names.push_back(element.cm);
        describe(settings, line.menu, part);
        const auto partIndex = static_cast<size_t>(line.part);
        if (menu.parts.size() <= partIndex)
            menu.parts.resize(partIndex + 1);
        menu.parts[partIndex] = part;
    }
    // What no menu took stands around the menus' lines: the declaration and the root.
    for (size_t i = 0; i < taken.size(); ++i) {
        const std::vector<WrittenElement> elements = elementsOf(read.lines()[i]);
        if (!taken[i] && !elements.empty())
            mFrames.push_back(elements.front().name);
    }
}

int32_t FileLayout::menuOf(std::string_view element, bool anyCase) const
{
    for (size_t m = 0; m < mMenus.size(); ++m) {
        if (mMenus[m].element == element || (anyCase && sameInAnyCase(mMenus[m].element, element)))
            return static_cast<int32_t>(m);
    }
    return -1;
}

FileSetting FileLayout::settingOf(int32_t menu, std::string_view cm) const
{
    if (menu < 0 || static_cast<size_t>(menu) >= mMenus.size())
        return {};
    const std::vector<FilePart>& parts = mMenus[static_cast<size_t>(menu)].parts;
    for (size_t p = 0; p < parts.size(); ++p) {
        const std::vector<std::string>& names = parts[p].names;
        const auto found = std::find(names.begin(), names.end(), cm);
        if (found != names.end())
            return {menu, static_cast<int32_t>(p),
                parts[p].kind == FilePart::Kind::Values ? static_cast<int32_t>(found - names.begin()) : -1};
    }
    return {};
}

bool FileLayout::isFrame(std::string_view element) const
{
    return std::find(mFrames.begin(), mFrames.end(), element) != mFrames.end();
}

} // namespace Zalvoria::Tool

#pragma once

#include <cstddef>
#include <cstdint>

namespace Zalvoria {

class Library;

// Every setting of a library at one moment, held in memory: the menus' values, texts,
// order list and affixes, the output settings they publish, and the state of a text
// command that waits for its bytes. Restored into a library, it makes that library's
// settings exactly these; compared with another, it tells whether the two would write
// the same settings file. Nothing is allocated: the snapshot holds everything itself.
class SettingsSnapshot {
public:
    SettingsSnapshot();
    ~SettingsSnapshot();
    SettingsSnapshot(const SettingsSnapshot& other);
    SettingsSnapshot& operator=(const SettingsSnapshot& other);

    void take(Library& library);
    void restoreInto(Library& library) const;

    // Whether the settings files of the two, byte for byte, would be the same.
    bool writesSameFileAs(const SettingsSnapshot& other) const;

private:
    struct Parts;
    Parts& parts();
    const Parts& parts() const;

    static constexpr size_t kStorage = 64 * 1024;
    alignas(std::max_align_t) unsigned char mStorage[kStorage];
};

} // namespace Zalvoria

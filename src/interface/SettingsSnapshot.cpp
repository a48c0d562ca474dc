#include "interface/SettingsSnapshot.h"

#include "interface/Library.h"

#include <cstring>
#include <new>
#include <type_traits>

namespace Zalvoria {

struct SettingsSnapshot::Parts {
    Menu::Gs1MultiMenu::State menus;
    Gs1::Gs1FormatSettings gs1;
};

SettingsSnapshot::SettingsSnapshot()
{
    // Kept in the snapshot's own storage, and copied as bytes.
    static_assert(sizeof(Parts) <= kStorage && alignof(Parts) <= alignof(std::max_align_t));
    static_assert(std::is_trivially_copyable_v<Parts>);
    new (mStorage) Parts();
}

SettingsSnapshot::~SettingsSnapshot()
{
    parts().~Parts();
}

SettingsSnapshot::SettingsSnapshot(const SettingsSnapshot& other)
{
    new (mStorage) Parts(other.parts());
}

SettingsSnapshot& SettingsSnapshot::operator=(const SettingsSnapshot& other)
{
    parts() = other.parts();
    return *this;
}

SettingsSnapshot::Parts& SettingsSnapshot::parts()
{
    return *std::launder(reinterpret_cast<Parts*>(mStorage));
}

const SettingsSnapshot::Parts& SettingsSnapshot::parts() const
{
    return *std::launder(reinterpret_cast<const Parts*>(mStorage));
}

void SettingsSnapshot::take(Library& library)
{
    library.menus().copyState(parts().menus);
    parts().gs1 = library.gs1Settings();
}

void SettingsSnapshot::restoreInto(Library& library) const
{
    library.menus().restoreState(parts().menus);
    library.gs1Settings() = parts().gs1;
}

bool SettingsSnapshot::writesSameFileAs(const SettingsSnapshot& other) const
{
    return parts().menus.sameTextAs(other.parts().menus) && parts().gs1.sameTextAs(other.parts().gs1);
}

} // namespace Zalvoria

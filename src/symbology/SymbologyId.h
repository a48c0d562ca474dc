#pragma once

#include <cstdint>

namespace Zalvoria::Format {

// A table of the symbologies a reader family distinguishes by name.
class SymbologyId {
public:
    virtual ~SymbologyId() = default;

    // Whether the symbology `code` supports `feature`: a hook for the tables of other
    // reader families; nothing in the library asks it.
    virtual bool supports(int32_t code, int32_t feature) const = 0;
};

} // namespace Zalvoria::Format

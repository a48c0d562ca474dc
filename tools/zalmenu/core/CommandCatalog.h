#pragma once

#include <cstdint>
#include <string>

namespace Zalvoria::Tool {

// What a value of a value command means to a person, such as "AIs in parentheses"
// for GS1AIENA2. `command` is the menu prefix and the name ("GS1AIENA"). The empty
// text for a command the table does not describe.
std::string meaningOf(const std::string& command, int32_t value, int32_t maximum);

} // namespace Zalvoria::Tool

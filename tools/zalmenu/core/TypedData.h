#pragma once

#include "Outcome.h"

#include <string_view>

namespace Zalvoria::Tool {

class FormatInput;
class Session;

// GS1 data as a person typed it (Session, FormatInput) formatted as the reader
// transmits it: `output` holds the bytes, or the outcome says why the data was
// refused, with positions as typed. `standIn` is the character that stands for GS.
Outcome formatTyped(
    Session& session, FormatInput& input, std::string_view typed, char standIn, std::string_view& output);

} // namespace Zalvoria::Tool

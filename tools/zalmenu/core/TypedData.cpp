#include "TypedData.h"

#include "FormatInput.h"
#include "Session.h"

namespace Zalvoria::Tool {

Outcome formatTyped(
    Session& session, FormatInput& input, std::string_view typed, char standIn, std::string_view& output)
{
    if (!input.read(typed, standIn, session.settings()))
        return Outcome::failure(input.why());
    if (!session.format(input, output))
        return Outcome::failure(session.whyFormatFailed(input));
    return {};
}

} // namespace Zalvoria::Tool

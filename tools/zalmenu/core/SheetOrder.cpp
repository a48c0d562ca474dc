#include "SheetOrder.h"

#include "CommandWords.h"
#include "Messages.h"
#include "SettingsLines.h"

#include <string_view>

namespace Zalvoria::Tool {

size_t menuCodesBeforeRestore(const std::vector<std::string>& data)
{
    const std::string_view leadIn = kMenuCodeLeadIn;
    const std::string restore = kMenuCodeLeadIn + SettingsLines::restoreLine();
    size_t menuCodes = 0;
    for (const std::string& symbol : data) {
        if (symbol == restore)
            return menuCodes;
        if (symbol.compare(0, leadIn.size(), leadIn) == 0)
            ++menuCodes;
    }
    return 0;
}

Outcome inSheetOrder(const std::string& image, const std::vector<std::string>& data)
{
    const size_t before = menuCodesBeforeRestore(data);
    if (before == 0)
        return {};
    const std::string others
        = std::to_string(before) + (before == 1 ? " other menu code" : " other menu codes");
    return Outcome::failure(say(Message::MenuCodesOutOfOrder, {image, others}));
}

} // namespace Zalvoria::Tool

#include "WordLists.h"

namespace Zalvoria::Tool {

std::string joined(const std::vector<std::string>& words, std::string_view separator)
{
    std::string text;
    for (size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : std::string(separator)) + words[i];
    return text;
}

std::string listed(const std::vector<std::string>& words)
{
    std::string text;
    for (size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
    return text;
}

} // namespace Zalvoria::Tool

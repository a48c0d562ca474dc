#include "CollectingTrace.h"

namespace Zalvoria::Tool {

void CollectingTrace::writeLine(const char* head, const char* text)
{
    mText += head;
    mText += text;
    mText += "\r\n";
}

std::string CollectingTrace::take()
{
    std::string text;
    text.swap(mText);
    return text;
}

} // namespace Zalvoria::Tool

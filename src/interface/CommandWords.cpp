#include "interface/CommandWords.h"

#include "util/StringUtil.h"

namespace Zalvoria {

void writeHexByte(uint8_t byte, char* twoDigits)
{
    StringUtil::WriteHexByte(byte, twoDigits);
}

int32_t parseHexPair(const char* twoDigits)
{
    return StringUtil::ParseHex(twoDigits, 2);
}

} // namespace Zalvoria

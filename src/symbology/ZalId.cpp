#include "symbology/ZalId.h"

#include "util/StringUtil.h"

namespace Zalvoria::Format {

namespace {

struct Entry {
    const char* name;
    int32_t code;
};

constexpr Entry kEntries[] = {
    {"GS1", ZalId::kGs1},
    {"IDM", 0},
    {"QRC", 1},
    {"PDF", 2},
};

} // namespace

ZalId::ZalId()
{
    for (const Entry& entry : kEntries)
        addEntry(entry.name, entry.code);
}

void ZalId::addEntry(const char* name, int32_t code)
{
    if (mCount >= kCapacity || symbologyName(code))
        return;
    mNames[mCount] = name;
    mCodes[mCount] = code;
    ++mCount;
}

int32_t ZalId::symbologyCode(const char* name, int32_t length) const
{
    for (int32_t i = 0; i < mCount; ++i) {
        if (StringUtil::Length(mNames[i]) == length && StringUtil::StartsWith(name, mNames[i], length))
            return mCodes[i];
    }
    return kUnknown;
}

const char* ZalId::symbologyName(int32_t code) const
{
    for (int32_t i = 0; i < mCount; ++i) {
        if (mCodes[i] == code)
            return mNames[i];
    }
    return nullptr;
}

} // namespace Zalvoria::Format

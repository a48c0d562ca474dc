#include "gs1/Gs1ElementString.h"

#include "interface/Result.h"
#include "util/StringUtil.h"

#include <cstring>

namespace Zalvoria::Gs1 {

void Gs1ElementString::define(const AiRow& row)
{
    mAiCode = Gs1AiCode(row.ai, StringUtil::Length(row.ai));
    mVariable = row.field == FieldKind::Variable;
    mFixedEndedByFnc1 = !mVariable && !hasPredefinedLength(row.ai);
    mFieldLength = row.length;
    mDescription = row.description;
}

void Gs1ElementString::useBuffer(char* buffer, int32_t size)
{
    mBuffer = buffer;
    mBufferSize = size;
}

int32_t Gs1ElementString::descriptionLength() const
{
    return StringUtil::Length(mDescription);
}

} // namespace Zalvoria::Gs1

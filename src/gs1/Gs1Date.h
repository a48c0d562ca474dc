#pragma once

#include "gs1/Gs1ElementString.h"

namespace Zalvoria::Gs1 {

// A YYMMDD date. With full dates off, a day of "00" (no day given) is left out of the
// output.
class Gs1Date final : public Gs1ElementString {
public:
    int32_t outputLength() const override;
    TextRun outputField() const override;

    void setFullDate(bool fullDate) { mFullDate = fullDate; }
    bool fullDate() const { return mFullDate; }

private:
    bool mFullDate = true;
};

} // namespace Zalvoria::Gs1

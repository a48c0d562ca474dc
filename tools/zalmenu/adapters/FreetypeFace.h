#pragma once

#include "Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Zalvoria::Tool {

struct Typeface::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

} // namespace Zalvoria::Tool

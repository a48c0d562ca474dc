#include "Typeface.h"

#include "FreetypeFace.h"

#include FT_ADVANCES_H

#include <cstddef>

namespace Zalvoria::Tool {

// DejaVuSans.ttf, built into the tool (SheetFontBytes.cpp).
extern const unsigned char kSheetFont[];
extern const std::size_t kSheetFont_SIZE;

const Typeface& Typeface::builtIn()
{
    static const Typeface typeface;
    return typeface;
}

Typeface::Typeface()
    : mFace(std::make_unique<Face>())
{
    if (FT_Init_FreeType(&mFace->library) != 0) {
        mFace->library = nullptr;
        return;
    }
    if (FT_New_Memory_Face(mFace->library, kSheetFont, static_cast<FT_Long>(kSheetFont_SIZE), 0, &mFace->face)
        != 0)
        mFace->face = nullptr;
}

Typeface::~Typeface()
{
    if (mFace->face)
        FT_Done_Face(mFace->face);
    if (mFace->library)
        FT_Done_FreeType(mFace->library);
}

bool Typeface::loaded() const
{
    return mFace->face != nullptr;
}

double Typeface::advance(char32_t character) const
{
    if (!mFace->face)
        return 0;
    FT_Fixed units = 0;
    const FT_UInt glyph = FT_Get_Char_Index(mFace->face, character);
    if (FT_Get_Advance(mFace->face, glyph, FT_LOAD_NO_SCALE, &units) != 0)
        return 0;
    return static_cast<double>(units) / static_cast<double>(mFace->face->units_per_EM);
}

} // namespace Zalvoria::Tool

#include "CairoPages.h"

#include "FreetypeFace.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>

namespace Zalvoria::Tool {

namespace {

Outcome failure(cairo_status_t status)
{
    return Outcome::failure(std::string("cairo: ") + cairo_status_to_string(status));
}

// The glyphs unhinted, at the advances Typeface gives, so that a line is as wide on
// paper, in a bitmap and in the layout that placed it, on every system.
void useTypeface(cairo_t* cairo, cairo_font_face_t* face)
{
    cairo_set_font_face(cairo, face);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cairo, options);
    cairo_font_options_destroy(options);
}

void draw(cairo_t* cairo, const PageDrawing& page)
{
    cairo_set_source_rgb(cairo, 0, 0, 0);
    for (const Box& box : page.boxes)
        cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    cairo_fill(cairo);
    for (const TextRun& run : page.texts) {
        cairo_set_font_size(cairo, run.size);
        cairo_move_to(cairo, run.x, run.y);
        cairo_show_text(cairo, run.text.c_str());
    }
}

// cairo keeps a path on 1/256 of a point and writes it with three decimals, and a
// text's place with six: a path's point on an odd sixteenth of a point, or a text's
// on an odd 1/128, is a half that C libraries round apart. So paths go on that grid
// off the odd sixteenths (moving at most 0.0014 mm), texts on 1/64 and the page's size
// on eighths, and zalmenu.exe writes the bytes the Linux tool writes.
double onGrid(double points)
{
    double steps = std::round(points * 256);
    if (std::fmod(std::fabs(steps), 32) == 16)
        steps += 1;
    return steps / 256;
}

PageDrawing onGrid(PageDrawing page)
{
    page.width = std::round(page.width * 8) / 8;
    page.height = std::round(page.height * 8) / 8;
    for (Box& box : page.boxes) {
        const double right = onGrid(box.x + box.width);
        const double bottom = onGrid(box.y + box.height);
        box.x = onGrid(box.x);
        box.y = onGrid(box.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
    }
    for (TextRun& text : page.texts) {
        text.x = std::round(text.x * 64) / 64;
        text.y = std::round(text.y * 64) / 64;
    }
    return page;
}

cairo_status_t appendBytes(void* bytes, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A cairo drawing on a surface, in the built-in typeface; destroyed with it.
class Drawing {
public:
    explicit Drawing(cairo_surface_t* surface)
        : mSurface(surface)
        , mCairo(cairo_create(surface))
        , mFace(cairo_ft_font_face_create_for_ft_face(Typeface::builtIn().face().face, FT_LOAD_NO_HINTING))
    {
        useTypeface(mCairo, mFace);
    }
    ~Drawing()
    {
        cairo_destroy(mCairo);
        cairo_font_face_destroy(mFace);
        cairo_surface_destroy(mSurface);
    }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    cairo_t* cairo() const { return mCairo; }
    cairo_surface_t* surface() const { return mSurface; }
    cairo_status_t status() const
    {
        const cairo_status_t status = cairo_status(mCairo);
        return status != CAIRO_STATUS_SUCCESS ? status : cairo_surface_status(mSurface);
    }

private:
    cairo_surface_t* mSurface;
    cairo_t* mCairo;
    cairo_font_face_t* mFace;
};

} // namespace

Outcome CairoPages::pdf(const std::vector<PageDrawing>& pages, const DocumentInfo& info, std::string& bytes)
{
    bytes.clear();
    if (!Typeface::builtIn().loaded())
        return Outcome::failure("FreeType could not read the built-in typeface");
    const double width = pages.empty() ? 0 : std::round(pages.front().width * 8) / 8;
    const double height = pages.empty() ? 0 : std::round(pages.front().height * 8) / 8;
    Drawing drawing(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, width, height));
    cairo_pdf_surface_set_metadata(drawing.surface(), CAIRO_PDF_METADATA_TITLE, info.title.c_str());
    cairo_pdf_surface_set_metadata(drawing.surface(), CAIRO_PDF_METADATA_CREATOR, "zalmenu");
    // The sheet's own day, not the moment of writing, so that a sheet can be made again
    // the same.
    if (!info.date.empty())
        cairo_pdf_surface_set_metadata(
            drawing.surface(), CAIRO_PDF_METADATA_CREATE_DATE, (info.date + "T00:00:00").c_str());
    for (const PageDrawing& given : pages) {
        const PageDrawing page = onGrid(given);
        cairo_pdf_surface_set_size(drawing.surface(), page.width, page.height);
        draw(drawing.cairo(), page);
        cairo_show_page(drawing.cairo());
    }
    cairo_surface_finish(drawing.surface());
    if (const cairo_status_t status = drawing.status(); status != CAIRO_STATUS_SUCCESS) {
        bytes.clear();
        return failure(status);
    }
    return {};
}

Outcome CairoPages::bitmap(const PageDrawing& page, GreyImage& image)
{
    if (!Typeface::builtIn().loaded())
        return Outcome::failure("FreeType could not read the built-in typeface");
    const int width = static_cast<int>(std::ceil(page.width));
    const int height = static_cast<int>(std::ceil(page.height));
    // Ink as alpha over nothing: the page's white.
    Drawing drawing(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    draw(drawing.cairo(), page);
    cairo_surface_flush(drawing.surface());
    if (const cairo_status_t status = drawing.status(); status != CAIRO_STATUS_SUCCESS)
        return failure(status);
    const unsigned char* ink = cairo_image_surface_get_data(drawing.surface());
    const auto stride = static_cast<size_t>(cairo_image_surface_get_stride(drawing.surface()));
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
        for (size_t x = 0; x < static_cast<size_t>(width); ++x)
            image.pixels[y * static_cast<size_t>(width) + x]
                = static_cast<uint8_t>(255 - ink[y * stride + x]);
    }
    return {};
}

} // namespace Zalvoria::Tool

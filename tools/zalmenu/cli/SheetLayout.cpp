#include "SheetLayout.h"

#include "SheetImage.h"
#include "SheetText.h"
#include "SheetWords.h"

#include "Typeface.h"

#include <algorithm>
#include <cmath>

namespace Zalvoria::Tool {

namespace {

// A line's height, and its baseline below its top, in ems.
constexpr double kLeading = 1.3;
constexpr double kBaseline = 1.05;
// The narrowest column of words beside a symbol, in ems of the text; a narrower one
// goes below the symbol.
constexpr double kNarrowestColumn = 24;
// An image is as wide as this, or as its widest symbol, as the bare image was.
constexpr double kImageWidth = 1600;
constexpr char32_t kBullet[] = U"\u2022 ";

double widthOf(std::u32string_view text, double size)
{
    double width = 0;
    for (const char32_t c : text)
        width += Typeface::builtIn().advance(c) * size;
    return width;
}

// The text in lines no wider than `width`: broken after a space, which goes, or after a
// ';', which stays, where the line has one, else after the last character that fits.
std::vector<std::u32string> wrapped(std::u32string_view text, double size, double width)
{
    std::vector<std::u32string> lines;
    size_t start = 0;
    while (start < text.size()) {
        double used = 0;
        size_t end = start;
        size_t lastBreak = start;
        while (end < text.size()) {
            const double advance = Typeface::builtIn().advance(text[end]) * size;
            if (end > start && used + advance > width)
                break;
            used += advance;
            ++end;
            if (text[end - 1] == U' ' || text[end - 1] == U';')
                lastBreak = end;
        }
        if (end < text.size() && lastBreak > start)
            end = lastBreak;
        std::u32string line(text.substr(start, end - start));
        while (!line.empty() && line.back() == U' ')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end;
        while (start < text.size() && text[start] == U' ')
            ++start;
    }
    return lines;
}

// Texts and symbols that stay together on a page, from the block's top.
struct Block {
    double height = 0;
    std::vector<PlacedSymbol> symbols;
    std::vector<TextRun> texts;
    bool entry = false;

    // Lines of text from `top`, their left edge at `x`, each after the first at
    // `indent`; the top of what follows.
    double write(const std::vector<std::u32string>& lines, double x, double indent, double top, double size)
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            texts.push_back({i == 0 ? x : x + indent, top + kBaseline * size, size, utf8Of(lines[i])});
            top += kLeading * size;
        }
        height = std::max(height, top);
        return top;
    }
};

class Planner {
public:
    Planner(
        const SheetHeading& heading, const std::vector<SheetEntry>& entries, const SheetGeometry& geometry)
        : mHeading(heading)
        , mGeometry(geometry)
        , mContentWidth(geometry.width - 2 * geometry.margin)
        , mModule(geometry.module(heading.symbology))
    {
        // The words of every entry in one column, beside the widest symbol.
        for (const SheetEntry& entry : entries)
            mColumn = std::max(mColumn, symbolSize(entry.shape.width) + geometry.gap);
        if (mContentWidth - mColumn < kNarrowestColumn * geometry.textSize)
            mColumn = 0;
    }

    Block heading(size_t barcodes, bool first) const
    {
        Block block;
        double top
            = block.write(paragraph(mHeading.title, mGeometry.titleSize), 0, 0, 0, mGeometry.titleSize);
        if (first) {
            top = block.write(
                paragraph(mHeading.date + " \u00b7 " + SheetWords::barcodes(barcodes, mHeading.symbology),
                    mGeometry.textSize),
                0, 0, top, mGeometry.textSize);
            block.write(
                paragraph(SheetWords::howToScan(), mGeometry.textSize), 0, 0, top, mGeometry.textSize);
        }
        return block;
    }

    Block entry(const SheetEntry& entry, size_t number) const
    {
        Block block;
        block.entry = true;
        const double symbolHeight = symbolSize(entry.shape.height);
        block.symbols.push_back({&entry, 0, 0, mModule});
        block.height = symbolHeight;
        // Beside the symbols, or below each where the column would be too narrow.
        const double x = mColumn;
        const double width = mContentWidth - mColumn;
        double top = mColumn > 0 ? 0 : symbolHeight + mGeometry.gap / 2;
        const double numberSize = mGeometry.numberSize;
        top = block.write({charactersOf(std::to_string(number))}, x, 0, top, numberSize);
        top = block.write(
            wrapped(charactersOf(entry.scanned), mGeometry.lineSize, width), x, 0, top, mGeometry.lineSize);
        for (const std::string& words : entry.sets)
            top = bulleted(block, words, x, top, width);
        return block;
    }

    // The settings no barcode gives: the first with the section's title and note.
    std::vector<Block> leftOut() const
    {
        std::vector<Block> blocks;
        for (const std::string& words : mHeading.leftOut) {
            Block block;
            double top = 0;
            if (blocks.empty()) {
                top = block.write(paragraph(SheetWords::kLeftOutTitle, mGeometry.numberSize), 0, 0, top,
                    mGeometry.numberSize);
                top = block.write(
                    paragraph(SheetWords::kLeftOutNote, mGeometry.textSize), 0, 0, top, mGeometry.textSize);
            }
            bulleted(block, words, 0, top, mContentWidth);
            blocks.push_back(std::move(block));
        }
        return blocks;
    }

    double footerHeight() const { return kLeading * mGeometry.textSize + mGeometry.gap / 2; }

    // "page n of m" at the foot of the page, to the right.
    TextRun footer(size_t page, size_t pages, double pageHeight) const
    {
        const std::u32string words = charactersOf(SheetWords::pageOf(page, pages));
        const double size = mGeometry.textSize;
        return {mGeometry.width - mGeometry.margin - widthOf(words, size),
            pageHeight - mGeometry.margin - (kLeading - kBaseline) * size, size, utf8Of(words)};
    }

private:
    std::vector<std::u32string> paragraph(const std::string& text, double size) const
    {
        return wrapped(charactersOf(text), size, mContentWidth);
    }

    double bulleted(Block& block, const std::string& words, double x, double top, double width) const
    {
        const double size = mGeometry.textSize;
        const double indent = widthOf(kBullet, size);
        std::vector<std::u32string> lines = wrapped(charactersOf(words), size, width - indent);
        if (lines.empty())
            lines.emplace_back();
        lines.front().insert(0, kBullet);
        return block.write(lines, x, indent, top, size);
    }

    double symbolSize(float modules) const
    {
        const double size = static_cast<double>(modules) * mModule;
        return mGeometry.wholeUnits ? std::round(size) : size;
    }

    const SheetHeading& mHeading;
    const SheetGeometry& mGeometry;
    double mContentWidth;
    double mModule;
    double mColumn = 0;
};

// Places blocks on pages from the top, each block whole on one page unless it is the
// first on its page.
class Pages {
public:
    Pages(const SheetGeometry& geometry, double footerHeight)
        : mGeometry(geometry)
        , mBottom(geometry.height - geometry.margin - footerHeight)
    {
    }

    // Whether a block must begin a new page.
    bool wantsPage(const Block& block) const
    {
        return mPages.empty() || (mGeometry.height > 0 && mHoldsEntry && mTop + block.height > mBottom);
    }

    void newPage()
    {
        mPages.push_back({mGeometry.width, mGeometry.height, {}, {}});
        mTop = mGeometry.margin;
        mHoldsEntry = false;
    }

    void place(const Block& block)
    {
        LaidOutPage& page = mPages.back();
        const double left = mGeometry.margin;
        for (PlacedSymbol symbol : block.symbols) {
            symbol.x += left;
            symbol.y += mGeometry.wholeUnits ? std::round(mTop) : mTop;
            page.symbols.push_back(symbol);
        }
        for (TextRun text : block.texts) {
            text.x += left;
            text.y += mTop;
            page.texts.push_back(std::move(text));
        }
        mTop += block.height + mGeometry.gap;
        mHoldsEntry = mHoldsEntry || block.entry;
    }

    double top() const { return mTop; }
    std::vector<LaidOutPage>& pages() { return mPages; }

private:
    const SheetGeometry& mGeometry;
    double mBottom;
    std::vector<LaidOutPage> mPages;
    double mTop = 0;
    bool mHoldsEntry = false;
};

} // namespace

SheetGeometry SheetGeometry::paper()
{
    SheetGeometry paper;
    paper.width = 210 * kPointsPerMillimetre;
    paper.height = 297 * kPointsPerMillimetre;
    paper.margin = 12 * kPointsPerMillimetre;
    paper.gap = 12;
    paper.titleSize = 16;
    paper.textSize = 10;
    paper.lineSize = 9;
    paper.numberSize = 12;
    return paper;
}

SheetGeometry SheetGeometry::image(const std::vector<SheetEntry>& entries)
{
    SheetGeometry image;
    image.margin = 8 * SheetImage::kPixelsPerModule;
    image.gap = image.margin;
    image.titleSize = 44;
    image.textSize = 26;
    image.lineSize = 24;
    image.numberSize = 32;
    image.wholeUnits = true;
    double widest = 0;
    for (const SheetEntry& entry : entries)
        widest = std::max(
            widest, std::round(static_cast<double>(entry.shape.width) * SheetImage::kPixelsPerModule));
    image.width = std::max(kImageWidth, widest + 2 * image.margin);
    return image;
}

double SheetGeometry::module(Symbology symbology) const
{
    return wholeUnits ? SheetImage::kPixelsPerModule
                      : specOf(symbology).sheet->printModule * kPointsPerMillimetre;
}

std::vector<LaidOutPage> SheetLayout::pages(
    const SheetHeading& heading, const std::vector<SheetEntry>& entries, const SheetGeometry& geometry)
{
    const Planner planner(heading, entries, geometry);
    std::vector<Block> blocks;
    for (size_t i = 0; i < entries.size(); ++i)
        blocks.push_back(planner.entry(entries[i], i + 1));
    for (Block& block : planner.leftOut())
        blocks.push_back(std::move(block));

    Pages pages(geometry, planner.footerHeight());
    pages.newPage();
    pages.place(planner.heading(entries.size(), true));
    for (const Block& block : blocks) {
        if (pages.wantsPage(block)) {
            pages.newPage();
            pages.place(planner.heading(entries.size(), false));
        }
        pages.place(block);
    }
    std::vector<LaidOutPage>& laidOut = pages.pages();
    if (geometry.height <= 0)
        laidOut.front().height
            = std::ceil(pages.top() - geometry.gap + planner.footerHeight() + geometry.margin);
    for (size_t i = 0; i < laidOut.size(); ++i)
        laidOut[i].texts.push_back(planner.footer(i + 1, laidOut.size(), laidOut[i].height));
    return laidOut;
}

} // namespace Zalvoria::Tool

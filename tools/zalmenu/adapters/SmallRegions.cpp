#include "SmallRegions.h"

#include <algorithm>
#include <cstdint>

namespace Zalvoria::Tool {

namespace {

// The image in squares of kCell pixels, each with how far its darkest and lightest
// pixels lie apart.
class CellGrid {
public:
    explicit CellGrid(const GreyImage& image)
        : mColumns((image.width + SmallRegions::kCell - 1) / SmallRegions::kCell)
        , mRows((image.height + SmallRegions::kCell - 1) / SmallRegions::kCell)
        , mContrast(static_cast<size_t>(mColumns) * static_cast<size_t>(mRows), 0)
    {
        std::vector<uint8_t> darkest(static_cast<size_t>(mColumns));
        std::vector<uint8_t> lightest(static_cast<size_t>(mColumns));
        for (int y = 0; y < image.height; ++y) {
            if (y % SmallRegions::kCell == 0) {
                std::fill(darkest.begin(), darkest.end(), uint8_t{255});
                std::fill(lightest.begin(), lightest.end(), uint8_t{0});
            }
            const uint8_t* row
                = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
            for (int x = 0; x < image.width; ++x) {
                const auto column = static_cast<size_t>(x / SmallRegions::kCell);
                darkest[column] = std::min(darkest[column], row[x]);
                lightest[column] = std::max(lightest[column], row[x]);
            }
            if (y % SmallRegions::kCell == SmallRegions::kCell - 1 || y == image.height - 1) {
                for (int column = 0; column < mColumns; ++column)
                    mContrast[index(column, y / SmallRegions::kCell)] = static_cast<uint8_t>(
                        lightest[static_cast<size_t>(column)] - darkest[static_cast<size_t>(column)]);
            }
        }
    }

    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    int contrast(int column, int row) const { return mContrast[index(column, row)]; }
    bool busy(int column, int row) const { return contrast(column, row) >= SmallRegions::kContrast; }
    // Takes the square out, so that each is in one patch only.
    void take(int column, int row) { mContrast[index(column, row)] = 0; }

private:
    size_t index(int column, int row) const
    {
        return static_cast<size_t>(row) * static_cast<size_t>(mColumns) + static_cast<size_t>(column);
    }

    int mColumns;
    int mRows;
    std::vector<uint8_t> mContrast;
};

// A group of busy squares that touch, in squares.
struct Patch {
    Region cells;
    int count = 0;
    int contrast = 0; // summed over its squares
};

Patch flood(CellGrid& grid, int column, int row)
{
    Patch patch{{column, row, column + 1, row + 1}, 0, 0};
    std::vector<std::pair<int, int>> pending = {{column, row}};
    patch.contrast += grid.contrast(column, row);
    grid.take(column, row);
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        ++patch.count;
        patch.cells = {std::min(patch.cells.left, x), std::min(patch.cells.top, y),
            std::max(patch.cells.right, x + 1), std::max(patch.cells.bottom, y + 1)};
        for (int ny = std::max(0, y - 1); ny <= std::min(grid.rows() - 1, y + 1); ++ny) {
            for (int nx = std::max(0, x - 1); nx <= std::min(grid.columns() - 1, x + 1); ++nx) {
                if (grid.busy(nx, ny)) {
                    patch.contrast += grid.contrast(nx, ny);
                    grid.take(nx, ny);
                    pending.push_back({nx, ny});
                }
            }
        }
    }
    return patch;
}

// Small in both directions, at least two squares each way, and mostly busy: what a
// symbol's modules make, and neither an edge nor a texture.
bool symbolSized(const Patch& patch)
{
    const int width = patch.cells.right - patch.cells.left;
    const int height = patch.cells.bottom - patch.cells.top;
    const int largest = SmallRegions::kLargest / SmallRegions::kCell;
    return width >= 2 && height >= 2 && width <= largest && height <= largest
        && 2 * patch.count >= width * height;
}

} // namespace

std::vector<Region> SmallRegions::of(const GreyImage& image)
{
    CellGrid grid(image);
    std::vector<Patch> patches;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            if (!grid.busy(column, row))
                continue;
            const Patch patch = flood(grid, column, row);
            if (symbolSized(patch))
                patches.push_back(patch);
        }
    }
    // The busiest first: the highest contrast on average over the patch.
    std::stable_sort(patches.begin(), patches.end(), [](const Patch& a, const Patch& b) {
        return static_cast<int64_t>(a.contrast) * b.count > static_cast<int64_t>(b.contrast) * a.count;
    });
    std::vector<Region> regions;
    for (size_t i = 0; i < patches.size() && i < kMost; ++i) {
        const Region& cells = patches[i].cells;
        regions.push_back({cells.left * kCell, cells.top * kCell, std::min(image.width, cells.right * kCell),
            std::min(image.height, cells.bottom * kCell)});
    }
    return regions;
}

} // namespace Zalvoria::Tool

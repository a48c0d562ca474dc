#include "DarkRegions.h"

#include <algorithm>

namespace Zalvoria::Tool {

namespace {

// The image in square cells of `cell` pixels, each dark when any of its pixels is.
class CellGrid {
public:
    CellGrid(const GreyImage& image, int cell)
        : mColumns((image.width + cell - 1) / cell)
        , mRows((image.height + cell - 1) / cell)
        , mDark(static_cast<size_t>(mColumns) * static_cast<size_t>(mRows), false)
    {
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const size_t at
                    = static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x);
                if (image.pixels[at] < kDarkBelow)
                    mDark[index(x / cell, y / cell)] = true;
            }
        }
    }

    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    bool dark(int column, int row) const { return mDark[index(column, row)]; }
    // Takes the cell out, so that each is in one region only.
    void take(int column, int row) { mDark[index(column, row)] = false; }

private:
    size_t index(int column, int row) const
    {
        return static_cast<size_t>(row) * static_cast<size_t>(mColumns) + static_cast<size_t>(column);
    }

    int mColumns;
    int mRows;
    std::vector<bool> mDark;
};

struct Cell {
    int column;
    int row;
};

// The cells reachable from `start` through dark cells at most one cell apart, taken
// out of the grid; their bounds in cells.
Region flood(CellGrid& grid, Cell start)
{
    Region bounds{start.column, start.row, start.column + 1, start.row + 1};
    std::vector<Cell> pending = {start};
    grid.take(start.column, start.row);
    while (!pending.empty()) {
        const Cell cell = pending.back();
        pending.pop_back();
        bounds = {std::min(bounds.left, cell.column), std::min(bounds.top, cell.row),
            std::max(bounds.right, cell.column + 1), std::max(bounds.bottom, cell.row + 1)};
        for (int row = std::max(0, cell.row - 2); row <= std::min(grid.rows() - 1, cell.row + 2); ++row) {
            for (int column = std::max(0, cell.column - 2);
                 column <= std::min(grid.columns() - 1, cell.column + 2); ++column) {
                if (grid.dark(column, row)) {
                    grid.take(column, row);
                    pending.push_back({column, row});
                }
            }
        }
    }
    return bounds;
}

} // namespace

std::vector<Region> darkRegions(const GreyImage& image, int gap)
{
    // Cells of half the gap, and dark cells up to two apart join: white shorter than two
    // cells never parts, white of three cells less a pixel always does.
    const int cell = std::max(1, gap / 2);
    CellGrid grid(image, cell);
    std::vector<Region> regions;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            if (!grid.dark(column, row))
                continue;
            const Region cells = flood(grid, {column, row});
            regions.push_back({cells.left * cell, cells.top * cell, std::min(image.width, cells.right * cell),
                std::min(image.height, cells.bottom * cell)});
        }
    }
    return regions;
}

} // namespace Zalvoria::Tool

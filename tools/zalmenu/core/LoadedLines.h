#pragma once

#include "LoadObserver.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Zalvoria::Tool {

// A settings file's lines as a load read them, and which line each menu took each of
// its parts from, as the library tells it while it loads.
class LoadedLines final : public LoadObserver {
public:
    // A part of a menu's settings and the line it came from.
    struct Taken {
        int32_t menu;
        int32_t part;
        int32_t line; // from 1
    };

    void fileRead(const char* bytes, int32_t length) override;
    void lineTaken(int32_t menu, int32_t part, int32_t offset) override;

    // As the menus see each line: without its line end, up to a NUL it may hold.
    const std::vector<std::string>& lines() const { return mLines; }
    const std::vector<Taken>& taken() const { return mTaken; }

private:
    std::vector<std::string> mLines;
    std::vector<size_t> mStarts;
    std::vector<Taken> mTaken;
};

} // namespace Zalvoria::Tool

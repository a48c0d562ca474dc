#pragma once

#include <memory>

namespace Zalvoria::Tool {

// The typeface sheets are written in: DejaVu Sans, whose file is built into the tool and
// read with FreeType, so that no font of the machine changes how a sheet looks. One for
// the process: cairo keeps what it made of the face until the process ends.
class Typeface {
public:
    // The family's name, as an SVG file asks for it.
    static constexpr char kFamily[] = "DejaVu Sans";

    static const Typeface& builtIn();
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // Whether FreeType could read the built-in file.
    bool loaded() const;
    // How far the character moves the pen, in ems, without hinting: the width a line
    // of it takes at any size and resolution.
    double advance(char32_t character) const;

    // The FreeType face, for what draws with it.
    struct Face;
    const Face& face() const { return *mFace; }

private:
    Typeface();

    std::unique_ptr<Face> mFace;
};

} // namespace Zalvoria::Tool

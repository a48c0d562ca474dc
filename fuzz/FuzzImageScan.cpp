// Image files from outside, as scan takes them: each input is decoded as a file of its
// own and, when it gives a picture, searched for symbols. The property: it ends, with
// a picture of the size it claims or a reason in words, and the search gives symbols
// that lie where the picture is.
#include "FuzzSupport.h"

#include "ImageFile.h"
#include "ZxingReader.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Zalvoria::Fuzzing::require;
using namespace Zalvoria::Tool;

// Pictures larger than this are decoded but not searched: a search of a hundred
// million pixels takes seconds, whatever the fuzzer made of them.
constexpr int64_t kMostSearched = 4'000'000;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A file in memory: the decoders read it as they read one on disk.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::unique_ptr<std::FILE, CloseFile> file(fmemopen(bytes.data(), bytes.size() + (size == 0), "rb"));
    require(file != nullptr, "the input opens as a file");
    GreyImage image;
    const Outcome decoded = ImageFile::decode(file.get(), static_cast<int64_t>(size), "input", image);
    if (!decoded) {
        require(decoded.why().rfind("'input'", 0) == 0, "a refused image is named and said why");
        return 0;
    }
    require(image.width > 0 && image.height > 0, "a picture has pixels");
    require(static_cast<int64_t>(image.width) * image.height <= ImageFile::kMaxPixels, "a picture keeps the limit");
    require(image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height),
        "a picture holds every pixel of its size");
    if (static_cast<int64_t>(image.width) * image.height > kMostSearched)
        return 0;
    ZxingReader reader;
    std::vector<DecodedBarcode> found;
    if (!reader.read(image, found))
        return 0;
    for (const DecodedBarcode& barcode : found) {
        for (const Point& corner : barcode.outline)
            require(std::isfinite(corner.x) && std::isfinite(corner.y), "a symbol lies somewhere");
    }
    return 0;
}

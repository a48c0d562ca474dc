// The time `zalmenu scan` takes to search an image beside a plain ReadBarcodes of the
// same zxing-cpp, with its default options, on the same decoded image: for each image,
// the medians of runs that alternate one and the other, so that both see the same
// machine, and the symbols each found.
//
//   zalmenu_scan_times [--runs N] IMAGE...
#include "ImageFile.h"
#include "ZxingReader.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace Zalvoria::Tool;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Call> double milliseconds(Call&& call)
{
    const Clock::time_point start = Clock::now();
    call();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int timeImage(const std::string& path, int runs)
{
    GreyImage image;
    if (Outcome loaded = ImageFile::load(path, image); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.why().c_str());
        return 1;
    }
    const ZXing::ImageView view(image.pixels.data(), image.width, image.height, ZXing::ImageFormat::Lum);
    ZxingReader reader;
    std::vector<double> plain;
    std::vector<double> scan;
    size_t plainFound = 0;
    size_t scanFound = 0;
    for (int run = 0; run < runs; ++run) {
        plain.push_back(milliseconds([&] { plainFound = ZXing::ReadBarcodes(view).size(); }));
        scan.push_back(milliseconds([&] {
            std::vector<DecodedBarcode> found;
            reader.read(image, found);
            scanFound = found.size();
        }));
    }
    std::printf("%-28s %5d x %-5d  ReadBarcodes %8.1f ms (%zu)  scan %8.1f ms (%zu)  ratio %.2f\n",
        path.substr(path.find_last_of('/') + 1).c_str(), image.width, image.height, median(plain), plainFound,
        median(scan), scanFound, median(scan) / median(plain));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            failed |= timeImage(argument, runs);
    }
    return failed;
}

// Files made to hurt, or damaged by chance, given to scan: each is refused in words or
// read, within the memory and time it is given, and the images after it are read.
#include "ScanFixture.h"

#include "support/HostileImages.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Zalvoria::Testing {
namespace {

using testing::HasSubstr;

// AddressSanitizer's own memory counts in a sanitized build's peak, and its processes
// run without an address-space bound; under an emulator, the emulator's counts.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#else
const bool kMeasuresMemory = std::string(ZALMENU_TOOL_EMULATOR).empty();
#endif

// What an accepted image may take, and a refused one.
constexpr long kAcceptedKilobytes = 512 * 1024;
constexpr long kRefusedKilobytes = 64 * 1024;

class HostileImagesTest : public ScanToolTest {
protected:
    void expectWithin(const ToolRun& result, long kilobytes, double seconds)
    {
        if (kMeasuresMemory) {
            EXPECT_LE(result.peakKilobytes, kilobytes);
        }
        EXPECT_LE(result.seconds, seconds);
    }
};

// Files that are no image this tool reads, or claim what they do not hold: each is
// refused in words at once, within little memory.
TEST_F(HostileImagesTest, RefusesWhatAFileCannotHold)
{
    const std::string wide
        = Hostile::greyPng(16'777'217, 1, [](uint32_t, uint32_t) { return uint8_t{0xFF}; });
    const std::string gif = [this] {
        labelImage("label.png", {BARCODE_QRCODE, false, "a GIF"});
        convert({dir.path("label.png"), dir.path("label.gif")});
        return readBytes(dir.path("label.gif"));
    }();
    const struct {
        const char* name;
        std::string bytes;
        std::string why; // after "zalmenu: '<path>'"
    } cases[] = {
        /* 0*/ {"radiance.png", Hostile::radianceHdr(),
            " is not an image this tool reads (PNG, JPEG, BMP or GIF)"},
        /* 1*/
        {"grey.pgm", "P5\n4 4\n255\n" + std::string(16, '\x80'),
            " is not an image this tool reads (PNG, JPEG, BMP or GIF)"},
        /* 2*/
        {"layers.psd", "8BPS\x00\x01" + std::string(20, '\0'),
            " is not an image this tool reads (PNG, JPEG, BMP or GIF)"},
        /* 3*/
        {"targa.tga",
            std::string("\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x04\x00\x04\x00\x18\x00", 18)
                + std::string(48, '\0'),
            " is not an image this tool reads (PNG, JPEG, BMP or GIF)"},
        /* 4*/
        {"header-alone.bmp", Hostile::bmpHeaderAlone(10000, 10000),
            " is damaged: the file ends before its image does"},
        /* 5*/
        {"no-pixels.bmp", Hostile::bmpHeaderAlone(0, 0), " is damaged: its header claims 0 x 0 pixels"},
        /* 6*/
        {"no-pixels.png",
            withSize(Hostile::greyPng(1, 1, [](uint32_t, uint32_t) { return uint8_t{0}; }), 0, 0),
            " is damaged: its header claims no pixels"},
        /* 7*/
        {"wide.png", wide,
            " is too large: 16777217 x 1 pixels, and this tool reads images of at most 65535 pixels a side"},
        /* 8*/ {"cut.gif", gif.substr(0, gif.size() / 2), " is damaged: the file ends before its image does"},
    };
    std::vector<std::string> images;
    std::string expected;
    for (const auto& c : cases) {
        writeBytes(dir.path(c.name), c.bytes);
        images.push_back("@" + std::string(c.name));
        expected += "zalmenu: '" + dir.path(c.name) + "'" + c.why + "\n";
    }
    // A file of three gigabytes, a device, a pipe nobody writes to: refused by what
    // they are, before a byte is read.
    writeBytes(dir.path("sparse.png"), "");
    std::filesystem::resize_file(dir.path("sparse.png"), 3LL << 30);
    ASSERT_EQ(mkfifo(dir.path("pipe.png").c_str(), 0600), 0);
    images.insert(images.end(),
        {"@sparse.png", "/dev/zero", "@pipe.png", labelImage("after.png", {BARCODE_QRCODE, false, "after"})});
    expected += "zalmenu: '" + dir.path("sparse.png")
        + "' is too large: 3221225472 bytes, and this tool reads image files of at most 536870912 bytes\n"
          "zalmenu: cannot read '/dev/zero': it is not a regular file\n"
          "zalmenu: cannot read '"
        + dir.path("pipe.png") + "': it is not a regular file\n";
    const ToolRun result = run(scan({"--quiet"}, images));
    EXPECT_EQ(result.err, expected);
    EXPECT_EQ(result.out, "after\n");
    EXPECT_EQ(result.code, 1);
    expectWithin(result, kRefusedKilobytes, 10);
}

// Large pictures in few bytes are read within the memory an image is given.
TEST_F(HostileImagesTest, ReadsLargePicturesWithinTheirMemory)
{
    writeBytes(dir.path("interlaced16.png"),
        Hostile::greyPng(9000, 9000, [](uint32_t, uint32_t) { return uint8_t{0xFF}; }, {true, true}));
    convert({"-size", "6000x6000", "xc:white", "-colorspace", "CMYK", "-interlace", "JPEG", "-quality", "90",
        dir.path("progressive-cmyk.jpg")});
    for (const char* name : {"interlaced16.png", "progressive-cmyk.jpg"}) {
        SCOPED_TRACE(name);
        const ToolRun result = run({"scan", "@" + std::string(name)});
        EXPECT_EQ(result.err, "zalmenu: '" + dir.path(name) + "': no barcode found\n");
        expectWithin(result, kAcceptedKilobytes, 60);
    }
    // A palette BMP as ImageMagick writes one, run-length encoded.
    convert(
        {dir.path(labelImage("label.png", {BARCODE_GS1_128, true, "[01]09506000134352[10]RLE"}).substr(1)),
            "-type", "palette", "-compress", "RLE", "bmp3:" + dir.path("label.bmp")});
    EXPECT_EQ(run({"scan", "--quiet", "@label.bmp"}).out, "(01)09506000134352(10)RLE\n");
}

// An image the decoder would search for minutes is given up after the time allowed,
// and the next image is read.
TEST_F(HostileImagesTest, GivesUpAnImageAfterItsTime)
{
    writeBytes(dir.path("checkerboard.png"), Hostile::greyPng(10000, 10000, [](uint32_t x, uint32_t y) {
        return uint8_t((x + y) % 2 ? 0 : 0xFF);
    }));
    const std::string after = labelImage("after.png", {BARCODE_QRCODE, false, "after"});
    const ToolRun result = run({"scan", "--quiet", "--time-limit", "2", "@checkerboard.png", after});
    EXPECT_EQ(result.err,
        "zalmenu: '" + dir.path("checkerboard.png")
            + "': given up after 2 s (--time-limit sets how long an image may take)\n");
    EXPECT_EQ(result.out, "after\n");
    EXPECT_EQ(result.code, 1);
    EXPECT_LE(result.seconds, 15);
    EXPECT_THAT(run({"scan", "--time-limit", "0", after}).err, HasSubstr("--time-limit"));
}

// JPEGs damaged at random, one after another in one run: each is read or refused in
// words, and none ends the run.
TEST_F(HostileImagesTest, DamagedJpegsEndNothing)
{
    labelImage("label.png", {BARCODE_QRCODE, false, "a JPEG"});
    convert({dir.path("label.png"), "-interlace", "JPEG", dir.path("label.jpg")});
    const std::string jpeg = readBytes(dir.path("label.jpg"));
    std::vector<std::string> images;
    uint32_t seed = 7;
    for (int i = 0; i < 20; ++i) {
        std::string damaged = jpeg;
        for (int k = 0; k < 8; ++k) {
            seed = seed * 1103515245u + 12345u;
            damaged[2 + seed % (damaged.size() - 2)] = static_cast<char>(seed >> 16);
        }
        const std::string name = "damaged" + std::to_string(i) + ".jpg";
        writeBytes(dir.path(name), damaged);
        images.push_back("@" + name);
    }
    images.push_back(labelImage("after.png", {BARCODE_QRCODE, false, "after"}));
    const ToolRun result = run(scan({"--quiet"}, images));
    EXPECT_THAT(result.out, testing::EndsWith("after\n"));
    // Every image gave a line: what it holds, or why not.
    const size_t lines = static_cast<size_t>(std::count(result.out.begin(), result.out.end(), '\n')
        + std::count(result.err.begin(), result.err.end(), '\n'));
    EXPECT_GE(lines, images.size());
    EXPECT_THAT(result.err, testing::Not(HasSubstr("failed on this image")));
}

} // namespace
} // namespace Zalvoria::Testing

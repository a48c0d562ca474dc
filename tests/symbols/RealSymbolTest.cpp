// Element strings carried by real symbols: zint encodes each in GS1-128, GS1 DataMatrix,
// GS1 QR Code and GS1 DataBar Expanded, zxing-cpp reads it back with the symbology
// identifier, and the exported functions write it in every AI style behind that
// identifier. The expected texts come from the bracketed form alone.
#include "ElementString.h"
#include "support/ZintSymbol.h"

#include <zalmenu/zalmenu.h>

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <zint.h>

#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace Zalvoria::Testing {
namespace {

using Checks = ZintSymbol::Checks;

// One bit per symbology, for the table's columns.
constexpr unsigned kGs1_128 = 1;
constexpr unsigned kDataMatrix = 2;
constexpr unsigned kQrCode = 4;
constexpr unsigned kDataBar = 8;

struct Symbology {
    unsigned bit;
    const char* name;
    const char* testName;
    int zint;
    ZXing::BarcodeFormat format;
    const char* identifier;
};

const Symbology kSymbologies[] = {
    {kGs1_128, "GS1-128", "Gs1_128", BARCODE_GS1_128, ZXing::BarcodeFormat::Code128, "]C1"},
    {kDataMatrix, "GS1 DataMatrix", "DataMatrix", BARCODE_DATAMATRIX, ZXing::BarcodeFormat::DataMatrix,
        "]d2"},
    {kQrCode, "GS1 QR Code", "QrCode", BARCODE_QRCODE, ZXing::BarcodeFormat::QRCode, "]Q3"},
    {kDataBar, "GS1 DataBar Expanded", "DataBarExpanded", BARCODE_DBAR_EXP,
        ZXing::BarcodeFormat::DataBarExpanded, "]e0"},
};

// Names the symbology in gtest's messages.
void PrintTo(const Symbology& symbology, std::ostream* stream)
{
    *stream << symbology.name;
}

// The AIENA values and what each makes of an element.
const AiStyle kStyles[] = {
    {"GS1AIENA1", "digits", "", "", "", true},
    {"GS1AIENA2", "parentheses", "(", ")", "", true},
    {"GS1AIENA3", "XML", "<Element AI=\"", "\">", "</Element>", true},
    {"GS1AIENA0", "data only", "", "", "", false},
};

constexpr char kRestoreEverything[] = "GS1DFT;PRECA2;SUFCA2;KBDDFT";
// The GS1 prefix is the AIM marker, which the identifier set last replaces.
constexpr char kAimMarkerPrefix[] = "PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV";

// The symbologies a row names in `tooLong` refuse it in zint for want of room; `note`
// says why.
struct Case {
    const char* bracketed;
    Checks checks;
    unsigned tooLong;
    const char* note;
};

constexpr char kBeyondDataBar[] = "more than DataBar Expanded's 74 digits or 41 other characters";
constexpr char kBeyondBoth[]
    = "more than zint's 60 GS1-128 symbol characters and than DataBar Expanded holds";

// Zint's checks know decimal indicators 0 to 5 only and none of the coupon AIs 8100 to
// 8102, so rows 9 and 29 are encoded without them.

const Case kCases[] = {
    /* 0*/ {"[01]04912345678904[10]ABC123", Checks::On, 0, nullptr},
    /* 1*/ {"[10]ABC123[01]04912345678904", Checks::On, 0, nullptr},
    /* 2*/ {"[01]04912345678904[10]ABC123[21]1", Checks::On, 0, nullptr},
    /* 3*/ {"[21]12[01]04912345678904", Checks::On, 0, nullptr},
    /* 4*/ {"[00]037612340000123459[21]ABC", Checks::On, 0, nullptr},
    /* 5*/ {"[02]09501234567891[37]24[21]A1B2", Checks::On, 0, nullptr},
    /* 6*/ {"[11]230115[12]230228[13]230301[15]241231[17]250630[21]S1234", Checks::On, 0, nullptr},
    /* 7*/ {"[3100]001250[3201]001250[3302]001250[3403]001250", Checks::On, 0, nullptr},
    /* 8*/ {"[3504]012345[3605]000500[3114]000250[21]SER123", Checks::On, 0, nullptr},
    /* 9*/ {"[3126]001250[3237]001250[3348]001250[3569]001250", Checks::Off, 0, nullptr},
    /*10*/
    {"[3100]001000[3111]001001[3122]001002[3133]001003[3144]001004[3155]001005[3160]001006"
     "[3201]001007[3212]001008[3223]001009[3234]001010[3245]001011[3250]001012[3261]001013"
     "[3272]001014[3283]001015[3294]001016[3305]001017[3310]001018[3321]001019[3332]001020"
     "[3343]001021[3354]001022[3365]001023[3370]001024[3401]001025[3412]001026[3423]001027"
     "[3434]001028[3445]001029[3450]001030[3461]001031[3472]001032[3483]001033[3494]001034"
     "[3505]001035[3510]001036[3521]001037[3532]001038[3543]001039[3554]001040[3565]001041"
     "[3570]001042[3601]001043[3612]001044[3623]001045[3634]001046[3645]001047[3650]001048"
     "[3661]001049[3672]001050[3683]001051[3694]001052",
        Checks::On, kGs1_128 | kDataBar, "every measure family: 530 digits"},
    // DataBar Expanded packs 01 with a weight, an amount or a date in methods of their own.
    /*11*/ {"[01]90012345678908[3103]001750", Checks::On, 0, nullptr},
    /*12*/ {"[01]90012345678908[3202]000156[21]SERIAL7", Checks::On, 0, nullptr},
    /*13*/ {"[01]90012345678908[3922]795[21]SERIAL08", Checks::On, 0, nullptr},
    /*14*/ {"[01]90012345678908[3932]9781234", Checks::On, 0, nullptr},
    /*15*/ {"[01]90012345678908[3102]001750[11]100312", Checks::On, 0, nullptr},
    /*16*/ {"[01]90012345678908[3203]001750[17]100312", Checks::On, 0, nullptr},
    /*17*/ {"[3900]12345[3911]978500[3925]12345678[21]SERIAL009", Checks::On, 0, nullptr},
    /*18*/ {"[3939]8401995[21]SERIAL0010", Checks::On, 0, nullptr},
    /*19*/ {"[410]9521234567899[411]9521101530001[412]4012345000009", Checks::On, 0, nullptr},
    /*20*/ {"[413]0614141000012[414]3760123450003[415]4501234567896", Checks::On, 0, nullptr},
    /*21*/ {"[90]MUTUAL[91]A1[92]B2[93]C3[94]D4[21]SERIAL00011", Checks::On, 0, nullptr},
    /*22*/ {"[95]E5[96]F6[97]G7[98]H8[99]I9", Checks::On, 0, nullptr},
    /*23*/ {"[7030]276ABC[7031]250XY[7032]040Z1[7033]380P2[7034]528Q3", Checks::On, 0, nullptr},
    /*24*/ {"[7035]756R4[7036]826S5[7037]840T6[7038]392U7[7039]036V8", Checks::On, 0, nullptr},
    /*25*/ {"[422]276[423]276040[424]276[425]276[426]276", Checks::On, 0, nullptr},
    /*26*/ {"[01]04912345678904[426]276[422]276", Checks::On, 0, nullptr},
    /*27*/ {"[7003]2301011230[8008]23010112[21]SERIAL000012", Checks::On, 0, nullptr},
    /*28*/ {"[01]04912345678904[7003]2301011230", Checks::On, 0, nullptr},
    /*29*/ {"[8100]123456[8101]1234567890[8102]12", Checks::Off, 0, nullptr},
    /*30*/ {"[420]D12345[421]276D12345[21]SERIAL0000013", Checks::On, 0, nullptr},
    /*31*/ {"[8001]05000100007610[21]SERIAL00000014", Checks::On, 0, nullptr},
    /*32*/ {"[10]ROLL[8001]05000100007610", Checks::On, 0, nullptr},
    /*33*/ {"[8006]049123456789040102[10]LOT7", Checks::On, 0, nullptr},
    /*34*/
    {"[402]37612340000000125[7001]1234567890123[8005]000250[8018]061414100001234562", Checks::On, kDataBar,
        kBeyondDataBar},
    /*35*/
    {"[8018]061414100001234562[8005]000250[7001]1234567890123[402]37612340000000125", Checks::On, kDataBar,
        kBeyondDataBar},
    /*36*/ {"[01]04912345678904[8200]http://www.example.com", Checks::On, 0, nullptr},
    /*37*/
    {"[8200]https://example.com/p[01]04912345678904[21]SERIAL000000015", Checks::On, kDataBar,
        kBeyondDataBar},
    /*38*/ {"[22]2A[240]ADD1[241]CUST2[242]42[250]SEC3[251]REF4", Checks::On, 0, nullptr},
    /*39*/
    {"[253]4012345000009DOC[254]EXT5[30]12[400]PO6[401]4012345GINC[403]ROUTE", Checks::On, kDataBar,
        kBeyondDataBar},
    /*40*/
    {"[7002]UNECE[7004]1234[8002]CELL9[8003]04012345000009A1[8004]4012345GIAI[8020]PSRN"
     "[21]SERIAL0000000016",
        Checks::On, kGs1_128 | kDataBar, kBeyondBoth},
    /*41*/ {"[8007]DE89370400440532013000[21]SERIAL00000000017", Checks::On, 0, nullptr},
    /*42*/ {"[21]A-1/B.2%C+D*E[10]X_Y:Z", Checks::On, 0, nullptr},
    /*43*/ {"[17]250630[21]SERIAL000000000018", Checks::On, 0, nullptr},
    /*44*/ {"[21]SERIAL0000000000019[10]B", Checks::On, 0, nullptr},
    /*45*/ {"[01]04912345678904[21]SERIAL00000000000020", Checks::On, 0, nullptr},
    /*46*/ {"[10]LOT8[8006]049123456789040102", Checks::On, 0, nullptr},
    /*47*/ {"[8005]000250[7001]1234567890123", Checks::On, 0, nullptr},
    /*48*/ {"[7001]1234567890123[8005]000250", Checks::On, 0, nullptr},
};

// What zxing-cpp read: the identifier and the element string as a reader sends it.
struct Reading {
    std::string identifier;
    std::string data;
};

Reading read(const ZintSymbol& symbol, const Symbology& symbology)
{
    const ZXing::ImageView image(symbol.bitmap(), symbol.width(), symbol.height(), ZXing::ImageFormat::RGB);
    const ZXing::Barcodes results
        = ZXing::ReadBarcodes(image, ZXing::ReaderOptions().setFormats(symbology.format));
    if (results.size() != 1 || !results.front().isValid())
        return {};
    // The bytes, as a reader sends them: GS1 data with GS for FNC1.
    const ZXing::ByteArray& bytes = results.front().bytes();
    return {results.front().symbologyIdentifier(), std::string(bytes.begin(), bytes.end())};
}

std::string format(const std::string& data)
{
    char output[4096];
    const int32_t length
        = ZalMenuGs1Format(output, sizeof output, data.data(), static_cast<int32_t>(data.size()));
    return length < 0 ? "<-1>" : std::string(output, static_cast<size_t>(length));
}

std::string rowList(const std::vector<size_t>& rows)
{
    std::string text;
    for (size_t row : rows)
        text += (text.empty() ? "" : ", ") + std::to_string(row);
    return text;
}

class RealSymbol : public testing::TestWithParam<Symbology> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(ZalMenuExecuteCommand(kRestoreEverything), 0);
        ASSERT_EQ(ZalMenuExecuteCommand(kAimMarkerPrefix), 0);
    }
    void TearDown() override { ZalMenuExecuteCommand(kRestoreEverything); }

    // Whether zint encoded the row, zxing-cpp read it back and every style wrote it.
    bool carries(const Case& row, ZintSymbol& symbol)
    {
        const Symbology& symbology = GetParam();
        const int code = symbol.encode(row.bracketed, row.checks);
        if (code != 0) {
            ADD_FAILURE() << "zint: " << symbol.message();
            return false;
        }
        const ElementString elements = ElementString::fromBracketed(row.bracketed);
        const Reading reading = read(symbol, symbology);
        EXPECT_EQ(reading.identifier, symbology.identifier);
        EXPECT_EQ(reading.data, elements.transmitted());
        if (reading.identifier.size() != 3)
            return false;
        ZalMenuSetAimId(reading.identifier[1], reading.identifier[2]);
        bool written = true;
        for (const AiStyle& style : kStyles) {
            SCOPED_TRACE(style.name);
            EXPECT_EQ(ZalMenuExecuteCommand(style.command), 0);
            const std::string expected = symbology.identifier + elements.written(style);
            const std::string output = format(reading.data);
            EXPECT_EQ(output, expected);
            written = written && output == expected;
        }
        return written && reading.data == elements.transmitted();
    }
};

TEST_P(RealSymbol, CarriesEveryElementStringItHasRoomFor)
{
    const Symbology& symbology = GetParam();
    std::vector<size_t> carried, tooLong, failed;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& row = kCases[i];
        SCOPED_TRACE("row " + std::to_string(i) + ": " + row.bracketed);
        ASSERT_FALSE(ElementString::fromBracketed(row.bracketed).elements().empty());
        ZintSymbol symbol(symbology.zint);
        if (row.tooLong & symbology.bit) {
            EXPECT_GE(symbol.encode(row.bracketed, row.checks), ZINT_ERROR)
                << "encoded after all: " << row.note;
            EXPECT_NE(symbol.message().find("too long"), std::string::npos) << symbol.message();
            tooLong.push_back(i);
        } else if (carries(row, symbol)) {
            carried.push_back(i);
        } else {
            failed.push_back(i);
        }
    }
    std::printf("%s: %zu of %zu element strings read back and written in %zu styles", symbology.name,
        carried.size(), std::size(kCases), std::size(kStyles));
    if (!tooLong.empty())
        std::printf("; too long for the symbol: rows %s", rowList(tooLong).c_str());
    if (!failed.empty())
        std::printf("; FAILED: rows %s", rowList(failed).c_str());
    std::printf("\n");
}

INSTANTIATE_TEST_SUITE_P(Symbologies, RealSymbol, testing::ValuesIn(kSymbologies),
    [](const testing::TestParamInfo<Symbology>& param) { return std::string(param.param.testName); });

} // namespace
} // namespace Zalvoria::Testing

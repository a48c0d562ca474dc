/*
 * Builds the element strings shared by the benchmarks and tests from a constant table, which pairs
 * each string with the parentheses text expected for it. The first call of corpus() turns the rows
 * into entries, replacing each '^' in the data by the GS byte, and later calls return that same
 * vector. The two text columns are separate literals, so a change to one needs the matching change
 * in the other.
 */
#include "Corpus.h"

namespace Zalvoria::Bench {

namespace {

// The table writes GS as '^', as the GS1 tools do.
std::string withGs(std::string text)
{
    // One byte replaces one byte, so the length stays the same. A '^' can therefore never stand
    // for itself in the data column.
    for (char& c : text) {
        if (c == '^')
            c = '\x1d';
    }
    return text;
}

// Only the data column carries '^', after a field that another one follows:
// "10LOT4711A^21SN0000042" pairs with "(10)LOT4711A(21)SN0000042".
struct Row {
    const char* name;
    const char* data;
    const char* parentheses;
};

// clang-format off
const Row kRows[] = {
    /* 0*/ {"pharma pack", "01095060001343521726123110LOT4711A^21SN0000042",
            "(01)09506000134352(17)261231(10)LOT4711A(21)SN0000042"},
    /* 1*/ {"pharma pack, production date", "0104012345000016112503011727022810B2503-17^217HQ2KZ9P4",
            "(01)04012345000016(11)250301(17)270228(10)B2503-17(21)7HQ2KZ9P4"},
    /* 2*/ {"SSCC", "00376123450000123456", "(00)376123450000123456"},
    /* 3*/ {"pallet label", "0003614141123456789702106141410000403748^400PO-2025-0815^1526063010L778",
            "(00)036141411234567897(02)10614141000040(37)48(400)PO-2025-0815(15)260630(10)L778"},
    /* 4*/ {"variable measure", "010871234567890631020123453302000850320200027515260115",
            "(01)08712345678906(3102)012345(3302)000850(3202)000275(15)260115"},
    /* 5*/ {"fresh meat", "010900235100015031030007653923978000499^132508207003250820153010FRESH42",
            "(01)09002351000150(3103)000765(3923)978000499(13)250820(7003)2508201530(10)FRESH42"},
    /* 6*/ {"URL last", "01040063813339318200https://example.com/p/4006381333931",
            "(01)04006381333931(8200)https://example.com/p/4006381333931"},
    /* 7*/ {"URL first", "8200http://www.example.org/product^010950600013435210ABC123^2112345",
            "(8200)http://www.example.org/product(01)09506000134352(10)ABC123(21)12345"},
    /* 8*/ {"ten AIs", "0109506000134352112501151525123131030005003922399^10LOTX9^21000123456789^422276240PART-77A^90QC-OK",
            "(01)09506000134352(11)250115(15)251231(3103)000500(3922)399(10)LOTX9(21)000123456789(422)276(240)PART-77A(90)QC-OK"},
    /* 9*/ {"shipment", "00006141419999965432401061414100001ABC^4100614141000012413400638133393142012345^4212761011^403ROUTE-7",
            "(00)006141419999965432(401)061414100001ABC(410)0614141000012(413)4006381333931(420)12345(421)2761011(403)ROUTE-7"},
    /*10*/ {"trade items in a case", "02106141410000403712^20011526010110BATCH1",
            "(02)10614141000040(37)12(20)01(15)260101(10)BATCH1"},
    /*11*/ {"production time", "010952001234567480082503011230^7004005^10X1^21A7",
            "(01)09520012345674(8008)2503011230(7004)005(10)X1(21)A7"},
    /*12*/ {"assets", "8004061414112345678^8018106141410000000019",
            "(8004)061414112345678(8018)106141410000000019"},
    /*13*/ {"lot and serial", "010871234567890610AB-99^21000042",
            "(01)08712345678906(10)AB-99(21)000042"},
};
// clang-format on

std::vector<CorpusEntry> build()
{
    std::vector<CorpusEntry> entries;
    // Entries keep the order of the table, and their names point at its literals, which live as
    // long as the program.
    for (const Row& row : kRows)
        entries.push_back({row.name, withGs(row.data), row.parentheses});
    return entries;
}

} // namespace

const std::vector<CorpusEntry>& corpus()
{
    // Built on first use, so a caller that runs during static initialisation, such as a benchmark
    // registration, still gets a filled vector.
    static const std::vector<CorpusEntry> entries = build();
    return entries;
}

} // namespace Zalvoria::Bench

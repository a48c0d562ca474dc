/*
 * Checks the corpus against the library, so that the benchmarks time calls whose results are known
 * to be right. Each test sets up a FormFormatter for an output form, passes corpus entries through
 * it and compares the text with the parentheses column or with fields cut out of it. The last test
 * counts allocations instead of comparing text.
 */
#include "Corpus.h"
#include "OutputForms.h"
#if defined(ZALMENU_BENCH_ZXING)
#include "ZxingHri.h"
#endif

#include "interface/Library.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Zalvoria::Bench {
namespace {

using Testing::AllocationScope;

constexpr int32_t kOutputCapacity = 512;

// The format request of a library of its own, set to one form.
class FormFormatter {
public:
    // A refused command line is reported here but does not stop the test, so the comparisons after
    // it may fail too.
    explicit FormFormatter(const char* form) { EXPECT_EQ(execute(outputForm(form).commands), 0) << form; }

    int32_t execute(const char* commandLine) { return mLibrary->executeCommand(commandLine); }

    // The array reference ties the buffer's size to the capacity passed on; a buffer of another
    // size does not compile.
    int32_t formatInto(const CorpusEntry& entry, char (&output)[kOutputCapacity])
    {
        return mLibrary->gs1Format(
            output, kOutputCapacity, entry.data.data(), static_cast<int32_t>(entry.data.size()));
    }

    // The text, or "<-1>".
    std::string format(const CorpusEntry& entry)
    {
        char output[kOutputCapacity];
        const int32_t length = formatInto(entry, output);
        return length < 0 ? "<-1>" : std::string(output, static_cast<size_t>(length));
    }

private:
    std::unique_ptr<Library> mLibrary = std::make_unique<Library>();
};

// The data of the AI in the parentheses form.
std::string field(const CorpusEntry& entry, const std::string& ai)
{
    // The AI must be present, as find's result is used unchecked. For "01" in
    // "(01)09506000134352(17)261231" the start is 0 + 2 + 2 = 4 and the next parenthesis is at 18,
    // which gives 14 digits. For the last field find returns npos, and substr stops at the end of
    // the text.
    const size_t start = entry.parentheses.find("(" + ai + ")") + ai.size() + 2;
    return entry.parentheses.substr(start, entry.parentheses.find('(', start) - start);
}

TEST(Corpus, ParenthesesFormIsTheHumanReadableText)
{
    FormFormatter formatter("parentheses");
    for (const CorpusEntry& entry : corpus())
        EXPECT_EQ(formatter.format(entry), entry.parentheses) << entry.name;
}

TEST(Corpus, FramedFormHasThePrefixAndSuffixAround)
{
    FormFormatter formatter("parentheses");
    ASSERT_EQ(formatter.execute(kFramingCommands), 0);
    // The literal is split after \x02 because a hex escape takes every hex digit that follows:
    // "\x02A" would be the single byte 0x2A.
    for (const CorpusEntry& entry : corpus())
        EXPECT_EQ(formatter.format(entry),
            "\x02"
            "A" + entry.parentheses
                + "\r\n")
            << entry.name;
}

#if defined(ZALMENU_BENCH_ZXING)
TEST(Corpus, ZxingGivesTheSameParenthesesForm)
{
    for (const CorpusEntry& entry : corpus())
        EXPECT_EQ(ZXing::HRIFromGS1(entry.data), entry.parentheses) << entry.name;
}
#endif

TEST(Corpus, GtinAndUrlFormsAreWrittenWhereTheyApply)
{
    FormFormatter gtin14("gtin14");
    FormFormatter gtin13("gtin13");
    FormFormatter url("url");
    const std::vector<CorpusEntry> withGtin = outputForm("gtin14").entries();
    // A minimum count keeps the loop below from passing on an empty or nearly empty selection.
    ASSERT_GE(withGtin.size(), 8u);
    for (const CorpusEntry& entry : withGtin) {
        const std::string gtin = field(entry, "01");
        EXPECT_EQ(gtin14.format(entry), gtin) << entry.name;
        const std::string thirteen = gtin13.format(entry);
        EXPECT_EQ(thirteen.size(), 13u) << entry.name;
        // The first digit of the GTIN is dropped, so 09506000134352 must begin with 950600013435.
        // The check digit depends on the digits before it and is covered by the length alone.
        EXPECT_EQ(thirteen.substr(0, 12), gtin.substr(1, 12)) << entry.name;
    }
    const std::vector<CorpusEntry> withUrl = outputForm("url").entries();
    ASSERT_EQ(withUrl.size(), 2u);
    for (const CorpusEntry& entry : withUrl)
        EXPECT_EQ(url.format(entry), field(entry, "8200") + "/" + field(entry, "01")) << entry.name;
}

TEST(Corpus, EveryFormIsWrittenWithoutAllocating)
{
    for (const OutputForm& form : outputForms()) {
        FormFormatter formatter(form.name);
        for (const CorpusEntry& entry : form.entries()) {
            char output[kOutputCapacity];
            const AllocationScope allocations;
            const int32_t length = formatter.formatInto(entry, output);
            // The count is read before the expectations, so that nothing they allocate is charged
            // to the format call.
            const uint64_t count = allocations.count();
            EXPECT_GT(length, 0) << form.name << ": " << entry.name;
            EXPECT_EQ(count, 0u) << form.name << ": " << entry.name;
        }
    }
}

} // namespace
} // namespace Zalvoria::Bench

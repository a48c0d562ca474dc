#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Zalvoria::Testing {
namespace {

// Where allocations escape to, so that the compiler keeps them.
void* volatile gEscape = nullptr;

TEST(AllocationCounter, CountsEachAllocationOnce)
{
    const AllocationScope scope;
    auto* text = new std::string(100, 'x'); // the object and its characters
    gEscape = text;
    delete text;
    EXPECT_EQ(scope.count(), 2u);

    void* block = std::malloc(64);
    gEscape = block;
    block = std::realloc(block, 4096);
    gEscape = block;
    std::free(block);
    EXPECT_EQ(scope.count(), countsMalloc() ? 4u : 2u);
}

} // namespace
} // namespace Zalvoria::Testing

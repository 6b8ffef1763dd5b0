#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/core/Recycler.h"

using namespace eng;

namespace {

struct Block {
    unsigned char* at;
    std::size_t bytes;
};

// Fills each block with its own byte and checks that no other block's write
// reached it: blocks that overlap show as a wrong byte.
void expectApart(const std::vector<Block>& blocks) {
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i].at, static_cast<int>(i % 251), blocks[i].bytes);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto* b = blocks[i].at;
        ASSERT_TRUE(std::all_of(b, b + blocks[i].bytes, [&](unsigned char v) { return v == i % 251; }))
            << "block " << i << " of " << blocks[i].bytes << " bytes was overwritten";
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
    }
}

} // namespace

TEST(Recycler, BlocksCutAcrossManySlabsStayApartAndComeBackForReuse) {
    // Sizes between the classes, and enough blocks of each to use up several slabs.
    struct Case {
        std::size_t bytes;
        int count;
    };
    const Case cases[] = {{1, 9000}, {24, 6000}, {100, 2500}, {5000, 70}, {40000, 40}, {300000, 3}};
    std::vector<Block> blocks;
    for (const Case& c : cases)
        for (int i = 0; i < c.count; ++i)
            blocks.push_back({static_cast<unsigned char*>(recycler::take(c.bytes)), c.bytes});
    expectApart(blocks);

    // Given back, the same blocks serve the next requests of their class.
    std::vector<unsigned char*> before;
    for (const Block& b : blocks) {
        before.push_back(b.at);
        recycler::give(b.at, b.bytes);
    }
    std::sort(before.begin(), before.end());
    std::vector<Block> again;
    for (const Case& c : cases)
        for (int i = 0; i < c.count; ++i)
            again.push_back({static_cast<unsigned char*>(recycler::take(c.bytes)), c.bytes});
    for (const Block& b : again)
        EXPECT_TRUE(std::binary_search(before.begin(), before.end(), b.at)) << "a fresh block where one was waiting";
    expectApart(again);
    for (const Block& b : again)
        recycler::give(b.at, b.bytes);
}

#include <gtest/gtest.h>

#include <random>

#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfTestSupport.h"
#include "platform/nrbf/NrbfWriter.h"
#include "platform/nrbf/SaveRecords.h"

namespace cubiloom::nrbf {
namespace {

using test::Bytes;

// One random edit of the kinds that damage files: bit flips, overwritten
// bytes and words (with boundary values), cuts, insertions, deletions and
// repeated spans.
void mutate(Bytes& bytes, std::mt19937& random) {
    auto pick = [&](std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    switch (random() % 7) {
        case 0:
            if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            break;
        case 1:
            if (!bytes.empty()) bytes[pick(bytes.size())] = static_cast<std::uint8_t>(random());
            break;
        case 2:
            if (bytes.size() >= 4) {
                const std::uint32_t words[] = {
                    0, 1, 3, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x10000u, static_cast<std::uint32_t>(random())};
                const std::uint32_t w = words[random() % std::size(words)];
                const std::size_t at = pick(bytes.size() - 3);
                for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(w >> (8 * i));
            }
            break;
        case 3: bytes.resize(pick(bytes.size() + 1)); break;
        case 4: {
            const std::size_t at = pick(bytes.size() + 1);
            Bytes extra(1 + random() % 8);
            for (auto& b : extra) b = static_cast<std::uint8_t>(random());
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), extra.begin(), extra.end());
            break;
        }
        case 5:
            if (!bytes.empty()) {
                const std::size_t at = pick(bytes.size());
                const std::size_t n = std::min<std::size_t>(1 + random() % 16, bytes.size() - at);
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
            }
            break;
        default:
            if (!bytes.empty()) {
                const std::size_t at = pick(bytes.size());
                const std::size_t n = std::min<std::size_t>(1 + random() % 32, bytes.size() - at);
                const Bytes span(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)), span.begin(),
                             span.end());
            }
            break;
    }
}

// Random damage to the golden files never crashes the reader (the sanitizers
// watch), and whatever it still accepts writes back to a stream that reads
// to the same record.
TEST(NrbfFuzzSmoke, MutatedGoldenFiles) {
    const char* files[] = {"slot1_two_parts.nrbf", "slot1_two_parts_inline.nrbf", "canvas_two_cells.nrbf",
                           "picture_two_rows.nrbf"};
    std::mt19937 random(20240605u);
    int accepted = 0;
    for (const char* file : files) {
        const Bytes golden = test::goldenFile(file);
        ASSERT_FALSE(golden.empty()) << file;
        for (int round = 0; round < 1500; ++round) {
            Bytes bytes = golden;
            const int edits = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < edits; ++i) mutate(bytes, random);

            auto record = NrbfReader().read(bytes);
            if (!record) continue;
            ++accepted;
            SaveRecords::editorSlot(*record);
            SaveRecords::canvas(*record);
            SaveRecords::picture(*record);
            auto again = NrbfWriter().write(*record);
            ASSERT_TRUE(again.has_value()) << file << " round " << round;
            auto back = NrbfReader().read(*again, record->className());
            ASSERT_TRUE(back.has_value()) << file << " round " << round;
            EXPECT_TRUE(back->sameBits(*record)) << file << " round " << round;
        }
    }
    // Value bytes make up much of each file, so some damage stays readable;
    // none at all would mean the reader refuses sound streams.
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace cubiloom::nrbf

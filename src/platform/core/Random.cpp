/*
 * Feeds integer and float draws from one shared raw 32-bit source, built with a random seed on
 * first use and replaced by seeding or injection.
 */
#include "platform/core/Random.h"

#include <random>

namespace engine {

namespace {
class MersenneSource : public RandomSource {
public:
    explicit MersenneSource(uint64_t s) : gen_(s) {}
    uint32_t next() override { return static_cast<uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

struct RandomState {
    std::unique_ptr<RandomSource> source = std::make_unique<MersenneSource>(std::random_device{}());
};
RandomState& state() {
    static RandomState s;
    return s;
}
}  // namespace

int Random::range(int lo, int hi) {
    // An empty range returns lo without using up a draw.
    if (hi <= lo) return lo;
    // Subtracting in 64 bits keeps wide ranges from overflowing int. For range(1, 11) the span is
    // 10, and a raw draw of 25 gives 25 % 10 = 5, so 6.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    uint64_t r = state().source->next();
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::value() { return static_cast<float>(state().source->next() / 4294967295.0); }

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
}

void Random::seed(uint64_t s) { state().source = std::make_unique<MersenneSource>(s); }

void Random::setSource(std::unique_ptr<RandomSource> source) {
    state().source = source ? std::move(source) : std::make_unique<MersenneSource>(std::random_device{}());
}

}  // namespace engine

/*
 * Picks a starting bet, shuffles index lists, formats countdowns and owns the shared random
 * source. rand, randRange and seed act on that one source, while randCompare and shuffleIndexes
 * draw from whichever source the caller passes. The shuffle is a bottom-up merge sort whose
 * comparisons are coin flips.
 */
#include "account/common.h"

#include <algorithm>
#include <numeric>

namespace qs {

int Common::initQuillonBet(double credits, int lines) {
    // Tries the largest bet first: 1000 credits on 9 lines fail at 10 (1800 needed) and settle on
    // 5 (900).
    for (auto bet = quillonBets.rbegin(); bet != quillonBets.rend(); ++bet) {
        if (static_cast<double>(*bet) * lines * 20 <= credits) {
            return *bet;
        }
    }
    return quillonBets.front();
}

int Common::randCompare(RandomSource& random) { return random.rand() > 0.5 ? 1 : -1; }

namespace {

// Merges the sorted runs [begin, middle) and [middle, end) of from into to.
void mergeRuns(const std::vector<int>& from, std::vector<int>& to, std::size_t begin, std::size_t middle,
               std::size_t end, RandomSource& random) {
    std::size_t left = begin;
    std::size_t right = middle;
    for (std::size_t out = begin; out < end; ++out) {
        // No number is drawn once either run is used up; the other run's rest is simply copied.
        const bool takeLeft = right == end || (left < middle && Common::randCompare(random) < 0);
        to[out] = takeLeft ? from[left++] : from[right++];
    }
}

}  // namespace

std::vector<int> Common::shuffleIndexes(int count, RandomSource& random) {
    std::vector<int> indexes(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(indexes.begin(), indexes.end(), 0);
    std::vector<int> buffer(indexes.size());
    const std::size_t size = indexes.size();
    for (std::size_t width = 1; width < size; width *= 2) {
        for (std::size_t begin = 0; begin < size; begin += 2 * width) {
            // Clamping gives a short or empty right run at the end. With five items and width 1,
            // the last item is merged alone, which still copies it into buffer before the swap.
            const std::size_t middle = std::min(begin + width, size);
            mergeRuns(indexes, buffer, begin, middle, std::min(begin + 2 * width, size), random);
        }
        indexes.swap(buffer);
    }
    return indexes;
}

namespace {

std::string twoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string Common::secToString(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::int64_t hours = seconds / 3600;
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds: "1:02:05".
    const std::int64_t minutes = seconds % 3600 / 60;
    return std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
}

double Common::rand(bool plain) { return randomSource().rand(plain); }

int Common::randRange(int min, int max, bool plain) { return randomSource().randRange(min, max, plain); }

void Common::seed(std::uint64_t seed) { randomSource() = RandomSource(seed); }

RandomSource& Common::randomSource() {
    // Built on the first call; seed() assigns over this same object, so references already handed
    // out stay valid.
    static RandomSource source(randomSeed());
    return source;
}

}  // namespace qs

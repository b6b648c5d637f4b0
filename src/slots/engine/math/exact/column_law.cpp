#include "slots/engine/math/exact/column_law.h"

#include <numeric>

namespace qs {

namespace {

// Each symbol's number of entries among those the draw reaches; refused symbols none.
std::array<double, maxSymbols> weightsOf(const std::vector<int>& distribution, const ReelDraw& draw) {
    std::array<double, maxSymbols> weights{};
    for (int index = 0; index <= draw.lastIndex; ++index) {
        const int symbol = distribution[index];
        if (((draw.excluded >> symbol) & 1U) == 0) {
            weights[symbol] += 1;
        }
    }
    return weights;
}

}  // namespace

ColumnLaw::ColumnLaw(const std::vector<int>& distribution, const ReelDraw& draw) {
    const std::array<double, maxSymbols> weight = weightsOf(distribution, draw);
    const double total = std::accumulate(weight.begin(), weight.end(), 0.0);
    // A set of three symbols comes out of the three draws in any of six
    // orders; the shuffle then makes each of its six row orders equally likely.
    const auto drawnInOrder = [&](int a, int b, int c) {
        return weight[a] / total * weight[b] / (total - weight[a]) * weight[c] / (total - weight[a] - weight[b]);
    };
    double kept = 0;
    for (int a = 0; a < maxSymbols; ++a) {
        for (int b = a + 1; b < maxSymbols; ++b) {
            for (int c = b + 1; c < maxSymbols; ++c) {
                if (weight[a] == 0 || weight[b] == 0 || weight[c] == 0) {
                    continue;
                }
                const double set = drawnInOrder(a, b, c) + drawnInOrder(a, c, b) + drawnInOrder(b, a, c) +
                                   drawnInOrder(b, c, a) + drawnInOrder(c, a, b) + drawnInOrder(c, b, a);
                for (const Column& rows : {Column{a, b, c}, Column{a, c, b}, Column{b, a, c}, Column{b, c, a},
                                           Column{c, a, b}, Column{c, b, a}}) {
                    if (draw.guardRow >= 0 && ((draw.guardedSymbols >> rows[draw.guardRow]) & 1U) != 0) {
                        continue;
                    }
                    all.push_back({rows, set / 6});
                    kept += set / 6;
                }
            }
        }
    }
    for (ColumnOutcome& outcome : all) {
        outcome.probability /= kept;
    }
}

}  // namespace qs

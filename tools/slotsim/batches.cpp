#include "batches.h"

#include <array>
#include <cmath>

namespace qs::slotsim {

double studentQuantile975(int degreesOfFreedom) {
    // Tabled up to 30; beyond, the Cornish-Fisher expansion about the normal
    // point is good to better than 1e-5. One quantile does not warrant a
    // statistics library among the dependencies.
    static constexpr std::array<double, 30> table{
        12.7062, 4.3027, 3.1824, 2.7764, 2.5706, 2.4469, 2.3646, 2.3060, 2.2622, 2.2281,
        2.2010,  2.1788, 2.1604, 2.1448, 2.1314, 2.1199, 2.1098, 2.1009, 2.0930, 2.0860,
        2.0796,  2.0739, 2.0687, 2.0639, 2.0595, 2.0555, 2.0518, 2.0484, 2.0452, 2.0423};
    if (degreesOfFreedom <= static_cast<int>(table.size())) {
        return table[degreesOfFreedom - 1];
    }
    const double z = 1.959963984540054;
    const double n = degreesOfFreedom;
    const double z3 = z * z * z;
    const double z5 = z3 * z * z;
    const double z7 = z5 * z * z;
    return z + (z3 + z) / (4 * n) + (5 * z5 + 16 * z3 + 3 * z) / (96 * n * n) +
           (3 * z7 + 19 * z5 + 17 * z3 - 15 * z) / (384 * n * n * n);
}

Estimate ratioEstimate(const std::vector<Batch>& batches, const BatchSum& part, const BatchSum& whole) {
    double parts = 0;
    double wholes = 0;
    for (const Batch& batch : batches) {
        parts += part(batch);
        wholes += whole(batch);
    }
    Estimate estimate;
    estimate.value = wholes != 0 ? parts / wholes : 0.0;
    const int count = static_cast<int>(batches.size());
    if (count < 2 || wholes == 0) {
        return estimate;
    }
    // The variance of a ratio of sums from its batches; unequal batches weigh by their whole.
    double squares = 0;
    for (const Batch& batch : batches) {
        const double residual = part(batch) - estimate.value * whole(batch);
        squares += residual * residual;
    }
    const double margin = studentQuantile975(count - 1) * std::sqrt(squares * count / (count - 1)) / std::abs(wholes);
    estimate.low = estimate.value - margin;
    estimate.high = estimate.value + margin;
    return estimate;
}

}  // namespace qs::slotsim

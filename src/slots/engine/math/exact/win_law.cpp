/*
 * Treats a law as a dense array indexed by win, so adding, convolving and taking moments are plain
 * index loops. The moments are not divided by the law's total chance, so a sub-law's come out
 * weighted by it.
 */
#include "slots/engine/math/exact/win_law.h"

namespace qs {

void addWins(WinLaw& law, const WinLaw& part, double scale) {
    if (law.size() < part.size()) {
        law.resize(part.size(), 0.0);
    }
    for (std::size_t win = 0; win < part.size(); ++win) {
        law[win] += part[win] * scale;
    }
}

WinLaw sumOfWins(const WinLaw& a, const WinLaw& b) {
    if (a.empty() || b.empty()) {
        return {};
    }
    // The largest sum is (a.size() - 1) + (b.size() - 1): 3 and 4 entries give 6.
    WinLaw sum(a.size() + b.size() - 1, 0.0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == 0) {
            continue;
        }
        for (std::size_t j = 0; j < b.size(); ++j) {
            sum[i + j] += a[i] * b[j];
        }
    }
    return sum;
}

double meanOf(const WinLaw& law) {
    double sum = 0;
    for (std::size_t win = 0; win < law.size(); ++win) {
        sum += static_cast<double>(win) * law[win];
    }
    return sum;
}

double squareMeanOf(const WinLaw& law) {
    double sum = 0;
    for (std::size_t win = 0; win < law.size(); ++win) {
        sum += static_cast<double>(win) * static_cast<double>(win) * law[win];
    }
    return sum;
}

}  // namespace qs

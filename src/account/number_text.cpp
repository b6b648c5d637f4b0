#include "account/number_text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace qs {

std::optional<std::int64_t> parseLeadingInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        using Limits = std::numeric_limits<std::int64_t>;
        return text.front() == '-' ? Limits::min() : Limits::max();
    }
    return value;
}

// strtod rather than std::from_chars: not every standard library this game
// is built with (the browser's) reads floating point with from_chars. The
// program keeps the C locale, whose decimal point strtod reads.
std::optional<double> parseLeadingReal(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view magnitude = text.substr(negative ? 1 : 0);
    const bool startsNumber = !magnitude.empty() && (std::isdigit(static_cast<unsigned char>(magnitude.front())) ||
                                                     magnitude.front() == '.');
    if (!startsNumber) {
        return std::nullopt;  // no blank, '+', "inf" or "nan" starts a number here
    }
    // Only decimal numbers: "0x1p3" reads as the 0 before the x.
    const bool hexPrefix = magnitude.size() > 1 && magnitude[0] == '0' && std::tolower(magnitude[1]) == 'x';
    const std::string copy(hexPrefix ? text.substr(0, negative ? 2 : 1) : text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) {
        return std::nullopt;
    }
    if (errno == ERANGE && value == 0) {
        return negative ? -0.0 : 0.0;  // too small to tell from zero reads as zero
    }
    if (!std::isfinite(value)) {
        return std::nullopt;  // too large, or not a number at all
    }
    return value;
}

namespace {

// The shortest round-trip digits of a positive finite value and its decimal
// exponent n, so that value = 0.d1d2...dk * 10^n.
struct ShortestDigits {
    std::string digits;
    int pointPosition = 0;
};

// The fewest significant digits that read back exactly, found by trying each
// precision in turn (snprintf's rounding is correct, so the first that reads
// back is a shortest one).
ShortestDigits shortestDigits(double value) {
    char buffer[64];
    int written = 0;
    for (int precision = 0; precision < std::numeric_limits<double>::max_digits10; ++precision) {
        written = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
        if (std::strtod(buffer, nullptr) == value) {
            break;
        }
    }
    const std::string_view text(buffer, static_cast<std::size_t>(written));
    const std::size_t exponentAt = text.find('e');
    ShortestDigits shortest;
    for (const char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            shortest.digits.push_back(c);
        }
    }
    shortest.pointPosition = std::atoi(std::string(text.substr(exponentAt + 1)).c_str()) + 1;
    return shortest;
}

std::string exponentText(int exponent) {
    return std::string(exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
}

}  // namespace

std::string formatReal(double value) {
    if (value == 0) {
        return "0";
    }
    const std::string sign = value < 0 ? "-" : "";
    const auto [digits, n] = shortestDigits(std::fabs(value));
    const int k = static_cast<int>(digits.size());
    if (k <= n && n <= 21) {
        return sign + digits + std::string(static_cast<std::size_t>(n - k), '0');
    }
    if (0 < n && n <= 21) {
        return sign + digits.substr(0, static_cast<std::size_t>(n)) + "." + digits.substr(static_cast<std::size_t>(n));
    }
    if (-6 < n && n <= 0) {
        return sign + "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    }
    const std::string mantissa = k == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    return sign + mantissa + exponentText(n - 1);
}

}  // namespace qs

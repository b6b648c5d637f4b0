#include "account/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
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

std::optional<double> parseLeadingReal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small to tell from zero reads as zero; too large is no number.
        const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
        const std::size_t exponent = number.find_first_of("eE");
        if (exponent != std::string_view::npos && number.substr(exponent + 1).starts_with('-')) {
            return number.starts_with('-') ? -0.0 : 0.0;
        }
        return std::nullopt;
    }
    if (error != std::errc{} || !std::isfinite(value)) {
        return std::nullopt;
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

ShortestDigits shortestDigits(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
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

// Reading the tools' command lines.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorlane::tools {

// A bad command line: the tool prints the message and its usage on
// standard error and exits with status 2.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `text` as a whole number from `low` to `high`; anything else (a sign where
// none is allowed, trailing characters, a value out of range or too large
// for T) is a UsageError that names `what`.
template <typename T>
T ParseNumber(std::string_view what, std::string_view text, T low, T high) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high) {
        throw UsageError(std::string(what) + " needs a whole number from " + std::to_string(low) +
                         " to " + std::to_string(high) + ", not '" + std::string(text) + "'");
    }
    return value;
}

}  // namespace vorlane::tools

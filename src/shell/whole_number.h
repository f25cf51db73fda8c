#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace dalomi {

// Nothing unless the whole text is a decimal integer that fits.
template <class Integer>
std::optional<Integer> ParseWholeNumber(std::string_view text) {
  Integer number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace dalomi

#include "core/content/version.h"

#include <charconv>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {

Version::Version(std::string_view text) : m_Version(text) {}

bool Version::Supersedes(const Version& other) const {
  return Split(m_Version, '.').size() != Split(other.m_Version, '.').size() || Numbers() > other.Numbers();
}

void Version::RequireWellFormed() const {
  if (Split(Trim(m_Version), '.').size() != 3) throw Error("\"{}\" is not a version", Trim(m_Version));
  Numbers();
}

std::array<int, 3> Version::Numbers() const {
  const std::vector<std::string_view> parts = Split(m_Version, '.');
  std::array<int, 3> numbers{};
  for (size_t index = 0; index < numbers.size(); ++index) {
    const std::string_view part = index < parts.size() ? Trim(parts[index]) : "";
    const auto parsed = std::from_chars(part.begin(), part.end(), numbers[index]);
    if (parsed.ec != std::errc() || parsed.ptr != part.end()) throw Error("\"{}\" is not a version", Trim(m_Version));
  }
  return numbers;
}

}  // namespace orbis

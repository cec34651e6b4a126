#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orbis {

/// A version of the application or of its content: "major.minor.patch".
class Version {
 public:
  explicit Version(std::string_view text);

  /// Also true when the two have different numbers of parts. Throws unless both begin with three integers.
  bool Supersedes(const Version& other) const;
  /// Throws unless it is three integers and nothing else, as the version of installed content must be.
  void RequireWellFormed() const;

 private:
  std::array<int, 3> Numbers() const;

  std::string m_Version;
};

}  // namespace orbis

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbis {

/// The name of a shader property, keyword, pass tag or render target, as a number. Making one from text is a locked
/// look-up, so code that runs for every draw keeps its ids.
class ShaderId {
 public:
  ShaderId() = default;
  ShaderId(std::string_view name);
  ShaderId(const char* name) : ShaderId(std::string_view(name)) {}
  ShaderId(const std::string& name) : ShaderId(std::string_view(name)) {}

  const std::string& name() const;
  explicit operator bool() const { return m_Number != 0; }
  bool operator==(const ShaderId&) const = default;

 private:
  int m_Number = 0;
};

/// The keywords that are switched on.
class KeywordSet {
 public:
  bool Contains(ShaderId keyword) const;
  void Set(ShaderId keyword, bool on);
  const std::vector<ShaderId>& all() const { return m_Keywords; }

 private:
  std::vector<ShaderId> m_Keywords;
};

}  // namespace orbis

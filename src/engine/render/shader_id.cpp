/*
 * Gives each distinct name a number, so that ids compare as integers. One table, shared by the
 * whole process and guarded by a mutex, maps names to numbers and back. Entries are added but
 * never removed, so a number stays valid until the program ends. KeywordSet is a plain list of
 * such ids and takes no lock.
 */
#include "engine/render/shader_id.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace orbis {
namespace {

struct NameTable {
  std::mutex mutex;
  // A deque does not move its elements when it grows at the end. The keys of the map point into
  // these strings, and name() hands out references to them; a vector would break both.
  std::deque<std::string> names{""};
  // The empty name takes number 0, the value of a default ShaderId, so both convert to false.
  std::unordered_map<std::string_view, int> numbers{{"", 0}};
};

// Ids are also made as global constants, in no fixed order between source files. A static inside
// the function is built at its first use, whichever comes first.
NameTable& Names() {
  static NameTable table;
  return table;
}

}  // namespace

ShaderId::ShaderId(std::string_view name) {
  NameTable& table = Names();
  const std::lock_guard lock(table.mutex);
  if (const auto known = table.numbers.find(name); known != table.numbers.end()) {
    m_Number = known->second;
    return;
  }
  m_Number = static_cast<int>(table.names.size());
  // The key must view the stored string, not the caller's text, which may be gone after the call.
  // The number is the name's index: the first new name gets 1.
  table.numbers.emplace(table.names.emplace_back(name), m_Number);
}

const std::string& ShaderId::name() const {
  NameTable& table = Names();
  const std::lock_guard lock(table.mutex);
  // The reference outlives the lock, which is sound because stored names are neither changed nor
  // removed.
  return table.names[m_Number];
}

bool KeywordSet::Contains(ShaderId keyword) const {
  return std::find(m_Keywords.begin(), m_Keywords.end(), keyword) != m_Keywords.end();
}

void KeywordSet::Set(ShaderId keyword, bool on) {
  // Together with the test below this keeps each keyword in the list at most once, in the order of
  // switching on.
  if (!on) std::erase(m_Keywords, keyword);
  if (on && !Contains(keyword)) m_Keywords.push_back(keyword);
}

}  // namespace orbis

/*
 * Writes a Lua table as the text of a table constructor. `TableWriter` walks the table
 * recursively: `WriteTable` gathers the entries, puts the array part first and writes each one,
 * and `WriteEntry` calls it again for an inner table. All levels share one entry list and one list
 * of open tables, which gives both the indentation and the test for cycles. `TableText` returns
 * whatever was written, while `ReadableTableText` first has the Lua state evaluate it.
 */
#include "core/lua/lua_table_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "engine/base/error.h"
#include "engine/script/lua_vm.h"

namespace orbis {
namespace {

constexpr size_t kDeepest = 500;
/// Tables that share their parts can stand for more text than any memory holds.
constexpr size_t kLongest = 256 << 20;

constexpr std::string_view kReservedWords[] = {"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
                                               "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
                                               "repeat",   "return", "then", "true", "until",  "while"};

// Tells whether a key can stand bare before the "=". "shop_1" can; "2nd", "end" and the empty text
// need brackets and quotes. Only ASCII letters count, whatever the locale.
bool IsLuaName(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto fits = [&](char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c); };
  return !text.empty() && !isDigit(text.front()) && std::all_of(text.begin(), text.end(), fits) &&
         std::find(std::begin(kReservedWords), std::end(kReservedWords), text) == std::end(kReservedWords);
}

class TableWriter {
 public:
  void WriteTable(const LuaTableRef& table) {
    Open(table);
    // Gathered first, since the entries 1 to n come first wherever the table keeps them.
    const size_t first = m_Entries.size();
    table.ForEach([this](const LuaValue& key, const LuaValue& value) { m_Entries.emplace_back(key, value); });
    MoveArrayPartToFront(first);
    for (size_t index = first, end = m_Entries.size(); index < end; ++index) WriteEntry(m_Entries[index]);
    // Drops this table's entries only. The enclosing tables' entries lie below `first` and must
    // keep their indices, since their loops are still running.
    m_Entries.resize(first);
    Close();
  }

  std::string text;
  /// The first key or value that was written by its text, which no reader turns back into it.
  std::optional<std::string> firstForeign;

 private:
  using Entry = std::pair<LuaValue, LuaValue>;

  // Only the tables on the current path are compared, so a table that is reachable by two keys is
  // no cycle and is simply written twice. The length is checked here alone, when a table opens,
  // not after each entry.
  void Open(const LuaTableRef& table) {
    const void* identity = table.identity();
    if (std::find(m_Open.begin(), m_Open.end(), identity) != m_Open.end()) throw Error("the table contains itself");
    if (m_Open.size() == kDeepest || text.size() > kLongest) throw Error("the table is too large to write");
    Indent();
    text += "{\n";
    m_Open.push_back(identity);
  }

  void Close() {
    // Popped before indenting, so that the closing brace stands as deep as the opening one, which
    // was indented before the push.
    m_Open.pop_back();
    Indent();
    text += '}';
  }

  void Indent() { text.append(m_Open.size(), '\t'); }

  // Puts the entries 1 to n first, in order, and leaves the others in the order of the traversal.
  // For the keys 1, 2, "x", 4, 3 two are in place; the rest holds 3 and 4, so the gap is 5. The
  // ranks of "x", 4 and 3 are then 5, 4 and 3, and the result is 1, 2, 3, 4, "x".
  void MoveArrayPartToFront(size_t first) {
    const auto indexOf = [](const Entry& entry) {
      const double* key = entry.first.If<double>();
      return key && *key >= 1 && *key == std::floor(*key) ? *key : 0;
    };
    const std::span entries = std::span(m_Entries).subspan(first);
    size_t inPlace = 0;
    while (inPlace < entries.size() && indexOf(entries[inPlace]) == inPlace + 1.0) ++inPlace;
    const std::span rest = entries.subspan(inPlace);
    // Without the next index in the rest, the run from 1 is already complete at the front, and the
    // sort can be skipped.
    if (std::none_of(rest.begin(), rest.end(), [&](const Entry& entry) { return indexOf(entry) == inPlace + 1.0; }))
      return;

    std::unordered_set<double> indices;
    for (const Entry& entry : rest) indices.insert(indexOf(entry));
    double gap = inPlace + 1.0;
    while (indices.contains(gap)) ++gap;
    // Keys that are no index, and indices beyond the gap, share the rank of the gap. The sort has
    // to be stable to keep their order.
    const auto rank = [&](const Entry& entry) { return indexOf(entry) == 0 ? gap : std::min(indexOf(entry), gap); };
    std::stable_sort(rest.begin(), rest.end(), [&](const Entry& a, const Entry& b) { return rank(a) < rank(b); });
  }

  // `entry` refers into `m_Entries`, which may be reallocated while an inner table is written, so
  // it must not be used after that call.
  void WriteEntry(const Entry& entry) {
    Indent();
    WriteKey(entry.first);
    text += " =";
    if (const auto* table = entry.second.If<LuaTableRef>()) {
      text += '\n';
      // A copy, since the entries move when those of the inner table are added.
      WriteTable(LuaTableRef(*table));
    } else if (entry.second.If<LuaFunctionRef>()) {
      // A function is replaced by this quoted word and is not recorded as foreign.
      text += "\"function\"";
    } else {
      text += ' ';
      WriteValue(entry.second);
    }
    text += ",\n";
  }

  // Gives `x`, `["end"]`, `[1]` or `[true]`. A key of another type, such as a table, is written as
  // foreign.
  void WriteKey(const LuaValue& key) {
    const auto* name = key.If<std::string>();
    if (name && IsLuaName(*name)) {
      text += *name;
    } else if (name || key.If<double>() || key.If<bool>()) {
      text += '[';
      WriteValue(key);
      text += ']';
    } else {
      WriteForeign(key);
    }
  }

  void WriteValue(const LuaValue& value) {
    if (const auto* number = value.If<double>()) {
      WriteNumber(*number);
    } else if (const auto* string = value.If<std::string>()) {
      WriteString(*string);
    } else if (const auto* flag = value.If<bool>()) {
      text += *flag ? "true" : "false";
    } else if (const EnumValue* named = value.enumValue()) {
      text += named->type->name + "." + named->name;
    } else {
      WriteForeign(value);
    }
  }

  void WriteNumber(double number) {
    if (!std::isfinite(number)) {
      // Lua has no literals for these, but the divisions yield them.
      text += std::isnan(number) ? "0/0" : number > 0 ? "1/0" : "-1/0";
      return;
    }
    // Fifteen digits, as files have always been written, and more only where those would not read back the same.
    char digits[32];
    char* end = digits;
    // 0.1 is done at fifteen digits. The sum 0.1 + 0.2 gives "0.3" at fifteen and sixteen, which
    // reads back as another number, and needs seventeen: "0.30000000000000004". Seventeen are
    // enough for any double.
    for (int precision = 15; precision <= 17; ++precision) {
      end = std::to_chars(digits, std::end(digits), number, std::chars_format::general, precision).ptr;
      double back = 0;
      std::from_chars(digits, end, back);
      if (back == number) break;
    }
    std::replace(digits, end, 'e', 'E');
    text.append(digits, end - digits);
  }

  void WriteString(std::string_view string) {
    constexpr std::string_view kEscaped = "\"\\\n\r\t";
    // Matches `kEscaped` position by position: the line feed at index 2 is written with the "n" at
    // index 2.
    constexpr std::string_view kLetters = "\"\\nrt";
    text += '"';
    for (const char c : string) {
      // Compared as unsigned, since bytes from 128 up, as in UTF-8, may be negative as `char` and
      // would be taken for control characters.
      if (static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\') {
        text += c;
      } else if (const size_t index = kEscaped.find(c); index != std::string_view::npos) {
        text += {'\\', kLetters[index]};
      } else {
        // Padded to three digits because Lua reads up to three: byte 1 before the character "2"
        // must be `\0012`, as `\12` would be a line feed.
        text += fmt::format("\\{:03}", static_cast<int>(c));
      }
    }
    text += '"';
  }

  void WriteForeign(const LuaValue& value) {
    const std::string foreign = value.ToString();
    text += foreign;
    if (!firstForeign) firstForeign = foreign;
  }

  /// The tables that are being written, the outermost first, and their entries.
  std::vector<const void*> m_Open;
  std::vector<Entry> m_Entries;
};

}  // namespace

std::string TableText(const LuaTableRef& table) {
  TableWriter writer;
  writer.WriteTable(table);
  return std::move(writer.text);
}

std::string ReadableTableText(const LuaTableRef& table) {
  TableWriter writer;
  writer.WriteTable(table);
  if (writer.firstForeign) throw Error("the table would not read back: it holds {}", *writer.firstForeign);
  try {
    // Only the reader knows its limits of depth, work and memory.
    table.vm().EvaluateData("return " + writer.text, "table");
  } catch (const Error& error) {
    throw Error("the table would not read back: {}", error.what());
  }
  return std::move(writer.text);
}

}  // namespace orbis

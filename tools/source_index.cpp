/*
 * Scans the `.h` and `.cpp` files below a root as plain text and answers questions on parameter
 * names and doc lines. For each file `CodeOf` makes a blanked copy of equal length; the readers
 * find structure in that copy and use the same positions in the text for comments and string
 * literals. The constructor fills the maps, keyed by unqualified class names, and the queries then
 * lead from a binding to the declarations it names, through aliases and bases. Returned pointers
 * lead into those maps or into two caches that const queries fill, so they last as long as the
 * index, and concurrent queries need a lock outside.
 */
#include "tools/source_index.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/text.h"

namespace orbis {
namespace {

// The cast matters: `std::isalnum` is undefined for negative values, which a plain `char` has for
// bytes above 127 where it is signed.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The text with its comments and the insides of its literals blanked, so that what is left is code whose positions
/// are those of the text.
std::string CodeOf(const std::string& text) {
  std::string code = text;
  // Newlines stay, since the readers look for line starts in the blanked copy too. `to` may be
  // `npos`; the size check ends the loop then.
  const auto blank = [&code](size_t from, size_t to) {
    for (size_t i = from; i < to && i < code.size(); ++i) {
      if (code[i] != '\n') code[i] = ' ';
    }
  };
  // The branches jump over what they recognise, so `//` inside a string starts no comment and a
  // quote inside a comment starts no string.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "//") == 0) {
      const size_t end = text.find('\n', i);
      blank(i, end);
      i = end == std::string::npos ? text.size() : end;
    } else if (text.compare(i, 2, "/*") == 0) {
      const size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
      blank(i, end);
      i = end - 1;
    } else if (text.compare(i, 2, "R\"") == 0 && (i == 0 || !IsWordChar(text[i - 1]))) {
      const size_t open = text.find('(', i);
      // The closing mark is built from the delimiter: `R"x(a)b)x"` ends at `)x"`, and the `)`
      // after `a` does not count. A word character before the `R` means that it ends a longer
      // word.
      const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
      const size_t end = std::min(text.find(close, open), text.size() - close.size()) + close.size();
      // The delimiter and both parentheses stay, a balanced pair that does not upset `Matching`.
      blank(open + 1, end - close.size());
      // A single quote behind a word character is taken for a digit separator, as in `1'000`, and
      // opens no literal.
      i = end - 1;
    } else if (text[i] == '"' || (text[i] == '\'' && (i == 0 || !IsWordChar(text[i - 1])))) {
      // A backslash takes the next character with it, so `\"` does not end the string; a line's
      // end does. The quotes themselves remain in the code, so an argument that is a literal still
      // counts as non-blank in `Split`.
      size_t end = i + 1;
      while (end < text.size() && text[end] != text[i] && text[end] != '\n') end += text[end] == '\\' ? 2 : 1;
      blank(i + 1, end);
      i = end;
    }
  }
  return code;
}

/// Where the bracket that closes the one at `open` stands, or the end.
size_t Matching(const std::string& code, size_t open) {
  // The three kinds share one depth, and a bracket's kind is not compared with its partner's.
  // Angles are left out, as they may be comparisons. For `(a[1])` from 0 the depth goes 1, 2, 1, 0
  // and the result is 5.
  static constexpr std::string_view kOpen = "([{";
  static constexpr std::string_view kClose = ")]}";
  int depth = 0;
  for (size_t i = open; i < code.size(); ++i) {
    if (kOpen.find(code[i]) != std::string_view::npos) ++depth;
    if (kClose.find(code[i]) != std::string_view::npos && --depth == 0) return i;
  }
  return code.size();
}

/// The parts between commas that no bracket encloses.
std::vector<std::pair<size_t, size_t>> Split(const std::string& code, size_t begin, size_t end) {
  // The parts are untrimmed positions in `code`, not copies, so callers can apply them to the text
  // as well.
  std::vector<std::pair<size_t, size_t>> parts;
  size_t start = begin;
  for (size_t i = begin; i < end; ++i) {
    if (code[i] == '(' || code[i] == '[' || code[i] == '{') {
      // Going straight to the closing bracket hides the commas inside. A shift's `<<` is kept out
      // of the next branch by the checks on both neighbours.
      i = Matching(code, i);
    } else if (code[i] == '<' && i + 1 < end && code[i + 1] != '<' && code[i - 1] != '<') {
      // A template's arguments, unless the angle is a comparison: then no '>' closes it before the end.
      int depth = 0;
      size_t j = i;
      // In `std::function<void(int, int)>` the parenthesis is jumped over, so its `)` does not
      // stop the search. A `;` or a `)` met otherwise means that the angle was a comparison, and
      // `i` stays where it is.
      for (; j < end && code[j] != ';' && code[j] != ')'; ++j) {
        if (code[j] == '<') ++depth;
        if (code[j] == '>' && --depth == 0) break;
        if (code[j] == '(') j = Matching(code, j);
      }
      if (j < end && code[j] == '>') i = j;
    } else if (code[i] == ',') {
      parts.emplace_back(start, i);
      start = i + 1;
    }
  }
  // An empty list gives no parts, so `f()` has no parameters. After a comma the last part is added
  // even if blank: `{A, B,}` gives three, and callers must cope with the blank one.
  if (!Trim(std::string_view(code).substr(start, end - start)).empty() || !parts.empty())
    parts.emplace_back(start, end);
  return parts;
}

/// The name that a declaration of one parameter gives it, or empty.
std::string ParameterName(std::string_view declaration) {
  // Words that can end a type without a name: `unsigned int` would otherwise be a parameter called
  // `int`.
  static constexpr std::array<std::string_view, 10> kTypeWords = {"int",  "float",    "double", "bool",  "char",
                                                                  "long", "unsigned", "short",  "const", "auto"};
  // An `=` inside brackets or template arguments is not the start of the default, so the cut is
  // made at depth 0 only.
  int depth = 0;
  for (size_t i = 0; i < declaration.size(); ++i) {
    const char c = declaration[i];
    if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
    if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
    if (c == '=' && depth == 0) {
      declaration = declaration.substr(0, i);
      break;
    }
  }
  declaration = Trim(declaration);
  // The name is the last word, provided that something stands before it. `const std::map<K, V>&
  // rows = {}` gives `rows`; `int` alone, `std::string` and `const Path&` give an empty name.
  size_t start = declaration.size();
  while (start > 0 && IsWordChar(declaration[start - 1])) --start;
  const std::string_view name = declaration.substr(start);
  const std::string_view before = Trim(declaration.substr(0, start));
  if (name.empty() || before.empty() || before.ends_with("::") || std::isdigit(static_cast<unsigned char>(name[0])) ||
      std::find(kTypeWords.begin(), kTypeWords.end(), name) != kTypeWords.end()) {
    return {};
  }
  return std::string(name);
}

/// A name that only a comment gives, as in `float /*v*/`, counts too.
std::vector<std::string> ParameterNames(const std::string& text, const std::string& code, size_t open) {
  std::vector<std::string> names;
  // The commas are sought in the blanked code, where one in a comment does not split, but the part
  // is taken from the text, where the comment can still be read.
  for (const auto& [from, to] : Split(code, open + 1, Matching(code, open))) {
    std::string part = text.substr(from, to - from);
    for (size_t comment = part.find("//"); comment != std::string::npos; comment = part.find("//")) {
      part.erase(comment, part.find('\n', comment) - comment);
    }
    part = ReplaceAll(ReplaceAll(part, "/*", " "), "*/", " ");
    // `(void)` declares no parameters and must not count as one.
    if (Trim(part) != "void") names.push_back(ParameterName(Trim(part)));
  }
  return names;
}

/// How many parameters of the list at `open` have no default.
size_t RequiredParameters(const std::string& code, size_t open) {
  size_t required = 0;
  // Defaults stand at the end of a list, so counting stops at the first: `(int a, int b = 2, int c
  // = 3)` gives 1.
  for (const auto& [from, to] : Split(code, open + 1, Matching(code, open))) {
    int depth = 0;
    bool defaulted = false;
    for (size_t i = from; i < to && !defaulted; ++i) {
      if (std::string_view("([{<").find(code[i]) != std::string_view::npos) ++depth;
      if (std::string_view(")]}>").find(code[i]) != std::string_view::npos) --depth;
      defaulted = code[i] == '=' && depth == 0;
    }
    if (defaulted) break;
    ++required;
  }
  return required;
}

/// The `///` lines right above the line of `position`, joined.
std::string DocAbove(const std::string& text, size_t position) {
  // Works on the text, as the code has its comments blanked. `lineStart` is the newline that ends
  // the line above; on the first line there is none and the result is empty.
  size_t lineStart = text.rfind('\n', position);
  std::vector<std::string> lines;
  while (lineStart != std::string::npos && lineStart > 0) {
    const size_t previous = text.rfind('\n', lineStart - 1);
    const size_t from = previous == std::string::npos ? 0 : previous + 1;
    const std::string_view line = Trim(std::string_view(text).substr(from, lineStart - from));
    // A `template <...>` line may stand between the doc and the declaration, so it is passed over.
    // Any other line without `///`, a blank one included, ends the doc.
    if (line.starts_with("template")) {
      lineStart = previous;
      continue;
    }
    if (!line.starts_with("///")) break;
    lines.emplace_back(Trim(line.substr(3)));
    lineStart = previous;
  }
  // The lines were gathered from the bottom up.
  std::reverse(lines.begin(), lines.end());
  return fmt::format("{}", fmt::join(lines, " "));
}

// `orbis::ui::Panel` gives `Panel`. The result is a view into the argument and must not outlive
// it.
std::string_view LastSegment(std::string_view name) {
  const size_t colon = name.rfind("::");
  return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

// Both neighbours are checked, so `class` is not found in `classes` or `subclass`.
bool WordAt(const std::string& code, size_t at, std::string_view word) {
  return code.compare(at, word.size(), word) == 0 && (at == 0 || !IsWordChar(code[at - 1])) &&
         (at + word.size() >= code.size() || !IsWordChar(code[at + word.size()]));
}

// Skips blanks, then takes a word with its qualifiers, as `orbis::Panel`, and leaves `at` right
// behind it. If no word follows, the result is empty and `at` stands on the character in the way,
// which the caller has to step over itself.
std::string WordFrom(const std::string& code, size_t& at) {
  while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at]))) ++at;
  const size_t start = at;
  while (at < code.size() && (IsWordChar(code[at]) || code.compare(at, 2, "::") == 0)) at += code[at] == ':' ? 2 : 1;
  return code.substr(start, at - start);
}

/// The names of the type parameters of a `template <class Rows>` right before `at`.
std::vector<std::string> TemplateParameters(const std::string& code, size_t at) {
  // What lies between the last `;`, `{` or `}` and the keyword is the declaration's lead, where a
  // template head would stand.
  const size_t previous = code.find_last_of(";{}", at);
  const size_t from = previous == std::string::npos ? 0 : previous + 1;
  const std::string lead(Trim(std::string_view(code).substr(from, at - from)));
  std::vector<std::string> parameters;
  if (!lead.starts_with("template")) return parameters;
  // `template <class Rows, int N>` gives `Rows` alone, since `int` and `N` are read as words and
  // dropped. At punctuation `WordFrom` does not advance, so the step by one keeps the loop from
  // standing still.
  for (size_t word = 0; word < lead.size();) {
    const std::string kind = WordFrom(lead, word);
    if (kind.empty()) {
      ++word;
    } else if (kind == "class" || kind == "typename") {
      parameters.push_back(WordFrom(lead, word));
    }
  }
  return parameters;
}

}  // namespace

SourceIndex::SourceIndex(const Path& root) {
  namespace fs = std::filesystem;
  std::vector<Path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
  }
  // Headers first, so that a class's doc is its header's.
  std::sort(files.begin(), files.end(), [](const Path& a, const Path& b) {
    // `false` sorts before `true`, which puts headers first; the path then makes the order
    // independent of how the directory is listed. The order shows in the results: the first doc
    // found is kept, and multimaps hold equal names in the order of their insertion.
    return std::pair(a.extension() != ".h", a.string()) < std::pair(b.extension() != ".h", b.string());
  });
  for (const Path& file : files) {
    const std::string text = ReadFile(file);
    const std::string code = CodeOf(text);
    // These readers do not use each other's maps. Names are resolved when a query is made, so a
    // description may be read before the class that it describes.
    ReadClasses(text, code);
    ReadEnums(text, code);
    ReadAliases(code);
    ReadDescriptions(text, code);
    ReadFunctions(text, code);
  }
}

void SourceIndex::ReadFunctions(const std::string& text, const std::string& code) {
  int depth = 0;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '}') --depth;
    if (c == '{') {
      // Namespaces are the only bodies whose insides stand at the top.
      const size_t line = code.rfind('\n', i);
      // The word `namespace` has to stand on the brace's own line to be seen. Any other body, of a
      // class, a function or an initialiser, is skipped whole.
      const std::string_view head = Trim(std::string_view(code).substr(line + 1, i - line - 1));
      if (!head.starts_with("namespace")) {
        i = Matching(code, i);
        continue;
      }
      ++depth;
    }
    if (c != '(' || i == 0) continue;
    // Walks back from the parenthesis over blanks and then over the word before it, so that the
    // name is `[start, end)`.
    size_t start = i;
    while (start > 0 && code[start - 1] == ' ') --start;
    const size_t end = start;
    while (start > 0 && IsWordChar(code[start - 1])) --start;
    if (start == end || start == 0) continue;
    // A declaration's name follows its type, not an operator, a call's dot or a qualifier.
    const char before = code[start - 1];
    const std::string_view prefix =
        Trim(std::string_view(code).substr(code.rfind('\n', start) + 1, start - code.rfind('\n', start) - 1));
    // In `int Panel::Width()` a colon precedes the name, so a member defined outside its class is
    // not taken for a free function. The return type must share the name's line.
    if (!(before == ' ' || before == '&' || before == '*' || before == '>') || prefix.empty() ||
        prefix.ends_with("return") || prefix.ends_with("=") || prefix.ends_with("new")) {
      continue;
    }
    const size_t close = Matching(code, i);
    const size_t next = code.find_first_not_of(" \n", close + 1);
    // A body, a `;` or a trailing return type has to follow the list, which rules out a call
    // within a larger expression.
    if (next == std::string::npos || (code[next] != '{' && code[next] != ';' && code.compare(next, 2, "->") != 0)) {
      continue;
    }
    const size_t lineStart = code.rfind('\n', start) + 1;
    // Overloads, and a definition beside its declaration, are all kept under one name; queries
    // choose by the number of parameters.
    m_Functions.emplace(
        code.substr(start, end - start),
        Function{ParameterNames(text, code, i), RequiredParameters(code, i), DocAbove(text, lineStart), true});
    // Parentheses within the list, as of a function type, are thereby not read as further
    // functions.
    i = close;
  }
}

void SourceIndex::ReadEnums(const std::string& text, const std::string& code) {
  for (size_t at = 0; at < code.size(); ++at) {
    if (!WordAt(code, at, "enum")) continue;
    size_t after = at + 4;
    std::string name = WordFrom(code, after);
    // In `enum class Kind : uint8_t {` the first word is the keyword and the second the name.
    if (name == "class" || name == "struct") name = WordFrom(code, after);
    const size_t open = code.find_first_of("{;()", after);
    // A forward declaration reaches its `;` before a brace, and an unnamed enumeration has no key
    // to be stored under.
    if (name.empty() || open == std::string::npos || code[open] != '{') continue;
    const std::string_view head = Trim(std::string_view(code).substr(after, open - after));
    if (!head.empty() && !head.starts_with(':')) continue;
    Class& entry = m_Enums[std::string(LastSegment(name))];
    if (entry.doc.empty()) entry.doc = DocAbove(text, at);
    for (const auto& [from, to] : Split(code, open + 1, Matching(code, open))) {
      // `WordFrom` moves `start` behind the value, so `start - value.size()` is where the value
      // begins. The blank part after a trailing comma gives no word and is skipped.
      size_t start = from;
      const std::string value = WordFrom(code, start);
      if (value.empty()) continue;
      Function function;
      // A value has a description of its own only where it begins its line.
      const size_t line = code.rfind('\n', start - value.size());
      // The line break must lie inside the braces: in `enum Kind { A, B };` the lines above are
      // the doc of `Kind`, not of `A`.
      if (line != std::string::npos && line > open &&
          Trim(std::string_view(code).substr(line, start - value.size() - line)).empty()) {
        function.doc = DocAbove(text, start - value.size());
      }
      entry.members.emplace(value, std::move(function));
    }
    at = open;
  }
}

void SourceIndex::ReadAliases(const std::string& code) {
  for (size_t at = code.find("using"); at != std::string::npos; at = code.find("using", at + 1)) {
    if (!WordAt(code, at, "using")) continue;
    size_t after = at + 5;
    const std::string name = WordFrom(code, after);
    const size_t equals = code.find_first_not_of(" \n", after);
    // `using namespace x;` and `using orbis::Panel;` have no `=` behind their first word and stop
    // here.
    if (name.empty() || equals == std::string::npos || code[equals] != '=') continue;
    size_t target = equals + 1;
    const std::string aliased = WordFrom(code, target);
    // `using Names = orbis::List<int>;` maps `Names` to `List`, without the arguments. The first
    // alias of a name is kept.
    if (!aliased.empty()) m_Aliases.try_emplace(name, LastSegment(aliased));
  }
}

void SourceIndex::ReadClasses(const std::string& text, const std::string& code) {
  for (size_t at = 0; at < code.size(); ++at) {
    if (!WordAt(code, at, "class") && !WordAt(code, at, "struct")) continue;
    // `enum class` belongs to `ReadEnums`. Looking at up to 12 characters leaves room for extra
    // blanks between the two words.
    if (at >= 5 &&
        Trim(std::string_view(code).substr(at >= 12 ? at - 12 : 0, std::min<size_t>(at, 12))).ends_with("enum")) {
      continue;
    }
    size_t after = at + (code[at] == 'c' ? 5 : 6);
    const std::string name = std::string(LastSegment(WordFrom(code, after)));
    // A specialisation's arguments follow its name; a base's arguments may stand before the body.
    const size_t next = code.find_first_not_of(" \n", after);
    const size_t open = code.find_first_of("{;(", after);
    // Forward declarations meet `;` first. The `class Rows` of a template head gets past this line
    // if a body follows, but its head then starts with `>` and fails the check for a colon below.
    if (name.empty() || open == std::string::npos || code[open] != '{' || code[next] == '<') continue;
    std::string_view head = Trim(std::string_view(code).substr(after, open - after));
    if (head.starts_with("final")) head = Trim(head.substr(5));
    if (!head.empty() && !head.starts_with(':')) continue;

    // Classes that share an unqualified name share this entry: the first doc and template
    // parameters stay, while bases and members add up.
    Class& entry = m_Classes[name];
    if (entry.doc.empty()) entry.doc = DocAbove(text, at);
    if (entry.parameters.empty()) entry.parameters = TemplateParameters(code, at);
    if (!head.empty()) {
      // `: public ScrollEvents<Rows>, Base` gives the bases `ScrollEvents` and `Base` with the
      // arguments `{Rows}` and `{}`. The positions from `Split` refer to this copy, not to `code`.
      const std::string bases(head.substr(1));
      for (const auto& [from, to] : Split(bases, 0, bases.size())) {
        std::string_view base = Trim(std::string_view(bases).substr(from, to - from));
        for (const std::string_view word : {"public", "protected", "private", "virtual"}) {
          if (base.starts_with(word)) base = Trim(base.substr(word.size()));
        }
        const size_t angle = base.find('<');
        entry.bases.emplace_back(LastSegment(base.substr(0, angle)));
        // Added for a base without arguments too, since `Declarations` uses one index for `bases`
        // and `baseArguments`.
        std::vector<std::string>& arguments = entry.baseArguments.emplace_back();
        if (angle == std::string_view::npos) continue;
        // Taking the last `>` keeps nested arguments whole: `A<B<C>>` gives `B<C>`.
        const std::string inside(base.substr(angle + 1, base.rfind('>') - angle - 1));
        for (const auto& [first, last] : Split(inside, 0, inside.size())) {
          arguments.emplace_back(LastSegment(Trim(std::string_view(inside).substr(first, last - first))));
        }
      }
    }

    const size_t close = Matching(code, open);
    // `statement` is where the current declaration begins; it moves on behind a `;`, a body or an
    // access label.
    size_t statement = open + 1;
    for (size_t i = open + 1; i < close; ++i) {
      const char c = code[i];
      if (c == '(') {
        i = Matching(code, i);
        continue;
      }
      // A single colon may also start an initialiser list or a bit-field's width; the declaration
      // then goes on. An access label has to be dropped, or it would become part of the next
      // declaration.
      if (c == ':' && code[i + 1] != ':' && code[i - 1] != ':') {
        const std::string_view so_far = Trim(std::string_view(code).substr(statement, i - statement));
        if (so_far == "public" || so_far == "private" || so_far == "protected") statement = i + 1;
        continue;
      }
      if (c != ';' && c != '{') continue;
      const size_t end = i;
      // A body's own statements are not members. `end` keeps the brace's position, so the
      // declaration stops before it.
      if (c == '{') i = Matching(code, i);
      const std::string_view declaration = std::string_view(code).substr(statement, end - statement);
      const size_t paren = declaration.find('(');
      // The name is the last word before the first parenthesis or, for a variable, before its
      // initialiser: `int m_Count = 0` gives `m_Count`. A lone `;` after a body and `operator==`
      // give no word and are dropped.
      const size_t cut = paren == std::string_view::npos ? declaration.find_first_of("={") : paren;
      std::string_view before = Trim(declaration.substr(0, std::min(cut, declaration.size())));
      size_t start = before.size();
      while (start > 0 && IsWordChar(before[start - 1])) --start;
      const std::string member(before.substr(start));
      if (!member.empty() && !before.substr(0, start).ends_with("operator")) {
        Function function;
        // `statement` may still be on the previous declaration's line. Comments are blank in
        // `code`, so the first character found is the declaration's own, with its `///` lines
        // right above.
        const size_t first = declaration.find_first_not_of(" \t\n");
        function.doc = DocAbove(text, statement + (first == std::string_view::npos ? 0 : first));
        if (paren != std::string_view::npos) {
          function.parameters = ParameterNames(text, code, statement + paren);
          function.required = RequiredParameters(code, statement + paren);
          function.isFunction = true;
        }
        entry.members.emplace(member, std::move(function));
      }
      statement = i + 1;
    }
    // Goes on inside the body rather than behind it, so that nested classes get entries of their
    // own.
    at = open;
  }
}

void SourceIndex::ReadDescriptions(const std::string& text, const std::string& code) {
  // Looks for a function's definition, as `void Describe(TypeBuilder<Panel>& type) {`: the
  // parameter list must close before the brace with nothing but blanks between. Declarations end
  // in `;` and are passed over.
  for (size_t at = code.find("TypeBuilder<"); at != std::string::npos; at = code.find("TypeBuilder<", at + 1)) {
    const size_t close = code.find('>', at);
    const std::string className(LastSegment(Trim(std::string_view(code).substr(at + 12, close - at - 12))));
    const size_t body = code.find_first_of("{;", close);
    const size_t paren = code.find(')', close);
    if (body == std::string::npos || code[body] != '{' || paren > body ||
        !Trim(std::string_view(code).substr(paren + 1, body - paren - 1)).empty()) {
      continue;
    }
    ReadBindings(text, code, className, body, Matching(code, body));
  }
  // A registration may describe a type where it names it: `types.Add<Bounds>("Engine.Bounds").Field(...)...;`.
  for (size_t at = code.find("Add<"); at != std::string::npos; at = code.find("Add<", at + 1)) {
    const size_t close = code.find('>', at);
    const size_t open = close + 1;
    if (close == std::string::npos || code[open] != '(' || (at > 0 && IsWordChar(code[at - 1]))) continue;
    // The first argument is the class, any other its base.
    const std::string_view arguments = std::string_view(code).substr(at + 4, close - at - 4);
    const std::string className(LastSegment(Trim(arguments.substr(0, arguments.find(',')))));
    // Read from the text, as the literal is blank in the code. `Add<Bounds>("Engine.Bounds")` maps
    // `Engine.Bounds` to `Bounds`, for `ClassOf` to find; a later registration of the same name
    // replaces an earlier one.
    const std::string_view literal = Trim(std::string_view(text).substr(open + 1, Matching(code, open) - open - 1));
    if (literal.starts_with('"')) m_ClassOfType[std::string(literal.substr(1, literal.size() - 2))] = className;
    size_t end = open;
    // Finds the end of the chained calls. Brackets are jumped over, since a lambda's body has
    // semicolons of its own.
    while (end < code.size() && code[end] != ';')
      end = code[end] == '(' || code[end] == '{' ? Matching(code, end) + 1 : end + 1;
    ReadBindings(text, code, className, Matching(code, open), end);
  }
}

void SourceIndex::ReadBindings(const std::string& text, const std::string& code, const std::string& className,
                               size_t body, size_t end) {
  // The dot and the opening bracket belong to the patterns, so `.Method(` does not match a longer
  // name, and the bracket's position follows from the pattern's length.
  static constexpr std::string_view kBinders[] = {".Method(",         ".Static(",   ".Constructor(", ".Constructor<",
                                                  ".StaticProperty(", ".ReadOnly(", ".Field(",       ".Property("};
  // Several descriptions of one class append to one list. Its order matters, since `OwnParameters`
  // counts the bindings of a name by it.
  std::vector<Binding>& bindings = m_Bindings[className];
  for (size_t i = body; i < end; ++i) {
    const auto binder = std::find_if(std::begin(kBinders), std::end(kBinders),
                                     [&](std::string_view name) { return code.compare(i, name.size(), name) == 0; });
    if (binder == std::end(kBinders)) continue;
    const bool isMethod = *binder == ".Method(";
    if (*binder == ".Constructor<") {
      // The class's own constructor, of the parameters that the template's arguments give.
      bindings.push_back({.name = "", .owner = className, .members = {className}});
      i += binder->size();
      continue;
    }
    const bool isConstructor = *binder == ".Constructor(";
    const size_t open = i + binder->size() - 1;
    const auto arguments = Split(code, open + 1, Matching(code, open));
    Binding binding;
    binding.isMethod = isMethod;
    binding.isStatic = *binder == ".Static(";
    size_t first = 0;
    // A constructor has no name argument: its name stays empty, by which queries ask for it, and
    // its binding is sought from the first argument on. Other bindings need a string literal
    // first, or they are skipped.
    if (!isConstructor) {
      if (arguments.empty()) continue;
      const std::string_view literal =
          Trim(std::string_view(text).substr(arguments[0].first, arguments[0].second - arguments[0].first));
      if (!literal.starts_with('"')) continue;
      binding.name = std::string(literal.substr(1, literal.size() - 2));
      first = 1;
    }
    for (size_t argument = first; argument < arguments.size(); ++argument) {
      const auto [from, to] = arguments[argument];
      const std::string_view part = Trim(std::string_view(code).substr(from, to - from));
      // For `.Method("Resize", [](Panel& self, float width) {...})` the lambda's names are `self`
      // and `width`, and `width` is left. The list stays unset if no parenthesis is found within
      // the argument.
      if (part.starts_with('[') && argument == first) {
        const size_t lambdaParen = code.find('(', code.find(']', from));
        if (lambdaParen < to) {
          binding.lambda = ParameterNames(text, code, lambdaParen);
          if (isMethod && !binding.lambda->empty()) binding.lambda->erase(binding.lambda->begin());
        }
        continue;
      }
      // Searching for `&` rather than testing the start also finds a member pointer inside a cast.
      // `&Panel::Width` gives the owner `Panel` and the member `Width`; without a qualifier the
      // described class is the owner. A property's getter and setter both end up in `members`.
      for (size_t amp = part.find('&'); amp != std::string_view::npos; amp = part.find('&', amp + 1)) {
        // `part` is a view into `code`, so the distance between their data turns an offset in the
        // trimmed part into a position in `code`.
        size_t word = from + (part.data() - code.data() - from) + amp + 1;
        const std::string qualified = WordFrom(code, word);
        const size_t colon = qualified.rfind("::");
        if (qualified.empty()) continue;
        binding.owner = colon == std::string::npos ? className : std::string(LastSegment(qualified.substr(0, colon)));
        binding.members.push_back(colon == std::string::npos ? qualified : qualified.substr(colon + 2));
      }
    }
    bindings.push_back(std::move(binding));
    i = open;
  }
}

std::string SourceIndex::ClassOf(std::string_view typeName) const {
  // An unregistered `Engine.Bounds` falls back to `Bounds`. Without a dot, `npos + 1` is 0 and the
  // whole name is returned.
  const auto found = m_ClassOfType.find(typeName);
  return found != m_ClassOfType.end() ? found->second : std::string(typeName.substr(typeName.rfind('.') + 1));
}

const SourceIndex::Class* SourceIndex::FindClass(std::string_view name) const {
  // Classes come before aliases and aliases before enumerations. An alias is followed for one
  // step, so an alias of another alias is not resolved here.
  auto found = m_Classes.find(name);
  if (found == m_Classes.end()) {
    const auto alias = m_Aliases.find(name);
    if (alias != m_Aliases.end()) found = m_Classes.find(alias->second);
  }
  if (found != m_Classes.end()) return &found->second;
  const auto enumeration = m_Enums.find(name);
  return enumeration == m_Enums.end() ? nullptr : &enumeration->second;
}

std::vector<const SourceIndex::Function*> SourceIndex::Declarations(std::string_view className,
                                                                    std::string_view member) const {
  std::vector<const Function*> found;
  // Each class with the template arguments that it was reached by.
  std::vector<std::pair<std::string_view, const std::vector<std::string>*>> waiting = {{className, nullptr}};
  // The limit of 64 visited names ends the walk where bases lead back to a class already seen,
  // which can happen as classes are known by unqualified name.
  for (size_t depth = 0; !waiting.empty() && depth < 64; ++depth) {
    // Copied before `pop_back` removes the element. The views and pointers in it refer to the
    // caller's name and to the maps, which do not change after construction.
    const auto [name, arguments] = waiting.back();
    const Class* entry = FindClass(name);
    waiting.pop_back();
    if (!entry) continue;
    // `members` has no transparent comparison, unlike the outer maps, so the key has to be a
    // string.
    const auto [begin, end] = entry->members.equal_range(std::string(member));
    for (auto it = begin; it != end; ++it) found.push_back(&it->second);
    for (size_t index = 0; index < entry->bases.size(); ++index) {
      // A template's parameter stands for the argument in its place.
      const auto parameter = std::find(entry->parameters.begin(), entry->parameters.end(), entry->bases[index]);
      const auto place = static_cast<size_t>(parameter - entry->parameters.begin());
      // With `template <class Rows> struct ScrollEvents : Rows`, reached as a base
      // `ScrollEvents<List>`, the base `Rows` is parameter 0 and `List` is visited in its place.
      // Without known arguments the base is looked up under its written name.
      if (parameter == entry->parameters.end() || !arguments || place >= arguments->size()) {
        waiting.emplace_back(entry->bases[index], &entry->baseArguments[index]);
      } else {
        waiting.emplace_back((*arguments)[place], nullptr);
      }
    }
  }
  return found;
}

std::string SourceIndex::ClassDoc(std::string_view className) const {
  const Class* entry = FindClass(className);
  return entry ? entry->doc : std::string();
}

const std::vector<std::string>* SourceIndex::Parameters(std::string_view className, std::string_view name, size_t index,
                                                        size_t count, bool isStatic) const {
  // The class's own description is asked first, as it alone respects `index`; the fallbacks go by
  // name and count.
  if (const std::vector<std::string>* names = OwnParameters(className, name, index, count, isStatic)) return names;
  // A description that a template shares among several classes, as `TypeBuilder<Vector>` does, names no class.
  for (const auto& [describer, bindings] : m_Bindings) {
    if (FindClass(describer)) continue;
    for (const Binding& binding : bindings) {
      if (binding.name == name && !name.empty() && binding.isStatic == isStatic && binding.lambda &&
          binding.lambda->size() == count) {
        return &*binding.lambda;
      }
    }
  }
  // A helper may bind what its class declares under the name that scripts use.
  return NamedParameters(Declarations(className, name), count);
}

const std::vector<std::string>* SourceIndex::NamedParameters(const std::vector<const Function*>& declarations,
                                                             size_t count) const {
  const auto fits = [count](const Function* function) {
    return function->isFunction && function->parameters.size() == count;
  };
  // A declaration that takes `count` by its defaults only where none has exactly `count`.
  const auto takes = [count](const Function* function) {
    return function->isFunction && std::min(function->required, function->parameters.size()) <= count &&
           count < function->parameters.size();
  };
  auto first = std::find_if(declarations.begin(), declarations.end(), fits);
  if (first == declarations.end()) first = std::find_if(declarations.begin(), declarations.end(), takes);
  if (first == declarations.end()) return nullptr;
  const std::vector<std::string>& own = (*first)->parameters;
  // A fully named list is returned in place; a copy is needed just where names are missing or
  // defaults are cut off.
  if (own.size() == count && std::none_of(own.begin(), own.end(), [](const std::string& name) { return name.empty(); }))
    return &own;
  std::vector<std::string> names(own.begin(), own.begin() + static_cast<std::ptrdiff_t>(count));
  // If an override `Draw(float)` leaves its parameter unnamed and the base has `Draw(float dt)`,
  // the blank becomes `dt`. A name already there is kept. Both predicates guarantee at least
  // `count` parameters, so the index is in range.
  for (auto later = std::next(first); later != declarations.end(); ++later) {
    if (!fits(*later) && !takes(*later)) continue;
    for (size_t index = 0; index < count; ++index) {
      if (names[index].empty()) names[index] = (*later)->parameters[index];
    }
  }
  // The key is the address of the stored list, which is stable because map nodes do not move. For
  // the same reason the returned pointer survives later insertions.
  return &m_Completed.try_emplace({&own, count}, std::move(names)).first->second;
}

const std::vector<std::string>* SourceIndex::OwnParameters(std::string_view className, std::string_view name,
                                                           size_t index, size_t count, bool isStatic) const {
  const auto found = m_Bindings.find(className);
  if (found == m_Bindings.end()) return nullptr;
  size_t seen = 0;
  for (const Binding& binding : found->second) {
    // `seen` goes up only for bindings that pass the first two tests, by the order of evaluation.
    // With two methods named `Set`, an index of 1 skips the first and takes the second.
    // Constructors are matched without regard to `isStatic`.
    if (binding.name != name || (!name.empty() && binding.isStatic != isStatic) || seen++ != index) continue;
    // A lambda's own list decides: a different count gives null here, and `Parameters` goes on to
    // its fallbacks.
    if (binding.lambda) return binding.lambda->size() == count ? &*binding.lambda : nullptr;
    if (binding.members.empty()) return nullptr;
    const std::string& target = binding.members.front();
    // `&Self::Name`, with `using Self = ...`, and the like name no class of their own.
    const std::string owner = FindClass(binding.owner) ? binding.owner : std::string(className);
    if (const std::vector<std::string>* names = NamedParameters(Declarations(owner, target), count)) return names;
    // Reached when the member is no declared function of the owner that takes `count`: the binding
    // may then name a free function.
    const auto [begin, end] = m_Functions.equal_range(target);
    for (auto function = begin; function != end; ++function) {
      const std::vector<std::string>& names = function->second.parameters;
      if (!binding.isMethod && names.size() == count) return &names;
      // A free function bound as a method takes its object first, so `Move(Panel& panel, float x)`
      // fits a `count` of 1 and gives `x`. The shortened list is cached, as the caller gets a
      // pointer that must outlast this call.
      if (binding.isMethod && names.size() == count + 1) {
        const auto found = m_Extensions.try_emplace(&names, names.begin() + 1, names.end()).first;
        return &found->second;
      }
    }
    return nullptr;
  }
  return nullptr;
}

std::string SourceIndex::MemberDoc(std::string_view className, std::string_view name) const {
  // The doc of what is bound comes before that of a member which merely has the script's name.
  // Overloads are not told apart: the first doc that is not empty is returned.
  if (const auto found = m_Bindings.find(className); found != m_Bindings.end()) {
    for (const Binding& binding : found->second) {
      if (binding.name != name) continue;
      const std::string owner = FindClass(binding.owner) ? binding.owner : std::string(className);
      for (const std::string& member : binding.members) {
        for (const Function* function : Declarations(owner, member)) {
          if (!function->doc.empty()) return function->doc;
        }
      }
    }
  }
  for (const Function* function : Declarations(className, name)) {
    if (!function->doc.empty()) return function->doc;
  }
  // Free functions come last, since they are found by bare name, whatever class they serve.
  if (const auto found = m_Bindings.find(className); found != m_Bindings.end()) {
    for (const Binding& binding : found->second) {
      if (binding.name != name || binding.members.empty()) continue;
      const auto [begin, end] = m_Functions.equal_range(binding.members.front());
      for (auto function = begin; function != end; ++function) {
        if (!function->second.doc.empty()) return function->second.doc;
      }
    }
  }
  return {};
}

}  // namespace orbis

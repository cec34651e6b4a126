/*
 * Checks the Lua reference and the source index in two separate tests. For the first, a checker
 * takes docs/orbis.lua line by line, picks a reader by the line's tag, and lets the readers take
 * characters off the front of a shared view of the rest. Type names are kept until the end,
 * because a class may be used before the line that declares it. Faults are collected while the
 * reading goes on. The second test writes small sources into a temporary folder and asks the index
 * for parameter names and descriptions.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "support/project_paths.h"
#include "support/temp_folder.h"
#include "tools/source_index.h"

namespace orbis {
namespace {

/// Reads the annotations of docs/orbis.lua by the LuaCATS grammar, so far as the reference uses it, and collects what
/// a language server would refuse or could not resolve.
class AnnotationChecker {
 public:
  // Each tag is matched with its trailing space, and `substr` cuts off exactly that length: 10
  // characters for "---@class " and "---@field ", 13 for "---@overload " and "---@operator ". A
  // tag that is not listed here falls through to the failure at the end.
  void Line(int number, std::string_view line) {
    m_Number = number;
    // Plain Lua comments start with two dashes and are skipped; three dashes mark an annotation or
    // a description and go on to the tests below.
    if (line.empty() || line == "---@meta" || (line.starts_with("--") && !line.starts_with("---"))) return;
    if (line.starts_with("--- ")) return;
    if (line.starts_with("---@class ")) return Class(line.substr(10));
    if (line.starts_with("---@field ")) return Field(line.substr(10));
    if (line.starts_with("---@overload ")) return Whole(line.substr(13), [&](std::string_view& rest) { Fun(rest); });
    if (line.starts_with("---@operator ")) return Operator(line.substr(13));
    // Accepts the table that carries a class, such as "Engine.Time = {}": the last 5 characters
    // are cut off and "Engine.Time" must be a dotted name.
    if (line.ends_with(" = {}") && IsName(line.substr(0, line.size() - 5), true)) return;
    Fail("a line that is no annotation");
  }

  /// Every name of a type must be a class of the file or one that Lua has.
  std::vector<std::string> Finish() {
    static const std::set<std::string, std::less<>> kBuiltIn = {"nil",     "any",   "boolean", "string",   "number",
                                                                "integer", "table", "thread",  "function", "userdata"};
    // Runs after the last line, when all classes are known. The map is sorted, so these errors
    // come in the order of the names and not of the lines.
    for (const auto& [name, line] : m_Used) {
      if (!m_Classes.contains(name) && !kBuiltIn.contains(name)) {
        m_Errors.push_back(fmt::format("line {}: no class is named {}", line, name));
      }
    }
    return m_Errors;
  }

 private:
  // The casts matter because the character functions are undefined for negative values, which
  // bytes beyond ASCII have where `char` is signed.
  static bool IsName(std::string_view text, bool dotted = false) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    return std::all_of(text.begin(), text.end(), [&](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (dotted && c == '.');
    });
  }

  void Fail(std::string_view what) {
    // One fault can set off others on the same line, so the list stops growing here at 20 errors.
    if (m_Errors.size() < 20) m_Errors.push_back(fmt::format("line {}: {}", m_Number, what));
  }

  // Takes the longest run of name characters off the front of `rest`. For "A[]>" it returns "A"
  // and leaves "[]>". The word is empty when `rest` starts with something else, so callers test it
  // with IsName.
  static std::string_view Word(std::string_view& rest, bool dotted) {
    size_t end = 0;
    while (end < rest.size() &&
           (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_' || (dotted && rest[end] == '.'))) {
      ++end;
    }
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
  }

  // Leaves `rest` untouched when the token is not there, which lets callers try one form after
  // another.
  bool Eat(std::string_view& rest, std::string_view token) {
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  // Reports the token and reads on from the same place, without skipping anything.
  void Expect(std::string_view& rest, std::string_view token) {
    if (!Eat(rest, token)) Fail(fmt::format("'{}' expected before \"{}\"", token, rest.substr(0, 20)));
  }

  /// A type, then nothing or a description after a space.
  void Whole(std::string_view text, const std::function<void(std::string_view&)>& read) {
    // `read` moves the front of `text` along, so what is left here is what the type did not use.
    // "integer Says." passes, while "integer, string" fails at the comma, since a list of types
    // belongs inside a function's results.
    read(text);
    if (!text.empty() && !text.starts_with(' ')) Fail(fmt::format("the type ends badly at \"{}\"", text.substr(0, 20)));
  }

  // Reads a union such as "A[]|string": one primary type, any number of "[]" after it, and again
  // after each "|".
  void Type(std::string_view& rest) {
    do {
      Primary(rest);
      while (Eat(rest, "[]")) {
      }
    } while (Eat(rest, "|"));
  }

  // Tries the forms with a special start before plain names; otherwise "fun(" and "table<" would
  // be read as the names "fun" and "table" with a bad ending. A bare "table" does fall through and
  // is found among the built-in names.
  void Primary(std::string_view& rest) {
    if (rest.starts_with("fun(")) return Fun(rest);
    if (Eat(rest, "(")) {
      Type(rest);
      return Expect(rest, ")");
    }
    if (Eat(rest, "table<")) {
      Type(rest);
      Expect(rest, ", ");
      Type(rest);
      return Expect(rest, ">");
    }
    const std::string_view name = Word(rest, true);
    if (!IsName(name, true)) return Fail(fmt::format("a type expected before \"{}\"", rest.substr(0, 20)));
    // `emplace` keeps the first entry, so an unknown name is reported at the line where it was
    // first used.
    m_Used.emplace(std::string(name), m_Number);
  }

  // Results are read by Type, which also takes any "|" that follows. In "fun(): A|B" the union is
  // therefore the result, and a union of functions that return something needs parentheses around
  // each function.
  void Fun(std::string_view& rest) {
    Expect(rest, "fun(");
    std::set<std::string_view> names;
    while (!rest.empty() && !rest.starts_with(')')) {
      const std::string_view name = Word(rest, false);
      // `insert` reports false for a name that is already there, which is how "fun(a: integer, a:
      // string)" fails at its second parameter.
      if (!IsName(name) || !names.insert(name).second) Fail(fmt::format("a bad or repeated parameter '{}'", name));
      Eat(rest, "?");
      Expect(rest, ": ");
      Type(rest);
      // Each further round has eaten a ", " first, so the loop ends on malformed text too.
      if (!Eat(rest, ", ")) break;
    }
    Expect(rest, ")");
    if (Eat(rest, ": ")) {
      do Type(rest);
      while (Eat(rest, ", "));
    }
  }

  void Class(std::string_view rest) {
    const std::string_view name = Word(rest, true);
    if (!IsName(name, true) || !m_Classes.insert(std::string(name)).second) Fail("a class is declared twice");
    // Field names must be unique within one class, so the set starts empty for each; two classes
    // may both have a field "f".
    m_Fields.clear();
    // The base goes through Primary so that it counts as a used name and must be a known class.
    // Unlike a field's line, a class's line may not end in a description.
    if (Eat(rest, " : ")) Primary(rest);
    if (!rest.empty()) Fail("a class's line ends badly");
  }

  void Field(std::string_view rest) {
    const std::string_view name = Word(rest, false);
    if (!IsName(name)) return Fail("a field without a name");
    if (!m_Fields.insert(std::string(name)).second) Fail(fmt::format("the field {} is declared twice", name));
    Expect(rest, " ");
    Whole(rest, [&](std::string_view& type) { Type(type); });
  }

  void Operator(std::string_view rest) {
    if (!IsName(Word(rest, false))) Fail("an operator without a name");
    // The operand is optional, as an operator with a single operand has none to name.
    if (Eat(rest, "(")) {
      Type(rest);
      Expect(rest, ")");
    }
    Expect(rest, ": ");
    Whole(rest, [&](std::string_view& type) { Type(type); });
  }

  int m_Number = 0;
  std::set<std::string> m_Classes;
  std::set<std::string> m_Fields;
  // Maps each type name to the line of its first use.
  std::map<std::string, int> m_Used;
  std::vector<std::string> m_Errors;
};

std::vector<std::string> Check(std::string_view text) {
  AnnotationChecker checker;
  int number = 0;
  // Lines count from 1, as editors show them, and empty lines count too.
  for (const std::string_view line : Split(text, '\n')) checker.Line(++number, line);
  return checker.Finish();
}

TEST(ScriptReference, FollowsTheAnnotationGrammarAndDeclaresEachFieldOnce) {
  const std::string reference = ReadFile(SampleFolder().parent_path() / "docs/orbis.lua");
  EXPECT_THAT(Check(reference), testing::ElementsAre());

  // The checker itself finds what it is for.
  const std::pair<const char*, const char*> kFaults[] = {
      {"---@class A\n---@field f fun(self: A)\n---@field f fun(self: A, b: integer)", "the field f is declared twice"},
      {"---@class A\n---@field f fun(a: integer, a: string)", "repeated parameter 'a'"},
      {"---@class A\n---@field f fun(a integer)", "': ' expected"},
      {"---@class A\n---@field f B", "no class is named B"},
      {"---@class A\n---@field f (fun(): integer", "')' expected"},
      {"---@class A\n---@class A", "declared twice"},
      {"---@param x integer", "no annotation"},
  };
  // `Contains` allows further errors, since the reading goes on after a fault. In "(fun():
  // integer" the opening parenthesis is taken, the function and its result are read, and the ")"
  // is then expected at the end of the line.
  for (const auto& [text, fault] : kFaults) {
    EXPECT_THAT(Check(text), testing::Contains(testing::HasSubstr(fault))) << text;
  }
  // This line has to pass whole: two functions in parentheses joined by "|", one with two results,
  // the other with an optional parameter and an array inside a table, and then a description after
  // a space.
  EXPECT_THAT(Check("---@class A\n---@field f (fun(self: A): integer, string)|(fun(b?: table<string, A[]>)) Says."),
              testing::ElementsAre());
}

// An override that leaves its parameters unnamed, as one that ignores them does, still takes the names that the
// declaration it overrides gives, which its description also takes and speaks of; and a template that derives from its
// argument passes on the argument's members, an alias names its class, and enumerations carry their descriptions as
// classes do.
TEST(ScriptReference, TheSourcesNameParametersThroughOverridesAndTemplatesAndDescribeEnumerations) {
  const TempFolder folder;
  folder.Write("still.h", R"(
class IPlace {
 public:
  /// Moves it by `dx` and `dy`.
  virtual void Move(int dx, int dy) = 0;
  virtual void Rename(const std::string& name, int) = 0;
  virtual void Hide(bool) = 0;
};
class Sequence {
 public:
  int IndexOf(const Row* row) const;
};
template <class Rows>
class Scrolling : public Rows {};
class Still : public Component, public IPlace, public Scrolling<Sequence> {
 public:
  static void Describe(TypeBuilder<Still>& type);
  explicit Still(int size, bool shown = true);
  void Move(int, int) override {}
  void Rename(const std::string&, int times) override {}
  void Hide(bool) override {}
};)");
  folder.Write("mode.h", R"(
/// What it does at the end.
enum class Mode : uint8_t {
  /// Stops.
  Stop,
  Loop = 4,
};
/// Which clock moves it.
enum Clock { Game, Real };
template <class Value>
class Dict {
 public:
  bool Has(const std::string& key) const;
};
using Names = Dict<std::string>;)");
  folder.Write("still.cpp", R"(
void Still::Describe(TypeBuilder<Still>& type) {
  type.Constructor<int>().Method("Move", &Still::Move).Method("Rename", &Still::Rename);
  type.Method("Hide", &Still::Hide).Method("IndexOf", &Still::IndexOf);
})");
  const SourceIndex index(folder.path());
  using Names = std::vector<std::string>;
  // Each row gives a member, its number of parameters and the names to find. Rename mixes two
  // sources: "name" comes from IPlace, and "times" from the override, although IPlace leaves that
  // parameter unnamed. Hide is unnamed in both, so its name stays empty. IndexOf reaches Still
  // through Scrolling<Sequence>.
  const std::tuple<const char*, size_t, Names> kCases[] = {
      {"Move", 2, {"dx", "dy"}}, {"Rename", 2, {"name", "times"}}, {"Hide", 1, {""}}, {"IndexOf", 1, {"row"}}};
  for (const auto& [member, count, names] : kCases) {
    const Names* found = index.Parameters("Still", member, 0, count, false);
    ASSERT_TRUE(found) << member;
    EXPECT_EQ(*found, names) << member;
  }
  // Still gives Move no description, so the one from IPlace is used.
  EXPECT_EQ(index.MemberDoc("Still", "Move"), "Moves it by `dx` and `dy`.");
  // A constructor is bound by fewer arguments than it has where the rest have defaults.
  const Names* sized = index.Parameters("Still", "", 0, 1, false);
  ASSERT_TRUE(sized);
  EXPECT_EQ(*sized, Names{"size"});

  // Enumerations are classes of the reference too, with a description for each value that has one of its own.
  EXPECT_EQ(index.ClassDoc("Mode"), "What it does at the end.");
  EXPECT_EQ(index.MemberDoc("Mode", "Stop"), "Stops.");
  // Loop has no description of its own and must not take the one of Stop above it.
  EXPECT_EQ(index.MemberDoc("Mode", "Loop"), "");
  EXPECT_EQ(index.ClassDoc("Clock"), "Which clock moves it.");
  EXPECT_EQ(index.MemberDoc("Clock", "Game"), "");

  // A script type may be registered under an alias of a template's instance.
  const Names* key = index.Parameters("Names", "Has", 0, 1, false);
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, Names{"key"});
}

}  // namespace
}  // namespace orbis

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

namespace orbis {

/// What the C++ sources say of the described classes and the members that their descriptions bind, which the
/// descriptions themselves do not carry: the names of parameters and the `///` lines. It reads declarations, not C++
/// in general, and knows nothing that it cannot find.
class SourceIndex {
 public:
  /// Reads every header and source file below `root`.
  explicit SourceIndex(const Path& root);

  /// The C++ class that a script name is registered for, which is mostly the name's last part.
  std::string ClassOf(std::string_view typeName) const;

  /// The `///` lines above the class's definition, joined; empty if there are none.
  std::string ClassDoc(std::string_view className) const;

  /// The parameter names of the `index`-th binding of a method or static function (as `isStatic` says) or
  /// constructor (`name` empty) of that name in the class's description, in the order of the C++ parameters; an unnamed
  /// one is empty. Null when the description could not be read, or binds what no declaration names.
  const std::vector<std::string>* Parameters(std::string_view className, std::string_view name, size_t index,
                                             size_t count, bool isStatic) const;

  /// The `///` lines of what a method or property of the description binds, or of the member of its name.
  std::string MemberDoc(std::string_view className, std::string_view name) const;

 private:
  /// A member function, or a member variable, which has no parameters.
  struct Function {
    std::vector<std::string> parameters;
    /// How many of the parameters have no default; all where that is not known.
    size_t required = SIZE_MAX;
    std::string doc;
    bool isFunction = false;
  };
  struct Class {
    std::string doc;
    std::vector<std::string> bases;
    /// A template's parameters, which its bases may name.
    std::vector<std::string> parameters;
    /// The template arguments of each base, as `Rows` of `ScrollEvents<Rows>`, which a template may derive from.
    std::vector<std::vector<std::string>> baseArguments;
    std::multimap<std::string, Function> members;
  };
  /// One call of the description: what it binds.
  struct Binding {
    std::string name;
    /// A lambda's own parameters, the self of a method left out.
    std::optional<std::vector<std::string>> lambda;
    /// The class and member of a member pointer, or empty.
    std::string owner;
    std::vector<std::string> members;
    /// A method's first C++ parameter is its object, which scripts give as `self`.
    bool isMethod = false;
    bool isStatic = false;
  };

  void ReadClasses(const std::string& text, const std::string& code);
  /// Enumerations, as classes whose members are their values.
  void ReadEnums(const std::string& text, const std::string& code);
  /// `using Name = Class<...>;`, under which a script type may be registered.
  void ReadAliases(const std::string& code);
  void ReadDescriptions(const std::string& text, const std::string& code);
  void ReadBindings(const std::string& text, const std::string& code, const std::string& className, size_t begin,
                    size_t end);
  /// Functions that no class holds, as scripts reach them by `Static`, or by `Method` as extensions.
  void ReadFunctions(const std::string& text, const std::string& code);
  const Class* FindClass(std::string_view name) const;
  const std::vector<std::string>* OwnParameters(std::string_view className, std::string_view name, size_t index,
                                                size_t count, bool isStatic) const;
  /// The class's own declarations of the member, then those of its bases, a template's arguments among them where the
  /// template derives from what it is given.
  std::vector<const Function*> Declarations(std::string_view className, std::string_view member) const;
  /// The parameters of the first of these functions that has `count`, or else takes `count` with its defaults, with
  /// those that it leaves unnamed named by the later ones, as an override that ignores a parameter is named by what it
  /// overrides. Null if none takes `count`.
  const std::vector<std::string>* NamedParameters(const std::vector<const Function*>& declarations, size_t count) const;

  std::map<std::string, Class, std::less<>> m_Classes;
  std::map<std::string, std::string, std::less<>> m_Aliases;
  /// Apart from the classes, since a class's own enumeration may share a name with another class.
  std::map<std::string, Class, std::less<>> m_Enums;
  std::map<std::string, std::vector<Binding>, std::less<>> m_Bindings;
  std::multimap<std::string, Function, std::less<>> m_Functions;
  std::map<std::string, std::string, std::less<>> m_ClassOfType;
  /// The parameters of functions that serve as methods, without their object; filled as they are asked for.
  mutable std::map<const std::vector<std::string>*, std::vector<std::string>> m_Extensions;
  /// The parameters of declarations that their overridden ones complete; filled as they are asked for.
  mutable std::map<std::pair<const std::vector<std::string>*, size_t>, std::vector<std::string>> m_Completed;
};

}  // namespace orbis

// Prints what scripts can reach, as annotations for the Lua language server. `make reference` keeps it in docs/.
// The descriptions give the types; the names of parameters and the `///` lines come from the declarations in src/.

#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <set>

#include "app/registration.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_registry.h"
#include "engine/reflect/wired_only.h"
#include "tools/source_index.h"

namespace orbis {
namespace {

/// Where a member's names come from: its class's description, and which binding of that name it is.
struct Origin {
  const SourceIndex& sources;
  std::string_view className;
  std::string_view member;
  size_t overload = 0;
  bool isStatic = false;
};

std::string FunctionType(const Signature& signature, const std::string& self = "", size_t defaults = 0,
                         const Origin* origin = nullptr);

std::string TypeName(const Shape& shape) {
  switch (shape.kind) {
    case Kind::Integer:
      return shape.size == sizeof(int64_t) ? "integer|string" : "integer";
    case Kind::Type:
      return "table|string";
    case Kind::List:
      if (const std::string element = TypeName(*shape.element); element.find('|') == element.npos)
        return element + "[]";
      return "(" + TypeName(*shape.element) + ")[]";
    case Kind::Map:
      return fmt::format("table<{}, {}>", TypeName(*shape.key), TypeName(*shape.element));
    case Kind::Optional:
      return TypeName(*shape.element) + "|nil";
    case Kind::Function:
      return "(" + FunctionType(*shape.signature) + ")";
    case Kind::ScriptThread:
      return "thread";
    case Kind::ScriptValue:
      return "any";
    case Kind::Tuple: {
      std::vector<std::string> parts;
      for (const Parameter& part : shape.signature->parameters) parts.push_back(TypeName(*part.shape));
      return fmt::format("{}", fmt::join(parts, ", "));
    }
    default:
      return shape.type && shape.type->name.empty() ? "any" : ShapeName(shape);
  }
}

bool IsLuaName(std::string_view name) {
  static constexpr std::string_view kKeywords[] = {
      "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
      "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};
  return !name.empty() && std::find(std::begin(kKeywords), std::end(kKeywords), name) == std::end(kKeywords);
}

/// A parameter that no declaration names, as an unnamed one, is lettered.
std::string FunctionType(const Signature& signature, const std::string& self, size_t defaults, const Origin* origin) {
  const std::vector<std::string>* names =
      origin ? origin->sources.Parameters(origin->className, origin->member, origin->overload,
                                          signature.parameters.size(), origin->isStatic)
             : nullptr;
  std::vector<std::string> parameters;
  std::vector<std::string> results;
  if (!self.empty()) parameters.push_back("self: " + self);
  if (signature.result) results.push_back(TypeName(*signature.result));
  char letter = 'a';
  for (size_t index = 0, left = signature.parameters.size(); index < signature.parameters.size(); ++index) {
    const Parameter& parameter = signature.parameters[index];
    const bool optional = left-- <= defaults || parameter.shape->kind == Kind::Optional;
    if (parameter.out) {
      results.push_back(TypeName(*parameter.shape));
      continue;
    }
    std::string name = names ? (*names)[index] : "";
    if (!name.empty() && (!IsLuaName(name) || name == "self")) name += "_";
    // A parameter that its declaration leaves unnamed is called after its class, where it has one.
    const std::string type = TypeName(*parameter.shape);
    const std::string_view last = std::string_view(type).substr(type.rfind('.') + 1);
    if (names && name.empty() && !last.empty() && std::isupper(static_cast<unsigned char>(last[0])) &&
        std::all_of(last.begin(), last.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
      name = static_cast<char>(std::tolower(static_cast<unsigned char>(last[0]))) + std::string(last.substr(1));
    }
    if (name.empty() || std::any_of(parameters.begin(), parameters.end(), [&](const std::string& other) {
          return other.starts_with(name + ":") || other.starts_with(name + "?:");
        })) {
      name = std::string(1, letter);
    }
    ++letter;
    parameters.push_back(fmt::format("{}{}: {}", name, optional ? "?" : "", type));
  }
  return fmt::format("fun({}){}{}", fmt::join(parameters, ", "), results.empty() ? "" : ": ", fmt::join(results, ", "));
}

/// A field's description follows its type on the same line.
std::string Described(std::vector<std::string> notes, const std::string& doc) {
  if (!doc.empty()) notes.push_back(doc);
  std::string text = fmt::format("{}", fmt::join(notes, " "));
  return text.empty() ? text : " " + text;
}

void PrintMembers(const TypeInfo& type, const SourceIndex& sources) {
  const std::string className = sources.ClassOf(type.name);
  std::set<std::string> printed;
  for (const PropertyInfo& property : type.properties) {
    if (!printed.insert(property.name).second) continue;
    std::vector<std::string> notes;
    if (property.isStatic) notes.emplace_back("static");
    if (!property.set) notes.emplace_back("read-only");
    fmt::print("---@field {} {}{}\n", property.name, TypeName(*property.get.signature->result),
               Described(notes, sources.MemberDoc(className, property.name)));
  }
  // LuaCATS declares a field once, so the overloads of a name, static ones among them, are one union of functions.
  std::vector<std::string> names;
  std::map<std::string, std::vector<std::string>> overloads;
  for (const MethodInfo& method : type.methods) {
    if (IsWiredOnly(method)) continue;
    if (!overloads.contains(method.name)) names.push_back(method.name);
    for (size_t index = 0; index < method.overloads.size(); ++index) {
      const Callable& overload = method.overloads[index];
      const Origin origin{sources, className, method.name, index, method.isStatic};
      overloads[method.name].push_back(
          FunctionType(*overload.signature, method.isStatic ? "" : type.name, overload.defaults.size(), &origin));
    }
  }
  for (const std::string& name : names) {
    std::vector<std::string>& functions = overloads[name];
    // Each in brackets, so that the results of one do not run into the next.
    if (functions.size() > 1) {
      for (std::string& function : functions) function = "(" + function + ")";
    }
    fmt::print("---@field {} {}{}\n", name, fmt::join(functions, "|"),
               Described({}, sources.MemberDoc(className, name)));
  }
  for (const MethodInfo& method : type.operators) {
    if (method.name == "__eq" || method.name == "__tostring") continue;
    for (const Callable& overload : method.overloads) {
      const Signature& signature = *overload.signature;
      if (signature.parameters.front().shape->type != &type) continue;
      fmt::print("---@operator {}{}: {}\n", method.name.substr(2),
                 signature.parameters.size() > 1 ? "(" + TypeName(*signature.parameters[1].shape) + ")" : "",
                 TypeName(*signature.result));
    }
  }
  for (size_t index = 0; index < type.constructor.overloads.size(); ++index) {
    const Callable& overload = type.constructor.overloads[index];
    const Origin origin{sources, className, "", index};
    fmt::print("---@overload {}\n", FunctionType(*overload.signature, "", overload.defaults.size(), &origin));
  }
  for (const EnumValue& value : type.values) {
    fmt::print("---@field {} {}{}\n", value.name, type.name,
               Described({fmt::format("{}", value.value)}, sources.MemberDoc(className, value.name)));
  }
}

void PrintReference(const SourceIndex& sources) {
  fmt::print("---@meta\n-- Everything that Orbis offers scripts. Generated by `make reference`; do not edit.\n");
  std::set<std::string_view> tables;
  for (const auto& entry : TypeRegistry::global().types()) {
    const TypeInfo& type = *entry.second;
    const std::string_view root = entry.first.substr(0, entry.first.find('.'));
    if (type.exported && tables.insert(root).second && root != type.name) fmt::print("\n{} = {{}}\n", root);
    fmt::print("\n");
    if (const std::string doc = sources.ClassDoc(sources.ClassOf(type.name)); !doc.empty()) {
      fmt::print("--- {}\n", doc);
    }
    fmt::print("---@class {}{}\n", type.name, type.base ? " : " + type.base->name : "");
    PrintMembers(type, sources);
    if (type.exported) fmt::print("{} = {{}}\n", type.name);
  }
}

}  // namespace
}  // namespace orbis

int main() {
  orbis::RegisterAllTypes();
  orbis::PrintReference(orbis::SourceIndex(ORBIS_SOURCE_FOLDER));
}

#pragma once

#include "support/panel_test.h"

// JSON for the components of a control whose event is wired.
namespace orbis {

/// To an operation of another object, with the control as the argument.
inline std::string WiredTo(std::string_view target, std::string_view type, std::string_view event,
                           std::string_view method, std::string_view fields = "") {
  return fmt::format(R"({{"type": "{}", {} "{}": [{{"target": "#{}", "method": "{}", "object": "#"}}]}})", type, fields,
                     event, target, method);
}

/// Through a `UIControl`.
inline std::string Routed(std::string_view type, std::string_view event, std::string_view method,
                          std::string_view fields = "") {
  return fmt::format(R"({{"type": "UIControl"}}, {{"type": "{}", {} "{}": [{{"target": "#", "method": "{}"}}]}})", type,
                     fields, event, method);
}

inline std::string RoutedButton() { return Routed("Button", "onClick", "OnButtonClick"); }

/// The child that an input field types into, and the field's reference to it.
inline constexpr std::string_view kWords = R"({"name": "Words", "components": [{"type": "Text"}]})";
inline constexpr std::string_view kTypesIntoWords = R"("textComponent": "#Words",)";

}  // namespace orbis

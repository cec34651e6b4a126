/*
 * Prepares animator controllers read from content for use at run time. Link runs after reading and
 * resolves the names: states get hashes, transitions get the index of their target within the
 * layer, and condition texts become tests on a parameter. It throws for a text that does not parse
 * and for a state or parameter that is not there, so HoldsFor and FindState need no such checks
 * later.
 */
#include "engine/animation/animator_controller.h"

#include <zlib.h>

#include <charconv>

#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

using Test = AnimatorCondition::Test;

/// A sign comes before any that is a part of it.
constexpr std::pair<std::string_view, Test> kSigns[] = {
    {"==", Test::Equal},          {"!=", Test::NotEqual}, {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual}, {"<", Test::Less},      {">", Test::Greater},
};

// The whole text must be the number, so "0.5s" throws. from_chars skips no leading spaces, hence
// the Trim in Parse.
double ParseNumber(std::string_view text) {
  double number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) throw Error("\"{}\" is no number", text);
  return number;
}

}  // namespace

// Signs are tried in the order of the table, so "speed >= 0.5" matches ">=" before ">" and gives
// speed, GreaterOrEqual and 0.5. With ">" first, "= 0.5" would be left over and fail as a number.
AnimatorCondition AnimatorCondition::Parse(std::string_view text) {
  for (const auto& [sign, test] : kSigns) {
    const size_t at = text.find(sign);
    if (at == std::string_view::npos) continue;
    return {std::string(Trim(text.substr(0, at))), test, ParseNumber(Trim(text.substr(at + sign.size())))};
  }
  // Without a sign the text is a flag's name. Used as an offset, negated is 1 or 0, which drops
  // the "!".
  const bool negated = text.starts_with('!');
  return {std::string(Trim(text.substr(negated))), negated ? Test::Equal : Test::NotEqual};
}

bool AnimatorCondition::HoldsFor(double value) const {
  switch (test) {
    case Test::Equal:
      return value == threshold;
    case Test::NotEqual:
      return value != threshold;
    case Test::Less:
      return value < threshold;
    case Test::LessOrEqual:
      return value <= threshold;
    case Test::Greater:
      return value > threshold;
    case Test::GreaterOrEqual:
      return value >= threshold;
  }
  return false;
}

// Only the authored texts are stored; target and conditions are derived from them in Link.
void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
  type.Stored("to", &AnimatorTransition::to)
      .Stored("when", &AnimatorTransition::when)
      .Stored("exitTime", &AnimatorTransition::exitTime)
      .Stored("duration", &AnimatorTransition::duration)
      .NotExported();
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
  type.Stored("name", &AnimatorState::name)
      .Stored("clip", &AnimatorState::clip)
      .Stored("speed", &AnimatorState::speed)
      .Stored("loop", &AnimatorState::loop)
      .Stored("transitions", &AnimatorState::transitions)
      .NotExported();
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
  type.Stored("name", &AnimatorLayer::name)
      .Stored("weight", &AnimatorLayer::weight)
      .Stored("states", &AnimatorLayer::states)
      .Stored("anyState", &AnimatorLayer::anyState)
      .NotExported();
}

// The first match wins, so of two states with the same name the later one cannot be reached by it.
std::optional<size_t> AnimatorLayer::FindState(int nameHash) const {
  for (size_t index = 0; index < states.size(); ++index) {
    if (states[index].nameHash == nameHash) return index;
  }
  return std::nullopt;
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Stored("parameters", &AnimatorController::parameters)
      .Stored("triggers", &AnimatorController::triggers)
      .Stored("layers", &AnimatorController::layers)
      .AfterRead(&AnimatorController::Link);
}

bool AnimatorController::IsTrigger(std::string_view name) const {
  return std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

void AnimatorController::Link() {
  for (AnimatorLayer& layer : layers) {
    if (layer.states.empty()) throw Error("the layer \"{}\" has no states", layer.name);
    // The hashes of the whole layer must be set before any transition is linked, because targets
    // are searched by hash and may be later states.
    for (AnimatorState& state : layer.states) state.nameHash = StateNameHash(state.name);
    for (AnimatorTransition& transition : layer.anyState) LinkTransition(transition, layer);
    for (AnimatorState& state : layer.states) {
      for (AnimatorTransition& transition : state.transitions) LinkTransition(transition, layer);
    }
  }
}

void AnimatorController::LinkTransition(AnimatorTransition& transition, const AnimatorLayer& layer) const {
  const std::optional<size_t> target = layer.FindState(StateNameHash(transition.to));
  if (!target) throw Error("a transition leads to \"{}\", which is no state", transition.to);
  transition.target = *target;
  // Linking again would otherwise append the conditions a second time.
  transition.conditions.clear();
  for (const std::string& text : transition.when) {
    const std::string& parameter = transition.conditions.emplace_back(AnimatorCondition::Parse(text)).parameter;
    if (!parameters.contains(parameter) && !IsTrigger(parameter)) throw Error("\"{}\" is no parameter", parameter);
  }
}

// Link and the animator's lookups both rely on this hash, so they must keep using the same one.
// Case matters, and the cast can give a negative number.
int StateNameHash(std::string_view name) {
  return static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()));
}

}  // namespace orbis

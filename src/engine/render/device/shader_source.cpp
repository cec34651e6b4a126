#include "engine/render/device/shader_source.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

// Checked before `Parse` adds up to four keywords of the pipeline, so at most 28 bits of the
// 32-bit variant are taken.
constexpr size_t kMaxKeywords = 24;

// Each list is in the order of its enumeration.
constexpr std::string_view kSwitches[] = {"Off", "On"};
constexpr std::string_view kCullModes[] = {"Off", "Front", "Back"};
constexpr std::string_view kStencilOps[] = {"Keep", "Zero", "Replace", "Increment", "Decrement", "Invert"};
constexpr std::string_view kComparisons[] = {"Never",   "Less",     "Equal",        "LessEqual",
                                             "Greater", "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view kBlendFactors[] = {"Zero",     "One",
                                              "SrcColor", "OneMinusSrcColor",
                                              "SrcAlpha", "OneMinusSrcAlpha",
                                              "DstColor", "OneMinusDstColor",
                                              "DstAlpha", "OneMinusDstAlpha"};

/// The pipeline's keywords, and the function of the prelude that each of them changes.
constexpr std::pair<std::string_view, std::string_view> kPreludeKeywords[] = {
    {"_MAIN_LIGHT_SHADOWS", "MainLightShadow("},
    {"_SCREEN_SPACE_SHADOWS", "MainLightShadow("},
    {"_ADDITIONAL_LIGHTS", "AdditionalLights("},
    {"_LIGHTMAP", "IndirectLight("}};

/// The words of one line, taken from the left.
class Words {
 public:
  // A comment at the end of a line is cut off, and a line that is only a comment has no words.
  explicit Words(std::string_view line) : m_Rest(Trim(line.substr(0, line.find("//")))) {}

  bool empty() const { return m_Rest.empty(); }

  std::string_view Word() {
    if (empty()) throw Error("a word is missing");
    const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(" \t"));
    m_Rest = Trim(m_Rest.substr(word.size()));
    return word;
  }

  template <class T>
  T Number() {
    const std::string_view word = Word();
    T value{};
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" fails, and so does a value that its type cannot
    // hold, such as 256 for a `uint8_t`.
    if (result.ec != std::errc() || result.ptr != word.data() + word.size()) throw Error("'{}' is not a number", word);
    return value;
  }

  template <class T>
  T Choice(std::span<const std::string_view> names) {
    const std::string_view word = Word();
    const auto found = std::find(names.begin(), names.end(), word);
    if (found == names.end()) throw Error("'{}' is not one of {}", word, fmt::join(names, ", "));
    // The position in the list becomes the value: "LessEqual" stands at 3, and "On" at 1, which is
    // true for a `bool`. A list out of step with its enumeration would silently pick the wrong
    // state.
    return static_cast<T>(found - names.begin());
  }

 private:
  std::string_view m_Rest;
};

void ReadState(std::string_view name, Words& words, RenderState& state) {
  if (name == "blend") {
    state.sourceBlend = words.Choice<BlendFactor>(kBlendFactors);
    state.destinationBlend = words.Choice<BlendFactor>(kBlendFactors);
  } else if (name == "cull") {
    state.cull = words.Choice<CullMode>(kCullModes);
  } else if (name == "ztest") {
    state.depthTest = words.Choice<CompareFunction>(kComparisons);
  } else if (name == "zwrite") {
    state.depthWrite = words.Choice<bool>(kSwitches);
  } else if (name == "colorwrite") {
    state.colorWrite = words.Choice<bool>(kSwitches);
  } else if (name == "offset") {
    state.offsetFactor = words.Number<float>();
    state.offsetUnits = words.Number<float>();
  } else if (name == "stencil") {
    state.stencil.reference = words.Number<uint8_t>();
    state.stencil.compare = words.Choice<CompareFunction>(kComparisons);
    state.stencil.pass = words.Choice<StencilOp>(kStencilOps);
    // The mask is optional and sets both sides: "stencil 1 Equal Keep 15" reads and writes only
    // the low four bits. Without it the masks stay as the pass inherited them.
    if (!words.empty()) state.stencil.readMask = state.stencil.writeMask = words.Number<uint8_t>();
  } else {
    throw Error("unknown pragma '{}'", name);
  }
}

/// State that is given before the first pass goes to `shared`, which every pass starts from.
void ReadPragma(Words& words, ShaderSource& source, RenderState& shared) {
  const std::string_view name = words.Word();
  if (name == "queue") {
    source.renderQueue = words.Number<int>();
  } else if (name == "property") {
    // With no numbers after the name, the property is a texture.
    source.properties.push_back({words.Word(), {}});
    while (!words.empty()) source.properties.back().numbers.push_back(words.Number<float>());
  } else if (name == "keywords") {
    while (!words.empty()) source.keywords.emplace_back(words.Word());
    // Counts the keywords of all such lines so far, not just this one.
    if (source.keywords.size() > kMaxKeywords) throw Error("more than {} keywords", kMaxKeywords);
  } else if (name == "pass") {
    // The pass takes a copy of `shared`, and later state lines change only the latest pass. After
    // "cull Off", "pass A", "zwrite Off", "pass B", both passes have culling off, but B still
    // writes depth.
    source.passes.push_back({words.Word(), shared});
  } else {
    ReadState(name, words, source.passes.empty() ? shared : source.passes.back().state);
  }
  // A leftover word is an error, so a slip such as a third blend factor does not go unnoticed.
  if (!words.empty()) throw Error("'{}' is one word too many", words.Word());
}

/// The device puts its own version line before the prelude, so a file may only repeat that one, and only where GLSL
/// allows it: before all else.
void CheckVersion(Words& words, bool first) {
  // Each word is taken only if the one before it matched, and `empty` is asked first so that a
  // short line gets the message below and not that of `Word`.
  const bool ours = words.Word() == "300" && !words.empty() && words.Word() == "es" && words.empty();
  if (!ours || !first) {
    throw Error("write '#version 300 es' as the first line, or no #version at all: shaders are GLSL ES 3.00");
  }
}

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text) {
  ShaderSource source;
  RenderState shared;
  int number = 0;
  bool first = true;
  for (const std::string_view line : Split(text, '\n')) {
    ++number;
    Words words(line);
    const std::string_view word = words.empty() ? "" : words.Word();
    try {
      if (word == "#pragma") {
        ReadPragma(words, source, shared);
      } else if (word == "#version") {
        CheckVersion(words, first);
      } else {
        source.text += line;
      }
    } catch (const Error& error) {
      throw Error("line {}: {}", number, error.what());
    }
    // Blank lines and `//` comments may come before the version line. Any other line, the version
    // line included, ends that, so a second one is refused.
    first = first && word.empty();
    // Dropped lines still leave a line break behind, so that line n of the gathered text is line n
    // of the file.
    source.text += '\n';
  }
  if (source.passes.empty()) throw Error("a shader needs at least one '#pragma pass'");
  for (const auto& entry : kPreludeKeywords) {
    // A plain search, so a mention in a comment counts as well. One call of `MainLightShadow(`
    // adds two keywords, as two entries name it. They follow the shader's own keywords, whose bits
    // therefore stay where they were.
    if (source.text.find(entry.second) != std::string::npos) source.keywords.emplace_back(entry.first);
  }
  return source;
}

}  // namespace orbis

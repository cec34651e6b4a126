#pragma once

#include <cstdint>

namespace orbis {

enum class CompareFunction { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp { Keep, Zero, Replace, Increment, Decrement, Invert };
enum class BlendFactor {
  Zero,
  One,
  SrcColor,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstColor,
  OneMinusDstColor,
  DstAlpha,
  OneMinusDstAlpha
};
/// The front of a triangle is the side from which its corners run clockwise.
enum class CullMode { Off, Front, Back };

/// A pixel is drawn where `reference` compares true with the stored value; `pass` then changes that value.
struct StencilState {
  uint8_t reference = 0;
  CompareFunction compare = CompareFunction::Always;
  StencilOp pass = StencilOp::Keep;
  uint8_t readMask = 255;
  uint8_t writeMask = 255;

  bool operator==(const StencilState&) const = default;
};

/// How a draw's pixels meet those already there.
struct RenderState {
  BlendFactor sourceBlend = BlendFactor::One;
  BlendFactor destinationBlend = BlendFactor::Zero;
  CullMode cull = CullMode::Back;
  CompareFunction depthTest = CompareFunction::LessEqual;
  bool depthWrite = true;
  bool colorWrite = true;
  /// Pushes depth away from the eye, by slope and by least steps; negative pulls it nearer.
  float offsetFactor = 0;
  float offsetUnits = 0;
  StencilState stencil;

  bool operator==(const RenderState&) const = default;
};

}  // namespace orbis

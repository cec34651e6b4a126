#pragma once

#include "engine/assets/importer.h"
#include "engine/scene/asset.h"

namespace orbis {

/// An asset that is its file's bytes as they stand.
class RawAsset : public Asset {
 public:
  explicit RawAsset(std::string bytes = {}) : m_Bytes(std::move(bytes)) {}

  const std::string& bytes() const { return m_Bytes; }

 private:
  void CopyUnstored(const Asset& original) override { m_Bytes = static_cast<const RawAsset&>(original).m_Bytes; }

  std::string m_Bytes;
};

/// Any file that no importer claims.
class TextAsset : public RawAsset {
 public:
  using RawAsset::RawAsset;

  /// The bytes without a byte-order mark.
  std::string text() const { return WithoutByteOrderMark(bytes()); }

  static std::string WithoutByteOrderMark(std::string_view bytes) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return std::string(bytes.substr(bytes.starts_with(kMark) ? kMark.size() : 0));
  }
};

/// A film, still encoded: playing it is the device's business.
class VideoClip : public RawAsset {
 public:
  using RawAsset::RawAsset;
};

/// The importer of a kind of `RawAsset`.
template <class T>
DecodedAsset ImportBytes(AssetFile file) {
  return {[bytes = std::move(file.bytes)]() mutable { return ImportedAsset{CreateAsset<T>(std::move(bytes))}; }};
}

}  // namespace orbis

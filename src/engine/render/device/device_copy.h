#pragma once

#include <algorithm>
#include <memory>

namespace orbis {

/// A stretch of a list that takes in every change made to it.
struct ChangedRange {
  size_t begin = 0;
  size_t end = 0;

  size_t size() const { return end - begin; }
  /// Whatever lies beyond `limit` is left out.
  void Add(size_t first, size_t count, size_t limit) {
    if (count == 0 || first >= limit) return;
    begin = size() == 0 ? first : std::min(begin, first);
    end = std::max(end, first + std::min(count, limit - first));
  }
};

/// Whatever a graphics device has made of a texture, mesh or shader.
struct DeviceObject {
  virtual ~DeviceObject() = default;

  /// Expires with the device, whose objects may outlive it.
  std::weak_ptr<void> device;
};

/// Where a device keeps its copy of some data, so that the copy dies with the data. Copied data starts without one.
struct DeviceCopy {
  DeviceCopy() = default;
  DeviceCopy(const DeviceCopy&) {}
  DeviceCopy& operator=(const DeviceCopy&) {
    stale = true;
    return *this;
  }

  std::unique_ptr<DeviceObject> object;
  /// All of it must be sent again; otherwise only the ranges.
  bool stale = true;
  /// Of a texture its rows, of a mesh its vertices.
  ChangedRange changed;
  /// Counted through all the sub-meshes.
  ChangedRange changedIndices;
};

}  // namespace orbis

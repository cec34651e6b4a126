#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <numbers>

// Space has x right, y up and z forward. Angles are in degrees. Vectors start as zero, rotations and matrices as
// identity.
namespace orbis {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps into 0..length.
inline float Repeat(float value, float length) { return length > 0 ? value - std::floor(value / length) * length : 0; }

/// Truncates without the undefined behaviour of a cast: saturates, and not-a-number gives 0.
constexpr int TruncateToInt(double value) {
  if (value != value) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
/// A half goes to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

/// Equal but for rounding.
inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f});
}

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& vector) {
  return glm::dot(vector, vector);
}

/// Whether two points are the same for any practical purpose.
template <glm::length_t N>
bool SamePoint(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
  return SqrLength(a - b) < 1e-10f;
}

/// Zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = kInfinity);
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = kInfinity);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 angles);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// Points z along `forward` and y as near `up` as it can; identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// The unsigned angle between two directions.
float Angle(Vector3 a, Vector3 b);

/// Scales, then turns, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) { return Vector3(matrix * Vector4(point, 1)); }
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) { return Vector3(matrix * Vector4(vector, 0)); }

}  // namespace orbis

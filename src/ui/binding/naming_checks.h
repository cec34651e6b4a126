#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/event.h"
#include "engine/scene/scene_object.h"

// For tools that look over the names in a template; the running game binds with "binders.h" instead.
namespace orbis {

using CheckPassEvent = Event<SceneObject&>;
using CheckNotPassEvent = Event<SceneObject&>;

/// Tests an object and announces the result.
class ObjectChecker {
 public:
  virtual ~ObjectChecker() = default;

  virtual bool Check(SceneObject& object);

  CheckPassEvent onPass;
  CheckNotPassEvent onNotPass;

 protected:
  virtual bool OnCheck(SceneObject&) { return false; }
  virtual void OnPass(SceneObject&) {}
  virtual void OnNotPass(SceneObject&) {}
};

class NameSuffixChecker : public ObjectChecker {
 public:
  explicit NameSuffixChecker(std::string suffix) : mSuffix(std::move(suffix)) {}

 protected:
  bool OnCheck(SceneObject& object) override { return object.name().ends_with(mSuffix); }

 private:
  std::string mSuffix;
};

/// Runs all of its checkers, whatever each answers.
class ObjectCheckerSet {
 public:
  void AddChecker(std::shared_ptr<ObjectChecker> checker) { mCheckerList.push_back(std::move(checker)); }
  void Check(SceneObject& object) const;
  /// The whole tree, each object before its children.
  void Check(const Transform& transform) const;

 private:
  std::vector<std::shared_ptr<ObjectChecker>> mCheckerList;
};

}  // namespace orbis

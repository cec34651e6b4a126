/*
 * Keeps each object's pose relative to its parent and works out the world pose only when it is
 * read. A change to a local value sets `m_Stale` on the transform and everything below it; the
 * next read runs `RefreshWorld`, which brings the ancestors up to date first. World setters
 * convert into the parent's space and go through the local setters. `m_Parent` and the list that
 * `siblings` returns describe the same link from both ends, so code that changes one must change
 * the other.
 */
#include "engine/scene/transform.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

/// Walks over the hierarchy recurse, so its depth must not be a script's to choose.
constexpr int kDeepestHierarchy = 256;

int Height(const Transform& transform) {
  int below = 0;
  for (const Transform* child : transform.children()) below = std::max(below, Height(*child));
  return below + 1;
}

// An axis with a divisor of 0 yields 0 instead of infinity or NaN, which would spread to every
// descendant's matrix.
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
  return value;
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  // Stored fields are filled in without the setters, hence `MarkStale` after a read. A member
  // pointer carries no default arguments, so `Defaults` repeats those of `SetParent` and `LookAt`.
  type.Stored("localPosition", &Transform::m_LocalPosition)
      .Stored("localRotation", &Transform::m_LocalRotation)
      .Stored("localScale", &Transform::m_LocalScale)
      .AfterRead(&Transform::MarkStale)
      .Property("parent", &Transform::parent, [](Transform& self, Transform* parent) { self.SetParent(parent); })
      .Property("root", &Transform::root)
      .Property("childCount", &Transform::childCount)
      .Property("path", &Transform::path)
      .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
      .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("position", &Transform::position, &Transform::SetPosition)
      .Property("rotation", &Transform::rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
      .Property("lossyScale", &Transform::lossyScale)
      .Property("right", &Transform::right)
      .Property("up", &Transform::up)
      .Property("forward", &Transform::forward)
      .Method("GetChild", &Transform::GetChild)
      .Method("Find", &Transform::Find)
      .Method("IsChildOf", &Transform::IsChildOf)
      .Method("SetParent", &Transform::SetParent)
      .Defaults(true)
      .Method("DetachChildren", &Transform::DetachChildren)
      .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
      .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
      .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
      .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
      .Method("LookAt", &Transform::LookAt)
      .Defaults(kUp)
      .Method("TransformPoint", &Transform::TransformPoint)
      .Method("TransformVector", &Transform::TransformVector)
      .Method("TransformDirection", &Transform::TransformDirection)
      .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
      .Method("InverseTransformVector", &Transform::InverseTransformVector)
      .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
}

Transform& Transform::root() { return m_Parent ? m_Parent->root() : *this; }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw Error("\"{}\" has no child {}", name(), index);
  return *m_Children[index];
}

Transform* Transform::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Transform* child : m_Children) {
    if (child->name() != path.substr(0, slash)) continue;
    // A failed search below one child goes on to the next of the same name: with two children
    // called "Body", "Body/Head" finds the head even if only the second has one.
    if (Transform* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string Transform::path() const { return m_Parent ? m_Parent->path() + "/" + name() : name(); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == m_Parent || m_Dying) return;
  if (parent) CheckNewParent(*parent);
  // No parent counts as not being a template, so a part of a template cannot be made a root
  // either.
  if (object().isTemplate() != (parent && parent->object().isTemplate())) {
    throw Error("\"{}\" cannot move between a template and a scene; instantiate the template", name());
  }
  // Read before `Relink`, after which the same local values would mean another place in the world.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  Transform* const former = m_Parent;
  // Without a parent, the object becomes a root of the scene it is already in.
  Relink(parent, (parent ? parent : this)->object().scene());
  if (worldPositionStays) {
    SetRotation(worldRotation);
    // The rotation has to be set by now, because it decides how much of the parent's scale falls
    // on each local axis. Below a parent scaled (2, 1, 1), a child turned 90 degrees about z has
    // its x axis along the parent's y, so x is divided by 1 and y by 2: a world scale of (2, 2, 2)
    // becomes (2, 1, 2).
    const glm::mat3 axes = glm::mat3_cast(m_LocalRotation);
    const Vector3 above = parent ? parent->lossyScale() : Vector3(1);
    SetLocalScale(DivideOrZero(worldScale, {glm::dot(axes[0], above * axes[0]), glm::dot(axes[1], above * axes[1]),
                                            glm::dot(axes[2], above * axes[2])}));
    SetPosition(worldPosition);
  }

  // Gathered before `RefreshActivation`, so a component that is not awake until then is not told
  // of the move. The flag is read again before each call, because activation and other callbacks
  // run in between.
  std::vector<Component*> woken = object().GetComponentsInChildren<Component>(true);
  std::erase_if(woken, [](const Component* component) { return !component->m_Awake; });
  object().RefreshActivation();
  for (Component* component : woken) {
    if (component->m_Awake) Guarded([&] { component->OnTransformParentChanged(); });
  }
  if (former) former->NotifyChildrenChanged();
  if (parent) parent->NotifyChildrenChanged();
}

void Transform::CheckNewParent(const Transform& parent) const {
  if (parent.m_Dying || !parent.alive()) throw Error("\"{}\" is destroyed and can take no child", parent.name());
  if (parent.IsChildOf(*this)) throw Error("\"{}\" cannot become a child of itself", name());
  // Counts the levels of the moved tree plus those from the new parent up to its root: a tree 3
  // high below a parent on the second level makes 5.
  int depth = Height(*this);
  for (const Transform* above = &parent; above; above = above->m_Parent) ++depth;
  if (depth > kDeepestHierarchy) throw Error("the hierarchy below \"{}\" would be too deep", parent.name());
}

void Transform::DetachChildren() {
  // Walks a copy, since each `SetParent` takes the child out of `m_Children`.
  for (Transform* child : std::vector(m_Children)) child->SetParent(nullptr);
}

int Transform::GetSiblingIndex() const {
  return static_cast<int>(std::find(siblings().begin(), siblings().end(), this) - siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  if (m_Dying || !alive()) return;
  index = std::clamp(index, 0, static_cast<int>(siblings().size()) - 1);
  if (siblings()[index] == this) return;
  // The index is the final one, counted with this transform already taken out: moving A to 2 in
  // [A, B, C] leaves [B, C], and inserting at 2 gives [B, C, A].
  Unlink();
  siblings().insert(siblings().begin() + index, this);
  if (m_Parent) m_Parent->NotifyChildrenChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
  StoreLocalPosition(position);
  OnLocalPositionSet();
}

void Transform::StoreLocalPosition(Vector3 position) {
  // `OnLocalPositionSet` runs even for an equal position, but only a real change makes the
  // matrices stale.
  if (std::exchange(m_LocalPosition, position) != position) MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (rotation == m_LocalRotation) return;
  // Kept at unit length because the conjugate serves as the inverse wherever a rotation is undone.
  m_LocalRotation = glm::normalize(rotation);
  MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(m_LocalScale, scale) != scale) MarkStale();
}

Quaternion Transform::rotation() const {
  if (m_Stale) RefreshWorld();
  return m_WorldRotation;
}

Vector3 Transform::lossyScale() const {
  // Turning the world matrix back leaves the scale on the diagonal; what remains beside it is
  // shear, which is dropped.
  const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(localToWorldMatrix());
  return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  // The world rotation is the parent's times the local one, so the parent's is undone from the
  // left.
  SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  if (!SamePoint(point, position())) SetRotation(LookRotation(point - position(), up));
}

Matrix4 Transform::worldToLocalMatrix() const {
  // The columns are the images of the three axes and the origin, which avoids inverting a matrix
  // that may be singular.
  return {Vector4(InverseTransformVector(kRight), 0), Vector4(InverseTransformVector(kUp), 0),
          Vector4(InverseTransformVector(kForward), 0), Vector4(InverseTransformPoint({}), 1)};
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
  // Undone level by level: a flat object, with one scale of 0, has no inverse matrix but still has its other two axes.
  if (m_Parent) vector = m_Parent->InverseTransformVector(vector);
  // The reverse of how the matrix is composed: parent, then rotation, then scale. Unturned and
  // with a scale of (2, 1, 0), (4, 3, 5) becomes (2, 3, 0).
  return DivideOrZero(glm::conjugate(m_LocalRotation) * vector, m_LocalScale);
}

void Transform::Dismantle() { throw Error("the transform of \"{}\" can only be destroyed with its object", name()); }

std::vector<Transform*>& Transform::siblings() const {
  return m_Parent ? m_Parent->m_Children : object().scene().m_Roots;
}

void Transform::Unlink() {
  // From the back, where the objects that come and go usually are.
  const auto found = std::find(siblings().rbegin(), siblings().rend(), this);
  // The `base()` of a reverse iterator lies one past its element, so `std::next` is needed to
  // erase the one found.
  if (found != siblings().rend()) siblings().erase(std::next(found).base());
}

void Transform::Relink(Transform* parent, Scene& scene) {
  // Must come before `m_Parent` and the scene change, as `siblings` looks up the old list through
  // them. For the same reason the new scene is set before the `push_back`.
  Unlink();
  m_Parent = parent;
  if (&object().scene() != &scene) object().VisitTree(true, [&](SceneObject& each) { return each.m_Scene = &scene; });
  siblings().push_back(this);
  MarkStale();
  OnParentSet();
}

// Takes the former's slot in the sibling list, so the order stays as it was. The position alone
// goes through its setter, once the parent is known, so that `OnLocalPositionSet` runs.
void Transform::Succeed(Transform& former) {
  *std::find(former.siblings().rbegin(), former.siblings().rend(), &former) = this;
  m_Parent = former.m_Parent;
  m_Children = std::move(former.m_Children);
  m_LocalRotation = former.m_LocalRotation;
  m_LocalScale = former.m_LocalScale;
  // Counting on from here gives the next refresh a version that readers of the former have not
  // seen.
  m_WorldVersion = former.m_WorldVersion;
  former.m_Dying = true;
  for (Transform* child : m_Children) {
    child->m_Parent = this;
    // Marked one by one, because `m_Stale` starts out true here and `MarkStale` on this transform
    // would stop before reaching them.
    child->MarkStale();
  }
  OnParentSet();
  SetLocalPosition(former.m_LocalPosition);
  for (Transform* child : m_Children) child->OnParentSet();
}

void Transform::MarkStale() {
  // Everything below a stale transform is stale already, so several moves between two reads walk
  // the tree only once.
  if (std::exchange(m_Stale, true)) return;
  for (Transform* child : m_Children) child->MarkStale();
  OnWorldChanged();
}

void Transform::RefreshWorld() const {
  m_World = ComposeMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
  m_WorldRotation = m_LocalRotation;
  if (m_Parent) {
    // This call also refreshes the parent, which is why its `m_WorldRotation` can be read directly
    // afterwards.
    m_World = m_Parent->localToWorldMatrix() * m_World;
    m_WorldRotation = m_Parent->m_WorldRotation * m_LocalRotation;
  }
  ++m_WorldVersion;
  m_Stale = false;
}

void Transform::NotifyChildrenChanged() {
  const std::vector<Component*>& components = object().components();
  // Goes by index and reads the size each time, since a callback may change the list; it ends once
  // the object is dying.
  for (size_t index = 0; index < components.size() && !m_Dying; ++index) {
    Component* component = components[index];
    if (component->m_Awake) Guarded([&] { component->OnTransformChildrenChanged(); });
  }
}

}  // namespace orbis

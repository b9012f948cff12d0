/*
 * Keeps the transform tree and the cached world matrices in step. Changes push a dirty flag down
 * through the children, and LocalToWorld pulls fresh matrices from the ancestors on demand. A
 * transform is listed among its parent's children or the scene roots, and `parent_` alone decides
 * which list is used.
 */
#include "engine/transform.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace rp {

namespace {
std::vector<Transform*>& SiblingList(Transform& t) {
  return t.parent() ? const_cast<std::vector<Transform*>&>(t.parent()->children())
                    : const_cast<std::vector<Transform*>&>(t.gameObject().scene().roots());
}
}  // namespace

int Transform::GetSiblingIndex() const {
  auto& list = SiblingList(const_cast<Transform&>(*this));
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : int(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList(*this);
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // The clamp comes after the erase, against the shortened list. In [A, B, C], moving A to 2
  // leaves [B, C] and inserts at the end: [B, C, A].
  index = std::clamp(index, 0, int(list.size()));
  list.insert(list.begin() + index, this);
}

// A transform counts as its own child here, which lets SetParent refuse both itself and its
// descendants as the new parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

// Must run while `parent_` is still the old parent, as that picks the list to erase from.
void Transform::DetachFromParent() {
  auto& list = SiblingList(*this);
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
  // The active state and world values are read before detaching, since they depend on the old
  // parent.
  bool wasActive = owner_.activeInHierarchy();
  Mat4 world = LocalToWorld();
  Vec3 worldScale = lossyScale();
  Quat worldRot = rotation();
  DetachFromParent();
  parent_ = parent;
  SiblingList(*this).push_back(this);
  if (keepWorld) {
    Mat4 parentInv = parent_ ? parent_->WorldToLocal() : Mat4{};
    localPosition_ = parentInv.MultiplyPoint(world.Origin());
    localRotation_ = parent_ ? parent_->rotation().Inverse() * worldRot : worldRot;
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // Under a parent scaled by 4, a world scale of 2 becomes 0.5; a zero parent axis keeps the
    // world value instead of dividing by zero.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
  }
  MarkDirty();
  bool nowActive = owner_.activeInHierarchy();
  if (wasActive != nowActive) owner_.PropagateActivation(nowActive);
}

void Transform::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->WorldToLocal().MultiplyPoint(world) : world;
  MarkDirty();
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat world) {
  localRotation_ = parent_ ? parent_->rotation().Inverse() * world : world;
  MarkDirty();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vec3::Scale(s, t->localScale_);
  return s;
}

const Mat4& Transform::LocalToWorld() const {
  // Recomputing cleans the ancestors first, so a clean transform has no dirty ancestor; MarkDirty
  // relies on that to stop early. Several changes between two reads bump `version_` once.
  if (dirty_) {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
    ++version_;
  }
  return world_;
}

void Transform::MarkDirty() {
  if (dirty_) {
    // Children may still hold clean caches computed from an older matrix only if they were
    // read after we went dirty, which cannot happen (reading them reads us); nothing to do.
    return;
  }
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

}  // namespace rp

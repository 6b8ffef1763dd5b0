/*
 * Keeps a tree of flat poses with a separate depth: only local values are stored, and world values
 * are worked out through the parents on each call. World setters convert to local through the
 * parent, then store. Pose setters end in touch(), which raises the version through the whole
 * subtree. Reparenting edits the links on both sides and must never form a cycle, because these
 * walks end only at a root or a leaf.
 */
#include "platform/core/Transform.h"

#include <algorithm>

namespace eng {

void Transform::touch() {
    ++version_;
    for (Transform* c : children_)
        c->touch();
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    touch();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

// Depth is simply added up the chain; a parent's scale and rotation affect x and y but not z.
Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vec2 world = parent_->transformPoint(localPosition_.xy());
    return {world.x, world.y, parent_->position().z + localPosition_.z};
}

float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

// Multiplies axis by axis and ignores rotation, so a turned child under an unevenly scaled parent
// gets an approximation.
Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// Scales, rotates, then moves: with scale 2, rotation 90 and position (5, 0), local (1, 0) becomes
// (2, 0), (0, 2), then (5, 2).
Vec2 Transform::transformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 mine = scaled.rotated(localRotation_) + localPosition_.xy();
    return parent_ ? parent_->transformPoint(mine) : mine;
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    Vec2 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec2 v = (inParent - localPosition_.xy()).rotated(-localRotation_);
    // An axis scaled to zero cannot be inverted, so it yields 0 instead of dividing by zero.
    return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0};
}

Vec2 Transform::inverseTransformDirection(Vec2 world) const { return world.rotated(-rotation()); }

Vec3 Transform::localPositionFor(Vec3 world) const {
    if (!parent_) return world;
    Vec2 local = parent_->inverseTransformPoint(world.xy());
    return {local.x, local.y, world.z - parent_->position().z};
}

float Transform::localRotationFor(float worldDegrees) const {
    return parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

void Transform::setPosition(Vec3 p) { setLocalPosition(localPositionFor(p)); }

void Transform::setRotation(float degrees) { setLocalRotation(localRotationFor(degrees)); }

void Transform::setPositionAndRotation(Vec3 p, float degrees) {
    // Both local values come from the parent alone, so they are set together
    // and the children told once: physics writes every moving body back so.
    localPosition_ = localPositionFor(p);
    localRotation_ = localRotationFor(degrees);
    touch();
}

void Transform::reset() {
    parent_ = nullptr;
    children_.clear();
    localPosition_ = {};
    localRotation_ = 0;
    localScale_ = {1, 1, 1};
    ++version_;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // Read before the links change, since these walk the old parent chain.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        if (parent_) {
            Vec3 ps = parent_->lossyScale();
            // World scale 2 under a parent of scale 4 gives local 0.5; a zero parent axis falls
            // back to 1.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 1, ps.y != 0 ? worldScale.y / ps.y : 1,
                           ps.z != 0 ? worldScale.z / ps.z : 1};
        } else {
            localScale_ = worldScale;
        }
        setPosition(worldPos);
        setRotation(worldRot);
    }
    // Needed even when the local values are kept, because the new parent changes the world pose.
    touch();
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts places after removal: moving A to 2 in A, B, C gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

} // namespace eng

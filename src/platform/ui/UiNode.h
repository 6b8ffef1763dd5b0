#pragma once
// One object of a canvas as laid out for a frame: where it is, its rect and
// what the canvas groups above it say. A canvas lays out its active objects
// in hierarchy pre-order (draw order); hit testing walks the list backwards.
#include "platform/render/Affine2.h"

namespace eng {

class GameObject;

struct UiNode {
    GameObject* object = nullptr; // valid for the frame the layout was made in
    Affine2 toCanvas;             // the object's local units -> canvas units
    Vec2 rectMin, rectMax;        // its rect in local units (zero for objects without a UiRect)
    float alpha = 1;              // product of the canvas group alphas on it and above it
    bool blocksRaycasts = true;   // false when a group on it or above turns raycasts off
    bool interactable = true;     // false when a group on it or above turns interaction off
    int parent = -1;              // index of the parent's node; -1 for the canvas itself
};

} // namespace eng

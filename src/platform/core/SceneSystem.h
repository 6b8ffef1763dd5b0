#pragma once
// A per-scene service that the frame loop drives (physics, rendering lists).
// Created on first use through Scene::system<T>() and owned by the scene.

namespace eng {

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After the components' fixedUpdate of one physics step.
    virtual void physicsStep(float dt) {}
};

} // namespace eng

#pragma once
// A template is a recipe: a function that builds an object tree with its
// components and editor-set values. Scene::instantiate runs it at a pose under
// a parent, then creates the tree (awake, onEnable) in one go.
#include <functional>
#include <string>

namespace eng {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace eng

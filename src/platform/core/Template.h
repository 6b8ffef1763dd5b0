#pragma once
// A template is a recipe: a function that builds an object tree with its
// components and editor-set values. Scene::instantiate runs it at a pose under
// a parent, then creates the tree (awake, onEnable) in one go. Copies share
// one recipe, so handing a template to each object made costs nothing.
#include <functional>
#include <memory>
#include <string>

namespace eng {

class GameObject;

class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(GameObject& root)> build);

    // The name of the tree's root ("" for an empty template).
    const std::string& name() const;
    void build(GameObject& root) const;
    explicit operator bool() const { return recipe_ && recipe_->build; }

private:
    struct Recipe {
        std::string name;
        std::function<void(GameObject& root)> build;
    };
    std::shared_ptr<const Recipe> recipe_;
};

} // namespace eng

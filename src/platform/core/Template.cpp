/*
 * Keeps a name and a build function in one shared, immutable recipe; an empty template has no
 * recipe, so it reads as unnamed and builds nothing.
 */
#include "platform/core/Template.h"

namespace eng {

Template::Template(std::string name, std::function<void(GameObject& root)> build)
    : recipe_(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Template::name() const {
    static const std::string none;
    return recipe_ ? recipe_->name : none;
}

void Template::build(GameObject& root) const {
    if (recipe_ && recipe_->build) recipe_->build(root);
}

} // namespace eng

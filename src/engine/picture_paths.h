#pragma once
// Which pictures a piece of authored content shows: every picture path (".svg", ".png") in
// a JSON tree, and in the templates and data assets it names by path, followed as far as
// they go (each file once). Child paths inside a template ("Container/Art") and other
// strings that name no file are passed over. For loading ahead what a level will show.
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace rp {

class GameObject;
class Resources;

// Adds the pictures `root` shows to `pictures`; `visited` holds the JSON files already
// followed (share it between calls, so that a file met twice is read once).
void CollectPicturePaths(Resources& res, const nlohmann::json& root, std::set<std::string>& pictures,
                         std::set<std::string>& visited);
// Adds the pictures from the resources that the sprite renderers, UI images and sprite
// masks under `root` show (itself included, inactive objects too) to `pictures`.
void CollectPicturePaths(const GameObject& root, std::set<std::string>& pictures);

}  // namespace rp

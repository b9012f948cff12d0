#pragma once
// Templates: authored JSON trees of objects that Instantiate turns into GameObjects.
//   { "name": "AcneStick", "active": true, "layer": 0, "tag": "Tool",
//     "position": [x, y, z], "rotation": [ex, ey, ez] (or one number: degrees about z),
//     "scale": [x, y, z] (or one number),
//     "components": [ { "type": "SpriteRenderer", "enabled": true, "sprite": "Sprites/Tools/acne_stick.svg", ... } ],
//     "children": [ ..., { "template": "Prefabs/Tip", "name": "Tip", "position": [0, 1], "active": false } ] }
// A child node with "template" builds another template there (a template inside a
// template); its "name", "active", "layer", "tag", "position", "rotation" and "scale",
// when given, replace the nested template's own. References inside a template are child
// paths from the root of the template that holds them ("Tip/Collider"); references to other
// assets are resource paths. Errors name the file and the JSON path.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math.h"

namespace rp {

class Engine;
class GameObject;
class Resources;
class Transform;

class Template {
 public:
  static constexpr const char* kResourceKind = "template";

  // Loadable through Resources::Load<Template>(path): the file must hold a JSON object.
  static std::shared_ptr<Template> LoadResource(Resources& res, const std::string& path, std::string& error);
  // Builds a template from an in-memory tree (tests); `source` names it in errors. A root
  // that is not an object logs an error and yields null.
  static std::shared_ptr<Template> FromJson(nlohmann::json root, std::string source);

  const std::string& source() const { return source_; }
  const nlohmann::json& root() const { return root_; }
  std::string name() const;
  Vec3 position() const;  // the root's authored position

 private:
  std::string source_;
  nlohmann::json root_;
};

// Creates the template's objects under `parent`. Every field of every component is set,
// and every reference inside the template bound, before any Awake/OnEnable runs. Unknown
// component types and bad fields are logged (file and JSON path) and skipped; the rest of
// the template is still built. Returns the root (null only when the root node is broken).
GameObject* Instantiate(Engine& engine, const Template& tmpl, Transform* parent = nullptr);
// As above, then places the root at a world position and rotation (Euler degrees).
GameObject* Instantiate(Engine& engine, const Template& tmpl, Vec3 position, Vec3 eulerDegrees, Transform* parent = nullptr);
// Loads the template at a resource path and instantiates it; null (logged once) when the
// template is missing or malformed.
GameObject* Instantiate(Engine& engine, const std::string& path, Transform* parent = nullptr);

}  // namespace rp

#pragma once
// Templates: authored JSON trees of objects that Instantiate turns into GameObjects.
//   { "name": "AcneStick", "active": true, "layer": 0,
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//     "components": [ { "type": "SpriteRenderer", "sprite": "Sprites/Tools/acne_stick.svg", ... } ],
//     "children": [ ... ] }
// Each component type registers a factory and a field loader with the ComponentRegistry.
// References inside a template are child paths from the template root ("Tip/Collider");
// references to other assets are resource paths. Errors name the file and the JSON path.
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
  // Loadable through Resources::Load<Template>(path).
  static std::shared_ptr<Template> LoadResource(Resources& res, const std::string& path, std::string& error);
  // Builds a template from an in-memory tree (tests); `source` names it in errors.
  static std::shared_ptr<Template> FromJson(nlohmann::json root, std::string source);

  const std::string& source() const { return source_; }
  const nlohmann::json& root() const { return root_; }
  std::string name() const;
  Vec3 position() const;  // the root's authored position

 private:
  std::string source_;
  nlohmann::json root_;
};

// Creates the template's objects under `parent`. Every field of every component is set
// before any Awake/OnEnable runs. Unknown component types and bad fields are logged (file
// and JSON path) and skipped; the rest of the template is still built.
GameObject* Instantiate(Engine& engine, const Template& tmpl, Transform* parent = nullptr);
GameObject* Instantiate(Engine& engine, const Template& tmpl, Vec3 position, Vec3 eulerDegrees, Transform* parent = nullptr);

}  // namespace rp

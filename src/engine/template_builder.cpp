/*
 * Walks a template's JSON tree depth first, creating the objects and their components, and follows
 * nodes that name another template. The constructor opens a scene batch that holds back the
 * wake-up hooks. References met on the way pile up in `refs_`, since they may point at nodes not
 * built yet; Finish binds them and closes the batch. Broken nodes and fields are reported with
 * source and JSON path, and their siblings are still built.
 */
#include "engine/template_builder.h"

#include <algorithm>

#include "engine/component_registry.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/template.h"

namespace rp {

using nlohmann::json;

TemplateBuilder::TemplateBuilder(Engine& engine)
    : engine_(engine), scene_(engine.scene()), registry_(engine.Service<ComponentRegistry>()) {
  scene_.BeginBatch();
}

TemplateBuilder::~TemplateBuilder() { Finish(); }

// The flag makes a second call do nothing, such as the destructor's after an explicit Finish, so
// the batch is closed once. References are bound before EndBatch because Awake and OnEnable run
// there and may follow them.
void TemplateBuilder::Finish() {
  if (finished_) return;
  finished_ = true;
  FieldReader::ResolveRefs(engine_.resources(), refs_);
  scene_.EndBatch();
}

GameObject* TemplateBuilder::Build(const Template& tmpl, Transform* parent) {
  building_.push_back(tmpl.source());
  GameObject* go = BuildNode(tmpl.root(), tmpl.source(), "", parent, nullptr);
  building_.pop_back();
  return go;
}

void TemplateBuilder::Check(Engine& engine, const Template& tmpl) { Inspect(engine, tmpl, {}); }

void TemplateBuilder::Inspect(Engine& engine, const Template& tmpl, const std::function<void(GameObject&)>& inspect) {
  TemplateBuilder builder(engine);
  GameObject* go = builder.Build(tmpl, nullptr);
  // Binding now, while the objects exist, lets `inspect` see the references in place.
  FieldReader::ResolveRefs(engine.resources(), builder.refs_);
  if (go && inspect) inspect(*go);
  // Still inside the batch: nothing has woken, so destroying runs no hook.
  if (go) engine.scene().DestroyImmediate(go);
  builder.Finish();
}

void TemplateBuilder::ReportAt(const std::string& source, const std::string& path, const std::string& what) {
  engine_.resources().ReportError(source, source + ": " + (path.empty() ? "/" : path) + ": " + what);
}

// `templateRoot` is null for the root node of a template; the object made for that node then
// becomes the root for its descendants, from which their child-path references start. `path` is
// the node's JSON path inside `source`, empty at the root.
GameObject* TemplateBuilder::BuildNode(const json& node, const std::string& source, const std::string& path, Transform* parent,
                                       GameObject* templateRoot) {
  if (!node.is_object()) {
    ReportAt(source, path, ExpectedText("an object", node));
    return nullptr;
  }
  if (node.contains("template")) {
    const json& ref = node["template"];
    const std::string where = source + ": " + path + "/template";
    if (!ref.is_string() || ref.get_ref<const std::string&>().empty()) {
      ReportAt(source, path + "/template", ExpectedText("a template path", ref));
      return nullptr;
    }
    const std::string tpath = ref.get<std::string>();
    std::string error;
    auto nested = engine_.resources().TryLoad<Template>(tpath, &error);
    if (!nested) {
      FieldReader::ReportLoadFailure(engine_.resources(), where, tpath, Template::kResourceKind, error);
      return nullptr;
    }
    // Only templates still being built count, so siblings may use the same one. If A nests B and B
    // nests A, `building_` is [A, B] when A comes up again, and the node is refused instead of
    // recursing forever.
    if (std::find(building_.begin(), building_.end(), nested->source()) != building_.end()) {
      ReportAt(source, path + "/template", "template \"" + tpath + "\" contains itself");
      return nullptr;
    }
    building_.push_back(nested->source());
    // The null template root makes references in the nested file start from its own root, and the
    // path restarts because errors now name that file.
    GameObject* go = BuildNode(nested->root(), nested->source(), "", parent, nullptr);
    building_.pop_back();
    if (!go) return nullptr;
    // The outer node's own values replace the nested template's.
    FieldReader r(engine_, node, source, path, templateRoot ? *templateRoot : *go);
    r.Raw("template");
    // The nested object's current name is the default, so an outer node without "name" keeps it.
    // This branch returns early: "components" and "children" beside "template" are not read.
    std::string name = go->name();
    r.Read("name", name);
    go->SetName(std::move(name));
    ApplyPlacement(r, *go);
    return go;
  }

  GameObject* go = scene_.CreateObject("GameObject", parent);
  GameObject& root = templateRoot ? *templateRoot : *go;
  FieldReader r(engine_, node, source, path, root);
  std::string name = go->name();
  r.Read("name", name);
  go->SetName(std::move(name));
  ApplyPlacement(r, *go);
  if (const json* list = r.Raw("components")) BuildComponents(*list, source, path + "/components", *go, root);
  if (const json* kids = r.Raw("children")) {
    if (!kids->is_array()) {
      r.Error("children", ExpectedText("a list", *kids));
    } else {
      for (size_t i = 0; i < kids->size(); ++i)
        BuildNode((*kids)[i], source, path + "/children/" + std::to_string(i), &go->transform(), &root);
    }
  }
  return go;
}

// Reads start from the object's current values, so an absent key changes nothing. That lets a
// nested template apply its own placement first and the outer node replace just parts of it.
void TemplateBuilder::ApplyPlacement(FieldReader& r, GameObject& go) {
  // Inactive first, so nothing below can wake up on the way.
  bool active = go.activeSelf();
  r.Read("active", active);
  go.SetActive(active);
  r.Read("layer", go.layer);
  r.Read("tag", go.tag);
  Transform& t = go.transform();
  Vec3 position = t.localPosition();
  r.Read("position", position);
  t.SetLocalPosition(position);
  // A single number turns about z: 90 gives Euler angles (0, 0, 90). Null counts as absent.
  if (const json* rot = r.Raw("rotation"); rot && !rot->is_null()) {
    Vec3 euler;
    DecodeError error;
    if (rot->is_number()) t.SetLocalEulerAngles({0, 0, rot->get<float>()});
    else if (DecodeJson(*rot, euler, error)) t.SetLocalEulerAngles(euler);
    else r.Error("rotation", "expected degrees about z or [x, y, z]");
  }
  // One number scales all axes: 2 gives (2, 2, 2). A pair [2, 3] gives (2, 3, 1).
  if (const json* scale = r.Raw("scale"); scale && !scale->is_null()) {
    Vec3 s;
    DecodeError error;
    if (scale->is_number()) {
      float k = scale->get<float>();
      t.SetLocalScale({k, k, k});
    } else if (DecodeJson(*scale, s, error)) {
      // A flat scale [x, y] leaves depth alone.
      bool hasZ = scale->is_array() ? scale->size() > 2 : scale->contains("z");
      t.SetLocalScale({s.x, s.y, hasZ ? s.z : 1.0f});
    } else {
      r.Error("scale", "expected one number or [x, y, z]");
    }
  }
}

void TemplateBuilder::BuildComponents(const json& list, const std::string& source, const std::string& path, GameObject& go,
                                      GameObject& templateRoot) {
  if (!list.is_array()) {
    ReportAt(source, path, ExpectedText("a list", list));
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const json& node = list[i];
    std::string at = path + "/" + std::to_string(i);
    if (!node.is_object()) {
      ReportAt(source, at, ExpectedText("an object", node));
      continue;
    }
    auto type = node.find("type");
    if (type == node.end() || !type->is_string()) {
      ReportAt(source, at, type == node.end() ? std::string("missing \"type\"") : "type: " + ExpectedText("a text", *type));
      continue;
    }
    const std::string& name = type->get_ref<const std::string&>();
    std::unique_ptr<Component> created = registry_.Create(name);
    if (!created) {
      ReportAt(source, at, "unknown component type \"" + name + "\"");
      continue;
    }
    Component* c = go.AddComponent(std::move(created));
    FieldReader r(engine_, node, source, std::move(at), templateRoot);
    bool enabled = true;
    r.Read("enabled", enabled);
    registry_.LoadFields(name, *c, r);
    if (!enabled) c->SetEnabled(false);
    // The reader lives for one component only, so its references move to the builder, which binds
    // them once the whole tree exists.
    for (auto& ref : r.TakeRefs()) refs_.push_back(std::move(ref));
  }
}

}  // namespace rp

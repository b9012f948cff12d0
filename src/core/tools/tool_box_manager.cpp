/*
 * Brings a tool into the scene for an action kind and works out where it appears. Spawn finds the
 * kind's row and gets the template from the tool families, while SpawnTool is handed template and
 * position by its caller; both end in Create, which builds, places, records and initializes the
 * tool. Each request clears curToolSpawn_ first and only Create sets it, so after a failed request
 * it reads null, not the earlier tool. Positions come from WorldPointOf, which reads scene objects
 * and UI rectangles alike.
 */
#include "core/tools/tool_box_manager.h"

#include <algorithm>

#include "core/tools/i_spawn.h"
#include "core/tools/tool_families.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/template.h"
#include "engine/template_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace rp {

namespace {

using P = ToolBoxManager::SpawnPlace;

// Spawn takes the first row whose kind matches, so a second row for the same kind would never be
// reached. A kind without a row gets no tool and no log line, even when a family brings one.
constexpr ToolBoxManager::SpawnEntry kSpawnTable[] = {
    {TypeOfAction::StickAcne, P::SpawnPoint},
    {TypeOfAction::FoamCleanser, P::SpawnPoint},
    {TypeOfAction::HandClean, P::SpawnPoint},
    {TypeOfAction::ClearFoam, P::SpawnPoint},
    {TypeOfAction::SkinMask, P::BoxPoint},
    {TypeOfAction::Foundation, P::SpawnPoint},
    {TypeOfAction::ApplyFoundation, P::SpawnPoint},
    {TypeOfAction::CleaningForcep, P::SpawnPoint},
    {TypeOfAction::Bandage, P::SpawnPoint},
    {TypeOfAction::EyeMask, P::SpawnPoint},
    {TypeOfAction::BrushAcnePeek, P::SpawnPoint},
    {TypeOfAction::Scissors, P::SpawnPoint},
    {TypeOfAction::BrushEyeShadow, P::SpawnPoint},
    {TypeOfAction::Razor, P::SpawnPoint},
    {TypeOfAction::BrushEyebrow, P::SpawnPoint},
    {TypeOfAction::BrushEyeLiner, P::SpawnPoint},
    {TypeOfAction::Mascara, P::SpawnPoint},
    {TypeOfAction::Len, P::SpawnPoint},
    {TypeOfAction::BrushFaceContour, P::SpawnPoint},
    {TypeOfAction::BrushNoseContour, P::SpawnPoint},
    {TypeOfAction::BrushNoseHighLight, P::SpawnPoint},
    {TypeOfAction::FaceBlush, P::SpawnPoint},
    {TypeOfAction::Lip, P::SpawnPoint},
    {TypeOfAction::EyeLash, P::SpawnPoint},
    {TypeOfAction::ScissorHairBeard, P::SpawnPoint},
    {TypeOfAction::Shower, P::SpawnPoint},
    {TypeOfAction::Tape, P::SpawnPoint},
    {TypeOfAction::ShaveFoam, P::TwiceSpawnPoint},
    {TypeOfAction::RazorBeard, P::SpawnPoint},
    {TypeOfAction::Moiture, P::BoxPoint},
    {TypeOfAction::HandMoiture, P::SpawnPoint},
};

// The canvas that lays out `go`: the outermost enabled canvas above it.
Canvas* RootCanvasOf(GameObject& go) {
  Canvas* canvas = go.GetComponentInParent<Canvas>();
  while (canvas && !canvas->isRootCanvas()) {
    // The search goes on from the parent, because starting at the canvas's own object would find
    // the same canvas again. When nothing encloses it, the last canvas found is kept.
    Transform* up = canvas->transform().parent();
    Canvas* outer = up ? up->gameObject().GetComponentInParent<Canvas>() : nullptr;
    if (!outer) break;
    canvas = outer;
  }
  return canvas;
}

}  // namespace

std::span<const ToolBoxManager::SpawnEntry> ToolBoxManager::SpawnTable() { return kSpawnTable; }

// The cast goes from Component across to the interface; a null reference casts to null, so a tool
// that is gone reads as none.
ISpawn* ToolBoxManager::curToolSpawn() const { return dynamic_cast<ISpawn*>(curToolSpawn_.get()); }

Vec3 ToolBoxManager::PosSpawnToolMakeUp() const {
  Vec3 p = WorldPointOf(posSpawnToolMakeUp, "posSpawnToolMakeUp");
  // Drops the z, so (3, -2, 7) becomes (3, -2, 0), and TwiceSpawnPoint then gives (6, -4, 0).
  return {p.x, p.y, 0};
}

Vec3 ToolBoxManager::PosSpawnBoxToolMakeUp() const { return WorldPointOf(posSpawnBox, "posSpawnBox"); }

Vec3 ToolBoxManager::PosEndBoxToolMakeUp() const { return WorldPointOf(posEndBox, "posEndBox"); }

GameObject* ToolBoxManager::Spawn(TypeOfAction kind) {
  curToolSpawn_ = nullptr;
  auto row = std::find_if(std::begin(kSpawnTable), std::end(kSpawnTable),
                          [kind](const SpawnEntry& e) { return e.kind == kind; });
  if (row == std::end(kSpawnTable)) return nullptr;
  const std::shared_ptr<Template> tmpl = ToolFamilies::Of(engine()).ToolTemplate(engine(), kind);
  if (!tmpl) {
    // Only a kind without a family is logged here; when a family exists but its template does not
    // load, the resources have logged that.
    if (!ToolFamilies::Of(engine()).ToolFamilyOf(kind))
      Log().error("ToolBoxManager: no tool family brings the tool of {}, so the action has no tool", ToString(kind));
    return nullptr;
  }
  Vec3 position;
  switch (row->place) {
    case SpawnPlace::SpawnPoint: position = PosSpawnToolMakeUp(); break;
    case SpawnPlace::TwiceSpawnPoint: position = PosSpawnToolMakeUp() * 2; break;
    case SpawnPlace::BoxPoint: position = PosSpawnBoxToolMakeUp(); break;
  }
  return Create(*tmpl, position);
}

GameObject* ToolBoxManager::SpawnTool(const std::shared_ptr<Template>& tmpl, Vec3 position, const char* what) {
  curToolSpawn_ = nullptr;
  if (!tmpl) {
    Log().error("ToolBoxManager: no template for {}, so it is not brought out", what);
    return nullptr;
  }
  return Create(*tmpl, position);
}

GameObject* ToolBoxManager::Create(const Template& tmpl, Vec3 position) {
  GameObject* root = nullptr;
  {
    // The root gets its position between Build and Finish, so the tool's parts wake with it
    // already in place. The inner scope ends the builder before the component search and
    // Initialize below.
    TemplateBuilder builder(engine());
    root = builder.Build(tmpl, nullptr);
    if (root) root->transform().SetPosition(position);
    builder.Finish();
  }
  if (!root) return nullptr;
  ISpawn* spawn = root->GetComponentInChildren<ISpawn>(true);
  // The root is still returned in this case, so a non-null result does not prove that the tool was
  // initialized.
  if (!spawn) {
    Log().error("{}: the tool has no spawnable component, so nothing starts it", tmpl.source());
    return root;
  }
  // Recorded before Initialize, so code run from there can already read curToolSpawn(). If
  // Initialize brings out another tool through SpawnTool, that one stays recorded, as nothing is
  // written afterwards.
  curToolSpawn_ = Ref<Component>(dynamic_cast<Component*>(spawn));
  spawn->Initialize();
  return root;
}

Vec3 ToolBoxManager::WorldPointOf(const Ref<GameObject>& object, const char* field) const {
  GameObject* go = object.get();
  if (!go) {
    Log().error("ToolBoxManager: \"{}\" is not set; tools use the world origin instead", field);
    return {};
  }
  Vec3 position = go->transform().position();
  if (!go->GetComponent<RectTransform>()) return position;
  Canvas* canvas = RootCanvasOf(*go);
  Camera* camera = Camera::main(engine());
  if (!canvas || !camera) return position;
  // Under a canvas, world space is screen pixels: take the world point the camera shows
  // there, at the rectangle's own depth.
  canvas->UpdateLayout();
  // Read again because the layout update may have moved the rectangle since the first reading.
  position = go->transform().position();
  // ScreenToWorldPoint takes a depth measured from the camera, not a world z: a rectangle at z = 0
  // and a camera at z = -10 give 10.
  float distance = position.z - camera->transform().position().z;
  return camera->ScreenToWorldPoint({position.x, position.y, distance});
}

}  // namespace rp

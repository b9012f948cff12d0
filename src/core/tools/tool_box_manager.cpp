#include "core/tools/tool_box_manager.h"

#include <algorithm>

#include "core/tools/i_spawn.h"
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

using M = ToolBoxManager;
using P = ToolBoxManager::SpawnPlace;

constexpr ToolBoxManager::SpawnEntry kSpawnTable[] = {
    {TypeOfAction::StickAcne, "acneStickPrefab", &M::acneStickPrefab, P::SpawnPoint},
    {TypeOfAction::FoamCleanser, "foamCleanser", &M::foamCleanser, P::SpawnPoint},
    {TypeOfAction::HandClean, "handClean", &M::handClean, P::SpawnPoint},
    {TypeOfAction::ClearFoam, "clearFoam", &M::clearFoam, P::SpawnPoint},
    {TypeOfAction::SkinMask, "boxMask", &M::boxMask, P::BoxPoint},
    {TypeOfAction::Foundation, "foundation", &M::foundation, P::SpawnPoint},
    {TypeOfAction::ApplyFoundation, "applyFoundation", &M::applyFoundation, P::SpawnPoint},
    {TypeOfAction::CleaningForcep, "cleaningForcep", &M::cleaningForcep, P::SpawnPoint},
    {TypeOfAction::Bandage, "bandage", &M::bandage, P::SpawnPoint},
    {TypeOfAction::EyeMask, "eyeMask", &M::eyeMask, P::SpawnPoint},
    {TypeOfAction::BrushAcnePeek, "acnePeek", &M::acnePeek, P::SpawnPoint},
    {TypeOfAction::Scissors, "scissors", &M::scissors, P::SpawnPoint},
    {TypeOfAction::BrushEyeShadow, "brushEyeShadow", &M::brushEyeShadow, P::SpawnPoint},
    {TypeOfAction::Razor, "razor", &M::razor, P::SpawnPoint},
    {TypeOfAction::BrushEyebrow, "brushEyebrow", &M::brushEyebrow, P::SpawnPoint},
    {TypeOfAction::BrushEyeLiner, "brushEyeLiner", &M::brushEyeLiner, P::SpawnPoint},
    {TypeOfAction::Mascara, "mascara", &M::mascara, P::SpawnPoint},
    {TypeOfAction::Len, "len", &M::len, P::SpawnPoint},
    {TypeOfAction::BrushFaceContour, "brushFaceContour", &M::brushFaceContour, P::SpawnPoint},
    {TypeOfAction::BrushNoseContour, "brushNoseContour", &M::brushNoseContour, P::SpawnPoint},
    {TypeOfAction::BrushNoseHighLight, "brushNoseHighLight", &M::brushNoseHighLight, P::SpawnPoint},
    {TypeOfAction::FaceBlush, "brushFaceBlush", &M::brushFaceBlush, P::SpawnPoint},
    {TypeOfAction::Lip, "brushLip", &M::brushLip, P::SpawnPoint},
    {TypeOfAction::EyeLash, "eyeLashTool", &M::eyeLashTool, P::SpawnPoint},
    {TypeOfAction::ScissorHairBeard, "scssisorHairBeard", &M::scssisorHairBeard, P::SpawnPoint},
    {TypeOfAction::Shower, "shower", &M::shower, P::SpawnPoint},
    {TypeOfAction::Tape, "tapeTool", &M::tapeTool, P::SpawnPoint},
    {TypeOfAction::ShaveFoam, "shaveFoam", &M::shaveFoam, P::TwiceSpawnPoint},
    {TypeOfAction::RazorBeard, "razorBeard", &M::razorBeard, P::SpawnPoint},
    {TypeOfAction::Moiture, "boxMoiture", &M::boxMoiture, P::BoxPoint},
    {TypeOfAction::HandMoiture, "handMoiture", &M::handMoiture, P::SpawnPoint},
};

// The canvas that lays out `go`: the outermost enabled canvas above it.
Canvas* RootCanvasOf(GameObject& go) {
  Canvas* canvas = go.GetComponentInParent<Canvas>();
  while (canvas && !canvas->isRootCanvas()) {
    Transform* up = canvas->transform().parent();
    Canvas* outer = up ? up->gameObject().GetComponentInParent<Canvas>() : nullptr;
    if (!outer) break;
    canvas = outer;
  }
  return canvas;
}

}  // namespace

std::span<const ToolBoxManager::SpawnEntry> ToolBoxManager::SpawnTable() { return kSpawnTable; }

ISpawn* ToolBoxManager::curToolSpawn() const { return dynamic_cast<ISpawn*>(curToolSpawn_.get()); }

Vec3 ToolBoxManager::PosSpawnToolMakeUp() const {
  Vec3 p = WorldPointOf(posSpawnToolMakeUp, "posSpawnToolMakeUp");
  return {p.x, p.y, 0};
}

Vec3 ToolBoxManager::PosSpawnBoxToolMakeUp() const { return WorldPointOf(posSpawnBox, "posSpawnBox"); }

Vec3 ToolBoxManager::PosEndBoxToolMakeUp() const { return WorldPointOf(posEndBox, "posEndBox"); }

GameObject* ToolBoxManager::Spawn(TypeOfAction kind) {
  curToolSpawn_ = nullptr;
  auto row = std::find_if(std::begin(kSpawnTable), std::end(kSpawnTable),
                          [kind](const SpawnEntry& e) { return e.kind == kind; });
  if (row == std::end(kSpawnTable)) return nullptr;
  const std::shared_ptr<Template>& tmpl = this->*(row->tmpl);
  if (!tmpl) {
    Log().error("ToolBoxManager: no tool template in \"{}\", so {} brings no tool", row->field, ToString(kind));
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

GameObject* ToolBoxManager::SpawnAcneStickEnd(Vec3 position) {
  curToolSpawn_ = nullptr;
  if (!acneStickEndPrefab) {
    Log().error("ToolBoxManager: no tool template in \"acneStickEndPrefab\", so the acne stick has no end part");
    return nullptr;
  }
  return Create(*acneStickEndPrefab, position);
}

GameObject* ToolBoxManager::Create(const Template& tmpl, Vec3 position) {
  GameObject* root = nullptr;
  {
    TemplateBuilder builder(engine());
    root = builder.Build(tmpl, nullptr);
    if (root) root->transform().SetPosition(position);
    builder.Finish();
  }
  if (!root) return nullptr;
  ISpawn* spawn = root->GetComponentInChildren<ISpawn>(true);
  if (!spawn) {
    Log().error("{}: the tool has no spawnable component, so nothing starts it", tmpl.source());
    return root;
  }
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
  position = go->transform().position();
  float distance = position.z - camera->transform().position().z;
  return camera->ScreenToWorldPoint({position.x, position.y, distance});
}

}  // namespace rp

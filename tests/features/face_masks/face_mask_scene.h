#pragma once
// The face-mask tests' world: the tool world over the shipped resources with the mask,
// eyes and face-mask families, a small face of its own (the sheet mask's layers over dull
// skin, two dark circles with their coordinator, the right one first), a feedback outlet
// that records and recorders on the channels the family talks on. Header-only.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/events/rx_manager.h"
#include "core/flow/feedback_hook.h"
#include "core/flow/game_flow_hooks.h"
#include "engine/game_object.h"
#include "engine/render/sprite.h"
#include "engine/template.h"
#include "features/eyes/eyes_family.h"
#include "features/face_masks/dark_eye_handle.h"
#include "features/face_masks/eye_dark.h"
#include "features/face_masks/face_masks_family.h"
#include "features/face_masks/skin_mask.h"
#include "features/masks/masks_family.h"
#include "support/recording_feedback.h"
#include "support/tool_world.h"

namespace rp::test {

inline constexpr Vec2 kRightCircle{1.5f, 0.4f};
inline constexpr Vec2 kLeftCircle{-1.5f, 0.4f};

inline const char* kMaskFace = R"({
  "name": "Face",
  "children": [
    { "name": "Dull", "components": [ { "type": "SpriteRenderer", "sprite": "Sprites/Effects/brush_soft_round.svg" },
                                      { "type": "FaceAfterSkinMask" } ] },
    { "name": "SkinMask", "components": [ { "type": "SkinMask", "spriteBefore": "SkinMask/Cream",
                                            "spriteAfter": "SkinMask/Dried", "suggest": "SkinMask/Hint" } ],
      "children": [
        { "name": "Cream", "position": [0, 1.2, 0], "scale": [5, 6, 1], "components": [
            { "type": "SpriteRenderer", "sprite": "Sprites/Effects/brush_soft_round.svg", "color": [1, 1, 1, 0] } ] },
        { "name": "Dried", "position": [0, 1.2, 0], "components": [
            { "type": "SpriteRenderer", "sprite": "Sprites/Effects/brush_soft_round.svg", "color": [1, 1, 1, 0] } ] },
        { "name": "Hint", "active": false } ] },
    { "name": "DarkEyes", "components": [ { "type": "DarkEyeHandle" } ], "children": [
        { "name": "Right", "position": [1.5, 0.4, 0], "components": [
            { "type": "EyeDark", "sprite": "DarkEyes/Right/Circle", "suggest": "DarkEyes/Right/Hint",
              "spriteEyeMaskBefore": "DarkEyes/Right/Fresh", "spriteEyeMaskAfter": "DarkEyes/Right/Used" },
            { "type": "BoxCollider2D", "isTrigger": true, "size": [1.2, 0.6] } ],
          "children": [ { "name": "Circle", "components": [ { "type": "SpriteRenderer" } ] },
                        { "name": "Fresh", "components": [ { "type": "SpriteRenderer", "color": [1, 1, 1, 0] } ] },
                        { "name": "Used", "components": [ { "type": "SpriteRenderer", "color": [1, 1, 1, 0] } ] },
                        { "name": "Hint", "active": false } ] },
        { "name": "Left", "position": [-1.5, 0.4, 0], "components": [
            { "type": "EyeDark", "sprite": "DarkEyes/Left/Circle", "suggest": "DarkEyes/Left/Hint",
              "spriteEyeMaskBefore": "DarkEyes/Left/Fresh", "spriteEyeMaskAfter": "DarkEyes/Left/Used" },
            { "type": "BoxCollider2D", "isTrigger": true, "size": [1.2, 0.6] } ],
          "children": [ { "name": "Circle", "components": [ { "type": "SpriteRenderer" } ] },
                        { "name": "Fresh", "components": [ { "type": "SpriteRenderer", "color": [1, 1, 1, 0] } ] },
                        { "name": "Used", "components": [ { "type": "SpriteRenderer", "color": [1, 1, 1, 0] } ] },
                        { "name": "Hint", "active": false } ] } ] }
  ]
})";

struct FaceMaskScene : ToolWorld {
  static constexpr int kLevel = 6;  // the story level with the face masks

  FaceMaskScene() : ToolWorld({"", false, true}) {
    AddFamily<MasksFamily>();
    AddFamily<EyesFamily>();
    AddFamily<FaceMasksFamily>();
    GameObject* boxPoint = engine.scene().CreateObject("BoxPoint");
    boxPoint->transform().SetPosition({2.5f, -4.5f, 0});
    GameObject* boxEnd = engine.scene().CreateObject("BoxEnd");
    boxEnd->transform().SetPosition({9, -4.5f, 0});
    box->posSpawnBox = Ref<GameObject>(boxPoint);
    box->posEndBox = Ref<GameObject>(boxEnd);
    FeedbackHook::Set(engine, feedback);
    // The mask brush takes its colours from the level's data.
    GameFlowHooks::Of(engine).story().SetLevelStory(kLevel);
    face = Instantiate(engine, *Template::FromJson(nlohmann::json::parse(kMaskFace), "mask face"));
    mask = face->GetComponentInChildren<SkinMask>();
    right = face->FindChild("DarkEyes")->FindChild("Right")->GetComponent<EyeDark>();
    left = face->FindChild("DarkEyes")->FindChild("Left")->GetComponent<EyeDark>();
    RxManager::ActiveTool().Subscribe([this](const TypeOfAction& k) { arrivals.push_back(k); });
    RxManager::DoneActionMakeUp().Subscribe([this](const bool&) { ++actionsDone; });
    RxManager::DoneBrush().Subscribe([this](const TypeOfAction& k) { brushesDone.push_back(k); });
    RxManager::NewSkinMask().Subscribe([this](const Vec3& p) { maskPages.push_back(p); });
    RxManager::NewEyeMask().Subscribe([this](const Vec3& p) { patchPages.push_back(p); });
    Tick();
  }

  // Ticks until `done` holds or `seconds` of game time have gone; true when it held.
  template <class F>
  bool TickUntil(F done, float seconds = 10) {
    for (int i = 0; i < int(seconds / kFrame) && !done(); ++i) Tick();
    return done();
  }
  // A patch pick whose right side is (fresh, used, back).
  DataPick PatchPick() {
    DataPick pick;
    for (const char* name : {"fresh", "used", "back"}) pick._dataRight.ListSprite.push_back(Picture(name));
    pick._dataLeft = pick._dataRight;
    pick.SetData(0, TypeOfAction::EyeMask);
    return pick;
  }
  static std::shared_ptr<Sprite> Picture(const char* name) {
    return Sprite::FromImage(Image{1, 1, {255, 255, 255, 255}}, name);
  }
  // Takes the tool where it is and puts it on `to` in one jump, holding still a few frames
  // so the physics step sees the contact, then lets go.
  void DragOnto(GameObject& tool, Vec2 to) {
    Down(tool.transform().position().xy());
    Tick();
    MoveTo(to);
    Tick(4);
    Up(to);
    Tick(2);
  }

  std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
  GameObject* face = nullptr;
  SkinMask* mask = nullptr;
  EyeDark* right = nullptr;
  EyeDark* left = nullptr;
  std::vector<TypeOfAction> arrivals, brushesDone;
  std::vector<Vec3> maskPages, patchPages;
  int actionsDone = 0;
};

}  // namespace rp::test

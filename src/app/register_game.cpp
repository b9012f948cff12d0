/*
 * Tells an engine which component types, tool families and feature services the game consists of,
 * and tells the content validator which assets have to load. GameApp calls RegisterGame both for
 * playing and for validating, so the two know the same components. When playing, it runs before
 * the main scene is instantiated. RegisterGameContent is used for validation only, and the
 * validator works through what was added there in its own Run.
 */
#include "app/register_game.h"

#include "audio/install_audio.h"
#include "audio/localization_check.h"
#include "autoplay/accessories/accessories_play.h"
#include "autoplay/acne/acne_play.h"
#include "autoplay/brows_lashes/brows_lashes_play.h"
#include "autoplay/cleansing/cleansing_play.h"
#include "autoplay/eye_shadow/eye_shadow_play.h"
#include "autoplay/eyes/eyes_play.h"
#include "autoplay/face_makeup/face_makeup_play.h"
#include "autoplay/face_masks/face_masks_play.h"
#include "autoplay/foundation/foundation_play.h"
#include "autoplay/hair/hair_play.h"
#include "autoplay/shaving/shaving_play.h"
#include "autoplay/strategy_table.h"
#include "autoplay/wound_care/wound_care_play.h"
#include "common/register_common_components.h"
#include "core/character/register_character_components.h"
#include "core/data/data_option_char.h"
#include "core/data/so_color.h"
#include "core/data/so_data_money.h"
#include "core/data/so_diff_make_up.h"
#include "core/data/so_option.h"
#include "core/data/so_pos_local_make_up.h"
#include "core/data/so_progress_icon.h"
#include "core/data/so_purl.h"
#include "core/data/so_sound.h"
#include "core/data/so_story_select_item.h"
#include "core/data/steps_make_up.h"
#include "core/data/zoom_camera_data.h"
#include "core/sequencer/playable_levels_check.h"
#include "core/sequencer/register_sequencer_components.h"
#include "core/tools/register_tool_components.h"
#include "core/tools/tool_families.h"
#include "album/install_album.h"
#include "bonus/install_bonus.h"
#include "bonus/register_bonus_components.h"
#include "decor/install_decor.h"
#include "decor/register_decor_components.h"
#include "engine/anim/skeleton_data.h"
#include "engine/audio/audio_mixer.h"
#include "engine/component_registry.h"
#include "engine/content_validator.h"
#include "engine/engine.h"
#include "engine/field_reader.h"
#include "engine/ui/button.h"
#include "features/accessories/accessories_family.h"
#include "features/acne/acne_family.h"
#include "features/brows_lashes/brows_lashes_family.h"
#include "features/cleansing/cleansing_family.h"
#include "features/eye_shadow/eye_shadow_family.h"
#include "features/eyes/eyes_family.h"
#include "features/face_makeup/face_makeup_family.h"
#include "features/face_masks/face_masks_family.h"
#include "features/foundation/foundation_family.h"
#include "features/hair/hair_family.h"
#include "features/masks/masks_family.h"
#include "features/shaving/shaving_family.h"
#include "features/wound_care/wound_care_family.h"
#include "sdk/force_update/kovrin_popup_force_update_language.h"
#include "sdk/force_update/register_force_update_components.h"
#include "platform/register_platform_components.h"
#include "sdk/attribution/kovrin_adjust_settings.h"
#include "story/install_story.h"
#include "story/register_story_components.h"
#include "ui/register_ui_game_components.h"

namespace rp {

namespace {

// Adds family F to the engine's tool families (its components into the registry) and, when
// given, how the built-in player plays it.
template <class F>
void AddFamily(Engine& engine, void (*addPlay)(StrategyTable&) = nullptr) {
  // The family object is handed over to the engine's ToolFamilies, together with the same registry
  // that RegisterGame fills.
  ToolFamilies::Of(engine).Add(std::make_unique<F>(), engine.Service<ComponentRegistry>());
  // Null for a family added without a way to play it, as MasksFamily is below; its components are
  // registered all the same.
  if (addPlay) addPlay(StrategyTable::Of(engine));
}

}  // namespace

// A new tool family needs a line here, which is what brings its components into the registry. The
// second argument is what gives the built-in player its way to play the family.
void AddToolFamilies(Engine& engine) {
  AddFamily<MasksFamily>(engine);
  AddFamily<EyesFamily>(engine, AddEyesPlay);
  AddFamily<AcneFamily>(engine, AddAcnePlay);
  AddFamily<EyeShadowFamily>(engine, AddEyeShadowPlay);
  AddFamily<FaceMakeupFamily>(engine, AddFaceMakeupPlay);
  AddFamily<AccessoriesFamily>(engine, AddAccessoriesPlay);
  AddFamily<HairFamily>(engine, AddHairPlay);
  AddFamily<BrowsLashesFamily>(engine, AddBrowsLashesPlay);
  AddFamily<ShavingFamily>(engine, AddShavingPlay);
  AddFamily<FaceMasksFamily>(engine, AddFaceMasksPlay);
  AddFamily<CleansingFamily>(engine, AddCleansingPlay);
  AddFamily<FoundationFamily>(engine, AddFoundationPlay);
  AddFamily<WoundCareFamily>(engine, AddWoundCarePlay);
}

// Fills the engine's one component registry and installs the services of the features. Everything
// a scene or template uses has to be registered by the time it is instantiated, so a new component
// type belongs in one of these calls.
void RegisterGame(Engine& engine) {
  ComponentRegistry& registry = engine.Service<ComponentRegistry>();
  RegisterCommonComponents(registry);
  RegisterToolComponents(registry);
  RegisterCharacterComponents(registry);
  RegisterSequencerComponents(registry);
  // Takes the engine instead of the registry, because the families and the play strategies are
  // kept in engine services of their own.
  AddToolFamilies(engine);
  RegisterUiGameComponents(registry);
  kovrin::RegisterForceUpdateComponents(registry);
  RegisterPlatformComponents(registry);
  // The Install calls take the whole engine, while the Register calls around them need only the
  // registry.
  InstallAudio(engine);
  RegisterStoryComponents(registry);
  InstallStory(engine);
  InstallDecor(engine);
  InstallAlbum(engine);
  InstallBonus(engine);
}

// Lists what the validator has to look at. Each AddDataAsset line pairs a type with the path it is
// loaded from, so an asset kind that gets a new folder needs a new line here, or it goes
// unchecked.
void RegisterGameContent(ContentValidator& v) {
  // The same constant that GameApp::Start instantiates, so the check covers the scene the game
  // really opens.
  v.RequireTemplate(kMainScene, "the game opens this scene at start");
  // The checks are handed over as functions that receive an engine, for rules that go beyond
  // loading a single asset.
  v.AddCheck([](Engine& engine) { PlayableLevelsCheck::Run(engine, kMainScene); });
  v.AddDataAsset<SO_DataMoney>("SO_DATA/DataMoney");
  v.AddDataAsset<SO_Sound>("SO_DATA/DataSound");
  v.AddDataAsset<AudioMixer>("Audio/*");
  v.AddDataAsset<SkeletonData>("Anim/*");
  v.AddDataAsset<ZoomCameraData>("SO_DATA/ZoomCameraData");
  v.AddDataAsset<SO_StorySelectItem>("SO_DATA/StorySelectItem");
  // The star in the middle stands for the folder name, so one line covers that asset in each
  // matching folder under SO_DATA.
  v.AddDataAsset<StepsMakeUp>("SO_DATA/*/StepsMakeUp");
  v.AddDataAsset<DataOptionChar>("SO_DATA/*/DataOptionChar");
  v.AddDataAsset<SO_ProgressIcon>("SO_DATA/*/DataIcon");
  v.AddDataAsset<SO_Color>("SO_DATA/*/Color/*");
  // The eye shadow colours are the same type as the line above but lie one folder deeper, so they
  // have a pattern of their own.
  v.AddDataAsset<SO_Color>("SO_DATA/*/Color/EyeShadow/*");
  v.AddDataAsset<SO_PosLocalMakeUp>("SO_DATA/*/PosLocal/*");
  v.AddDataAsset<SO_Purl>("SO_DATA/*/DataPurl/*");
  v.AddDataAsset<SO_DiffMakeUp>("SO_DATA/*/DataDiff/*");
  v.AddDataAsset<SO_Option>("SO_DATA/*/DataOption/*");
  v.AddDataAsset<kovrin::KovrinPopupForceUpdateLanguage>("Kovrin/KovrinPopupForceUpdateLanguage");
  v.AddCheck([](Engine& engine) { LocalizationCheck::Run(engine); });
  // The path comes from the settings class itself, which keeps this check in step with it if the
  // path changes.
  v.AddDataAsset<kovrin::KovrinAdjustSettings>(kovrin::KovrinAdjustSettings::kPath);
  // The platform, decor and bonus parts add their own content, so their assets are listed with
  // them and not here.
  RegisterPlatformContent(v);
  RegisterDecorContent(v);
  RegisterBonusContent(v);
}

}  // namespace rp

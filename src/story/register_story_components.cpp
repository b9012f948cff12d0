/*
 * Ties each type name used in templates to a component class and, where there are fields to fill,
 * to a reader that fetches them by name. The strings are the contract with the templates: a C++
 * member can be renamed freely, but a changed string no longer matches existing templates.
 * ComponentRef links a component, Object a game object, Asset an asset, and Read takes a plain
 * value.
 */
#include "story/register_story_components.h"

#include "engine/component_registry.h"
#include "engine/field_reader.h"
#include "engine/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "story/help_her_panel.h"
#include "story/story1.h"
#include "story/story2.h"
#include "story/story4.h"
#include "story/story5.h"
#include "story/story6.h"
#include "story/story_panel.h"
#include "story/story_scene.h"
#include "story/story_select_item.h"
#include "story/story_select_panel.h"
#include "story/text_controller.h"
#include "story/text_help_her.h"

namespace rp {

namespace {

// Shared by both text components, so a field added here is read for each of them.
void ReadText(TextController& c, FieldReader& r) {
  r.ComponentRef("textRef", c.textRef);
  r.Object("finger", c.finger);
  r.Read("letterDelay", c.letterDelay);
  r.Read("_localizationKey", c._localizationKey);
}

}  // namespace

void RegisterStoryComponents(ComponentRegistry& registry) {
  // No reader is needed: Story1 gathers its scenes and lines from its children when it wakes.
  registry.Add<Story1>("Story1");
  registry.Add<Story2>("Story2", [](Story2& c, FieldReader& r) {
    r.Object("character", c.character);
    r.Object("bonngu", c.bonngu);
  });
  registry.Add<Story4>("Story4");
  registry.Add<Story5>("Story5");
  registry.Add<Story6>("Story6");
  // The template name is "Scene", not the class name.
  registry.Add<StoryScene>("Scene", [](StoryScene& c, FieldReader& r) {
    r.Read("timeFade", c.timeFade);
    r.ComponentRef("bg", c.bg);
  });
  registry.Add<TextController>("TextController", ReadText);
  // Passes the component on as a TextController, so only the fields common to both are read.
  registry.Add<TextHelpHer>("TextHelpHer", [](TextHelpHer& c, FieldReader& r) { ReadText(c, r); });
  // HelpHerPanel checks both references before use, so a template may lack either; the panel then
  // logs an error.
  registry.Add<HelpHerPanel>("HelpHerPanel", [](HelpHerPanel& c, FieldReader& r) {
    r.ComponentRef("btnHelpHer", c.btnHelpHer);
    r.ComponentRef("textHelpHer", c.textHelpHer);
  });
  registry.Add<StoryPanel>("StoryPanel");
  registry.Add<StorySelectPanel>("StorySelectPanel", [](StorySelectPanel& c, FieldReader& r) {
    r.ComponentRef("content", c.content);
    r.Asset("_dataSelectItem", c._dataSelectItem);
    r.ComponentRef("scrollView", c.scrollView);
    r.ComponentRef("buttonBack", c.buttonBack);
    r.ComponentRef("group", c.group);
    r.Asset("itemPrefab", c.itemPrefab);
    r.Read("spacing", c.spacing);
  });
  // `_lock` is read as a whole object, the other fields as components.
  registry.Add<StorySelectItem>("StorySelectItem", [](StorySelectItem& c, FieldReader& r) {
    r.ComponentRef("frameStory", c.frameStory);
    r.ComponentRef("textLevel", c.textLevel);
    r.ComponentRef("intro", c.intro);
    r.ComponentRef("nameCharacter", c.nameCharacter);
    r.ComponentRef("progress", c.progress);
    r.ComponentRef("iconUndone", c.iconUndone);
    r.ComponentRef("iconDone", c.iconDone);
    r.ComponentRef("buttonRef", c.buttonRef);
    r.ComponentRef("group", c.group);
    r.Object("_lock", c._lock);
    r.ComponentRef("progressParent", c.progressParent);
  });
}

}  // namespace rp

/*
 * Fills one entry of the level list and keeps it current. SetData stores the entry and its level
 * and draws everything; OnEnable draws the texts and progress again from what was stored, and a
 * language change redraws the texts. The latter two do nothing while _idLevel is -1, when there is
 * no data yet. A tap ends in _selectItem, which the list supplies.
 */
#include "story/story_select_item.h"

#include <string>

#include "core/save/save_progress_make_up.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "platform/localization/localization.h"
#include "ui/screens/game_texts.h"

namespace rp {

namespace {

void Show(GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
GameObject* ObjectOf(const Ref<T>& part) {
  return part ? &part->gameObject() : nullptr;
}

}  // namespace

void StorySelectItem::Awake() {
  ButtonBase::Awake();
  if (Button* play = buttonRef.get()) play->onClick.AddListener(*this, [this] { OnClick(); });
  Localization::Of(engine()).languageChanged().Subscribe(*this, [this](const LanguageChanged&) {
    if (_idLevel != -1) ShowTexts();
  });
}

void StorySelectItem::OnEnable() {
  if (_idLevel == -1) return;
  ShowTexts();
  ShowProgress();
  ShowUnlocked();
}

void StorySelectItem::SetData(const DataStorySelectItem& _data, int _level) {
  data = _data;
  _idLevel = _level;
  if (UiImage* picture = frameStory.get()) picture->sprite = data.frameStory;
  ShowTexts();
  ShowProgress();
  ShowUnlocked();
}

void StorySelectItem::ShowTexts() {
  if (Text* label = textLevel.get()) label->text = LevelLabel(engine(), _idLevel);
  const Localization& texts = Localization::Of(engine());
  // The stored string is both the key and the fallback, so an intro without a translation is shown
  // as it stands.
  if (Text* line = intro.get()) line->text = texts.GetTranslationOr(data.intro, data.intro);
  // A name the table spells for the language's own script, else as the story gives it.
  if (Text* name = nameCharacter.get()) name->text = texts.GetTranslationOr(data.nameCharacter, data.nameCharacter);
}

void StorySelectItem::ShowProgress() {
  const SaveProgressMakeUp* save = SaveProgressMakeUp::Instance();
  // Without a save the level counts as 0, which shows "0%" and the undone mark; at 100 the
  // percentage is hidden and its text left alone.
  const int percent = save ? save->GetProgressMakeUp(_idLevel) : 0;
  const bool done = percent == 100;
  Show(ObjectOf(iconDone), done);
  Show(ObjectOf(iconUndone), !done);
  Show(ObjectOf(progress), !done);
  if (Text* text = progress.get(); text && !done) text->text = std::to_string(percent) + "%";
}

void StorySelectItem::ShowUnlocked() {
  // Sets each control explicitly, so a template authored in its locked look still comes up open.
  Show(_lock.get(), false);
  if (CanvasGroup* look = group.get()) look->alpha = 1;
  if (Button* item = _button.get()) item->interactable = true;
  if (Button* play = buttonRef.get()) {
    play->interactable = true;
    play->gameObject().SetActive(true);
  }
}

void StorySelectItem::OnClick() {
  if (_selectItem) _selectItem();
}

}  // namespace rp

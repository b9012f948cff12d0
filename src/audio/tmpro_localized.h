#pragma once
// TMProLocalized: a text whose words come from the text table under the key set in the
// template. It fills its text when it starts and again whenever the language changes; an
// empty key leaves the text alone, and a key the table cannot give in the current language
// keeps the words it has. Special texts derive from it and localize in their own way.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/subject.h"

namespace rp {

class Text;

class TMProLocalized : public Component {
 public:
  std::string _localizationKey;
  Ref<Text> text;  // the Text on this object when left empty

  const std::string& LocalizationKey() const { return _localizationKey; }

  void Start() override;
  void OnDestroy() override;
  // Fills the text in the current language.
  virtual void Localize();

 private:
  Subscription listening_;
};

}  // namespace rp

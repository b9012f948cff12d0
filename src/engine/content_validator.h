#pragma once
// The check behind `rouge-parlor --validate`: walks every .json under the resources
// folder, builds each template through the component registry (without waking anything)
// and loads each data asset through its type, opens the fonts texts are drawn with, makes
// sure the templates the game opens by name exist, runs the game's own checks across
// files (every level can be played to its end), then reports every error that was logged
// on the way. The engine knows no game data asset, so the game tells the validator which
// files are which (AddDataAsset) and what else to check before running it.
#include <functional>
#include <string>
#include <vector>

#include "engine/resources.h"

namespace rp {

class Engine;

class ContentValidator {
 public:
  // Uses the engine's resources and component registry (register the game's components
  // first). The engine should be fresh: errors it already reported are not logged again.
  explicit ContentValidator(Engine& engine);

  // Files whose root-relative path without ".json" matches `pattern` are data assets of
  // type T, loaded with Resources::Load<T>. In a pattern '*' stands for any characters
  // within one folder or file name; letter case is ignored. The first matching pattern
  // wins. Example: AddDataAsset<DataOptionChar>("SO_DATA/*/DataOptionChar").
  template <class T>
  void AddDataAsset(std::string pattern) {
    kinds_.push_back(Kind{std::move(pattern), [](Resources& res, const std::string& path) { res.Load<T>(path); }});
  }
  // Files matching `pattern` are read by something else (a localisation table, say):
  // checked as JSON only, without the "not checked" warning.
  void AddPlainJson(std::string pattern);
  // A template the game opens by name ("Scenes/Main"); its absence is an error that says
  // `why` it is needed.
  void RequireTemplate(std::string path, std::string why);
  // A check across files, run after every file was checked; it logs each problem as an
  // error naming the file and the JSON path.
  void AddCheck(std::function<void(Engine&)> check);

  struct Report {
    int files = 0;          // .json files seen
    int templates = 0;      // built as templates
    int dataAssets = 0;     // loaded as data assets
    int unchecked = 0;      // parsed only: no loader claims them
    std::vector<std::string> errors;    // every error logged during the run
    std::vector<std::string> warnings;  // unknown fields and unchecked files
    bool ok() const { return errors.empty(); }
  };
  // Checks every .json under `dir` ("" = the whole resources folder) and logs a summary.
  Report Run(const std::string& dir = "");

  // True when `path` matches `pattern` as described for AddDataAsset.
  static bool Matches(const std::string& pattern, const std::string& path);

 private:
  struct Kind {
    std::string pattern;
    std::function<void(Resources&, const std::string&)> load;  // empty: JSON only
  };
  void CheckFonts();
  void CheckRequiredTemplates();

  Engine& engine_;
  std::vector<Kind> kinds_;
  std::vector<std::pair<std::string, std::string>> required_;  // path, why
  std::vector<std::function<void(Engine&)>> checks_;
};

}  // namespace rp

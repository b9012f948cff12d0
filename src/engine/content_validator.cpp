/*
 * Runs content through the real loaders and gathers what they log, so the report rests on the log
 * and not on return values. Run hooks a collecting sink into the logger, sends each JSON file down
 * one of four paths (data asset, plain JSON, template or unclaimed), then goes through fonts,
 * required templates and the game's own checks before unhooking the sink. Patterns, required
 * templates and checks must therefore be added before Run.
 */
#include "engine/content_validator.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <spdlog/sinks/base_sink.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/template.h"
#include "engine/template_builder.h"
#include "engine/ui/font_library.h"

namespace rp {

namespace {

// Collects the error and warning lines logged while the validator runs, whoever logs
// them (component loaders may log through their own paths).
class CollectSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<std::string> errors, warnings;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::string text(msg.payload.data(), msg.payload.size());
    // Critical messages count as errors too, since they rank above err.
    if (msg.level >= spdlog::level::err) errors.push_back(std::move(text));
    else if (msg.level == spdlog::level::warn) warnings.push_back(std::move(text));
  }
  void flush_() override {}
};

// A template is an object made of the parts Instantiate reads.
bool LooksLikeTemplate(const nlohmann::json& j) {
  return j.is_object() && (j.contains("components") || j.contains("children") || j.contains("template"));
}

// Matches both strings to their end, ignoring case. At a star it tries the rest of the pattern at
// each position in turn: for "a*c" on "abc" it fails at "bc" and succeeds at "c".
bool MatchHere(const char* p, const char* s) {
  for (; *p; ++p, ++s) {
    if (*p == '*') {
      for (const char* rest = s;; ++rest) {
        if (MatchHere(p + 1, rest)) return true;
        // Tested after the attempt, so a star may stand for nothing or stop right before a slash
        // but not cross it.
        if (!*rest || *rest == '/') return false;
      }
    }
    if (!*s || std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*s))) return false;
  }
  return !*s;
}

}  // namespace

ContentValidator::ContentValidator(Engine& engine) : engine_(engine) {}

void ContentValidator::AddPlainJson(std::string pattern) { kinds_.push_back(Kind{std::move(pattern), {}}); }

void ContentValidator::RequireTemplate(std::string path, std::string why) {
  required_.emplace_back(std::move(path), std::move(why));
}

void ContentValidator::AddCheck(std::function<void(Engine&)> check) { checks_.push_back(std::move(check)); }

void ContentValidator::CheckFonts() {
  // Every text is drawn with these; the library logs the file of one that cannot be opened.
  FontLibrary& fonts = FontLibrary::Of(engine_);
  // Called only for the errors it logs; the returned font is not needed.
  for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) fonts.Get(style, 36);
}

void ContentValidator::CheckRequiredTemplates() {
  Resources& res = engine_.resources();
  for (const auto& [path, why] : required_)
    if (!res.ResolveRelative(path, {".json"})) res.ReportError(path, res.DisplayName(path + ".json") + ": no such file; " + why);
}

bool ContentValidator::Matches(const std::string& pattern, const std::string& path) { return MatchHere(pattern.c_str(), path.c_str()); }

ContentValidator::Report ContentValidator::Run(const std::string& dir) {
  Report report;
  auto sink = std::make_shared<CollectSink>();
  Log().sinks().push_back(sink);
  Resources& res = engine_.resources();
  for (const std::string& file : res.ListFiles(dir, ".json")) {
    ++report.files;
    // Patterns are written without the five characters of ".json".
    const std::string path = file.substr(0, file.size() - 5);
    const Kind* kind = nullptr;
    for (const Kind& k : kinds_)
      if (Matches(k.pattern, path)) { kind = &k; break; }
    if (kind && kind->load) {
      ++report.dataAssets;
      kind->load(res, path);
      continue;
    }
    std::string error;
    auto json = res.LoadJson(file, error);
    if (!json) {
      res.ReportError(file, error);
      continue;
    }
    // Claimed as plain JSON: parsing without an error was the whole check.
    if (kind) continue;
    if (LooksLikeTemplate(*json)) {
      ++report.templates;
      if (auto tmpl = res.Load<Template>(file)) TemplateBuilder::Check(engine_, *tmpl);
    } else {
      ++report.unchecked;
      res.ReportWarning(res.DisplayName(file) + ": not checked, no loader claims this file");
    }
  }
  CheckFonts();
  CheckRequiredTemplates();
  for (const auto& check : checks_) check(engine_);
  // The logger outlives this run, so the sink is taken out before its lists are moved away.
  auto& sinks = Log().sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
  report.errors = std::move(sink->errors);
  report.warnings = std::move(sink->warnings);
  Log().info("validate: {} files ({} templates, {} data assets, {} unchecked): {} errors, {} warnings", report.files,
             report.templates, report.dataAssets, report.unchecked, report.errors.size(), report.warnings.size());
  return report;
}

}  // namespace rp

/*
 * Compares the app's version with two configured ones when start-up completes and, if it is older
 * than either, shows the update popup. OnInitComplete decides and starts both the template's
 * asynchronous load and a sequence running ShowPopup, which waits frame by frame for that load.
 * The two meet only in a shared PopupLoad, so neither needs the other to finish first. Init has to
 * run before start-up can complete, which is why KovrinSdk calls it ahead of the core's own Init.
 */
#include "sdk/force_update/core_popup_force_update.h"

#include <cctype>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "sdk/core/kovrin_core.h"
#include "sdk/core/log/k_logger.h"
#include "sdk/core/sequences/sequence_wrap.h"
#include "sdk/force_update/force_update_config.h"
#include "sdk/force_update/kovrin_popup_force_update.h"
#include "sdk/force_update/kovrin_popup_force_update_language.h"

namespace kovrin {

namespace {

// Yields one part more than there are dots and keeps empty parts, so "1..2" gives "1", "", "2" and
// an empty text gives one empty part, which ParseInt then rejects.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t at = 0;
  for (;;) {
    const size_t dot = text.find('.', at);
    parts.push_back(text.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
    if (dot == std::string::npos) return parts;
    at = dot + 1;
  }
}

bool ParseInt(const std::string& text, long long& out) {
  // At most 18 characters, sign included, keeps the value below 10^18, so the accumulation below
  // cannot overflow a long long.
  if (text.empty() || text.size() > 18) return false;
  size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i == text.size()) return false;
  out = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    out = out * 10 + (text[i] - '0');
  }
  if (text[0] == '-') out = -out;
  return true;
}

// What the update check found; shared with the asynchronous load.
struct PopupLoad {
  // Kept apart from `popup` because a failed load also finishes: done with a null popup means
  // failure, not still waiting.
  bool done = false;
  std::shared_ptr<rp::Template> popup;
};

// Waits for the popup's template, then shows it in its form with the system language's
// texts (parameters by value: they live in the routine's frame).
SeqRoutine ShowPopup(std::shared_ptr<PopupLoad> load, rp::Engine* engine, std::string link, bool updateOnly) {
  while (!load->done) co_yield KNextFrame{};
  if (!load->popup) co_return;  // the failed load is logged by the resources
  rp::GameObject* root = rp::Instantiate(*engine, *load->popup);
  KovrinPopupForceUpdate* popup = root ? root->GetComponent<KovrinPopupForceUpdate>() : nullptr;
  if (!popup) {
    CoreLogger().Error(std::string("the update popup \"") + CorePopupForceUpdate::kPopupPath +
                       "\" has no KovrinPopupForceUpdate on its root");
    co_return;
  }
  // Set before the form is shown, since the update buttons open whatever storeLink holds when
  // pressed.
  popup->storeLink = link;
  if (updateOnly) popup->ShowOkOnly();
  else popup->ShowOkCancel();
  auto table = engine->resources().Load<KovrinPopupForceUpdateLanguage>(CorePopupForceUpdate::kLanguagePath);
  // Without a table, or without a row for the system language, UpdateUI gets null and the
  // template's own texts stay. The row points into `table`, which this frame keeps alive during
  // the call.
  popup->UpdateUI(table ? table->Find(engine->config().systemLanguage) : nullptr);
}

}  // namespace

int CorePopupForceUpdate::CompareVersion(const std::string& first, const std::string& second) {
  const std::vector<std::string> a = Split(first), b = Split(second);
  const size_t n = std::min(a.size(), b.size());
  // Every compared part must be a number, so a malformed version never counts as newer,
  // whatever it is compared with.
  std::vector<long long> x(n), y(n);
  // All compared parts are parsed before any is compared, so "2.x" against "1.0" gives -1 although
  // 2 is greater than 1.
  for (size_t i = 0; i < n; ++i) {
    if (!ParseInt(a[i], x[i]) || !ParseInt(b[i], y[i])) return -1;
  }
  // The first differing part decides, by number rather than by text: "1.10" against "1.9" gives 1,
  // because 10 is greater than 9.
  for (size_t i = 0; i < n; ++i) {
    if (x[i] != y[i]) return x[i] > y[i] ? 1 : -1;
  }
  return 0;
}

std::string CorePopupForceUpdate::StoreLink(const ForceUpdateConfig& config, const std::string& packageName) {
  const std::string& link = config.k_core_popupUpdate_url_store_android;
  // rfind with position 0 only tests the start of the text, and the match is case-sensitive.
  if (link.rfind("market:", 0) == 0 || link.rfind("https:", 0) == 0) return link;
  if (!link.empty()) CoreLogger().Warning("the configured store link \"" + link + "\" is not a store or https link; the game's store page is used");
  return "market://details?id=" + packageName;
}

void CorePopupForceUpdate::Init() {
  onInitComplete_ = core_.main().OnInitComplete.Subscribe([this] { OnInitComplete(); });
}

void CorePopupForceUpdate::OnInitComplete() {
  if (added_) return;
  added_ = true;
  const std::shared_ptr<const ForceUpdateConfig> config = core_.config().Instance<ForceUpdateConfig>();
  const std::string& appVersion = core_.device().AppVersion();
  // The configured version goes first, so 1 means the app is older. An empty or malformed setting
  // gives -1 and asks for nothing. With minimum "1.2.0", target "1.4.0" and app "1.3.0", m is -1
  // and t is 1: the update-or-cancel form. App "1.1.9" makes m 1: update only.
  const int m = CompareVersion(config->k_core_popupUpdate_minVersion_android, appVersion);
  const int t = CompareVersion(config->k_core_popupUpdate_targetVersion_android, appVersion);
  if (m <= 0 && t <= 0) return;
  const std::string link = StoreLink(*config, core_.device().PackageName());
  auto load = std::make_shared<PopupLoad>();
  // The callback holds its own reference to `load`, so the state outlives this method; `popup` is
  // stored before `done` because ShowPopup reads it once `done` is set.
  engine_.resources().LoadAsync<rp::Template>(kPopupPath, [load](std::shared_ptr<rp::Template> popup) {
    load->popup = std::move(popup);
    load->done = true;
  });
  // A local pointer lets the [=] lambda below copy it; naming engine_ there would capture `this`
  // instead.
  rp::Engine* engine = &engine_;
  const bool updateOnly = m > 0;
  core_.host().StartSequence(
      std::make_shared<SequenceWrap>([=] { return ShowPopup(load, engine, link, updateOnly); }));
}

}  // namespace kovrin

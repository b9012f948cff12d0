#pragma once
// An event-channel data asset with a bool payload. Whoever loads the asset may subscribe
// from any thread; Raise calls the listeners on the raising thread, in subscription order.
// A subscription is identified by the id Subscribe returns.
#include <functional>
#include <memory>
#include <string>

#include "common/listener_list.h"

namespace rp {

class Resources;

class SO_Event_Bool_Chanel {
 public:
  // The word content errors use for this asset.
  static constexpr const char* kResourceKind = "event channel";

  // Loadable through Resources::Load<SO_Event_Bool_Chanel>(path); the file is a JSON object without fields.
  static std::shared_ptr<SO_Event_Bool_Chanel> LoadResource(Resources& res, const std::string& path, std::string& error);

  // Adds a listener; returns the id to unsubscribe with (0 for an empty callback).
  ListenerId Subscribe(std::function<void(bool)> callback) { return _listeners.Subscribe(std::move(callback)); }
  // Removes the listener with that id; nothing happens when there is none.
  void Unsubscribe(ListenerId id) { _listeners.Unsubscribe(id); }
  // Calls every listener with `value`.
  void Raise(bool value) const { _listeners.Raise(value); }
  // The asset is being unloaded: every listener is dropped.
  void OnDisable() { _listeners.Clear(); }
  size_t listenerCount() const { return _listeners.size(); }

 private:
  ListenerList<bool> _listeners;
};

}  // namespace rp

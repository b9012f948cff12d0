#pragma once
// IPublisherLog: the publisher's structured ad record sent from the makeover flow. The
// publisher SDK fills this in; until then the record goes to the debug log.
#include <cstdint>
#include <string>

namespace rp {

// The ad kinds the publisher's records know (numbers as the publisher stores them).
enum class AdLogType : int32_t { Banner = 0, Interstitial = 1, Reward = 2, AppOpen = 3 };
// Whether a level was passed for the first time or again.
enum class LevelLogStatus : int32_t { Pass, ReplayPass };
// Coins coming in (source) or going out (sink).
enum class ResourceFlow : int32_t { Source, Sink };

class IPublisherLog {
 public:
  virtual ~IPublisherLog() = default;
  // One ad record: its kind, where in the game it happened ("doneStep") and the level.
  virtual void SendAdLog(AdLogType type, const std::string& adWhere, int level) = 0;
  // What one ad earned: its kind, where it was shown, the revenue's precision, the
  // player's country, the revenue (US dollars), the network that filled it, the mediation
  // and the level.
  virtual void SendAdRevenueLog(AdLogType type, const std::string& adWhere, const std::string& precision,
                                const std::string& country, double revenue, const std::string& network,
                                const std::string& mediation, int level) = 0;
  // A finished level: its number, difficulty, first or repeated pass, seconds of play and
  // the wave. Sent only once the publisher's services have started.
  virtual void SendLevelLog(int level, const std::string& difficulty, LevelLogStatus status, int duration,
                            int wave) = 0;
  // Coins won or spent: which way, what for ("doneStep"), the currency, the item, the
  // amount and the level.
  virtual void SendResourceLog(ResourceFlow flow, const std::string& itemType, const std::string& currency,
                               const std::string& itemId, int64_t amount, int level) = 0;
};

}  // namespace rp

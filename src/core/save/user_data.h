#pragma once
// UserData: the player's coin balance, one int under "MONEY". A new player has the money
// table's moneyStartPlay (0 while that table is missing) without anything being written.
namespace rp {

class Engine;

class UserData {
 public:
  static constexpr const char* kKeyMoney = "MONEY";

  // The balance of the current engine's player (0 when no engine is alive).
  static int MONEY();
  static int MONEY(Engine& engine);
  // Stores the balance and flushes the store at once: coins must survive a crash.
  static void SetMONEY(int value);
  static void SetMONEY(Engine& engine, int value);
};

}  // namespace rp

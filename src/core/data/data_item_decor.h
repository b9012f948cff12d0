#pragma once
// One level of one salon object: its picture in the room and on the panel's button, the
// completion percentage it stands for and its price. The object's type and the level (its
// index in the object's list) are stamped at run time, not authored.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "core/data/data_reader.h"

namespace rp {

class Sprite;

// The salon's five objects; the names are used in preference keys and logs.
enum class TypeDecor : int32_t { Chair = 0, Table = 1, Mirror = 2, Lamp = 3, Shelf = 4 };
constexpr int kTypeDecorCount = 5;
// "Chair" ... "Shelf"; "?" outside 0..4.
std::string_view ToString(TypeDecor type);
// The names in value order (for reading data).
std::span<const std::string_view> TypeDecorNames();

class DataItemDecor {
 public:
  std::shared_ptr<Sprite> spriteObject;  // the object in the room at this level
  std::shared_ptr<Sprite> icon;          // the panel's item button
  int rate = 0;                          // completion percentage this level stands for
  int money = 0;                         // price in coins

  TypeDecor GetTypeDecor() const { return typeDecor; }
  int GetLevel() const { return level; }
  void SetData(TypeDecor _typeDecor, int _level) {
    typeDecor = _typeDecor;
    level = _level;
  }

  // Reads the authored fields; the stamped ones stay as they are.
  static void Read(const DataNode& node, DataItemDecor& out);

 private:
  TypeDecor typeDecor = TypeDecor::Chair;
  int level = 0;
};

}  // namespace rp

#pragma once
// Option lists: SO_Option is one list of picks for one action kind; a DataPick is one
// entry (its icon in the list and the pictures for each side of the face); DataOption
// holds one side's pictures.
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"
#include "core/data/type_of_action.h"
#include "engine/math.h"

namespace rp {

class Sprite;

// The pictures of one side of one pick.
struct DataOption {
  std::vector<std::shared_ptr<Sprite>> ListSprite;
  static void Read(const DataNode& node, DataOption& out);
};

// One pick of an option list. Its id (index in its list) and kind are not authored: the
// list stamps them (SO_Option::SetData).
class DataPick {
 public:
  std::shared_ptr<Sprite> icon;  // shown in the option list
  DataOption _dataRight;         // pictures for the right side of the face
  DataOption _dataLeft;          // pictures for the left side

  int GetId() const { return id; }
  TypeOfAction GetTypeOption() const { return typeOption; }
  // Pictures on the right side; the brush tools use it as their number of strokes.
  int GetLength() const { return int(_dataRight.ListSprite.size()); }
  void SetData(int _id, TypeOfAction _typeOption) {
    id = _id;
    typeOption = _typeOption;
  }

  static void Read(const DataNode& node, DataPick& out);

 private:
  int id = 0;
  TypeOfAction typeOption = TypeOfAction::StickAcne;
};

class SO_Option : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "option list";
  Vec2 size;  // when not zero, the size of each pick's icon in the list
  TypeOfAction typeOption = TypeOfAction::StickAcne;
  std::vector<DataPick> _data;

  int GetLength() const { return int(_data.size()); }
  // Stamps every pick with its index and this list's kind (done again on every load).
  void SetData();

  static std::shared_ptr<SO_Option> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_Option>(res, path, error);
  }
  static void Read(const DataNode& node, SO_Option& out);
};

}  // namespace rp

#pragma once
// SO_StorySelectItem: one entry per story level, in level order: the level's picture,
// the localization key of its intro and the character's name.
#include <memory>
#include <string>
#include <vector>

#include "core/data/data_reader.h"
#include "core/data/so_base.h"

namespace rp {

class Sprite;

struct DataStorySelectItem {
  std::shared_ptr<Sprite> frameStory;
  std::string intro;  // localization key
  std::string nameCharacter;
  static void Read(const DataNode& node, DataStorySelectItem& out) {
    if (!node.IsObject()) return;
    node["frameStory"].ReadSprite(out.frameStory);
    node["intro"].Read(out.intro);
    node["nameCharacter"].Read(out.nameCharacter);
  }
};

class SO_StorySelectItem : public SO_Base {
 public:
  static constexpr const char* kResourceKind = "story list";
  std::vector<DataStorySelectItem> _data;

  static std::shared_ptr<SO_StorySelectItem> LoadResource(Resources& res, const std::string& path, std::string& error) {
    return LoadDataAsset<SO_StorySelectItem>(res, path, error);
  }
  static void Read(const DataNode& node, SO_StorySelectItem& out) { node["_data"].ReadList(out._data, DataStorySelectItem::Read); }
};

}  // namespace rp

#pragma once
// The resource paths of the assets the game loads by path. `level` is the story level
// being played ("LEVELSTORY"), written in decimal; every level has its own folder.
#include <string>
#include <string_view>

namespace rp {

class DataPaths {
 public:
  // The brush colour lists of a level (the eye shadow has one per pick: EyeShadowColor).
  enum class BrushColor { Eyebrow, FaceBlush, FaceContour, Lip, BrushMask };
  // The face features that keep a per-pick position table.
  enum class PosLocal { Earring, EyeLash, Eyebrow, EyeLiner, EyeShadow, FaceBlush, FaceDecor, Hair, HeadAccessory, Mascara, Necklace, Shirt };

  // "SO_DATA/<level>": the level's own folder.
  static std::string LevelFolder(int level);
  // "SO_DATA/DataMoney": the coin amounts.
  static std::string DataMoney() { return "SO_DATA/DataMoney"; }
  // "SO_DATA/<level>/DataOptionChar": every option list of the level.
  static std::string OptionChar(int level);
  // "SO_DATA/<level>/DataIcon": the level's progress pictures.
  static std::string ProgressIcon(int level);
  // "SO_DATA/<level>/Color/<Eyebrow|FaceBlush|FaceContour|Lip|BrushMask>".
  static std::string Color(int level, BrushColor brush);
  // "SO_DATA/<level>/Color/EyeShadow/<pick id>".
  static std::string EyeShadowColor(int level, int pickId);
  // "SO_DATA/<level>/PosLocal/<feature>".
  static std::string PosLocalMakeUp(int level, PosLocal feature);
  // "SO_DATA/<level>/DataPurl/<pick id>": the glitter of an eye-shadow pick.
  static std::string Purl(int level, int pickId);
  // "SO_Data/<level>/DataDiff/EyeShadow" (this folder is spelt "SO_Data").
  static std::string DiffEyeShadow(int level);
  // "SO_Data/<level>/DataDiff/EyeShadowPurl".
  static std::string DiffEyeShadowPurl(int level);
  // "SO_DATA/<level>/DataOption/SO_OptionTape": the tape's option list.
  static std::string OptionTape(int level);
  // "Story/Story<level>": the story scene template (loaded asynchronously).
  static std::string Story(int level);
  // "Model/Model_<level>": the finished-look model template.
  static std::string Model(int level);

  static std::string_view ToString(BrushColor brush);
  static std::string_view ToString(PosLocal feature);
};

}  // namespace rp

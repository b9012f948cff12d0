/*
 * Builds resource paths by joining a folder, the level or pick number in decimal, and a fixed or
 * enum-derived name. Most go through LevelFolder, so a change there moves them all. Nothing here
 * checks that the asset exists or that the numbers are in range.
 */
#include "core/data/data_paths.h"

#include <array>

namespace rp {

namespace {
// Must keep the order of BrushColor, since ToString uses the enum value as the index; the text is
// also the file name in the path.
constexpr std::array<std::string_view, 5> kBrushColorNames = {"Eyebrow", "FaceBlush", "FaceContour", "Lip", "BrushMask"};
// Same rule for PosLocal: Earring is entry 0 and Shirt entry 11.
constexpr std::array<std::string_view, 12> kPosLocalNames = {"Earring", "EyeLash", "Eyebrow", "EyeLiner", "EyeShadow", "FaceBlush",
                                                             "FaceDecor", "Hair", "HeadAccessory", "Mascara", "Necklace", "Shirt"};
}  // namespace

// There is no bounds check, so only declared enum values may be passed.
std::string_view DataPaths::ToString(BrushColor brush) { return kBrushColorNames[size_t(brush)]; }
std::string_view DataPaths::ToString(PosLocal feature) { return kPosLocalNames[size_t(feature)]; }

std::string DataPaths::OptionChar(int level) { return LevelFolder(level) + "/DataOptionChar"; }
std::string DataPaths::ProgressIcon(int level) { return LevelFolder(level) + "/DataIcon"; }
std::string DataPaths::Color(int level, BrushColor brush) { return LevelFolder(level) + "/Color/" + std::string(ToString(brush)); }
// Level 3 and pick 12 give "SO_DATA/3/Color/EyeShadow/12".
std::string DataPaths::EyeShadowColor(int level, int pickId) { return LevelFolder(level) + "/Color/EyeShadow/" + std::to_string(pickId); }
std::string DataPaths::PosLocalMakeUp(int level, PosLocal feature) { return LevelFolder(level) + "/PosLocal/" + std::string(ToString(feature)); }
std::string DataPaths::Purl(int level, int pickId) { return LevelFolder(level) + "/DataPurl/" + std::to_string(pickId); }
// Written out because LevelFolder's spelling differs in case, which matters on case-sensitive file
// systems.
std::string DataPaths::DiffEyeShadow(int level) { return "SO_Data/" + std::to_string(level) + "/DataDiff/EyeShadow"; }
std::string DataPaths::DiffEyeShadowPurl(int level) { return "SO_Data/" + std::to_string(level) + "/DataDiff/EyeShadowPurl"; }
std::string DataPaths::OptionTape(int level) { return LevelFolder(level) + "/DataOption/SO_OptionTape"; }
std::string DataPaths::Story(int level) { return "Story/Story" + std::to_string(level); }
std::string DataPaths::LevelFolder(int level) { return "SO_DATA/" + std::to_string(level); }
std::string DataPaths::Model(int level) { return "Model/Model_" + std::to_string(level); }

}  // namespace rp

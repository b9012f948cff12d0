// The data asset readers: defaults for missing fields, silence for unknown ones, and one
// error naming the file and JSON path for each field of the wrong shape.
#include <gtest/gtest.h>

#include "core/data/data_option_char.h"
#include "core/data/data_paths.h"
#include "core/data/so_color.h"
#include "core/data/so_pos_local_make_up.h"
#include "core/data/so_quality_item_bonus.h"
#include "core/data/so_sound.h"
#include "core/data/steps_make_up.h"
#include "core/data/zoom_camera_data.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "support/log_capture.h"

namespace rp {
namespace {

using Lines = std::vector<std::string>;

EngineConfig FixtureConfig() {
  EngineConfig cfg;
  cfg.resourcesDir = RP_TESTS_DIR "/fixtures/core";
  return cfg;
}

Lines Errors(const Lines& texts) {
  Lines out;
  // Captured lines begin with their severity, so the expected texts can leave it out.
  for (const auto& t : texts) out.push_back("error: " + t);
  return out;
}

// Parses an in-memory asset named "mem.json" and returns its field errors.
template <class T>
std::shared_ptr<T> Parse(Engine& engine, const char* text, Lines& errors) {
  // Needs no asset file: the text is parsed here, and the given name leads each error text in
  // place of a file path.
  return ParseDataAsset<T>(nlohmann::json::parse(text), "mem.json", engine.resources(), errors);
}

TEST(DataAssets, OptionTableStampsPicksAndReportsEachBadEntry) {
  Engine engine(FixtureConfig());
  // The capture has to be in place before the load, because the errors are logged while the table
  // is read.
  test::LogCapture log;
  auto table = engine.resources().Load<DataOptionChar>(DataPaths::OptionChar(1));
  ASSERT_NE(table, nullptr);
  const std::string file = "core/SO_DATA/1/DataOptionChar.json: ";
  // Comparing the whole log makes an extra, absent or reordered message fail. The kinds come in
  // sorted key order, as the JSON library keeps object members.
  EXPECT_EQ(log.lines(), Errors({
                             file + "/data/Hair: expected an option list or the resource path of one",
                             file + "/data/Lip/_data/2/icon: no such sprite \"Options/lip_7.svg\"",
                             file + "/data/Lip/_data/2/_dataRight: expected an object",
                             file + "/data/Nope: no action kind named \"Nope\"",
                             file + "/data/Shirt: no such option list \"SO_DATA/1/DataOption/Missing\"",
                         }));
  // A bad pick does not cost the list: Lip stays although one of its picks has errors, while Hair,
  // Nope and Shirt, whose own values or keys are bad, are left out.
  EXPECT_EQ(table->data.size(), 3u);  // Lip, EyeLash (by number) and Tape

  auto lip = table->Get(TypeOfAction::Lip);
  ASSERT_NE(lip, nullptr);
  EXPECT_EQ(lip->size, Vec2(1.5f, 2));
  ASSERT_EQ(lip->GetLength(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lip->_data[i].GetId(), i);  // the authored "id" is not used
    EXPECT_EQ(lip->_data[i].GetTypeOption(), TypeOfAction::Lip);
  }
  const DataPick& first = lip->_data[0];
  EXPECT_EQ(first.GetLength(), 2);
  ASSERT_NE(first.icon, nullptr);
  EXPECT_EQ(first.icon->width(), 4);
  EXPECT_EQ(first._dataLeft.ListSprite.size(), 1u);
  // The pick whose icon was not found keeps its place, with a null icon and no sprites, so ids
  // still match list positions.
  EXPECT_EQ(lip->_data[2].icon, nullptr);
  EXPECT_EQ(lip->_data[2].GetLength(), 0);

  auto lash = table->Get(TypeOfAction::EyeLash);
  ASSERT_NE(lash, nullptr);
  EXPECT_EQ(lash->_data[0].GetTypeOption(), TypeOfAction::EyeLash);
  EXPECT_EQ(lash->size, Vec2());

  // A list named by path is the same asset everyone else loads from that path.
  auto tape = table->Get(TypeOfAction::Tape);
  EXPECT_EQ(tape, engine.resources().Load<SO_Option>(DataPaths::OptionTape(1)));
  // Two failed loads would also compare equal above, so the list must be shown to exist.
  ASSERT_NE(tape, nullptr);
  EXPECT_EQ(tape->_data[1].GetId(), 1);
  EXPECT_EQ(tape->_data[1].GetTypeOption(), TypeOfAction::Tape);
  // Callers must expect null for a kind whose list was rejected.
  EXPECT_EQ(table->Get(TypeOfAction::Hair), nullptr);
}

TEST(DataAssets, SetDataRestampsAfterTheListChanges) {
  SO_Option list;
  // SetData copies this kind into the picks, so it has to be set first.
  list.typeOption = TypeOfAction::Hair;
  list._data.resize(3);
  // Erasing shifts the later picks down without renumbering them; SetData then writes each pick's
  // position as its id, together with the list's kind.
  list._data.erase(list._data.begin());
  list.SetData();
  EXPECT_EQ(list._data[1].GetId(), 1);
  EXPECT_EQ(list._data[1].GetTypeOption(), TypeOfAction::Hair);
}

TEST(DataAssets, LevelScriptDropsActionsThatAreNotKinds) {
  Engine engine(FixtureConfig());
  test::LogCapture log;
  auto steps = engine.resources().Load<StepsMakeUp>("SO_DATA/1/StepsMakeUp");
  ASSERT_NE(steps, nullptr);
  const std::string file = "core/SO_DATA/1/StepsMakeUp.json: /ListStepsMakeUp/";
  // The indices are those of the authored list: 2 and 3 are named although both entries are
  // dropped from the result.
  EXPECT_EQ(log.lines(), Errors({file + "0/ListActions/2: no action kind named \"Foo\"",
                                 file + "0/ListActions/3: no action kind numbered 99", file + "1/ListActions: expected a list",
                                 file + "2: expected an object", file + "3/ListActions: a step needs at least one action"}));
  // Steps are not dropped, not even one that is no object or has no actions, so the index of a
  // step stays that of the script.
  ASSERT_EQ(steps->ListStepsMakeUp.size(), 4u);
  // The two rejected actions leave no gap: Lip, which comes after them in the file, moves up to
  // index 2.
  EXPECT_EQ(steps->ListStepsMakeUp[0].ListActions,
            (std::vector<TypeOfAction>{TypeOfAction::StickAcne, TypeOfAction::FoamCleanser, TypeOfAction::Lip}));
  EXPECT_TRUE(steps->ListStepsMakeUp[1].ListActions.empty());
}

TEST(DataAssets, SoundTableKeepsPathsOfClipsThatExist) {
  Engine engine(FixtureConfig());
  test::LogCapture log;
  auto sound = engine.resources().Load<SO_Sound>("SO_DATA/1/Sound");
  ASSERT_NE(sound, nullptr);
  const std::string file = "core/SO_DATA/1/Sound.json: ";
  EXPECT_EQ(log.lines(), Errors({file + "/shower: expected the resource path of a sound",
                                 file + "/BGM_PK/1: no such sound \"Sounds/none.ogg\""}));
  // The path is kept as written, whether or not it has an extension.
  EXPECT_EQ(sound->Btn_Click, "Sounds/click");
  // The clip that does not exist leaves an empty string in slot 1, so clips after it would keep
  // their index.
  EXPECT_EQ(sound->BGM_PK, (std::vector<std::string>{"Sounds/click.wav", ""}));
  EXPECT_EQ(sound->shower, "");
  EXPECT_TRUE(sound->Story_OP.empty());
}

TEST(DataAssets, FilesThatCannotBeUsedYieldNothing) {
  Engine engine(FixtureConfig());
  test::LogCapture log;
  // Three ways to fail: the top is not an object, the text is not valid JSON, and there is no such
  // file. Each gives null and one log line, so a caller must check the pointer.
  EXPECT_EQ(engine.resources().Load<SO_Color>("SO_DATA/List"), nullptr);
  EXPECT_EQ(engine.resources().Load<SO_Color>("SO_DATA/Broken"), nullptr);
  EXPECT_EQ(engine.resources().Load<SO_Color>("SO_DATA/1/Color/Lip"), nullptr);
  Lines lines = log.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "error: core/SO_DATA/List.json: expected a JSON object at the top");
  // Finding the prefix at position 0 tests the start of the line alone; the rest, with the
  // parser's details, may vary.
  EXPECT_EQ(lines[1].rfind("error: core/SO_DATA/Broken.json: line 3", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2], "error: core/SO_DATA/1/Color/Lip: no such file");
}

TEST(DataAssets, CameraFramingsTakeDefaultsForWhatIsMissingOrWrong) {
  Engine engine;
  Lines errors;
  // The cases are a full framing, a numbered kind with an object point, a value that is no object,
  // an unknown name, and one framing with three bad fields.
  auto zoom = Parse<ZoomCameraData>(engine, R"({
    "zoomDefault": {"timeMoveCamera": 0.5, "typeOfPos": "Default", "ratioCamera": 0.8, "offset": [0, 1.5]},
    "zoomDoneStep": {"typeOfPos": 1, "offset": {"x": 2, "y": 3}},
    "zoomChooseOption": [],
    "zoomOutCenter": {"typeOfPos": "Side"},
    "zoomDoneMakeUp": {"typeOfPos": 7, "offset": [1], "ratioCamera": "big"}
  })", errors);
  // Errors follow the order in which the reader visits the fields, not that of the text: for
  // zoomDoneMakeUp, ratioCamera comes before offset, though the text has them the other way round.
  EXPECT_EQ(errors, (Lines{"mem.json: /zoomChooseOption: expected an object", "mem.json: /zoomOutCenter/typeOfPos: no TypeOfPos named \"Side\"",
                           "mem.json: /zoomDoneMakeUp/typeOfPos: no TypeOfPos numbered 7",
                           "mem.json: /zoomDoneMakeUp/ratioCamera: expected a number",
                           "mem.json: /zoomDoneMakeUp/offset: expected a point [x, y]"}));
  EXPECT_FLOAT_EQ(zoom->zoomDefault.timeMoveCamera, 0.5f);
  EXPECT_EQ(zoom->zoomDefault.typeOfPos, TypeOfPos::Default);
  EXPECT_FLOAT_EQ(zoom->zoomDefault.ratioCamera, 0.8f);
  EXPECT_EQ(zoom->zoomDefault.offset, Vec2(0, 1.5f));
  // The number 1 means Default, and a point may be written as {x, y} as well as [x, y].
  EXPECT_EQ(zoom->zoomDoneStep.typeOfPos, TypeOfPos::Default);
  EXPECT_EQ(zoom->zoomDoneStep.offset, Vec2(2, 3));
  // Absent from the text, so it has the built-in defaults, whose kind is CenterFace and not
  // Default.
  EXPECT_EQ(zoom->zoomDataEyeLeft.typeOfPos, TypeOfPos::CenterFace);
  // The bad ratio falls back to 1, which leaves the camera's size alone.
  EXPECT_FLOAT_EQ(zoom->zoomDoneMakeUp.ratioCamera, 1.0f);
  EXPECT_EQ(zoom->zoomDoneMakeUp.offset, Vec2());
}

TEST(DataAssets, ListEntriesOfTheWrongShapeKeepTheirSlot) {
  Engine engine;
  Lines errors;
  // Two good forms, hex with alpha and a list of three, then a colour name, which is not accepted,
  // and a component above 1.
  auto colors = Parse<SO_Color>(engine, R"({"ListColor": ["#FF000080", [0, 1, 0], "blue", [0, 0, 2]]})", errors);
  ASSERT_EQ(colors->ListColor.size(), 4u);
  // The last hex pair, 80, is 128, so alpha is 128 / 255; where alpha is left out, as in the next
  // entry, it is 1.
  EXPECT_EQ(colors->ListColor[0], (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(colors->ListColor[1], (Color{0, 1, 0, 1}));
  // A rejected colour becomes white and is not removed, so the indices of the colours after it
  // stay right.
  EXPECT_EQ(colors->ListColor[2], Color::White());
  EXPECT_EQ(colors->ListColor[3], Color::White());
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1], "mem.json: /ListColor/3: expected a colour \"#RRGGBB[AA]\" or [r, g, b, a] from 0 to 1");

  // The list is used again, and the colour errors must not appear in the next comparison.
  errors.clear();
  auto pos = Parse<SO_PosLocalMakeUp>(engine, R"({"_dataRight": [{"ListPosLocals": [[1, 2], [3, 4]]}, {"ListPosLocals": [[5, "x"]]}],
                                                  "_dataLeft": {}})", errors);
  EXPECT_EQ(errors, (Lines{"mem.json: /_dataRight/1/ListPosLocals/0: expected a point [x, y]", "mem.json: /_dataLeft: expected a list"}));
  ASSERT_EQ(pos->_dataRight.size(), 2u);
  EXPECT_EQ(pos->_dataRight[0].ListPosLocals, (std::vector<Vec2>{{1, 2}, {3, 4}}));
  // One bad coordinate spoils the whole point: [5, "x"] becomes the default point, not one with x
  // = 5.
  EXPECT_EQ(pos->_dataRight[1].ListPosLocals, std::vector<Vec2>{Vec2()});
  // A value that is no list gives an empty list, for it has no slots to keep.
  EXPECT_TRUE(pos->_dataLeft.empty());
}

TEST(DataAssets, ScoreBandsAreKeyedByQualityNameOrNumber) {
  Engine engine;
  Lines errors;
  // A key may be a quality's name or its number, so "3" is the band of love. A key that is neither
  // is reported and dropped.
  auto bands = Parse<SO_QualityItemBonus>(engine, R"({"datasQuality": {
    "bad": {"id": 0, "minPoint": 0, "maxPoint": 10},
    "3": {"id": 3, "minPoint": 30, "maxPoint": "lots"},
    "great": {}}})", errors);
  EXPECT_EQ(errors, (Lines{"mem.json: /datasQuality/3/maxPoint: expected a whole number", "mem.json: /datasQuality/great: no QualityItem named \"great\""}));
  ASSERT_EQ(bands->datasQuality.size(), 2u);
  EXPECT_EQ(bands->datasQuality[QualityItem::bad].maxPoint, 10);
  EXPECT_EQ(bands->datasQuality[QualityItem::love].minPoint, 30);
  // Only the bad field falls back, to 0; minPoint of the same band is still read.
  EXPECT_EQ(bands->datasQuality[QualityItem::love].maxPoint, 0);
}

TEST(DataAssets, ResourcePaths) {
  using P = DataPaths;
  // Paths are compared letter by letter, case included: the two Diff tables start with SO_Data and
  // the other data tables with SO_DATA. Where there are two arguments the level comes first, so
  // EyeShadowColor(3, 2) is entry 2 of level 3. The paths carry no extension.
  const std::pair<std::string, const char*> cases[] = {
      {P::DataMoney(), "SO_DATA/DataMoney"},
      {P::OptionChar(12), "SO_DATA/12/DataOptionChar"},
      {P::ProgressIcon(3), "SO_DATA/3/DataIcon"},
      {P::Color(3, P::BrushColor::FaceContour), "SO_DATA/3/Color/FaceContour"},
      {P::Color(3, P::BrushColor::BrushMask), "SO_DATA/3/Color/BrushMask"},
      {P::EyeShadowColor(3, 2), "SO_DATA/3/Color/EyeShadow/2"},
      {P::PosLocalMakeUp(4, P::PosLocal::HeadAccessory), "SO_DATA/4/PosLocal/HeadAccessory"},
      {P::PosLocalMakeUp(4, P::PosLocal::Shirt), "SO_DATA/4/PosLocal/Shirt"},
      {P::Purl(5, 0), "SO_DATA/5/DataPurl/0"},
      {P::DiffEyeShadow(6), "SO_Data/6/DataDiff/EyeShadow"},
      {P::DiffEyeShadowPurl(6), "SO_Data/6/DataDiff/EyeShadowPurl"},
      {P::OptionTape(7), "SO_DATA/7/DataOption/SO_OptionTape"},
      {P::Story(8), "Story/Story8"},
      {P::Model(9), "Model/Model_9"},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

}  // namespace
}  // namespace rp

/*
 * Pins down the text form of the per-level makeover records and how tolerant its reader is.
 * Records are written in one exact shape, and Parse returns either the records or a string with
 * the reason. Text that is not JSON, or whose outer shape is wrong, fails as a whole, while a bad
 * field or record inside the list costs only itself and adds a warning.
 */
#include "core/save/data_save_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rp {
namespace {

// One untouched record, compared as a plain string, so the field order and the lack of spaces are
// part of what is checked.
const std::string kEmptyRecord =
    "{\"replay\":false,\"cntDoneStep\":0,\"progress\":0,\"idEyeShadow\":0,\"idEyeLiner\":0,\"idEyebrow\":0,"
    "\"idMascara\":0,\"idLen\":0,\"idFaceblush\":0,\"idLip\":0,\"idHair\":0,\"idShirt\":0,\"idHeadAccessory\":0,"
    "\"idEarring\":0,\"idNecklace\":0,\"idEyeLash\":0}";

TEST(SaveDataSaveProgress, FreshRecordsAreStoredInTheExactShape) {
  EXPECT_EQ(DataSaveProgress::NewRecords(2).ToJson(), "{\"dataSaveProgress\":[" + kEmptyRecord + "," + kEmptyRecord + "]}");
  EXPECT_EQ(DataSaveProgress::NewRecords(0).ToJson(), "{\"dataSaveProgress\":[]}");
}

TEST(SaveDataSaveProgress, EveryFieldRoundTripsInItsOwnSlot) {
  DataSaveProgress root = DataSaveProgress::NewRecords(1);
  DataIdSaveMakeUp& r = root.dataSaveProgress[0];
  // Filled in declaration order with a different number in each numeric slot, so two fields
  // swapped by the writer or the reader would show. The last one is negative to cover the sign as
  // well.
  r = {true, 2, 66, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -15};
  const std::string text = root.ToJson();
  EXPECT_EQ(text,
            "{\"dataSaveProgress\":[{\"replay\":true,\"cntDoneStep\":2,\"progress\":66,\"idEyeShadow\":3,\"idEyeLiner\":4,"
            "\"idEyebrow\":5,\"idMascara\":6,\"idLen\":7,\"idFaceblush\":8,\"idLip\":9,\"idHair\":10,\"idShirt\":11,"
            "\"idHeadAccessory\":12,\"idEarring\":13,\"idNecklace\":14,\"idEyeLash\":-15}]}");
  auto parsed = DataSaveProgress::Parse(text);
  ASSERT_TRUE(std::holds_alternative<DataSaveProgress>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<DataSaveProgress>(parsed), root);
}

TEST(SaveDataSaveProgress, ReaderIgnoresUnknownFieldsAndZeroesMissingOnes) {
  auto parsed = DataSaveProgress::Parse(
      R"({"version": 3, "dataSaveProgress": [{"progress": 50, "idLip": 2, "glow": [1, 2]}, {}, {"replay": true}]})");
  ASSERT_TRUE(std::holds_alternative<DataSaveProgress>(parsed)) << std::get<std::string>(parsed);
  const auto& records = std::get<DataSaveProgress>(parsed).dataSaveProgress;
  ASSERT_EQ(records.size(), 3u);
  DataIdSaveMakeUp first;
  first.progress = 50;
  first.idLip = 2;
  EXPECT_EQ(records[0], first);
  EXPECT_EQ(records[1], DataIdSaveMakeUp{});
  EXPECT_TRUE(records[2].replay);
  // An object without the list is still usable and gives zero records, unlike a list of the wrong
  // type, which is an error.
  auto noList = DataSaveProgress::Parse("{}");
  ASSERT_TRUE(std::holds_alternative<DataSaveProgress>(noList));
  EXPECT_TRUE(std::get<DataSaveProgress>(noList).dataSaveProgress.empty());
}

TEST(SaveDataSaveProgress, UnusableTextNamesWhereItIsWrong) {
  struct Case {
    std::string text;
    std::string expected;  // part of the reason
  };
  // The first two texts are broken JSON and are reported by line; the other two are valid JSON of
  // the wrong shape and are reported by path.
  const std::vector<Case> cases = {
      {"", "line 1, column 1"},
      {"{\"dataSaveProgress\":[{\"replay\":fals", "line 1"},
      {"[1, 2]", "/: expected an object"},
      {R"({"dataSaveProgress": 5})", "/dataSaveProgress: expected a list"},
  };
  for (const Case& c : cases) {
    auto parsed = DataSaveProgress::Parse(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
    EXPECT_NE(std::get<std::string>(parsed).find(c.expected), std::string::npos) << c.text << " -> " << std::get<std::string>(parsed);
  }
}

TEST(SaveDataSaveProgress, AFieldOfTheWrongTypeReadsAsItsDefaultAndTheRestIsKept) {
  struct Case {
    std::string record;
    std::string warning;
  };
  // 33.0 is refused although its value is whole, and 4294967296 is 2^32, which a 32-bit int cannot
  // hold. An explicit null counts as a wrong type and warns, whereas a missing field is silently
  // zero.
  const std::vector<Case> cases = {
      {R"({"progress": 33.0, "idLip": 2})", "level 2: progress: expected a whole number; it reads as 0"},
      {R"({"replay": 1, "idLip": 2})", "level 2: replay: expected true or false; it reads as false"},
      {R"({"progress": null, "idLip": 2})", "level 2: progress: expected a whole number; it reads as 0"},
      {R"({"cntDoneStep": 4294967296, "idLip": 2})", "level 2: cntDoneStep: expected a whole number; it reads as 0"},
      {R"({"idHair": "1", "idLip": 2})", "level 2: idHair: expected a whole number; it reads as 0"},
      {"7", "level 2: expected a record; the level starts afresh"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> warnings;
    // A good record goes first, so the case under test is the second one, and the warnings call it
    // level 2 because levels count from 1.
    auto parsed = DataSaveProgress::Parse(R"({"dataSaveProgress": [{"progress": 50}, )" + c.record + "]}", &warnings);
    ASSERT_TRUE(std::holds_alternative<DataSaveProgress>(parsed)) << c.record;
    const auto& records = std::get<DataSaveProgress>(parsed).dataSaveProgress;
    ASSERT_EQ(records.size(), 2u) << c.record;
    EXPECT_EQ(records[0].progress, 50) << "the other levels are kept";
    EXPECT_EQ(records[1].progress, 0) << c.record;
    EXPECT_FALSE(records[1].replay) << c.record;
    // The bare 7 is no record at all, so it has no idLip to keep.
    if (c.record != "7") {
      EXPECT_EQ(records[1].idLip, 2) << "the other fields are kept: " << c.record;
    }
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning}) << c.record;
  }
}

}  // namespace
}  // namespace rp

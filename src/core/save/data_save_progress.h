#pragma once
// DataSaveProgress: every level's saved record, as stored under "DATA_SAVE_PROGRESS".
// Entry L - 1 belongs to story level L.
#include <string>
#include <variant>
#include <vector>

#include "core/save/data_id_save_make_up.h"

namespace rp {

struct DataSaveProgress {
  std::vector<DataIdSaveMakeUp> dataSaveProgress;

  // A fresh root with `levels` empty records.
  static DataSaveProgress NewRecords(int levels);
  // The stored text: {"dataSaveProgress":[{...},...]} with no spaces, fields in order.
  std::string ToJson() const;
  // Reads a stored text: the records, or the reason it cannot be used at all ("line 1,
  // column 9: ..." for text that does not parse, "<json path>: <what>" when there is no
  // list of records). Inside the list, a record or a field of the wrong type reads as its
  // default and the rest is kept; each adds a line "level <L>: <what>" to `warnings`.
  static std::variant<DataSaveProgress, std::string> Parse(const std::string& text,
                                                           std::vector<std::string>* warnings = nullptr);

  bool operator==(const DataSaveProgress&) const = default;
};

}  // namespace rp

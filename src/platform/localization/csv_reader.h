#pragma once
// CsvReader: the records of a comma-separated text as a spreadsheet saves it. Fields are
// separated by commas and records by line ends (LF or CRLF); a field in double quotes may
// hold commas, line ends and doubled quotes (""). A byte-order mark at the start is
// skipped, and so is a blank line between records.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rp {

class CsvReader {
 public:
  struct Record {
    int line = 0;  // the line of the text the record starts on, from 1
    std::vector<std::string> fields;
  };

  // Every record of `text`, or nullopt with `error` ("line 4: ...") when a quoted field is
  // not closed or a quote stands inside a field that does not start with one.
  static std::optional<std::vector<Record>> Parse(std::string_view text, std::string& error);
};

}  // namespace rp

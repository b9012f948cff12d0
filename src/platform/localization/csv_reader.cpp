/*
 * Splits text into records in one pass, character by character, with three flags for the state of
 * the current field. Separators close a field or a record; inside quotes they are plain text. Any
 * misplaced quote ends the whole parse with an error.
 */
#include "platform/localization/csv_reader.h"

namespace rp {

std::optional<std::vector<CsvReader::Record>> CsvReader::Parse(std::string_view text, std::string& error) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Record> records;
  Record record;
  std::string field;
  bool quoted = false;       // inside a quoted field
  bool wasQuoted = false;    // the current field was quoted (only a separator may follow)
  bool fieldStarted = false; // the record has a field under way
  int line = 1;
  record.line = 1;

  auto endField = [&] {
    record.fields.push_back(std::move(field));
    field.clear();
    wasQuoted = false;
  };
  auto endRecord = [&] {
    // "a," still ends with an empty second field, and a lone "" is a record with one empty field;
    // only a line with nothing on it is dropped.
    const bool blank = record.fields.empty() && field.empty() && !fieldStarted;
    if (!blank) {
      endField();
      records.push_back(std::move(record));
    }
    record = Record{};
    fieldStarted = false;
    wasQuoted = false;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
          wasQuoted = true;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == ',') {
      endField();
      fieldStarted = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRecord();
      ++line;
      record.line = line;
    } else if (wasQuoted) {
      error = "line " + std::to_string(line) + ": only a comma or a line end may follow a closing quote";
      return std::nullopt;
    } else if (c == '"') {
      if (!field.empty()) {
        error = "line " + std::to_string(line) + ": a quote inside a field must be in a quoted field, doubled";
        return std::nullopt;
      }
      quoted = true;
      fieldStarted = true;
    } else {
      field += c;
      fieldStarted = true;
    }
  }
  if (quoted) {
    // Names the line the record began on, as the scan itself has run to the end of the text.
    error = "line " + std::to_string(record.line) + ": a quoted field is not closed";
    return std::nullopt;
  }
  endRecord();
  return records;
}

}  // namespace rp

/*
 * Reads and writes the plain-text export and import format: five cells per line, joined by TAB,
 * with no quoting. The import checks run in the order the fuzz test uses: strip a UTF-8 byte-order
 * mark, refuse UTF-16 or NUL-holding bytes with IsImportText, test the first line with FirstLine
 * and IsImportFile, then turn each line into text with ImportText and split it with ImportFields.
 */
#include "mainwindow/exchange_format.h"

#include <algorithm>
#include <utility>

#include "framework/fw_encoding.h"
#include "framework/fw_strings.h"

namespace exchange_format {
namespace {

constexpr char kTab = '\t';
// Both the export width and the import test's field count, so a header or exported line always
// passes IsImportFile.
constexpr size_t kEntryCells = 5;

constexpr std::string_view kUTF8ByteOrderMark = "\xEF\xBB\xBF";
// Little-endian and big-endian; UTF-32's little-endian mark begins the same.
constexpr std::string_view kUTF16ByteOrderMarks[] = {"\xFF\xFE", "\xFE\xFF"};

}  // namespace

std::string ExportHeader() { return "Description\tUserName\tPassword\tURL\tNote"; }

std::string ExportLine(const std::vector<std::string>& cells) {
  std::string line;
  AppendExportLine(line, cells);
  return line;
}

void AppendExportLine(std::string& text, const std::vector<std::string>& cells) {
  // Runs over five cells, not cells.size(): two cells {"a","b"} give "a\tb\t\t\t", always four
  // TABs.
  for (size_t i = 0; i < kEntryCells; ++i) {
    if (i > 0) text += kTab;
    if (i < cells.size()) text += cells[i];
  }
}

bool IsImportText(std::string_view bytes) {
  // On bytes shorter than a mark, substr gives a shorter view that cannot match.
  for (std::string_view mark : kUTF16ByteOrderMarks) {
    if (bytes.substr(0, mark.size()) == mark) return false;
  }
  return bytes.find('\0') == std::string_view::npos;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  if (bytes.substr(0, kUTF8ByteOrderMark.size()) == kUTF8ByteOrderMark) bytes.remove_prefix(kUTF8ByteOrderMark.size());
  return bytes;
}

// With no CR or LF, npos makes substr take the whole text; empty bytes give "".
std::string_view FirstLine(std::string_view bytes) { return bytes.substr(0, bytes.find_first_of("\r\n")); }

bool IsImportFile(std::string_view firstLine) {
  return fw::CountFields(std::string(firstLine), std::string(1, kTab)) == static_cast<int>(kEntryCells);
}

std::vector<std::string> ImportFields(const std::string& line) {
  std::vector<std::string> fields;
  // An empty line has no field, but a lone TAB gives two empty ones.
  if (line.empty()) return fields;
  fields.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), kTab)) + 1);
  size_t start = 0;
  for (;;) {
    size_t tab = line.find(kTab, start);
    if (tab == std::string::npos) break;
    fields.emplace_back(line, start, tab - start);
    start = tab + 1;
  }
  // The field after the last TAB, possibly empty: "a\t" gives {"a", ""}.
  fields.emplace_back(line, start);
  return fields;
}

std::string ImportText(std::string bytes) {
  // Plain ASCII reads the same in every encoding: most lines need no test.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? std::move(bytes) : fw::ConvertEncoding(bytes, fw::Encoding::UTF8);
}

}  // namespace exchange_format

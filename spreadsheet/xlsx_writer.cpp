// libxlsxwriter writes a workbook to a file it names only: the workbook goes to a file in a folder of its own,
// made private by mkdtemp in the system's temporary folder, and comes back as bytes, so that the caller writes the
// member's file through the program's one way of writing a whole file.
#include "spreadsheet/xlsx_writer.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <xlsxwriter.h>

namespace spreadsheet {

namespace {

// A private folder for the library's files, removed with all it holds.
class Scratch {
public:
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ladderwise-xlsx-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw XlsxError(std::strerror(errno));
        }
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Column {
    const char* header;
    double width; // in characters of the default font
};

// The field widths of the card (20, 30, 30, 10, 12, 50 characters) and a little room.
constexpr std::array<Column, 8> kColumns = {{{"Level", 7},
                                             {"Name", 22},
                                             {"Email1", 32},
                                             {"Email2", 32},
                                             {"ICQ", 12},
                                             {"WMID", 14},
                                             {"Other", 52},
                                             {"Package", 22}}};

// CR LF as a spreadsheet breaks a line in a cell: a line feed alone (a carriage return would be kept as one).
std::string cell_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    return out;
}

void check(lxw_error error) {
    if (error != LXW_NO_ERROR) {
        throw XlsxError(lxw_strerror(error));
    }
}

} // namespace

std::string write_xlsx(const std::vector<exchange::ClientRow>& rows) {
    const Scratch scratch;
    const std::string file = (scratch.path() / "clients.xlsx").string();
    const std::string folder = scratch.path().string();
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(folder.c_str());
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (workbook == nullptr) {
        throw XlsxError("cannot start a workbook");
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Clients");
    lxw_format* header = workbook_add_format(workbook);
    format_set_bold(header);
    lxw_format* text = workbook_add_format(workbook);
    format_set_num_format(text, "@"); // what the member types there later stays text too
    lxw_format* wrapped = workbook_add_format(workbook);
    format_set_num_format(wrapped, "@");
    format_set_text_wrap(wrapped);
    lxw_format* number = workbook_add_format(workbook);
    format_set_num_format(number, "0");
    try {
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            const auto column = static_cast<lxw_col_t>(c);
            check(worksheet_set_column(sheet, column, column, kColumns[c].width,
                                       c == 0 ? number : (c == 6 ? wrapped : text)));
            check(worksheet_write_string(sheet, 0, column, kColumns[c].header, header));
        }
        worksheet_freeze_panes(sheet, 1, 0);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const auto row = static_cast<lxw_row_t>(r + 1);
            check(worksheet_write_number(sheet, row, 0, rows[r].level, number));
            for (std::size_t f = 0; f < rows[r].card.size(); ++f) {
                check(worksheet_write_string(sheet, row, static_cast<lxw_col_t>(f + 1),
                                             cell_text(rows[r].card[f]).c_str(), f == 5 ? wrapped : text));
            }
            check(worksheet_write_string(sheet, row, 7, rows[r].package.c_str(), text));
        }
    } catch (const XlsxError&) {
        workbook_close(workbook);
        throw;
    }
    check(workbook_close(workbook));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        throw XlsxError(std::strerror(errno));
    }
    return bytes;
}

} // namespace spreadsheet

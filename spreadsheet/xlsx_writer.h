// The clients as an Office Open XML workbook, written with libxlsxwriter: one sheet "Clients", a header row
// (Level, Name, Email1, Email2, ICQ, WMID, Other, Package, as the CSV export has it), frozen, the columns sized to
// their fields, then one row per client: the level a number, every card field and the package a text cell, so
// that a spreadsheet shows "007", "0123456789", "1e5" and "3/4" as the base holds them, and no text as a formula.
// A line break of Other is the spreadsheet's own, a line feed, in a cell that wraps; an empty field is a blank cell.
#pragma once

#include "exchange/client_rows.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace spreadsheet {

// A failure of the library or of its temporary file, in its own words.
class XlsxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The workbook's bytes.
std::string write_xlsx(const std::vector<exchange::ClientRow>& rows);

} // namespace spreadsheet

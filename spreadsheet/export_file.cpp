#include "spreadsheet/export_file.h"

#include "spreadsheet/xlsx_writer.h"

namespace spreadsheet {

std::string export_bytes(const std::vector<exchange::ClientRow>& rows, exchange::ExportFormat format) {
    return format == exchange::ExportFormat::Xlsx ? write_xlsx(rows) : exchange::write_export(rows, format);
}

} // namespace spreadsheet

#include "spreadsheet/export_file.h"

#include "spreadsheet/xlsx_writer.h"

namespace spreadsheet {

messages::Result<std::string> export_bytes(const std::vector<exchange::ClientRow>& rows, exchange::ExportFormat format,
                                           const std::string& shown) {
    if (format != exchange::ExportFormat::Xlsx) {
        return {exchange::write_export(rows, format), {}};
    }
    try {
        return {write_xlsx(rows), {}};
    } catch (const XlsxError& error) {
        return {{},
                messages::Outcome::failed(
                    {.id = messages::MessageId::CannotWriteFile, .path = shown, .reason = error.what()})};
    }
}

} // namespace spreadsheet

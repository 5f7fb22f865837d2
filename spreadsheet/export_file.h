// The bytes of an export in any format the build offers: the spreadsheet here, the text formats from exchange/.
#pragma once

#include "exchange/export_format.h"

#include <string>
#include <vector>

namespace spreadsheet {

// Throws XlsxError when the workbook could not be made.
std::string export_bytes(const std::vector<exchange::ClientRow>& rows, exchange::ExportFormat format);

} // namespace spreadsheet

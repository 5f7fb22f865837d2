// The bytes of an export in any format the build offers: the spreadsheet here, the text formats from exchange/.
#pragma once

#include "exchange/export_format.h"
#include "messages/outcome.h"

#include <string>
#include <vector>

namespace spreadsheet {

// The export's bytes; when the workbook cannot be made, nothing and the failure, naming the file as the member
// named it (shown) and the library's reason.
messages::Result<std::string> export_bytes(const std::vector<exchange::ClientRow>& rows, exchange::ExportFormat format,
                                           const std::string& shown);

} // namespace spreadsheet

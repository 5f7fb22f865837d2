// The export formats by the names a command line gives and the labels a window shows.
#pragma once

#include "exchange/client_rows.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

enum class ExportFormat { Csv, CsvExcel, VCard, Json };

inline constexpr ExportFormat kExportFormats[] = {ExportFormat::Csv, ExportFormat::CsvExcel, ExportFormat::VCard,
                                                  ExportFormat::Json};

// "csv", "csv-excel", "vcard", "json".
std::string_view format_name(ExportFormat format);
std::optional<ExportFormat> format_named(std::string_view name);
// "CSV (UTF-8)", "CSV для Excel", "vCard", "JSON" (UTF-8).
std::string_view format_label(ExportFormat format);
// ".csv", ".csv", ".vcf", ".json".
std::string_view format_extension(ExportFormat format);

// The file's bytes.
std::string write_export(const std::vector<ClientRow>& rows, ExportFormat format);

} // namespace exchange

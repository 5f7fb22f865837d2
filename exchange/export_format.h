// The export formats by the names a command line gives and the labels a window shows. The spreadsheet (XLSX) is
// written by spreadsheet/, the one folder that links its library; the text formats here.
#pragma once

#include "exchange/client_rows.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exchange {

enum class ExportFormat { Csv, CsvExcel, VCard, Json, Xlsx };

inline constexpr ExportFormat kExportFormats[] = {ExportFormat::Csv, ExportFormat::CsvExcel, ExportFormat::VCard,
                                                  ExportFormat::Json, ExportFormat::Xlsx};

// "csv", "csv-excel", "vcard", "json", "xlsx".
std::string_view format_name(ExportFormat format);
std::optional<ExportFormat> format_named(std::string_view name);
// "CSV (UTF-8)", "CSV для Excel", "vCard", "JSON", "Excel (XLSX)" (UTF-8).
std::string_view format_label(ExportFormat format);
// ".csv", ".csv", ".vcf", ".json", ".xlsx".
std::string_view format_extension(ExportFormat format);

// The file's bytes in a text format; nothing for Xlsx, which spreadsheet/ writes.
std::string write_export(const std::vector<ClientRow>& rows, ExportFormat format);

} // namespace exchange

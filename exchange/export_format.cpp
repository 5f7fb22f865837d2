/*
 * Ties each export format to its command-line name, its label, its file extension and the writer
 * that produces it. The functions are switches over the same enumeration without a default, so a
 * compiler can warn when a new format is missing from one; a value outside the enumeration falls
 * through to an empty result. format_named has no table of its own but runs format_name backwards
 * over kExportFormats.
 */
#include "exchange/export_format.h"

#include "exchange/csv.h"
#include "exchange/json.h"
#include "exchange/vcard.h"

namespace exchange {

std::string_view format_name(ExportFormat format) {
    switch (format) {
    case ExportFormat::Csv:
        return "csv";
    case ExportFormat::CsvExcel:
        return "csv-excel";
    case ExportFormat::VCard:
        return "vcard";
    case ExportFormat::Json:
        return "json";
    case ExportFormat::Xlsx:
        return "xlsx";
    }
    return {};
}

// The match is exact and case-sensitive: csv-excel is found, CSV gives nullopt. A format left out
// of kExportFormats cannot be found here, even if format_name knows it.
std::optional<ExportFormat> format_named(std::string_view name) {
    for (const ExportFormat format : kExportFormats) {
        if (format_name(format) == name) {
            return format;
        }
    }
    return std::nullopt;
}

std::string_view format_label(ExportFormat format) {
    switch (format) {
    case ExportFormat::Csv:
        return "CSV (UTF-8)";
    case ExportFormat::CsvExcel:
        return "CSV для Excel";
    case ExportFormat::VCard:
        return "vCard";
    case ExportFormat::Json:
        return "JSON";
    case ExportFormat::Xlsx:
        return "Excel (XLSX)";
    }
    return {};
}

std::string_view format_extension(ExportFormat format) {
    switch (format) {
    // Both dialects share .csv, so the extension alone does not tell which one a file was written
    // in.
    case ExportFormat::Csv:
    case ExportFormat::CsvExcel:
        return ".csv";
    case ExportFormat::VCard:
        return ".vcf";
    case ExportFormat::Json:
        return ".json";
    case ExportFormat::Xlsx:
        return ".xlsx";
    }
    return {};
}

std::string write_export(const std::vector<ClientRow>& rows, ExportFormat format) {
    switch (format) {
    case ExportFormat::Csv:
        return write_csv(rows, CsvDialect::Standard);
    case ExportFormat::CsvExcel:
        return write_csv(rows, CsvDialect::Excel);
    case ExportFormat::VCard:
        return write_vcards(rows);
    case ExportFormat::Json:
        return write_json(rows);
    // Falls out to the empty string, so a caller must send this format to its own writer before
    // saving the result.
    case ExportFormat::Xlsx:
        break;
    }
    return {};
}

} // namespace exchange

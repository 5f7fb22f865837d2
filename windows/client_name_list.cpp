/*
 * Keeps the names as stored bytes and converts one to text each time a view asks for it. The
 * conversion looks up each byte in a table of 256 units, built on first use and shared by every
 * call.
 */
#include "windows/client_name_list.h"

#include "records/cp1251.h"

#include <array>
#include <string>

namespace windows {

namespace {
// The UTF-16 unit of every windows-1251 byte, from the core's own decoding: each of them lies in the Basic
// Multilingual Plane, so one unit a byte.
const std::array<char16_t, 256>& units() {
    static const auto table = [] {
        std::string bytes(256, '\0');
        for (std::size_t b = 0; b < bytes.size(); ++b) {
            bytes[b] = static_cast<char>(b);
        }
        const std::u32string decoded = records::cp1251::decode(records::StoredText(bytes));
        std::array<char16_t, 256> out{};
        for (std::size_t b = 0; b < out.size(); ++b) {
            out[b] = static_cast<char16_t>(decoded[b]);
        }
        return out;
    }();
    return table;
}
} // namespace

QString shown_name(const tools::StoredName& name) {
    const auto& table = units();
    QString text(static_cast<qsizetype>(name.bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    bool carriage_return = false;
    // Where char is signed, byte 0xC0 is -64, so it must pass through unsigned char to index the
    // table at 192.
    for (const char c : name.bytes) {
        *out++ = QChar(table[static_cast<unsigned char>(c)]);
        carriage_return = carriage_return || c == '\r';
    }
    // The search for pairs is skipped when no CR was seen; a CR without LF stays in the text.
    if (carriage_return) {
        text.replace("\r\n", "\n");
    }
    return text;
}

ClientNameList::ClientNameList(QObject* parent) : QAbstractListModel(parent) {}

void ClientNameList::set_names(std::vector<tools::StoredName> names) {
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
}

// The list is flat, so an entry, given as parent, has no rows beneath it.
int ClientNameList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(names_.size());
}

QVariant ClientNameList::data(const QModelIndex& index, int role) const {
    // EditRole gives the same text as DisplayRole because QCompleter matches on EditRole by
    // default.
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return shown_name(stored(index.row()));
}

} // namespace windows

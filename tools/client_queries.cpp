#include "tools/client_queries.h"

#include "records/cp1251.h"
#include "records/numbers.h"

#include <cstring>

namespace tools {

using records::ClientRecord;
using records::Field;

namespace {
constexpr std::size_t kNameOffset = 24;
constexpr std::size_t kNameWidth = records::field_width(Field::Name);

std::int16_t stored_level(std::string_view record) {
    return records::read_int16(record.data() + 2);
}
} // namespace

std::vector<StoredName> list_names(const records::ClientBase& base, int level) {
    std::vector<StoredName> names;
    const auto count = base.whole_count();
    names.reserve(static_cast<std::size_t>(level == kAllLevels ? count : 0));
    base.scan(count, [&](std::int64_t, std::string_view record) {
        if (level == kAllLevels || stored_level(record) == level) {
            StoredName& name = names.emplace_back();
            std::memcpy(name.bytes.data(), record.data() + kNameOffset, kNameWidth);
        }
        return true;
    });
    return names;
}

std::optional<std::string> find_details(const records::ClientBase& base, std::string_view name) {
    const double rounded = records::round_half_even(static_cast<double>(base.length()) / records::kClientRecord);
    std::string last; // the bytes of the last matching record
    base.scan(static_cast<std::int64_t>(rounded), [&](std::int64_t, std::string_view record) {
        if (record.substr(kNameOffset, kNameWidth) == name) {
            last.assign(record);
        }
        return true;
    });
    if (last.empty()) {
        return std::nullopt;
    }
    return details_text(ClientRecord::from_bytes(last.data()));
}

std::string details_text(const ClientRecord& record) {
    const auto text = [](const char* utf8) { return records::cp1251::from_utf8(utf8); };
    const auto& card = record.card;
    return text("Ключ для отправки: ") + std::string(records::trim_spaces(record.stored_package_path())) + "\r\n" +
           text("Уровень: ") + std::to_string(record.level) + "\r\n" + text("Имя/Логин:  ") + card.shown(Field::Name) +
           "\r\n" + text("E-mail 1:  ") + card.shown(Field::Email1) + "\r\n" + text("E-mail 2: ") +
           card.shown(Field::Email2) + "\r\n" + text("ICQ: ") + card.shown(Field::ICQ) + "\r\n" +
           text("WMID (WebMoney): ") + card.shown(Field::WMID) + "\r\n" + text("Дополнительно: ") +
           card.shown(Field::Other);
}

std::string list_caption(int level) {
    return "Клиенты " + std::to_string(level) + " уровня";
}

} // namespace tools

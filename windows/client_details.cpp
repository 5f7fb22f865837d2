#include "windows/client_details.h"

#include "windows/text_bridge.h"

namespace windows {

QString client_details_text(const tools::ClientDetails& details) {
    const auto field = [&](records::Field f) { return from_stored(details.card[static_cast<std::size_t>(f)]); };
    return "Ключ для отправки: " + from_stored(details.package_path) + "\nУровень: " + QString::number(details.level) +
           "\nИмя/Логин:  " + field(records::Field::Name) + "\nE-mail 1:  " + field(records::Field::Email1) +
           "\nE-mail 2: " + field(records::Field::Email2) + "\nICQ: " + field(records::Field::ICQ) +
           "\nWMID (WebMoney): " + field(records::Field::WMID) + "\nДополнительно: " + field(records::Field::Other);
}

tools::ClientDetails details_of(const tools::ClientIndex& index, std::int32_t row) {
    tools::ClientDetails details;
    details.package_path = records::StoredText(index.package(row));
    details.level = index.level(row);
    for (const records::Field f : records::kCardFields) {
        details.card[static_cast<std::size_t>(f)] = records::StoredText(index.text(row, f));
    }
    return details;
}

} // namespace windows

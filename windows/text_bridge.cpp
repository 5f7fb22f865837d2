/*
 * Converts texts and dates between the core's form and Qt's, where a line break is a single
 * character. Both text readers fold CR LF after decoding.
 */
#include "windows/text_bridge.h"

#include "records/cp1251.h"
#include "records/numbers.h"

namespace windows {

records::StoredText to_stored(const QString& typed) {
    QString text = typed;
    text.replace(QChar::ParagraphSeparator, '\n');
    // Pairs already present are folded to a bare LF first, or the next replacement would turn CR
    // LF into CR CR LF.
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    return records::cp1251::encode(text.toStdU32String());
}

QString from_stored(const records::StoredText& stored) {
    QString text = QString::fromStdU32String(records::cp1251::decode(stored));
    text.replace("\r\n", "\n");
    return text;
}

QString to_qstring(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace("\r\n", "\n");
    return text;
}

QDate date_of_day(double day_number) {
    const auto date = records::calendar_date(day_number);
    return date ? QDate(date->year, static_cast<int>(date->month), static_cast<int>(date->day)) : QDate();
}

} // namespace windows

/*
 * Takes a file through reading, finding its level, finding what stands in its place and asking the
 * member, and only then has it added to the folder. Each early return comes before add_level_file,
 * so a refusal or a "no" ends the intake without that call. The bytes read at the start serve both
 * the comparison and the writing, so the file the member picked is not read again in between.
 */
#include "windows/level_intake.h"

#include "windows/message_box.h"
#include "windows/questions.h"

#include "health/received_level.h"
#include "records/level_file.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>

namespace windows {

using messages::Message;
using messages::MessageId;

bool take_level_file(QWidget* parent, const records::Folder& folder, const QString& file, double now) {
    // Built from UTF-16, so a name with Cyrillic letters doesn't depend on the system's code page.
    const std::filesystem::path path(file.toStdU16String());
    const health::ReceivedLevelFile received = health::read_received_level_file(path);
    if (!received.ok()) {
        report(parent, received.refusal);
        return false;
    }
    const std::string shown = QDir::toNativeSeparators(file).toStdString();
    // The name is tried first and the member is asked only when it gives no level; leaving that
    // question unanswered ends the intake without a further message.
    auto level = health::level_in_file_name(QFileInfo(file).fileName().toStdString());
    if (!level) {
        level = ask_level(parent, message_text({.id = MessageId::LevelFileWhichLevel, .path = shown}));
        if (!level) {
            return false;
        }
    }
    const std::string target = records::level_file_path(*level);
    const auto found = health::find_level_place(folder, *level, received.bytes);
    if (found.failure.kind != messages::Outcome::Kind::Nothing) {
        report(parent, found.failure);
        return false;
    }
    const health::LevelPlace place = found.value;
    const auto agreed = [&](MessageId question) {
        return ask_yes_no(parent, message_text({.id = question, .path = target, .number = *level}));
    };
    // Held and InTheWay go on only after a "yes", Free goes on unasked, and Same counts as success
    // with nothing written. For a level 3 file when another one is held, the replace question
    // names level 3 and its path in the folder, and "yes" leads to add_level_file.
    switch (place) {
    case health::LevelPlace::Same:
        show_message(parent, Message{.id = MessageId::LevelFileSame, .path = target, .number = *level});
        return true;
    case health::LevelPlace::NoKeysFolder:
        show_message(parent, Message{.id = MessageId::KeysNotAFolder, .path = records::kKeysFolder});
        return false;
    case health::LevelPlace::Held:
        if (!agreed(MessageId::LevelFileReplaceQuestion)) {
            return false;
        }
        break;
    case health::LevelPlace::InTheWay:
        if (!agreed(MessageId::LevelFileInTheWayQuestion)) {
            return false;
        }
        break;
    case health::LevelPlace::Free:
        break;
    }
    const messages::Outcome outcome = health::add_level_file(folder, *level, received.bytes, now);
    report(parent, outcome);
    return outcome.succeeded();
}

} // namespace windows

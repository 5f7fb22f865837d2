/*
 * Reads and writes the subject and body as two separate user settings, so that either can be the
 * member's own while the other follows the default. Both directions build their names through
 * key() and open the same store through settings(), which keeps them in step.
 */
#include "windows/letter_settings.h"

#include "windows/language.h"

#include <QSettings>

namespace windows {

namespace {

// QSettings can't be copied; returning the temporary directly builds it in the caller's variable.
QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Ladderwise", "Ladderwise");
}

QString key(const std::string& name) {
    return QString::fromUtf8(mail::kSettingsGroup) + "/" + QString::fromStdString(name);
}

} // namespace

mail::LetterTemplate letter_template(mail::LetterKind kind) {
    const QSettings kept = settings();
    const auto value = [&](const std::string& name) -> std::optional<std::string> {
        const QVariant found = kept.value(key(name));
        // Only an absent setting gives nullopt; a text the member emptied is still valid and is
        // passed on as an empty string.
        return found.isValid() ? std::optional(found.toString().toStdString()) : std::nullopt;
    };
    return mail::kept_template(kind, program_language(), value(mail::subject_key(kind)), value(mail::body_key(kind)));
}

void keep_letter_template(mail::LetterKind kind, const mail::LetterTemplate& words) {
    QSettings kept = settings();
    const mail::LetterTemplate standard = mail::default_template(kind, program_language());
    // Decided for each text by itself: with a changed subject and a standard body, the subject is
    // stored and any body kept earlier is removed.
    const auto keep = [&](const std::string& name, const std::string& value, const std::string& default_value) {
        if (value == default_value) {
            kept.remove(key(name));
        } else {
            kept.setValue(key(name), QString::fromStdString(value));
        }
    };
    keep(mail::subject_key(kind), words.subject, standard.subject);
    keep(mail::body_key(kind), words.body, standard.body);
}

} // namespace windows

/*
 * Keeps the member's language as a code under one key of the user's settings, and gathers what may
 * decide the language of a start. The ranking itself is left to catalogue::program_language;
 * starting_language only fills in its sources.
 */
#include "windows/language_settings.h"

#include "catalogue/language_choice.h"

#include <QLocale>
#include <QSettings>

namespace windows {

namespace {

// A QSettings cannot be copied; it is built directly in the caller's expression. Each call opens
// the settings anew, and a change is written out when that temporary object is destroyed.
QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Ladderwise", "Ladderwise");
}

constexpr const char* kChosen = "language/chosen";

} // namespace

std::optional<catalogue::Language> chosen_language() {
    return catalogue::language_of_code(settings().value(kChosen).toString().toStdString());
}

void choose_language(std::optional<catalogue::Language> language) {
    if (language) {
        settings().setValue(kChosen, QString::fromUtf8(catalogue::language_code(*language)));
    } else {
        settings().remove(kChosen);
    }
}

QStringList system_languages() {
    const QLocale system = QLocale::system();
    // Qt reports the C locale as American English; the program speaks Russian there.
    if (system.language() == QLocale::C) {
        return {};
    }
    return system.uiLanguages();
}

catalogue::Language starting_language(const std::string& option) {
    catalogue::ProgramSources sources;
    if (const auto chosen = chosen_language()) {
        sources.chosen = catalogue::language_code(*chosen);
    }
    sources.option = option;
    // An unset variable arrives as an empty string, the same as one set to nothing.
    sources.environment = qEnvironmentVariable("LADDERWISE_LANG").toStdString();
    for (const QString& language : system_languages()) {
        sources.system.push_back(language.toStdString());
    }
    return catalogue::program_language(sources);
}

} // namespace windows

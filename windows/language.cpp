#include "windows/language.h"

#include "catalogue/language_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace windows {

namespace {

struct Installed {
    catalogue::Language language = catalogue::kDefaultLanguage;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed() {
    static Installed current;
    return current;
}

QString code(catalogue::Language language) {
    return QString::fromUtf8(catalogue::language_code(language));
}

void remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
}

// Loaded and installed, or nothing.
std::unique_ptr<QTranslator> load(const QString& file, const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(file, folder) && QCoreApplication::installTranslator(translator.get())) {
            return translator;
        }
    }
    return nullptr;
}

} // namespace

catalogue::Language program_language() {
    return installed().language;
}

QString qt_translation_file(catalogue::Language language) {
    return "qtbase_" + code(language) + ".qm";
}

bool install_language(catalogue::Language language) {
    Installed& now = installed();
    remove(now.program);
    remove(now.qt);
    now.language = language;
    bool whole = true;
    // Russian is the language of the sources: its texts need no translation of the program's.
    if (language != catalogue::Language::Russian) {
        now.program = load("ladderwise_" + code(language) + ".qm", {":/i18n"});
        if (!now.program) {
            // Windows left in Russian must not take the core's messages in another language.
            install_language(catalogue::Language::Russian);
            return false;
        }
    }
    // English is the language of Qt's sources: its texts need no translation of Qt's (and Qt ships none).
    if (language != catalogue::Language::English) {
        const QStringList qt_folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                        QDir(QCoreApplication::applicationDirPath()).filePath("translations")};
        now.qt = load(qt_translation_file(language), qt_folders);
        whole = whole && now.qt != nullptr;
    }
    return whole;
}

QLocale program_locale() {
    return QLocale(QString::fromLatin1(catalogue::writing_locale(program_language())));
}

} // namespace windows

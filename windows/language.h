// The language the windows speak: the program's own texts (Russian in the sources, English from the compiled-in
// translation) and Qt's (its file and print dialogs, the boxes' context menus, the standard buttons), from Qt's
// translations of the system's Qt.
#pragma once

#include "catalogue/catalogue.h"

#include <QLocale>
#include <QString>

namespace windows {

// Russian until install_language.
catalogue::Language program_language();

// The windows' language as a locale, for the figures' digit grouping and the dates they show.
QLocale program_locale();

// Makes language the windows' language, taking the place of any installed before; call before the windows that
// are to speak it are made. Russian, the language of the program's sources, takes no translation of the
// program's; English, that of Qt's, none of Qt's. Qt's own translation comes from Qt's translations folder, else
// from a folder "translations" beside the program (where a Windows package puts it); without it, Qt's own texts
// stay English. Returns false when a translation the language needs could not be loaded; without the program's
// own, the windows and the messages both stay Russian.
bool install_language(catalogue::Language language);

// The file name of Qt's own translation of language ("qtbase_ru.qm"), where it needs one.
QString qt_translation_file(catalogue::Language language);

} // namespace windows

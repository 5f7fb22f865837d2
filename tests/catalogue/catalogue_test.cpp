/*
 * Holds the catalogue's texts to fixed sentences and to rules checked over the whole range of
 * message ids. The tables of pairs compare complete strings, while the sweeps count from 0 to
 * kLastMessageId, so a new message is covered only if its id lies within that range. Russian is
 * the reference: English must take the same arguments and yet differ in its words. The last test
 * ties the ranges named in texts to the constants that the rules use.
 */
#include "catalogue/catalogue.h"
#include "catalogue/tables.h"
#include "records/level_file.h"
#include "tools/projection.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <set>

using catalogue::Language;
using messages::Message;
using messages::MessageId;

namespace {
std::string russian(const Message& message) {
    return catalogue::text(message, Language::Russian);
}
} // namespace

// Each message sets only the fields its text shows; the others keep their defaults. The texts are
// compared whole, so a change to a word or a punctuation mark in the catalogue must be made here
// too. A path is shown as the message holds it, with the single backslash that "\\" stands for in
// the source.
TEST(Catalogue, RussianTextsOfTheMembersWork) {
    const std::pair<Message, const char*> cases[] = {
        {{.id = MessageId::EnterName}, "Введите имя"},
        {{.id = MessageId::BadCharacters},
         "Использованы недопустимые символы. Для ввода используйте только латинские буквы и цифры"},
        {{.id = MessageId::NameTaken}, "Введите другое имя"},
        {{.id = MessageId::BaseFull, .number = 32767},
         "База клиентов заполнена: в ней уже 32767 клиентов, больше записать нельзя"},
        {{.id = MessageId::LevelAlreadyHeld}, "У вас уже есть этот уровень"},
        {{.id = MessageId::WaitBetweenOrders, .number = 5},
         "Подождите 5 дней, возможно у вашего куратора много заказов. После програма выдаст другие адреса"},
        {{.id = MessageId::NextLevelOpen}, "ПОЗДРАВЛЯЕМ! Вы можете купить следующий уровень!"},
        {{.id = MessageId::PackageReady, .path = "clients\\key1_1000.lvk"},
         "Файл clients\\key1_1000.lvk готов к отправке"},
        {{.id = MessageId::OrderWritten, .path = "level3.txt"}, "Контакты записаны в файл level3.txt"},
        {{.id = MessageId::EntryInTheWay, .path = "clients\\key1_6.lvk"},
         "Новый пакет должен называться clients\\key1_6.lvk, но это имя занято не файлом пакета (папкой или "
         "ссылкой). Переместите clients\\key1_6.lvk из папки clients в другое место и создайте ключ снова"},
        {{.id = MessageId::LevelFileDamaged, .path = "keys\\key1.lvk"},
         "Файл keys\\key1.lvk повреждён: в нём нет целой записи ваших контактов"},
        {{.id = MessageId::LinkNotWritten, .path = "keys"},
         "Ничего не записано через keys: это ссылка, а программа не записывает файлы через ссылки"},
        {{.id = MessageId::NotAPlainFile, .path = "level2.txt"},
         "На месте файла level2.txt папка или другой объект, а не обычный файл: программа с ним не работает"},
        {{.id = MessageId::SecondWindow, .path = "/home/m/Ladderwise"},
         "Папка /home/m/Ladderwise уже открыта в другом окне Ladderwise"},
        {{.id = MessageId::RegistrationFinished, .path = "clients\\key1_2.lvk"},
         "Регистрация клиента, прерванная при прошлом запуске, завершена: файл clients\\key1_2.lvk готов к отправке"},
        {{.id = MessageId::OrderFinished, .path = "level2.txt"},
         "Заказ, прерванный при прошлом запуске, завершён: контакты записаны в файл level2.txt"},
        {{.id = MessageId::RestoreFinished},
         "Восстановление из резервной копии, прерванное при прошлом запуске, завершено"},
        {{.id = MessageId::LevelFileRepaired, .path = "keys\\key1.lvk"},
         "Файл keys\\key1.lvk был повреждён: ваши контакты записаны в него заново"},
        {{.id = MessageId::BaseTooLong, .number = 32767},
         "Файл base.lvk повреждён: в нём больше 32767 записей. Читаются только первые 32767"},
        {{.id = MessageId::NoGuard, .path = "/media/ro", .reason = "Read-only file system"},
         "Не удалось создать файл блокировки в папке /media/ro: Read-only file system. Программа не сможет "
         "помешать второму окну Ladderwise открыть эту папку"},
    };
    // EXPECT and not ASSERT, so that one wrong text does not hide the ones after it.
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(russian(message), text);
    }
}

// These messages share one shape, the beginning listed here, then the path, a colon and the
// system's reason, so the table holds only the beginnings.
TEST(Catalogue, RussianTextsOfFileSystemFailures) {
    const std::pair<MessageId, const char*> cases[] = {
        {MessageId::CannotCreateFile, "Не удалось создать файл "},
        {MessageId::CannotOpenFile, "Не удалось открыть файл "},
        {MessageId::CannotReadFile, "Не удалось прочитать файл "},
        {MessageId::CannotWriteFile, "Не удалось записать файл "},
        {MessageId::CannotFlushFile, "Не удалось сохранить на диск файл "},
        {MessageId::CannotResizeFile, "Не удалось изменить размер файла "},
        {MessageId::CannotRenameFile, "Не удалось переименовать файл "},
        {MessageId::CannotRemove, "Не удалось удалить "},
        {MessageId::CannotMakeFolder, "Не удалось создать папку "},
        {MessageId::CannotLookUp, "Не удалось проверить наличие файла "},
        {MessageId::CannotEnterFolder, "Не удалось перейти в папку "},
        {MessageId::CannotSyncFolder, "Не удалось сохранить на диск папку "},
    };
    for (const auto& [id, start] : cases) {
        // The same file path serves the messages about folders too, since only the filling in is
        // tested: CannotSyncFolder gives "Не удалось сохранить на диск папку keys\key1.lvk:
        // Input/output error".
        EXPECT_EQ(russian({.id = id, .path = "keys\\key1.lvk", .reason = "Input/output error"}),
                  std::string(start) + "keys\\key1.lvk: Input/output error");
    }
}

namespace {
// The sweeps over languages read this list. A language added here also needs a place in the tests
// that name English directly, which do not loop over it.
constexpr Language kLanguages[] = {Language::Russian, Language::English};

// The placeholders a language's pattern holds, seen by filling each with a marker of its own.
std::set<std::string> placeholders(MessageId id, Language language) {
    // The number needs a marker that is a number itself; ten digits are not likely to stand in a
    // text by chance, and the value still fits a signed 32-bit integer. For CannotOpenFile the
    // result is {"@path@", "@reason@"}.
    const std::string text = catalogue::text(
        {.id = id, .path = "@path@", .number = 1234567891, .reason = "@reason@", .entry = "@entry@"}, language);
    std::set<std::string> found;
    for (const char* marker : {"@path@", "1234567891", "@reason@", "@entry@"}) {
        if (text.find(marker) != std::string::npos) {
            found.insert(marker);
        }
    }
    // A set, so a language may use an argument twice or in another order and still match.
    return found;
}
} // namespace

// The default letter templates are the one kind of text whose braces stay: the mail fills them, not the catalogue.
bool letter_template(MessageId id) {
    // A template added to the mail must be listed here and in the loop of the letter test below;
    // otherwise the sweep takes its braces for placeholders left unfilled.
    return id == MessageId::MailClientSubject || id == MessageId::MailClientBody || id == MessageId::MailOrderSubject ||
           id == MessageId::MailOrderBody;
}

TEST(Catalogue, EveryMessageHasATextInEveryLanguage) {
    // The bound is inclusive because kLastMessageId is itself a message. The loop runs over int,
    // since an enumeration has no increment of its own.
    for (int id = 0; id <= static_cast<int>(messages::kLastMessageId); ++id) {
        for (const auto language : kLanguages) {
            // Its own words: the Russian that stands in for a missing one would hide the gap.
            EXPECT_FALSE(catalogue::tables::own(static_cast<MessageId>(id), language).empty())
                << id << " in language " << static_cast<int>(language);
            // Filled with empty arguments, a text has no brace left unless its pattern names a
            // placeholder that the catalogue does not fill, such as a misspelt one.
            const auto text = catalogue::text({.id = static_cast<MessageId>(id)}, language);
            if (!letter_template(static_cast<MessageId>(id))) {
                EXPECT_EQ(text.find("{"), std::string::npos) << "a placeholder left: " << text;
            }
        }
    }
}

// Each language's default letter uses the letter's placeholders the Russian one does, and no others.
TEST(Catalogue, LetterTemplatesTakeTheSamePlaceholdersInEveryLanguage) {
    // Collects each "{...}" with its braces. In "{name}, {key}" the first brace is at 0 and its
    // end at 5, so 5 - 0 + 1 = 6 characters give "{name}"; the search then goes on from the next
    // character. A brace that is never closed gives the rest of the text or an empty string, and
    // neither is a known placeholder.
    const auto braces = [](const std::string& text) {
        std::set<std::string> found;
        for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
            found.insert(text.substr(open, text.find('}', open) - open + 1));
        }
        return found;
    };
    const std::set<std::string> known = {"{name}", "{level}", "{key}", "{my_name}"};
    for (const MessageId id : {MessageId::MailClientSubject, MessageId::MailClientBody, MessageId::MailOrderSubject,
                               MessageId::MailOrderBody}) {
        const auto russian = braces(catalogue::text({.id = id}, Language::Russian));
        // std::includes needs sorted ranges, which sets are. Only the Russian text is held to the
        // known names; the loop below requires the others to equal it, so they are held to them as
        // well.
        EXPECT_TRUE(std::includes(known.begin(), known.end(), russian.begin(), russian.end()));
        for (const auto language : kLanguages) {
            EXPECT_EQ(braces(catalogue::text({.id = id}, language)), russian) << static_cast<int>(id);
        }
    }
    // If a letter lost its placeholders in both languages, the comparisons above would still agree
    // on two empty sets. This line makes sure that the client's letter really carries the key.
    EXPECT_TRUE(braces(catalogue::text({.id = MessageId::MailClientBody}, Language::Russian)).contains("{key}"));
}

// A translation that drops an argument loses what the member must be told; one that adds an argument shows a
// value the message was never given.
TEST(Catalogue, EveryLanguageTakesTheArgumentsOfTheRussianText) {
    for (int id = 0; id <= static_cast<int>(messages::kLastMessageId); ++id) {
        const auto message = static_cast<MessageId>(id);
        // Compared as sets of markers, so a missing argument and an added one both make the two
        // differ. The failure shows both texts with empty arguments.
        const auto russian_ones = placeholders(message, Language::Russian);
        EXPECT_EQ(placeholders(message, Language::English), russian_ones)
            << id << ": " << russian({.id = message}) << " / " << catalogue::text({.id = message}, Language::English);
    }
}

// Two languages with one text for a message would mean a table left untranslated; the few texts that are one
// and the same in both are named here.
TEST(Catalogue, EnglishTextsAreEnglish) {
    // EnterQuantity is in English in the Russian table too, and CheckLine is nothing but arguments
    // and punctuation. The loop asserts that these two are equal, so one that gets a translation
    // of its own must be taken off the list.
    const std::set<MessageId> the_same = {MessageId::EnterQuantity, MessageId::CheckLine};
    for (int id = 0; id <= static_cast<int>(messages::kLastMessageId); ++id) {
        const auto message = static_cast<MessageId>(id);
        // No arguments are given, so a Cyrillic letter found below can only come from the pattern
        // itself.
        const auto english = catalogue::text({.id = message}, Language::English);
        if (the_same.contains(message)) {
            EXPECT_EQ(english, russian({.id = message}));
            continue;
        }
        EXPECT_NE(english, russian({.id = message})) << id;
        // No Cyrillic letter (their UTF-8 starts with 0xD0 or 0xD1).
        EXPECT_EQ(english.find_first_of("\xD0\xD1"), std::string::npos) << english;
    }
}

// Whole sentences in English, with arguments in place. The count of problems stands after a colon,
// so that 1 reads as well as any other number, and the prompt ends in a space because the answer
// is typed after it.
TEST(Catalogue, EnglishTexts) {
    const std::pair<Message, const char*> cases[] = {
        {{.id = MessageId::EnterName}, "Enter a name"},
        {{.id = MessageId::PackageReady, .path = "clients\\key1_1000.lvk"},
         "The file clients\\key1_1000.lvk is ready to be sent"},
        {{.id = MessageId::WaitBetweenOrders, .number = 5},
         "Wait 5 days: your curator may have many orders. Then the program will give other addresses"},
        {{.id = MessageId::CannotOpenFile, .path = "keys\\key1.lvk", .reason = "Input/output error"},
         "Cannot open the file keys\\key1.lvk: Input/output error"},
        {{.id = MessageId::CheckFound, .number = 1}, "Check of the files: problems found: 1"},
        {{.id = MessageId::BaseTooLong, .number = 32767},
         "The file base.lvk is damaged: it holds more than 32767 records. Only the first 32767 are read"},
        {{.id = MessageId::RestorePrompt, .path = "a.zip"},
         "Replace the program's files in the working folder with the contents of the archive a.zip? The former "
         "files will be kept in a backup. Answer \"yes\" or \"no\": "},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(catalogue::text(message, Language::English), text);
    }
}

TEST(Catalogue, ArgumentsAreNeverReadAsPlaceholders) {
    // The path holds the text "{reason}" and the reason holds "{path}" and an unclosed brace.
    // Replacing one placeholder after another over the whole text would put the reason inside the
    // path; the pattern has to be filled in one pass, with the values copied as they are.
    EXPECT_EQ(russian({.id = MessageId::CannotOpenFile, .path = "{reason}", .reason = "{path} {x"}),
              "Не удалось открыть файл {reason}: {path} {x");
}

// CheckLine shows that arguments may be phrases: its reason and entry come already worded in
// Russian and go in unchanged. EnterQuantity is expected in English here, as in the list of texts
// that are the same in both languages.
TEST(Catalogue, RussianTextsOfTheCommandLineAndTheImport) {
    const std::pair<Message, const char*> cases[] = {
        {{.id = MessageId::LevelNotHeld, .number = 3}, "Уровня 3 у вас нет"},
        {{.id = MessageId::NotYetEligible, .number = 3},
         "Следующий уровень пока заказать нельзя: сначала должны быть проданы 3 ключа этого уровня"},
        {{.id = MessageId::NameTooLong, .number = 20}, "Текст поля «Имя/Логин» длиннее 20 символов"},
        {{.id = MessageId::OtherCut, .number = 50}, "Текст поля «Дополнительно» обрезан до 50 символов"},
        {{.id = MessageId::EnterQuantity}, "Enter quantity of clients"},
        {{.id = MessageId::ImportUnclosedCard, .path = "a.vcf", .number = 7},
         "Файл a.vcf не прочитан: строка 7: карточка не закрыта строкой END:VCARD"},
        {{.id = MessageId::FolderLocked, .path = "/home/m/Ladderwise"},
         "Рабочая папка /home/m/Ladderwise занята окном Ladderwise: закройте его и повторите"},
        {{.id = MessageId::CannotLockFolder, .path = "d", .reason = "Read-only file system"},
         "Не удалось занять рабочую папку d: Read-only file system"},
        {{.id = MessageId::UnknownOption, .reason = "--levle"}, "Неизвестный параметр --levle"},
        {{.id = MessageId::CheckLine,
          .path = "level2.txt.tmp~",
          .reason = "временный файл, оставшийся от прерванной операции",
          .entry = "перенести в папку recovered"},
         "level2.txt.tmp~: временный файл, оставшийся от прерванной операции (перенести в папку recovered)"},
        {{.id = MessageId::CheckUnguarded, .path = "/media/ro", .reason = "Read-only file system"},
         "Не удалось занять рабочую папку /media/ro: Read-only file system. Папка проверяется без блокировки: если "
         "её сейчас меняет окно Ladderwise, проверка может застать изменение на середине"},
        {{.id = MessageId::AddRecordPrompt, .path = "clients\\key1_4.lvk", .entry = "orphan"},
         "На пакет clients\\key1_4.lvk (клиент «orphan») не указывает ни одна запись базы; он всё равно считается "
         "продажей. Добавить запись в базу? Ответьте «да» или «нет»: "},
    };
    for (const auto& [message, text] : cases) {
        EXPECT_EQ(russian(message), text);
    }
}

// The texts that name a range say the range the rules use.
TEST(Catalogue, RangesInTheTextsAreTheRulesOwn) {
    // The phrase is built from the constants, so a range changed in the rules but not in the text
    // fails here. Only the phrase is looked for, which leaves the rest of the sentence free to
    // change.
    const auto levels = "от " + std::to_string(records::kLowestLevel) + " до " + std::to_string(records::kHighestLevel);
    EXPECT_NE(russian({.id = MessageId::LevelOutOfRange}).find(levels), std::string::npos);
    const auto runs = "от " + std::to_string(tools::kFewestRuns) + " до " + std::to_string(tools::kMostRuns);
    EXPECT_NE(russian({.id = MessageId::RunsOutOfRange}).find(runs), std::string::npos);
    // The upper end is the largest 64-bit unsigned value, so the text must hold "от 0 до
    // 18446744073709551615", with no separators between the digits.
    const auto seeds = "от 0 до " + std::to_string(std::numeric_limits<std::uint64_t>::max());
    EXPECT_NE(russian({.id = MessageId::BadSeed}).find(seeds), std::string::npos);
}

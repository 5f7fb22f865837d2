<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>windows::BackupActions</name>
    <message>
        <source>Восстановить из резервной копии</source>
        <translation>Restore from a backup</translation>
    </message>
    <message>
        <source>Резервные копии (*.zip)</source>
        <translation>Backups (*.zip)</translation>
    </message>
    <message>
        <source>Папка для резервных копий</source>
        <translation>Folder for backups</translation>
    </message>
</context>
<context>
    <name>windows::BalanceChart</name>
    <message>
        <source>График баланса</source>
        <translation>Balance chart</translation>
    </message>
    <message>
        <source>Покупка</source>
        <extracomment>As on the balance window: the money spent on buying levels.</extracomment>
        <translation>Bought</translation>
    </message>
    <message>
        <source>Продажа</source>
        <extracomment>As on the balance window: the money made by selling keys.</extracomment>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Итого</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Покупка всего: %1    Продажа всего: %2</source>
        <translation>Bought in all: %1    Sold in all: %2</translation>
    </message>
</context>
<context>
    <name>windows::ClientDetails</name>
    <message>
        <source>Ключ для отправки: </source>
        <extracomment>The labels of a client&apos;s details, each before its stored value on a line of its own.</extracomment>
        <translation>Key to send: </translation>
    </message>
    <message>
        <source>Уровень: </source>
        <translation>Level: </translation>
    </message>
    <message>
        <source>Имя/Логин:  </source>
        <translation>Name/Login: </translation>
    </message>
    <message>
        <source>E-mail 1:  </source>
        <translation>E-mail 1: </translation>
    </message>
    <message>
        <source>E-mail 2: </source>
        <translation>E-mail 2: </translation>
    </message>
    <message>
        <source>ICQ: </source>
        <translation>ICQ: </translation>
    </message>
    <message>
        <source>WMID (WebMoney): </source>
        <translation>WMID (WebMoney): </translation>
    </message>
    <message>
        <source>Дополнительно: </source>
        <translation>Other: </translation>
    </message>
</context>
<context>
    <name>windows::ClientListPrint</name>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>windows::ClientSearch</name>
    <message>
        <source>CSV для Excel</source>
        <translation>CSV for Excel</translation>
    </message>
    <message>
        <source>Поиск клиентов</source>
        <translation>Client search</translation>
    </message>
    <message>
        <source>&amp;Найти:</source>
        <translation>&amp;Find:</translation>
    </message>
    <message>
        <source>имя, e-mail, ICQ, WMID или примечание; все слова сразу</source>
        <extracomment>Shown in the empty search box: what it searches, and that every word typed must be found.</extracomment>
        <translation>name, e-mail, ICQ, WMID or note; every word at once</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>&amp;Уровень:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>Все уровни</source>
        <translation>All levels</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Обновить (F5)</source>
        <translation>Refresh (F5)</translation>
    </message>
    <message>
        <source>Клиенты</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Сведения о клиенте</source>
        <translation>Client details</translation>
    </message>
    <message>
        <source>Экспорт...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Только показанные строки</source>
        <extracomment>Export only the rows the search shows, not the whole base.</extracomment>
        <translation>Shown rows only</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Сохранить PDF...</source>
        <translation>Save PDF...</translation>
    </message>
    <message numerus="yes">
        <source>Найдено: %1 из %n</source>
        <extracomment>The clients the search shows of all the clients of the base; the number counted is all the clients.</extracomment>
        <translation>
            <numerusform>Found: %1 of %n client</numerusform>
            <numerusform>Found: %1 of %n clients</numerusform>
        </translation>
    </message>
    <message>
        <source>Сведения о клиенте скопированы</source>
        <translation>Client details copied</translation>
    </message>
    <message numerus="yes">
        <source>Скопировано строк: %n</source>
        <translation>
            <numerusform>%n row copied</numerusform>
            <numerusform>%n rows copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Записано клиентов: %n, файл %1</source>
        <translation>
            <numerusform>%n client written, file %1</numerusform>
            <numerusform>%n clients written, file %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>В файл %1 не вошли записи базы, уровень которых не от 1 до 7: %n.</source>
        <translation>
            <numerusform>%n record of the base whose level is not 1 to 7 was left out of the file %1.</numerusform>
            <numerusform>%n records of the base whose level is not 1 to 7 were left out of the file %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Экспорт клиентов</source>
        <translation>Export clients</translation>
    </message>
    <message>
        <source>; поиск: «%1»</source>
        <extracomment>The printed list&apos;s subtitle: the search typed.</extracomment>
        <translation>; search: “%1”</translation>
    </message>
    <message numerus="yes">
        <source>; клиентов: %1 из %n</source>
        <extracomment>The printed list&apos;s subtitle: the clients listed of all the clients of the base (the number counted).</extracomment>
        <translation>
            <numerusform>; %1 of %n client</numerusform>
            <numerusform>; %1 of %n clients</numerusform>
        </translation>
    </message>
    <message>
        <source>Список клиентов</source>
        <extracomment>The printed list&apos;s title, with the member&apos;s name when known.</extracomment>
        <translation>Client list</translation>
    </message>
    <message>
        <source>Список клиентов: %1</source>
        <translation>Client list: %1</translation>
    </message>
    <message>
        <source>Печать списка клиентов</source>
        <translation>Print the client list</translation>
    </message>
    <message>
        <source>Список не напечатан: принтер %1 не принял страницы.</source>
        <translation>The list was not printed: the printer %1 did not take the pages.</translation>
    </message>
    <message>
        <source>Файл %1 не записан: страницы PDF не созданы.</source>
        <translation>The file %1 was not written: the PDF pages could not be made.</translation>
    </message>
    <message>
        <source>PDF записан: %1</source>
        <translation>PDF written: %1</translation>
    </message>
    <message>
        <source>Сохранить список в PDF</source>
        <translation>Save the list as PDF</translation>
    </message>
    <message>
        <source>Отправить ключ…</source>
        <extracomment>Opens a letter to the picked client in the member&apos;s mail program, with the client&apos;s key attached.</extracomment>
        <translation>Send key…</translation>
    </message>
    <message>
        <source>Копировать сведения</source>
        <extracomment>Copies the picked client&apos;s details, as a double click does.</extracomment>
        <translation>Copy details</translation>
    </message>
</context>
<context>
    <name>windows::ClientTableModel</name>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Имя/Логин</source>
        <translation>Name/Login</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Ключ для отправки</source>
        <extracomment>The client&apos;s package, the file to send to the client.</extracomment>
        <translation>Key to send</translation>
    </message>
</context>
<context>
    <name>windows::EditContacts</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>1 E-mail</source>
        <translation>E-mail 1</translation>
    </message>
    <message>
        <source>2 E-mail</source>
        <translation>E-mail 2</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>WMID</source>
        <translation>WMID</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Your Contacts</source>
        <translation>Your Contacts</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>windows::HealthWindow</name>
    <message>
        <source>Проверка файлов</source>
        <translation>Check of the files</translation>
    </message>
    <message>
        <source>Проверка файлов рабочей папки</source>
        <translation>Check of the working folder’s files</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Замечание</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Что сделает исправление</source>
        <translation>What a repair will do</translation>
    </message>
    <message>
        <source>Замечания</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>Проверить снова</source>
        <translation>Check again</translation>
    </message>
    <message>
        <source>Исправить</source>
        <translation>Repair</translation>
    </message>
    <message>
        <source>Сделано</source>
        <extracomment>The heading over what the last repair did.</extracomment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Исправление ещё не запускалось</source>
        <translation>No repair has run yet</translation>
    </message>
</context>
<context>
    <name>windows::ImportColumns</name>
    <message>
        <source>Не использовать</source>
        <translation>Leave out</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Имя (первая часть)</source>
        <extracomment>The first part of a name composed of several columns, as in &quot;First Name&quot;.</extracomment>
        <translation>First name</translation>
    </message>
    <message>
        <source>Отчество или второе имя</source>
        <translation>Middle name</translation>
    </message>
    <message>
        <source>Фамилия</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>E-mail 1</source>
        <translation>E-mail 1</translation>
    </message>
    <message>
        <source>E-mail 2</source>
        <translation>E-mail 2</translation>
    </message>
    <message>
        <source>Ещё один e-mail (не сохранится)</source>
        <extracomment>An e-mail beyond the two a card holds: it is named on the contact&apos;s line as not kept.</extracomment>
        <translation>Another e-mail (not kept)</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>WMID</source>
        <translation>WMID</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Столбцы файла: что в каждом из них</source>
        <translation>The file&apos;s columns: what each of them holds</translation>
    </message>
    <message>
        <source>Первая строка — заголовок</source>
        <translation>The first line is a header</translation>
    </message>
    <message>
        <source>Как в заголовке</source>
        <translation>As the header says</translation>
    </message>
    <message>
        <source>Назначение столбцов по их заголовкам, как программа определила его сама</source>
        <translation>What the columns are by their headers, as the program itself made it out</translation>
    </message>
    <message>
        <source>Столбцы файла</source>
        <translation>The file&apos;s columns</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Заголовок</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Первые значения</source>
        <translation>First values</translation>
    </message>
    <message>
        <source>Что это</source>
        <translation>What it is</translation>
    </message>
    <message>
        <source>(нет заголовка)</source>
        <translation>(no header)</translation>
    </message>
    <message>
        <source>Что в столбце %1</source>
        <translation>What column %1 holds</translation>
    </message>
</context>
<context>
    <name>windows::ImportPreviewModel</name>
    <message>
        <source>Будет зарегистрирован: %1</source>
        <translation>Will be registered: %1</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>Зарегистрирован: %1</source>
        <translation>Registered: %1</translation>
    </message>
    <message>
        <source>Не зарегистрирован</source>
        <translation>Not registered</translation>
    </message>
    <message>
        <source>Не выполнено</source>
        <translation>Not done</translation>
    </message>
    <message>
        <source>Контакт %1, строка %2: %3 — %4</source>
        <translation>Contact %1, line %2: %3 — %4</translation>
    </message>
    <message>
        <source>(без имени)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Имя/Логин</source>
        <translation>Name/Login</translation>
    </message>
    <message>
        <source>E-mail 1</source>
        <translation>E-mail 1</translation>
    </message>
    <message>
        <source>E-mail 2</source>
        <translation>E-mail 2</translation>
    </message>
    <message>
        <source>ICQ</source>
        <translation>ICQ</translation>
    </message>
    <message>
        <source>WMID</source>
        <translation>WMID</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Что будет</source>
        <translation>What will happen</translation>
    </message>
    <message>
        <source>Пояснение</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>windows::ImportWindow</name>
    <message>
        <source>Импорт клиентов</source>
        <translation>Import of clients</translation>
    </message>
    <message>
        <source>&amp;Уровень:</source>
        <translation>&amp;Level:</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Контакты файла</source>
        <translation>The file&apos;s contacts</translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Файл: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Контактов в файле: %1. Будет зарегистрировано: %2, отказано: %3. Ничего не записано, пока не нажата кнопка «Импортировать».</source>
        <translation>Contacts in the file: %1. To be registered: %2, refused: %3. Nothing is written until you press “Import”.</translation>
    </message>
    <message>
        <source>Зарегистрировано: %1, отказано: %2.</source>
        <translation>Registered: %1, refused: %2.</translation>
    </message>
    <message>
        <source>Импорт остановлен, не выполнено: %1.</source>
        <translation>Import stopped, not done: %1.</translation>
    </message>
    <message>
        <source>Не выполнено: %1.</source>
        <translation>Not done: %1.</translation>
    </message>
    <message>
        <source>Файлы рабочей папки изменились после просмотра, и импорт из файла %1 теперь дал бы другой результат. Ничего не записано. Проверьте, что будет с каждым контактом, и нажмите «Импортировать» снова.</source>
        <translation>The files of the working folder changed after the preview, and an import from the file %1 would now have a different result. Nothing has been written. Check what will happen to each contact and press “Import” again.</translation>
    </message>
    <message>
        <source>Регистрация клиентов…</source>
        <extracomment>The progress of an import; its Cancel keeps the keys written so far registered.</extracomment>
        <translation>Registering clients…</translation>
    </message>
    <message>
        <source>Не используются столбцы: %1</source>
        <translation>Columns left out: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n)</source>
        <extracomment>A property of the file&apos;s cards that no field of the program takes, and on how many cards it was.</extracomment>
        <translation>
            <numerusform>%1 (%n)</numerusform>
            <numerusform>%1 (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Не используются свойства карточек: %1</source>
        <translation>Card properties left out: %1</translation>
    </message>
    <message>
        <source>Взять имя из e-mail у контактов без имени: %1</source>
        <extracomment>A check box: the contacts without a name get the part of their e-mail before the @; %1 is how many.</extracomment>
        <translation>Name the contacts without a name by their e-mail: %1</translation>
    </message>
    <message>
        <source>Обрезать имена длиннее %1 символов: %2</source>
        <extracomment>A check box: names longer than the field are cut to its width; %1 is the width (20), %2 how many.</extracomment>
        <translation>Cut the names longer than %1 characters: %2</translation>
    </message>
    <message>
        <source>Сначала укажите, что в каждом столбце файла.</source>
        <translation>Say first what each column of the file holds.</translation>
    </message>
    <message>
        <source>Обработано контактов: %1 из %2. «Отмена» оставит уже записанные ключи зарегистрированными.</source>
        <extracomment>The progress of an import: contacts dealt with so far, registered or refused, of all in the file; a Cancel keeps those registered.</extracomment>
        <translation>Contacts done: %1 of %2. &quot;Cancel&quot; keeps the keys written so far registered.</translation>
    </message>
</context>
<context>
    <name>windows::LetterEditor</name>
    <message>
        <source>Подставляется: {name} — имя клиента, {level} — уровень ключа, {key} — имя файла ключа, {my_name} — ваше имя</source>
        <extracomment>The placeholders of the letter that sends a client the key; keep the words in braces as they are.</extracomment>
        <translation>Filled in: {name} the client&apos;s name, {level} the key&apos;s level, {key} the key&apos;s file name, {my_name} your name</translation>
    </message>
    <message>
        <source>Подставляется: {name} — имя куратора из файла заказа, {level} — заказываемый уровень, {my_name} — ваше имя</source>
        <extracomment>The placeholders of the letter that orders the next level; keep the words in braces as they are.</extracomment>
        <translation>Filled in: {name} the upline&apos;s name from the order file, {level} the level ordered, {my_name} your name</translation>
    </message>
    <message>
        <source>Письмо клиенту</source>
        <extracomment>The template of the letter that sends a client the key, and of the one that orders the next level.</extracomment>
        <translation>Letter to a client</translation>
    </message>
    <message>
        <source>Письмо о заказе</source>
        <translation>Letter of an order</translation>
    </message>
    <message>
        <source>&amp;Тема:</source>
        <translation>&amp;Subject:</translation>
    </message>
    <message>
        <source>Тема</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Т&amp;екст письма:</source>
        <translation>&amp;Text of the letter:</translation>
    </message>
    <message>
        <source>Текст письма</source>
        <translation>Text of the letter</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <extracomment>Puts the language&apos;s own subject and body back in the boxes.</extracomment>
        <translation>Default</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>windows::Levels</name>
    <message>
        <source>%1 уровень</source>
        <extracomment>A level: in the lists of levels, the chart&apos;s and the balance&apos;s rows, the title strip&apos;s large caption.</extracomment>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>windows::MainForm</name>
    <message>
        <source>Имя/Логин</source>
        <translation>Name/Login</translation>
    </message>
    <message>
        <source>Первый E-mail</source>
        <translation>First e-mail</translation>
    </message>
    <message>
        <source>Второй E-mail</source>
        <translation>Second e-mail</translation>
    </message>
    <message>
        <source>Номер ICQ</source>
        <translation>ICQ number</translation>
    </message>
    <message>
        <source>Номер WMID (WebMoney)</source>
        <translation>WMID number (WebMoney)</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>%1 уровня</source>
        <extracomment>The working level after &quot;Создание ключа &quot; (the key being made is one of this level).</extracomment>
        <translation>for level %1</translation>
    </message>
    <message>
        <source>Создание ключа </source>
        <extracomment>The upper band&apos;s heading; the working level follows it, as in &quot;Создание ключа 2 уровня&quot;.</extracomment>
        <translation>New key </translation>
    </message>
    <message>
        <source>1 уровень </source>
        <extracomment>A button that makes the level the working level, the one keys are made for.</extracomment>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>2 уровень</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>3 уровень</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>4 уровень</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>5 уровень</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>6 уровень</source>
        <translation>Level 6</translation>
    </message>
    <message>
        <source>7 уровень</source>
        <translation>Level 7</translation>
    </message>
    <message>
        <source>Заказать новый уровень</source>
        <translation>Order next level</translation>
    </message>
    <message>
        <source>Создать ключ</source>
        <extracomment>Registers the client typed in: writes the client&apos;s package (the &quot;key&quot;) and the client&apos;s record.</extracomment>
        <translation>Create key</translation>
    </message>
    <message>
        <source>Моя информация</source>
        <extracomment>The lower band&apos;s heading, over the member&apos;s own card.</extracomment>
        <translation>My details</translation>
    </message>
    <message>
        <source>База клиентов</source>
        <extracomment>The doors to the client base, the balance of purchases and sales, and the profit calculator.</extracomment>
        <translation>Client base</translation>
    </message>
    <message>
        <source>Баланс</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Редактировать</source>
        <extracomment>Opens the editor of the member&apos;s own contacts.</extracomment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Файлы папки</source>
        <translation>Folder files</translation>
    </message>
    <message>
        <source>Проверка файлов</source>
        <translation>Check files</translation>
    </message>
    <message>
        <source>Добавить файл уровня…</source>
        <translation>Add level file…</translation>
    </message>
    <message>
        <source>Резервная копия</source>
        <extracomment>Makes a backup of the working folder now.</extracomment>
        <translation>Back up now</translation>
    </message>
    <message>
        <source>Восстановить из копии…</source>
        <translation>Restore from backup…</translation>
    </message>
    <message>
        <source>Папка для копий…</source>
        <extracomment>Chooses the folder the backups go to.</extracomment>
        <translation>Backups folder…</translation>
    </message>
    <message>
        <source>Ежедневная копия</source>
        <extracomment>A check box: the automatic backup, at most one a day, after start.</extracomment>
        <translation>Daily backup</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Статистика</source>
        <extracomment>Opens the statistics of many runs of the calculator.</extracomment>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>График баланса</source>
        <translation>Balance chart</translation>
    </message>
    <message>
        <source>Моя сеть</source>
        <translation>My network</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Автоматически</source>
        <extracomment>The choice of the windows&apos; language: &quot;automatic&quot; leaves it to --lang, LADDERWISE_LANG and the system&apos;s language.</extracomment>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске</source>
        <translation>The language changes at the next start</translation>
    </message>
    <message>
        <source>Добавить файл уровня</source>
        <translation>Add a level file</translation>
    </message>
    <message>
        <source>Файлы уровня (*.lvk)</source>
        <translation>Level files (*.lvk)</translation>
    </message>
    <message>
        <source>Клиенты</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Поиск клиентов</source>
        <translation>Client search</translation>
    </message>
    <message>
        <source>Импорт клиентов…</source>
        <translation>Import clients…</translation>
    </message>
    <message>
        <source>Импорт клиентов</source>
        <translation>Import of clients</translation>
    </message>
    <message>
        <source>Контакты (*.csv *.tsv *.vcf *.vcard);;CSV (*.csv *.tsv *.txt);;vCard (*.vcf *.vcard);;Все файлы (*)</source>
        <translation>Contacts (*.csv *.tsv *.vcf *.vcard);;CSV (*.csv *.tsv *.txt);;vCard (*.vcf *.vcard);;All files (*)</translation>
    </message>
</context>
<context>
    <name>windows::MyNetwork</name>
    <message>
        <source>Запись %1 неполна в файле уровня</source>
        <translation>Record %1 of the level file is incomplete</translation>
    </message>
    <message>
        <source>не было</source>
        <extracomment>The last order&apos;s date when no order was ever made.</extracomment>
        <translation>none</translation>
    </message>
    <message>
        <source>неверная дата</source>
        <translation>not a date</translation>
    </message>
    <message>
        <source>последний уровень</source>
        <extracomment>Whether the next level may be ordered: there is no level above this one.</extracomment>
        <translation>the last level</translation>
    </message>
    <message>
        <source>открыт</source>
        <extracomment>The order of the next level is open.</extracomment>
        <translation>open</translation>
    </message>
    <message>
        <source>закрыт: не прошло 5 дней</source>
        <translation>closed: 5 days have not passed</translation>
    </message>
    <message>
        <source>закрыт: следующий уровень уже есть</source>
        <translation>closed: the next level is held</translation>
    </message>
    <message>
        <source>закрыт: все контакты выданы</source>
        <translation>closed: every contact handed out</translation>
    </message>
    <message>
        <source>Моя сеть</source>
        <translation>My network</translation>
    </message>
    <message>
        <source>Ваша цепочка на %1 уровне</source>
        <translation>Your chain at level %1</translation>
    </message>
    <message>
        <source>Ни одного уровня нет</source>
        <translation>No level is held</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Цепочка и клиенты</source>
        <translation>Chain and clients</translation>
    </message>
    <message>
        <source>Спонсор</source>
        <extracomment>The cards of the level file above the member&apos;s: the sponsor and the three upline curators.</extracomment>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Куратор 1</source>
        <translation>Curator 1</translation>
    </message>
    <message>
        <source>Куратор 2</source>
        <translation>Curator 2</translation>
    </message>
    <message>
        <source>Куратор 3</source>
        <translation>Curator 3</translation>
    </message>
    <message>
        <source>Вы</source>
        <extracomment>The member&apos;s own card in the chain.</extracomment>
        <translation>You</translation>
    </message>
    <message numerus="yes">
        <source>клиентов: %n</source>
        <translation>
            <numerusform>%n client</numerusform>
            <numerusform>%n clients</numerusform>
        </translation>
    </message>
    <message>
        <source>другие уровни</source>
        <translation>other levels</translation>
    </message>
    <message>
        <source>Файлы уровней</source>
        <translation>Level files</translation>
    </message>
    <message>
        <source>Уровень</source>
        <extracomment>The columns of the level files: the level, the date of its last order, the contacts handed out of 3, and whether the next level may be ordered.</extracomment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Последний заказ</source>
        <translation>Last order</translation>
    </message>
    <message>
        <source>Заказано</source>
        <translation>Ordered</translation>
    </message>
    <message>
        <source>Заказ следующего уровня</source>
        <translation>Order of the next level</translation>
    </message>
    <message>
        <source>%1 из 3</source>
        <translation>%1 of 3</translation>
    </message>
</context>
<context>
    <name>windows::ProfitCalc</name>
    <message>
        <source>ВНИМАНИЕ!!!</source>
        <extracomment>The calculator&apos;s notice, a sentence at a time; each begins a line of its own.</extracomment>
        <translation>ATTENTION!!!</translation>
    </message>
    <message>
        <source>В программе используется генератор случайных чисел.</source>
        <translation>The program uses a random number generator.</translation>
    </message>
    <message>
        <source>Каждый клиент &quot;находит&quot; от 1 до 6 человек случайным образом.</source>
        <translation>Each client &quot;finds&quot; 1 to 6 people at random.</translation>
    </message>
    <message>
        <source>Вы можете задать начальное количество Ваших клиентов и проследить Вашу потенциальную прибыль при максимальном приближении к реальным условиям.</source>
        <translation>You can set the starting number of your clients and follow your potential profit in conditions as near to real ones as can be.</translation>
    </message>
    <message>
        <source>При нажатии на &quot;Пуск&quot; повторно, результаты будут пересчитаны.</source>
        <extracomment>&quot;Пуск&quot; is the calculator&apos;s start button.</extracomment>
        <translation>Pressing &quot;Start&quot; again works the results out anew.</translation>
    </message>
    <message>
        <source>Расчеты приведены с учетом затрат на покупку ключей.</source>
        <translation>The figures allow for the cost of buying the keys.</translation>
    </message>
    <message>
        <source>Расчет потенциальной прибыли</source>
        <translation>Potential profit</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Начальное количество клиентов</source>
        <translation>Starting number of clients</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Wait... </source>
        <translation>Wait... </translation>
    </message>
</context>
<context>
    <name>windows::Questions</name>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>windows::SendOffer</name>
    <message>
        <source>Файл: %1</source>
        <extracomment>Before the full path of the file to send by hand.</extracomment>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Показать файл в папке</source>
        <translation>Show the file in its folder</translation>
    </message>
    <message>
        <source>Копировать путь</source>
        <translation>Copy the path</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Путь скопирован</source>
        <extracomment>After the file&apos;s path was copied to the clipboard.</extracomment>
        <translation>Path copied</translation>
    </message>
</context>
<context>
    <name>windows::SplashWindow</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>windows::Statistics</name>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Начальное количество клиентов: %1</source>
        <translation>Starting number of clients: %1</translation>
    </message>
    <message>
        <source>Число прогонов</source>
        <extracomment>How many runs of the calculator the statistics are made of.</extracomment>
        <translation>Number of runs</translation>
    </message>
    <message>
        <source>Зерно</source>
        <extracomment>The seed of the random number generator.</extracomment>
        <translation>Seed</translation>
    </message>
    <message>
        <source>от часов</source>
        <extracomment>Shown in the empty seed box: the seed then comes from the clock.</extracomment>
        <translation>from the clock</translation>
    </message>
    <message>
        <source>Зерно генератора</source>
        <translation>Generator seed</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Клиенты: среднее</source>
        <translation>Clients: mean</translation>
    </message>
    <message>
        <source>Доход: среднее</source>
        <translation>Income: mean</translation>
    </message>
    <message>
        <source>Итого</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Распределение итога</source>
        <translation>Distribution of the total</translation>
    </message>
    <message>
        <source>Прогоны</source>
        <extracomment>The histogram&apos;s bars: how many runs ended with each total.</extracomment>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Медиана</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Итого, $</source>
        <translation>Total, $</translation>
    </message>
    <message>
        <source>Прогонов</source>
        <extracomment>The histogram&apos;s vertical axis: the number of runs.</extracomment>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Клиенты по уровням</source>
        <translation>Clients by level</translation>
    </message>
    <message>
        <source>Среднее</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Клиентов</source>
        <extracomment>The vertical axis of the chart of clients by level: the number of clients.</extracomment>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Зерно — целое число от 0 до 18446744073709551615</source>
        <translation>The seed is a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>Идёт расчёт, зерно %1</source>
        <translation>Working it out, seed %1</translation>
    </message>
    <message>
        <source>Не удалось рассчитать: %1</source>
        <translation>Cannot work it out: %1</translation>
    </message>
    <message numerus="yes">
        <source>Готово: %n прогонов, зерно %1</source>
        <translation>
            <numerusform>Done: %n run, seed %1</numerusform>
            <numerusform>Done: %n runs, seed %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Остановлено: %1 из %n прогонов, зерно %2</source>
        <extracomment>The runs done of the runs asked for; the number counted is the runs asked for.</extracomment>
        <translation>
            <numerusform>Stopped: %1 of %n run, seed %2</numerusform>
            <numerusform>Stopped: %1 of %n runs, seed %2</numerusform>
        </translation>
    </message>
    <message>
        <source>запись PNG не удалась</source>
        <translation>writing the PNG failed</translation>
    </message>
    <message>
        <source>Не удалось сохранить изображение %1: %2</source>
        <translation>Cannot save the picture %1: %2</translation>
    </message>
    <message>
        <source>Пока нет ни одного расчёта. Нажмите «Пуск», чтобы увидеть, как распределяется прибыль.</source>
        <extracomment>Stands in place of the charts before the first run.</extracomment>
        <translation>No runs yet. Press &quot;Start&quot; to see how the profit spreads.</translation>
    </message>
</context>
<context>
    <name>windows::ToolsWindow</name>
    <message>
        <source>Сервис</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>windows::YourClients</name>
    <message>
        <source>Клиенты %1 уровня</source>
        <extracomment>The list&apos;s heading and a button&apos;s caption: the clients registered at this level.</extracomment>
        <translation>Level %1 clients</translation>
    </message>
    <message>
        <source>База клиентов</source>
        <translation>Client base</translation>
    </message>
    <message>
        <source>Клиенты всех уровней</source>
        <translation>Clients of all levels</translation>
    </message>
    <message>
        <source>Имена</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Выберите имя</source>
        <translation>Choose a name</translation>
    </message>
    <message>
        <source>Сведения о клиенте</source>
        <translation>Client details</translation>
    </message>
</context>
<context>
    <name>windows::YourProfit</name>
    <message>
        <source>Баланс</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Покупка</source>
        <extracomment>The column of the money spent on buying levels.</extracomment>
        <translation>Bought</translation>
    </message>
    <message>
        <source>Продажа</source>
        <extracomment>The column of the money made by selling keys to clients.</extracomment>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Все уровни</source>
        <translation>All levels</translation>
    </message>
    <message>
        <source>Итого</source>
        <extracomment>The net result: sales less purchases.</extracomment>
        <translation>Total</translation>
    </message>
</context>
</TS>

// A table of our own: the headers are the exports' words, which no library lists. A number in a header ("E-mail 2
// Address", "E-mail 3 - Value", "Адрес 2 эл. почты") is read as the e-mail's place, so that every place an export
// numbers is known.
#include "exchange/csv_headers.h"

#include "exchange/text_encoding.h"

#include <algorithm>
#include <array>

namespace exchange {

namespace {

struct Entry {
    // A key that header_key could not produce, such as one with a capital letter or a closing
    // colon, would never match.
    std::string_view key; // as header_key makes it; "#" stands for a number
    ColumnUse use;
    // For a key without "#" this is the rank itself. "alternate email #" adds 1 because the
    // numbering there starts after the main address: "alternate email 1" has rank 2.
    int rank = 0; // for "#": added to the number
};

// Returns a full Entry even where the rank is omitted, so that the array below can deduce its
// element type and its length from the list.
constexpr auto U = [](std::string_view key, ColumnUse use, int rank = 0) { return Entry{key, use, rank}; };

using enum ColumnUse;

// Searched from the top, and the first equal key wins, so a key repeated with another use further
// down would have no effect. Words are compared whole: "nom" is a last name, "nome" a first name
// and "name" a display name.
const std::array kEntries = {
    // The display name.
    U("name", Name),
    U("display name", Name),
    U("full name", Name),
    U("fn", Name),
    U("имя/логин", Name),
    U("name/login", Name),
    U("отображаемое имя", Name),
    U("полное имя", Name),
    U("фио", Name),
    U("anzeigename", Name),
    U("nom à afficher", Name),
    U("nombre en pantalla", Name),
    U("nome visualizzato", Name),
    U("mostrar nome", Name),
    U("näyttönimi", Name),
    U("näytettävä nimi", Name),
    U("zobrazované meno", Name),
    U("顯示名稱", Name),
    U("表示名", Name),
    // First, middle and last names.
    U("first name", FirstName),
    U("given name", FirstName),
    U("first", FirstName),
    U("имя", FirstName),
    U("vorname", FirstName),
    U("prénom", FirstName),
    U("nombre", FirstName),
    U("nome", FirstName),
    U("imię", FirstName),
    U("primeiro nome", FirstName),
    U("etunimi", FirstName),
    U("krstné meno", FirstName),
    U("名字", FirstName),
    U("名", FirstName),
    U("middle name", MiddleName),
    U("additional name", MiddleName),
    U("middle", MiddleName),
    U("отчество", MiddleName),
    U("weitere vornamen", MiddleName),
    U("deuxième prénom", MiddleName),
    U("segundo nombre", MiddleName),
    U("secondo nome", MiddleName),
    U("drugie imię", MiddleName),
    U("nome do meio", MiddleName),
    U("ďalšie meno", MiddleName),
    U("中間名", MiddleName),
    U("ミドル ネーム", MiddleName),
    U("last name", LastName),
    U("family name", LastName),
    U("last", LastName),
    U("surname", LastName),
    U("фамилия", LastName),
    U("nachname", LastName),
    U("nom", LastName),
    U("apellidos", LastName),
    U("cognome", LastName),
    U("nazwisko", LastName),
    U("último nome", LastName),
    U("sukunimi", LastName),
    U("priezvisko", LastName),
    U("姓氏", LastName),
    U("姓", LastName),
    // E-mails: the first, then those the header numbers or calls second.
    U("email", Email, 1),
    U("e-mail", Email, 1),
    U("email address", Email, 1),
    U("e-mail address", Email, 1),
    U("email1", Email, 1),
    U("primary email", Email, 1),
    U("email home", Email, 1),
    U("email work", Email, 1),
    U("email other", Email, 1),
    U("первый e-mail", Email, 1),
    U("first e-mail", Email, 1),
    U("адрес эл. почты", Email, 1),
    U("адрес электронной почты", Email, 1),
    U("электронная почта", Email, 1),
    U("основной адрес эл. почты", Email, 1),
    U("e-mail-adresse", Email, 1),
    U("primäre e-mail-adresse", Email, 1),
    U("adresse de messagerie", Email, 1),
    U("adresse électronique principale", Email, 1),
    U("dirección de correo electrónico principal", Email, 1),
    U("indirizzo e-mail", Email, 1),
    U("email principale", Email, 1),
    U("adres e-mail", Email, 1),
    U("endereço de e-mail", Email, 1),
    U("e-mail primário", Email, 1),
    U("ensisijainen sähköposti", Email, 1),
    U("e-mailová adresa", Email, 1),
    U("電子郵件地址", Email, 1),
    U("主要 email", Email, 1),
    U("電子メール アドレス", Email, 1),
    U("secondary email", Email, 2),
    U("второй e-mail", Email, 2),
    U("second e-mail", Email, 2),
    U("альтернативный адрес электронной почты", Email, 2),
    U("дополнительный адрес эл. почты", Email, 2),
    U("sekundäre e-mail-adresse", Email, 2),
    U("adresse électronique secondaire", Email, 2),
    U("dirección de correo electrónico secundaria", Email, 2),
    U("email secondaria", Email, 2),
    U("e-mail secundário", Email, 2),
    U("toissijainen sähköposti", Email, 2),
    U("ďalšia e-mailová adresa", Email, 2),
    U("次要 email", Email, 2),
    // Numbered e-mails: "#" is the number in the header.
    U("email#", Email),
    U("email #", Email),
    U("e-mail #", Email),
    U("email # address", Email),
    U("e-mail # address", Email),
    U("e-mail # - value", Email),
    U("email # - value", Email),
    U("e-mail # - type", EmailKind),
    U("e-mail # - label", EmailKind),
    U("email # - type", EmailKind),
    U("email # - label", EmailKind),
    U("alternate email #", Email, 1),
    U("адрес # эл. почты", Email),
    U("e-mail #: adresse", Email),
    U("adresse de messagerie #", Email),
    U("dirección de correo electrónico #", Email),
    U("dirección del correo electrónico #", Email),
    U("indirizzo e-mail #", Email),
    U("endereço de e-mail #", Email),
    U("電子メール # アドレス", Email),
    // ICQ, WMID.
    U("icq", Icq),
    U("icq number", Icq),
    U("icq uin", Icq),
    U("im icq", Icq),
    U("номер icq", Icq),
    U("wmid", Wmid),
    U("wmid number (webmoney)", Wmid),
    U("номер wmid (webmoney)", Wmid),
    U("wmid (webmoney)", Wmid),
    U("webmoney", Wmid),
    U("webmoney id", Wmid),
    // Other.
    U("other", Other),
    U("note", Other),
    U("notes", Other),
    U("дополнительно", Other),
    U("заметки", Other),
    U("примечание", Other),
    U("примечания", Other),
    U("notizen", Other),
    U("notas", Other),
    U("notatki", Other),
    U("muistiinpanot", Other),
    U("poznámky", Other),
    U("記事", Other),
    U("メモ", Other),
    // The program's own columns that no field takes.
    U("level", Ignored),
    U("package", Ignored),
    U("уровень", Ignored),
    U("ключ", Ignored),
};

} // namespace

// Turns a header into the form the table's keys have: "  E-mail   2 Address :" becomes "e-mail 2
// address". Both the table search and header_kind compare only this form.
std::string header_key(std::string_view header) {
    std::string key;
    bool space = false;
    for (const char c : header) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // A space is only remembered here and written once a further character follows, so
            // runs shrink to one and trailing blanks vanish. While the key is still empty nothing
            // is remembered, which drops leading blanks.
            space = !key.empty();
            continue;
        }
        if (space) {
            key += ' ';
            space = false;
        }
        key += c;
    }
    // Spaces are removed along with colons because "Name :" leaves one behind when its colon goes.
    // A colon inside the header stays, as "e-mail #: adresse" needs.
    while (!key.empty() && (key.back() == ':' || key.back() == ' ')) {
        key.pop_back();
    }
    return lower_case(key);
}

// Looks at the entire row before a single column is judged, since the telling header may stand to
// the right of the one it gives a meaning to. One match is enough, and later headers cannot undo
// it.
HeaderKind header_kind(const std::vector<std::string>& header_row) {
    HeaderKind kind;
    for (const std::string& header : header_row) {
        const std::string key = header_key(header);
        kind.yahoo = kind.yahoo || key == "messenger id" || key == "alternate email 1" || key == "yahoo! phone";
    }
    return kind;
}

// Tries the Yahoo exceptions, then the exact keys, then the keys with "#". A returned Ignored
// differs from nothing: it tells lay_out that the header row was understood.
std::optional<KnownColumn> known_column(std::string_view header, const HeaderKind& kind) {
    const std::string key = header_key(header);
    if (key.empty()) {
        return std::nullopt;
    }
    // This must come before the table, which would take "other" as the Other field. "comments" has
    // no entry there and is known only in such an export.
    if (kind.yahoo) {
        if (key == "other") {
            return KnownColumn{Ignored, 0};
        }
        if (key == "comments") {
            return KnownColumn{Other, 0};
        }
    }
    // The exact pass runs first and uses the key as it stands, digits included, so "email1" is
    // settled here with rank 1.
    for (const Entry& entry : kEntries) {
        if (entry.key == key) {
            return KnownColumn{entry.use, entry.rank};
        }
    }
    // A number in the header stands for "#": the e-mail's place.
    const auto digit = key.find_first_of("0123456789");
    if (digit == std::string::npos) {
        return std::nullopt;
    }
    // Only the first run of digits is replaced. A second number stays in the pattern as text and
    // has to match literally.
    const auto end = key.find_first_not_of("0123456789", digit);
    const std::string digits = key.substr(digit, end == std::string::npos ? std::string::npos : end - digit);
    // Three digits at most keep std::stoi far from overflow; "e-mail 1000" is simply an unknown
    // header.
    if (digits.size() > 3) {
        return std::nullopt;
    }
    // "e-mail 2 address" has its digit at 7 and the rest from 8, which gives "e-mail # address"
    // and, below, rank 2 + 0.
    const std::string pattern = key.substr(0, digit) + "#" + (end == std::string::npos ? "" : key.substr(end));
    for (const Entry& entry : kEntries) {
        if (entry.key == pattern) {
            // A value column and its type column with the same number get the same rank here, and
            // kind_columns pairs them by it.
            return KnownColumn{entry.use, std::stoi(digits) + entry.rank};
        }
    }
    return std::nullopt;
}

} // namespace exchange

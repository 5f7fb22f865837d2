// The Windows side of the hand-over: Simple MAPI's MAPISendMailW, which the default mail program provides, shows
// the letter with its attachment in that program's window. Without it (no mail program registered for MAPI, an
// older system), the letter goes as a mailto: address to the program registered for those, which cannot carry an
// attachment, and Explorer shows the file selected in its folder for the member to attach. MAPISendMailW (Windows
// 8 on) is not in MinGW's mapi.h: its structures are declared here as the Windows SDK documents them.
#include "mail/mail_program.h"

#include <windows.h>

#include <mapi.h>
#include <optional>
#include <shellapi.h>
#include <string>
#include <vector>

namespace mail {

using messages::MessageId;
using messages::Outcome;

namespace {

struct RecipientW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    LPVOID lpEntryID;
};

struct FileW {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    LPVOID lpFileType;
};

struct MessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    FLAGS flFlags;
    RecipientW* lpOriginator;
    ULONG nRecipCount;
    RecipientW* lpRecips;
    ULONG nFileCount;
    FileW* lpFiles;
};

using SendMailW = ULONG(WINAPI*)(LHANDLE, ULONG_PTR, MessageW*, FLAGS, ULONG);

std::wstring wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// MAPI's status, or nothing when there is no MAPISendMailW to call.
std::optional<ULONG> send_through_mapi(const Letter& letter) {
    HMODULE mapi = LoadLibraryW(L"MAPI32.DLL");
    if (!mapi) {
        return std::nullopt;
    }
    const auto send = reinterpret_cast<SendMailW>(reinterpret_cast<void*>(GetProcAddress(mapi, "MAPISendMailW")));
    if (!send) {
        FreeLibrary(mapi);
        return std::nullopt;
    }
    std::vector<std::wstring> to;
    for (const std::string& address : letter.to) {
        to.push_back(wide(address));
    }
    std::vector<std::wstring> smtp; // "SMTP:" before the address, as MAPI resolves it without an address book
    std::vector<RecipientW> recipients;
    for (const std::wstring& address : to) {
        smtp.push_back(L"SMTP:" + address);
    }
    for (std::size_t i = 0; i < to.size(); ++i) {
        recipients.push_back({0, MAPI_TO, to[i].data(), smtp[i].data(), 0, nullptr});
    }
    std::wstring subject = wide(letter.subject);
    std::wstring body = wide(letter.body);
    std::wstring path = letter.attachment.wstring();
    std::wstring name = letter.attachment.filename().wstring();
    FileW file{0, 0, static_cast<ULONG>(-1), path.data(), name.data(), nullptr};
    MessageW message{};
    message.lpszSubject = subject.data();
    message.lpszNoteText = body.data();
    message.nRecipCount = static_cast<ULONG>(recipients.size());
    message.lpRecips = recipients.data();
    if (!letter.attachment.empty()) {
        message.nFileCount = 1;
        message.lpFiles = &file;
    }
    const ULONG status = send(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    FreeLibrary(mapi);
    return status;
}

} // namespace

const char* mail_program_name() {
    return "MAPI";
}

Outcome hand_over(const Letter& letter) {
    const std::optional<ULONG> status = send_through_mapi(letter);
    if (status && *status == SUCCESS_SUCCESS) {
        return Outcome::done({.id = MessageId::MailOpened, .entry = addressee_list(letter)});
    }
    if (status && *status == MAPI_E_USER_ABORT) {
        return Outcome::nothing();
    }
    const std::wstring address = wide(mailto_address(letter));
    const auto opened =
        reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (opened <= 32) {
        if (status) {
            return Outcome::refused(
                {.id = MessageId::MailProgramFailed, .number = static_cast<std::int64_t>(*status), .entry = "MAPI"});
        }
        return Outcome::refused(
            {.id = MessageId::NoMailProgram, .reason = "ShellExecute " + std::to_string(opened), .entry = "mailto:"});
    }
    if (letter.attachment.empty()) {
        return Outcome::done({.id = MessageId::MailOpened, .entry = addressee_list(letter)});
    }
    const std::wstring select = L"/select,\"" + letter.attachment.wstring() + L"\"";
    ShellExecuteW(nullptr, L"open", L"explorer.exe", select.c_str(), nullptr, SW_SHOWNORMAL);
    return Outcome::done({.id = MessageId::MailAttachByHand, .path = shown_path(letter.attachment)});
}

} // namespace mail

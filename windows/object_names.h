// The controls' object names, one table per window. Tools outside the program, the screenshot driver and the window
// tests find controls by these names, so each is set once, from here; the code itself names controls by their role.
#pragma once

#include <array>

namespace windows::object_names {

namespace main_form {
// Each table has a kWindow of its own, so the namespace must stand in front of it. inline gives a
// constant one definition however many sources include this header.
inline constexpr const char* kWindow = "MainForm";
inline constexpr const char* kTopLevelCaption = "LevelInfo2";
// A name is matched letter for letter, so its spelling, the double "м" of "Комманда" further down
// included, must stay as it is. Qt decodes a const char* name as UTF-8, so the literals must reach
// it in that encoding.
inline constexpr const char* kKeyHeading = "Метка13";
inline constexpr const char* kWorkingLevelCaption = "LevelInfo";
// Index is the level less one: kLevelButtons[0] is "Level1" and kLevelButtons[6] is "Level7". A
// list shorter than the array's size would still compile and leave null pointers at its end.
inline constexpr std::array<const char*, 7> kLevelButtons = {"Level1", "Level2", "Level3", "Level4",
                                                             "Level5", "Level6", "Level7"};
inline constexpr const char* kOrderLevelButton = "BuyNewLevel";
// The order is name, two e-mails, ICQ, WMID, other. kOwnBoxes follows the same order, so one index
// means the same field in both: 3 gives "ClICQ" and "MyICQ".
inline constexpr std::array<const char*, 6> kClientBoxes = {"ClName", "ClEmail1", "ClEmail2",
                                                            "ClICQ",  "ClWMID",   "ClOther"};
inline constexpr const char* kCreateKeyButton = "MakeKey";
inline constexpr const char* kOwnHeading = "Метка14";
// "Комманда3" to "Комманда6" are also list buttons in client_base. These numbered names are unique
// only within a window, so a search has to start from the right window.
inline constexpr const char* kClientBaseButton = "Комманда3";
inline constexpr const char* kBalanceButton = "Комманда4";
inline constexpr const char* kCalculatorButton = "Комманда5";
// own_contacts::kBoxes is a copy of this array: a name or an order changed here changes in that
// window too.
inline constexpr std::array<const char*, 6> kOwnBoxes = {"MyName", "MyEmail1", "MyEmail2",
                                                         "MyICQ",  "MyWMID",   "MyOther"};
inline constexpr const char* kEditOwnButton = "EditMy";
// Added below the tool buttons: the door to the tools window, and the notice line.
inline constexpr const char* kServiceButton = "Комманда6";
inline constexpr const char* kNoticeLine = "Метка15";
} // namespace main_form

namespace tools {
inline constexpr const char* kWindow = "Tools";
inline constexpr const char* kCheckFiles = "CheckFiles";
inline constexpr const char* kAddLevelFile = "AddLevelFile";
inline constexpr const char* kBackUp = "BackUp";
inline constexpr const char* kRestore = "Restore";
inline constexpr const char* kBackupsFolder = "BackupsFolder";
inline constexpr const char* kAutomaticBackups = "AutomaticBackups";
inline constexpr const char* kStatistics = "OpenStatistics";
inline constexpr const char* kBalanceChart = "OpenBalanceChart";
inline constexpr const char* kMyNetwork = "OpenMyNetwork";
inline constexpr const char* kClientSearch = "OpenClientSearch";
inline constexpr const char* kImportClients = "ImportClients";
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kLanguageNote = "LanguageNote";
inline constexpr const char* kClientLetter = "ClientLetter";
inline constexpr const char* kOrderLetter = "OrderLetter";
} // namespace tools

// The editor of a letter's template, one window per kind of letter.
namespace letter_editor {
inline constexpr const char* kClientWindow = "ClientLetterEditor";
inline constexpr const char* kOrderWindow = "OrderLetterEditor";
inline constexpr const char* kSubject = "LetterSubject";
inline constexpr const char* kBody = "LetterBody";
inline constexpr const char* kPlaceholders = "LetterPlaceholders";
inline constexpr const char* kSave = "LetterSave";
inline constexpr const char* kDefault = "LetterDefault";
inline constexpr const char* kClose = "LetterClose";
} // namespace letter_editor

// What the member can do with a key or an order file that no letter could carry.
namespace send_offer {
inline constexpr const char* kWindow = "SendOffer";
inline constexpr const char* kReason = "SendOfferReason";
inline constexpr const char* kPath = "SendOfferPath";
inline constexpr const char* kShowInFolder = "ShowInFolder";
inline constexpr const char* kCopyPath = "CopyPath";
inline constexpr const char* kClose = "SendOfferClose";
} // namespace send_offer

namespace folder_health {
inline constexpr const char* kWindow = "FolderHealth";
inline constexpr const char* kSummary = "Summary";
inline constexpr const char* kProblems = "Problems";
inline constexpr const char* kCheckAgain = "CheckAgain";
inline constexpr const char* kRepair = "Repair";
inline constexpr const char* kActions = "Actions";
} // namespace folder_health

namespace own_contacts {
inline constexpr const char* kWindow = "EditContacts";
// After "Name111" the label's number is its index plus 5: index 1 is "Метка6", index 5 is
// "Метка10".
inline constexpr std::array<const char*, 6> kCaptions = {"Name111", "Метка6", "Метка7", "Метка8", "Метка9", "Метка10"};
// Both windows hold boxes of these names, so "MyName" alone does not tell which one is meant.
inline constexpr std::array<const char*, 6> kBoxes = main_form::kOwnBoxes;
// The same string names the first list button of client_base and the calculator's start button.
inline constexpr const char* kOkButton = "Комманда1";
inline constexpr const char* kCancelButton = "CancelButton";
} // namespace own_contacts

namespace client_base {
inline constexpr const char* kWindow = "YourClients";
inline constexpr const char* kListCaption = "LevelCl";
// The seven levels, then all levels.
inline constexpr std::array<const char*, 8> kListButtons = {"Комманда1", "Комманда2", "Комманда3", "Комманда4",
                                                            "Комманда5", "Комманда6", "Комманда7", "Комманда8"};
// Also the name of the calculator's quantity caption.
inline constexpr const char* kNamesCaption = "Метка1";
inline constexpr const char* kNames = "Combo1";
inline constexpr const char* kDetails = "Text1";
} // namespace client_base

namespace client_search {
inline constexpr const char* kWindow = "ClientSearch";
inline constexpr const char* kQuery = "SearchText";
inline constexpr const char* kLevel = "SearchLevel";
inline constexpr const char* kCount = "SearchCount";
inline constexpr const char* kTable = "SearchTable";
inline constexpr const char* kDetails = "SearchDetails";
inline constexpr const char* kRefreshButton = "SearchRefresh";
inline constexpr const char* kShownOnly = "ExportShownOnly";
inline constexpr const char* kExportButton = "ExportButton";
inline constexpr const char* kExportDialog = "ExportDialog";
inline constexpr const char* kPrintButton = "PrintButton";
inline constexpr const char* kPdfButton = "PdfButton";
inline constexpr const char* kPdfDialog = "PdfDialog";
inline constexpr const char* kPreview = "PrintPreview";
inline constexpr const char* kStatus = "SearchStatus";
inline constexpr const char* kSendKey = "SendKey";
inline constexpr const char* kRowMenu = "SearchRowMenu";
} // namespace client_search

namespace import_window {
inline constexpr const char* kWindow = "ClientImport";
inline constexpr const char* kFile = "ImportFile";
inline constexpr const char* kLevel = "ImportLevel";
inline constexpr const char* kTable = "ImportTable";
inline constexpr const char* kDetails = "ImportDetails";
inline constexpr const char* kSummary = "ImportSummary";
inline constexpr const char* kImportButton = "ImportButton";
inline constexpr const char* kCancelButton = "ImportCancel";
inline constexpr const char* kProgress = "ImportProgress";
inline constexpr const char* kReading = "ImportReading";
inline constexpr const char* kColumns = "ImportColumns";
inline constexpr const char* kColumnTable = "ImportColumnTable";
inline constexpr const char* kHeaderRow = "ImportHeaderRow";
inline constexpr const char* kColumnsByHeader = "ImportColumnsByHeader";
inline constexpr const char* kLeftOut = "ImportLeftOut";
inline constexpr const char* kNameFromEmail = "ImportNameFromEmail";
inline constexpr const char* kCutLongNames = "ImportCutLongNames";
} // namespace import_window

namespace balance {
inline constexpr const char* kWindow = "YourProfit";
// Levels 1 to 7, then all levels.
inline constexpr std::array<const char*, 8> kPurchases = {"buy1", "buy2", "buy3", "buy4",
                                                          "buy5", "buy6", "buy7", "buy8"};
// Runs parallel to kPurchases: index 2 gives "buy3" and "sell3", index 7 the pair ending in 8.
inline constexpr std::array<const char*, 8> kSales = {"sell1", "sell2", "sell3", "sell4",
                                                      "sell5", "sell6", "sell7", "sell8"};
inline constexpr const char* kTotal = "Total";
} // namespace balance

namespace calculator {
inline constexpr const char* kWindow = "ProfitCalc";
inline constexpr const char* kStartButton = "Комманда1";
inline constexpr const char* kQuantity = "quant";
inline constexpr const char* kQuantityCaption = "Метка1";
inline constexpr const char* kResult = "Profit1";
// "Метка2" is this window's notice text; the main window's notice line is "Метка15".
inline constexpr const char* kNotice = "Метка2";
} // namespace calculator

namespace splash {
inline constexpr const char* kWindow = "frmSplash";
inline constexpr const char* kFrame = "Frame1";
inline constexpr const char* kPicture = "imgLogo";
inline constexpr const char* kProductName = "lblProductName";
inline constexpr const char* kVersion = "lblVersion";
inline constexpr const char* kCompany = "lblCompany";
} // namespace splash

} // namespace windows::object_names

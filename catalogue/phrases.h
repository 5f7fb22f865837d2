// The words of the faces that are not messages of the core: the command line's help, the headings and captions of
// its tables, the lines of its import's preview and summary, and the answers it takes for yes. A phrase is filled as
// a message is, from the placeholders {path}, {number}, {reason} and {entry}, so a language puts each argument where
// its sentences need it; what each phrase takes is said beside it.
#pragma once

#include "catalogue/catalogue.h"

#include <string>
#include <string_view>

namespace catalogue {

enum class Phrase {
    // The program's help and usage. Texts of several lines hold their line breaks but none at their end.
    ProgramUsage,      // the usage lines that open the help and follow a wrong argument
    ProgramAbout,      // what the program does, under the usage
    ProgramCommands,   // the heading over the list of commands
    ProgramOptions,    // the program's own options, then the exit statuses
    CommandUsage,      // entry: the command's name and its synopsis
    CommandHelpOption, // the line of -h and --help that ends every command's help
    // The program of the windows, on a terminal: its help, and the line after a wrong argument.
    WindowsProgramHelp,
    WindowsProgramTryHelp,
    // Each command's help: the options after its name as the usage shows them, one line for the program's help,
    // then what it does and what each option means. A new command's go among these, between ListSynopsis and
    // SendDetails, which a test walks.
    ListSynopsis,
    ListSummary,
    ListDetails,
    RegisterSynopsis,
    RegisterSummary,
    RegisterDetails,
    OrderSynopsis,
    OrderSummary,
    OrderDetails,
    BalanceSynopsis,
    BalanceSummary,
    BalanceDetails,
    SimulateSynopsis,
    SimulateSummary,
    SimulateDetails,
    CheckSummary, // check takes no option, so it has no synopsis
    CheckDetails,
    RepairSynopsis,
    RepairSummary,
    RepairDetails,
    BackupSynopsis,
    BackupSummary,
    BackupDetails,
    RestoreSynopsis,
    RestoreSummary,
    RestoreDetails,
    ExportSynopsis,
    ExportSummary,
    ExportDetails,
    ImportSynopsis,
    ImportSummary,
    ImportDetails,
    SendSynopsis,
    SendSummary,
    SendDetails,
    // The client table's headings, as the client search window's columns.
    ColumnLevel,
    ColumnName,
    ColumnEmail1,
    ColumnEmail2,
    ColumnIcq,
    ColumnWmid,
    ColumnOther,
    ColumnKeyFile,
    // The balance and the simulation.
    LevelCaption, // number: the level, as the windows caption it
    Bought,
    Sold,
    AllLevels,
    Total,
    SimulationHeading, // number: the starting clients; entry: the runs; reason: the seed (a 64-bit number, as text)
    SimulationSeed,    // entry: the seed of the one run shown, as text
    Mean,
    Clients,
    Dollars,
    // An import's preview and summary.
    ContactPlace,       // number: the contact's place in the file, from 1; entry: its line
    NoName,             // in place of the name of a contact that has none
    ColumnWithHeader,   // number: the column, from 1; entry: its header
    UseName,            // what a column is read as
    UseFirstName,       //
    UseMiddleName,      //
    UseLastName,        //
    UseEmail,           // number: the e-mail's rank
    UseEmailKind,       // number: the rank of the e-mail whose kind the column tells
    UseIcq,             //
    UseWmid,            //
    UseOther,           //
    ColumnsUsed,        // entry: the columns used, each with its use
    NoColumnUsed,       // in place of that list when it is empty
    ColumnsLeftOut,     // entry: the columns left out
    ColumnSamples,      // the heading over each column's first values
    PropertiesLeftOut,  // entry: the vCard properties left out, each with the count of cards that hold it
    ImportHeading,      // number: the level; entry: the count of contacts
    WillRegister,       // path: the package the contact's key goes into
    ContactRefused,     // reason: the refusal in words
    PreviewTotals,      // number: the contacts to be registered; entry: those refused
    OfferNameFromEmail, //
    OfferCutNames,      // number: the width names are cut to
    RegisteredCount,    // number: the contacts registered
    RefusedCount,       // number: the contacts refused
    NotDoneCount,       // number: the contacts neither registered nor refused
    ImportProgress,     // number: the contacts done; entry: of how many
    // The answers to a question that mean yes, separated by spaces, matched in any case.
    YesAnswers,
};

// The last phrase, for walking every one of them.
inline constexpr Phrase kLastPhrase = Phrase::YesAnswers;

// The phrase in words, UTF-8, with no argument, or with those of a message (its id is not looked at).
std::string text(Phrase phrase, Language language);
std::string text(Phrase phrase, const messages::Message& arguments, Language language);

// Whether an answer means yes in any of the program's languages, whatever the language asked in (a member who
// reads English may still answer in Russian): spaces and tabs around it ignored, Latin and Cyrillic letters in any
// case.
bool means_yes(std::string_view answer);

} // namespace catalogue

// Sample working folders: level files, client bases and packages of known content, for the demo folder, the
// benchmarks, the tests and the fuzzing runs. The bytes are built here from the records' own layout; the writers
// put them in place through the program's file layer.
#pragma once

#include "records/client_base.h"
#include "records/contact_card.h"
#include "records/file_system.h"

#include <string>
#include <vector>

namespace samples {

struct LevelFileContent {
    std::vector<records::ContactCard> cards; // records 3 on: holder, sponsor, uplines (at most five)
    int records = 7;                         // the file's length in records
    double order_date = 0.0;                 // record 8, when the file reaches it
    int order_count = 0;                     // record 9, when the file reaches it
    // Records 1 and 2 and the unused rest of records 8 and 9 filled with marker bytes, as another program might
    // have left them (the program must keep them); zeros otherwise.
    bool foreign_bytes = false;
};

std::string level_file_bytes(const LevelFileContent& content);

// Client i (from 0) of a sample base: "client<i>" at level 1 + i % 7, with package i / 7 + 1 of its level.
records::ClientRecord sample_client(long long i);
// A base of sample clients 0..count-1, numbered from 1.
std::string client_base_bytes(long long count);
// A base of count cards of the kind members type, drawn from seed: Latin names, e-mails, ICQ and WMID numbers,
// short notes, every field in use now and then; client i at level 1 + i % 7, package i / 7 + 1 of its level.
std::string members_client_base_bytes(long long count, unsigned seed);

void write_level_file(const records::Folder& folder, int level, const LevelFileContent& content);
void write_client_base(const records::Folder& folder, long long count);

// The folders keys and clients, where they are missing.
void make_working_folders(const records::Folder& folder);

// A working folder at the formats' limits: the folders keys and clients, level files 1..levels with one member's
// card in records 3 to 7, a base of `clients` sample clients, and packages 1..packages at each held level.
void write_sized_folder(const records::Folder& folder, int levels, long long clients, int packages);

} // namespace samples

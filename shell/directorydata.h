// Built-in contents of the dialling code directory: international dialling
// codes of countries and territories plus the INMARSAT ocean-region codes,
// in English, grouped under their initial letters. Plain C++, no Qt.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace shell {

// One entry as the list shows it: name, `spaces` spaces, code.
struct DirectoryEntry {
    char letter;      // the letter group the entry is listed under
    const char *name;
    int spaces;
    const char *code; // usually digits only; one code ends in a tab and a space
};

// All entries in the order they are listed, letter group by letter group.
std::span<const DirectoryEntry> directoryEntries();

// The list box items: for each letter A to Z except X, the item "A:" (etc.),
// that letter's entries, then an empty item; no empty item after the Z group.
std::vector<std::string> directoryItems();

} // namespace shell

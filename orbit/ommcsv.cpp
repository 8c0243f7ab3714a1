// OMM in CSV, as the catalogues write it: a header row of keywords, then one
// row per element set; fields may be quoted ("…", a quote inside doubled).
#include "orbit/omm.h"
#include "orbit/words.h"

namespace orbit::omm {

namespace {

// One row that is not blank, before its fields are paired with the header's. The line is the one
// the row starts on, counted from 1, even where a quoted field carries it over several lines.
struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

// Takes spaces and tabs off both ends. Unquoted fields pass through it when they are stored;
// quoted ones are stored as they stand, so blanks inside quotes survive.
std::string trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

// Works in two passes: the text is cut into rows, then the first row that is not blank serves as
// the header and each later one becomes a Record. The first problem ends the read with a
// ReadError, so a partial list is never returned. A header with no rows below it gives an empty
// list.
Result<std::vector<Record>> readCsv(std::string_view text, const std::string &file)
{
    // Split into rows; a quoted field may run over line ends.
    std::vector<Row> rows;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Row row;
        row.line = line;
        std::string field;
        bool quotedField = false;
        // Stays true while the row holds nothing but spaces and tabs. A comma or a quote, even
        // around an empty text, makes the row count. Blank rows are dropped but still advance the
        // line number.
        bool blankRow = true;
        for (;;) {
            if (i == text.size() || text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                text[i] == '\r') {
                row.fields.push_back(quotedField ? field : trim(field));
                if (i < text.size()) {
                    i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
                    ++line;
                }
                break;
            }
            const char c = text[i];
            // A quote opens a quoted field only where nothing but blanks came before it; in ab"c
            // it is an ordinary character.
            if (c == '"' && trim(field).empty()) {
                // A quoted field, to its closing quote.
                field.clear();
                quotedField = true;
                blankRow = false;
                const int startLine = line;
                ++i;
                for (;;) {
                    if (i == text.size())
                        return ReadError{file, startLine, 0, words::csvQuote, {}};
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n')
                        ++line;
                    field += text[i++];
                }
                // Only blanks may follow up to the separator.
                while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
                    ++i;
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '\r')
                    return ReadError{file, line, 0, words::csvQuote, {}};
                continue;
            }
            if (c == ',') {
                row.fields.push_back(quotedField ? field : trim(field));
                field.clear();
                quotedField = false;
                blankRow = false;
                ++i;
                continue;
            }
            if (c != ' ' && c != '\t')
                blankRow = false;
            field += c;
            ++i;
        }
        if (!blankRow)
            rows.push_back(std::move(row));
        // The header takes one place in rows, hence the 1 added to the limit. Checking here stops
        // an oversized text early.
        if (rows.size() > maxSets + 1)
            return ReadError{file, row.line, 0, words::tooManySets, {std::to_string(maxSets)}};
    }
    if (rows.empty())
        return ReadError{file, 0, 0, words::emptyFile, {}};

    const Row &header = rows.front();
    for (const char *needed : {"EPOCH", "MEAN_MOTION"}) {
        bool found = false;
        for (const std::string &name : header.fields)
            found = found || name == needed;
        if (!found)
            return ReadError{file, header.line, 0, words::csvNoColumn, {std::string(needed)}};
    }
    std::vector<Record> records;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row &row = rows[r];
        if (row.fields.size() != header.fields.size())
            return ReadError{file, row.line, 0, words::csvFieldCount,
                             {std::to_string(row.fields.size()), std::to_string(header.fields.size())}};
        Record record;
        // Row 0 is the header, so the first element set gets number 1; blank rows were dropped
        // before and use up no number.
        record.number = static_cast<int>(r);
        record.line = row.line;
        record.lineIsRecord = true;
        for (std::size_t k = 0; k < row.fields.size(); ++k)
            record.fields.push_back({header.fields[k], row.fields[k], row.line});
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace orbit::omm

// Inside the orbit library: an OMM's fields by their keyword, whatever
// encoding they came in, and the three encodings' readers.
#pragma once

#include "orbit/elementsfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace orbit::omm {

struct Field {
    std::string key;    // the keyword, "MEAN_MOTION"
    std::string value;  // its text, blanks around it dropped
    int line = 0;       // where it stands
};

struct Record {
    int number = 0;  // from 1
    int line = 0;    // where it starts
    bool lineIsRecord = false;  // a CSV row: its line is the record's only place
    std::vector<Field> fields;
};

// Where a record's fault lies: the record (and its line), or a CSV row's
// line.
ReadError recordError(const std::string &file, const Record &record, int line, const language::Phrase &fault,
                      std::vector<ReadError::Argument> arguments);

// The elements of one record, checked.
Result<Elements> toElements(const Record &record, const std::string &file);

// The records of each encoding; the text has no byte order mark.
Result<std::vector<Record>> readXml(std::string_view text, const std::string &file);
Result<std::vector<Record>> readCsv(std::string_view text, const std::string &file);
Result<std::vector<Record>> readJson(std::string_view text, const std::string &file);

// "2020-06-24T11:44:37.123456", optionally with "Z"; also the day of the
// year, "2020-176T11:44:37.123456". Nothing for any other text.
std::optional<Epoch> parseEpoch(std::string_view text);

} // namespace orbit::omm

// Element sets read from a catalogue's file, whole or not at all. The format
// is told from the content, not from the file's name:
//
// - TLE, two-line or three-line (a name line before each set, which may
//   start with "0 " as catalogues write it), any number of sets. Each line is
//   checked: its length (69 characters; trailing blanks and CR LF are
//   allowed), its line number, the columns that must be blank, the checksum,
//   that both lines carry the same catalogue number, and every field's form
//   (the epoch YYDDD.DDDDDDDD with years 57–99 in the 1900s, the
//   assumed-decimal-point exponent fields " 12345-3", …).
// - CCSDS OMM in XML: an `ndm` document holding one or more `omm`, or a lone
//   `omm` (element names in any namespace). Read with expat; a DOCTYPE is
//   refused, so that no entity is ever expanded.
// - OMM in CSV with the catalogues' header row (OBJECT_NAME, OBJECT_ID,
//   EPOCH, MEAN_MOTION, …; the columns found by their names, in any order;
//   quoted fields allowed).
// - OMM in JSON: an array of objects with the same keys, the numbers as JSON
//   numbers or as texts.
//
// An OMM must be of the kind SGP4 propagates: CENTER_NAME EARTH, REF_FRAME
// TEME, TIME_SYSTEM UTC, MEAN_ELEMENT_THEORY SGP4 (where these are given;
// the CSV and JSON of the catalogues leave them out). Its EPOCH is ISO 8601,
// "2020-06-24T11:44:37.123456" with an optional "Z", UTC.
//
// Every set must be one that SGP4 takes: an eccentricity in [0, 1) and a
// mean motion above zero. A UTF-8 byte order mark is skipped. A file larger
// than maxBytes or holding more than maxSets sets is refused.
#pragma once

#include "language/language.h"
#include "orbit/elements.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace orbit {

inline constexpr std::size_t maxBytes = 4u << 20;
inline constexpr std::size_t maxSets = 10000;

enum class Format { Tle, OmmXml, OmmCsv, OmmJson };

// What is wrong, and where: the file, the line (from 1; 0 where the fault is
// not on one line) and, in an OMM, the record (from 1; 0 where none), and
// the fault in words with its figures.
struct ReadError {
    std::string file;
    int line = 0;
    int record = 0;
    language::Phrase fault;
    // For %1, %2, … of the fault: a text as it stands, or a phrase (a
    // field's name) in the language asked.
    using Argument = std::variant<std::string, language::Phrase>;
    std::vector<Argument> arguments;

    // "orbity.tle, wiersz 5: zła suma kontrolna (jest 3, powinna być 7)"
    std::string text(language::Language language = language::Language::Polish) const;
};

// A value or the error that took its place; never half of a value.
template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(ReadError error) : state_(std::move(error)) {}
    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T &value() const { return std::get<0>(state_); }
    T &value() { return std::get<0>(state_); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }
    const ReadError &error() const { return std::get<1>(state_); }

private:
    std::variant<T, ReadError> state_;
};

struct ElementsFile {
    Format format = Format::Tle;
    std::vector<Elements> sets;  // at least one, in the file's order
};

// Reads element sets from a text; displayName names it in errors.
Result<ElementsFile> readElements(std::string_view text, const std::string &displayName);
// Reads an element file (its path in UTF-8); errors name the path.
Result<ElementsFile> readElementsFile(const std::string &path);

// One two-line set (with an optional name); an error's line is 1 or 2, of
// the set's own lines, and its file is empty.
Result<Elements> parseTle(std::string_view line1, std::string_view line2, std::string_view name = {});

} // namespace orbit

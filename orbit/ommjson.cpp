// OMM in JSON, as the catalogues write it: an array of flat objects whose
// values are numbers or texts (null for an empty field); one object alone is
// read as well. A small reader of its own: nothing nests deeper than that.
#include "orbit/omm.h"
#include "orbit/words.h"

#include <cstdint>

namespace orbit::omm {

namespace {

// A recursive-descent reader over one text. run() drives object(), which calls string() and
// number(); these return false on failure with the cause already in error_, and run() passes it
// on. It keeps a view of the text and a reference to the file name, so both must outlive it.
class Parser {
public:
    Parser(std::string_view text, const std::string &file) : text_(text), file_(file) {}

    Result<std::vector<Record>> run()
    {
        std::vector<Record> records;
        skip();
        // A lone object takes the same path as one in an array and gives a list of one record. An
        // empty text makes peek() return NUL and ends in the jsonNotArray error below.
        if (peek() == '{') {
            if (!object(records))
                return *error_;
        } else if (peek() == '[') {
            ++pos_;
            skip();
            if (peek() == ']') {
                ++pos_;
            } else {
                for (;;) {
                    skip();
                    if (peek() != '{') {
                        // Another JSON value in an object's place, such as [1], gets its own
                        // message. Anything else, such as the closing bracket after the comma in
                        // [{},], is a syntax error.
                        if (pos_ < text_.size() && (peek() == '[' || peek() == '"' || isValueStart(peek())))
                            return ReadError{file_, line_, 0, words::jsonNotObject, {}};
                        return syntax();
                    }
                    if (records.size() >= maxSets)
                        return ReadError{file_, line_, 0, words::tooManySets, {std::to_string(maxSets)}};
                    if (!object(records))
                        return *error_;
                    skip();
                    if (peek() == ',') {
                        ++pos_;
                        continue;
                    }
                    if (peek() == ']') {
                        ++pos_;
                        break;
                    }
                    return syntax();
                }
            }
        } else {
            return ReadError{file_, line_, 0, words::jsonNotArray, {}};
        }
        skip();
        // Only blanks may follow the closing bracket or brace, so a second document appended to
        // the first is refused.
        if (pos_ != text_.size())
            return syntax();
        return records;
    }

private:
    std::string_view text_;
    const std::string &file_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;
    // Set before a method returns false; run() dereferences it without a check, so a new failure
    // path has to fill it too.
    std::optional<ReadError> error_;

    // Returns NUL at the end of the text instead of reading past it. No token starts with NUL, so
    // callers can compare characters without a bounds check of their own.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    static bool isValueStart(char c) { return c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f' || c == 'n'; }

    // The one place where line_ and lineStart_ move. That is enough because string() refuses raw
    // control characters, so a line end can lie only between tokens.
    void skip()
    {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                lineStart_ = pos_ + 1;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++pos_;
        }
    }

    // Records the first syntax error and leaves an earlier one in place. The column counts bytes
    // from 1: with lineStart_ at 10 and pos_ at 14 it is 5.
    ReadError syntax()
    {
        if (!error_)
            error_ = ReadError{file_, line_, 0, words::jsonSyntax, {std::to_string(pos_ - lineStart_ + 1)}};
        return *error_;
    }

    bool fail()
    {
        syntax();
        return false;
    }

    // Writes one code point in one to four bytes: the lead byte tells the length and each further
    // byte carries six bits. For example 0x20AC becomes E2 82 AC. Callers have already sorted out
    // surrogates.
    static void appendUtf8(std::string &out, std::uint32_t cp)
    {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Reads exactly four hex digits, shifting the value by four bits for each. On a wrong digit,
    // or NUL at the end of the text, pos_ stays there, so the error's column points at it.
    bool hex4(std::uint32_t &value)
    {
        value = 0;
        for (int k = 0; k < 4; ++k, ++pos_) {
            const char c = peek();
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // Expects pos_ on the opening quote and leaves it after the closing one. The decoded text is
    // appended to out, so out must come in empty.
    bool string(std::string &out)
    {
        ++pos_;  // the opening quote
        for (;;) {
            if (pos_ >= text_.size())
                return fail();
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return fail();
            if (c != '\\') {
                // Past 4096 bytes plain characters are no longer stored, but reading goes on to
                // the closing quote so that the parser keeps its place.
                if (out.size() < 4096)
                    out += c;
                ++pos_;
                continue;
            }
            ++pos_;
            const char e = peek();
            ++pos_;
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = 0;
                if (!hex4(cp))
                    return fail();
                // A high surrogate must be followed at once by an escaped low one, and the two
                // make one code point: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600. A low surrogate on its own is refused below.
                if (cp >= 0xD800 && cp < 0xDC00) {
                    std::uint32_t low = 0;
                    if (peek() != '\\' || pos_ + 1 >= text_.size() || text_[pos_ + 1] != 'u')
                        return fail();
                    pos_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return fail();
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp < 0xE000) {
                    return fail();
                }
                appendUtf8(out, cp);
                break;
            }
            default:
                // Steps back so that the reported column is that of the unknown escape letter.
                --pos_;
                return fail();
            }
        }
    }

    // A number's text as it stands, checked against JSON's grammar.
    bool number(std::string &out)
    {
        const std::size_t start = pos_;
        const auto digits = [&] {
            const std::size_t from = pos_;
            while (peek() >= '0' && peek() <= '9')
                ++pos_;
            return pos_ > from;
        };
        if (peek() == '-')
            ++pos_;
        // A leading zero stands alone in JSON. For 01 only the 0 is taken, and object() then fails
        // on the 1, which is neither a comma nor a closing brace.
        if (peek() == '0')
            ++pos_;
        else if (!digits())
            return fail();
        if (peek() == '.') {
            ++pos_;
            if (!digits())
                return fail();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-')
                ++pos_;
            if (!digits())
                return fail();
        }
        // The digits are kept as text, with no conversion here, so 0.0010 keeps its last zero.
        out.assign(text_.substr(start, pos_ - start));
        return true;
    }

    // Expects pos_ on the opening brace and adds the record to the list only once its closing
    // brace is read. Fields stay in the order of the text and a repeated key is kept twice; an
    // empty object still gives a record without fields.
    bool object(std::vector<Record> &records)
    {
        Record record;
        record.number = static_cast<int>(records.size()) + 1;
        record.line = line_;
        ++pos_;  // {
        skip();
        if (peek() == '}') {
            ++pos_;
            records.push_back(std::move(record));
            return true;
        }
        for (;;) {
            skip();
            if (peek() != '"')
                return fail();
            Field field;
            field.line = line_;
            if (!string(field.key))
                return false;
            skip();
            if (peek() != ':')
                return fail();
            ++pos_;
            skip();
            const char c = peek();
            if (c == '"') {
                if (!string(field.value))
                    return false;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                if (!number(field.value))
                    return false;
            } else if (text_.substr(pos_, 4) == "null") {
                pos_ += 4;  // an empty field
            } else if (c == '{' || c == '[' || text_.substr(pos_, 4) == "true" || text_.substr(pos_, 5) == "false") {
                // A nested value or a truth value is valid JSON but no field, so the error names
                // the record and the key instead of a column.
                error_ = recordError(file_, record, line_, words::jsonBadValue, {field.key});
                return false;
            } else {
                return fail();
            }
            // Blanks around a text are dropped, as in the other encodings.
            std::string_view v = field.value;
            while (!v.empty() && v.front() == ' ')
                v.remove_prefix(1);
            while (!v.empty() && v.back() == ' ')
                v.remove_suffix(1);
            field.value = std::string(v);
            record.fields.push_back(std::move(field));
            skip();
            if (peek() == ',') {
                // The loop then demands another key, so a comma before the closing brace is a
                // syntax error.
                ++pos_;
                continue;
            }
            if (peek() == '}') {
                ++pos_;
                records.push_back(std::move(record));
                return true;
            }
            return fail();
        }
    }
};

} // namespace

Result<std::vector<Record>> readJson(std::string_view text, const std::string &file)
{
    return Parser(text, file).run();
}

} // namespace orbit::omm

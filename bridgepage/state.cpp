/*
 * Writes the bridge page's state as one line of JSON, appending everything to a single string.
 * stateJson() hands that string to writeState(), which opens nested Object scopes on it: the
 * opening brace is written when an Object is made and the closing one when it is destroyed, so the
 * C++ scopes are the JSON nesting. Texts go through jsonString() and figures through jsonNumber(),
 * which keep the output valid whatever bytes or values come in.
 */
#include "bridgepage/state.h"

#include <charconv>
#include <cmath>

namespace bridgepage {

namespace {

std::string_view stateName(pointing::SkyState state)
{
    switch (state) {
    case pointing::SkyState::Usable:
        return "usable";
    case pointing::SkyState::Blocked:
        return "blocked";
    case pointing::SkyState::BelowMask:
        return "belowMask";
    case pointing::SkyState::BelowHorizon:
        return "belowHorizon";
    }
    return "belowHorizon";
}

// The length of the UTF-8 sequence that starts text[i], or 0 when none does.
std::size_t utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned long least = 0;
    // 0xc0 and 0xc1 could only start overlong forms, and 0xf5 and above would lie beyond U+10FFFF,
    // so neither counts as a lead byte.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    // The shifted mask strips the length bits from the lead: 0x1f, 0x0f or 0x07 for two, three or
    // four bytes. For c2 b0 (the degree sign) it leaves 2, and the loop makes (2 << 6) | 0x30 =
    // 0xb0.
    unsigned long code = lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3f);
    }
    // Refuses overlong forms, such as e0 80 80, whose code 0 is under 0x800, and also surrogates
    // and codes past U+10FFFF.
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

// One JSON object being written to a string that it does not own and that must outlive it. A
// nested Object shares the string, so it must be destroyed before its parent gets another key. A
// copy's destructor would add a second closing brace, hence no copying.
class Object {
public:
    explicit Object(std::string &out) : out_(out) { out_ += '{'; }
    ~Object() { out_ += '}'; }
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    // Returns the whole output string, not a part for this key: the caller must append exactly one
    // value before the next key.
    std::string &key(std::string_view name)
    {
        if (!first_)
            out_ += ',';
        first_ = false;
        out_ += jsonString(name);
        out_ += ':';
        return out_;
    }
    void number(std::string_view name, double value, int decimals) { key(name) += jsonNumber(value, decimals); }
    void text(std::string_view name, std::string_view value) { key(name) += jsonString(value); }
    void boolean(std::string_view name, bool value) { key(name) += value ? "true" : "false"; }
    void null(std::string_view name) { key(name) += "null"; }

private:
    std::string &out_;
    bool first_ = true;
};

constexpr int angleDecimals = 1;
constexpr int positionDecimals = 5;
constexpr int timeDecimals = 1;

void writeSatellite(std::string &out, const pointing::SkySatellite &satellite, const SatelliteWords &words)
{
    Object o(out);
    o.text("name", satellite.name);
    o.number("elevation", satellite.elevation, angleDecimals);
    o.number("azimuth", satellite.azimuth, angleDecimals);
    if (satellite.relativeBearing)
        o.number("bearing", *satellite.relativeBearing, angleDecimals);
    else
        o.null("bearing");
    o.text("state", stateName(satellite.state));
    o.text("stateText", words.stateText);
    o.text("blockedBy", satellite.state == pointing::SkyState::Blocked ? satellite.blockedBy : std::string());
    o.boolean("recommended", satellite.recommended);
    o.boolean("fromElements", words.fromElements);
    std::string &path = o.key("path");
    path += '[';
    for (std::size_t i = 0; i < satellite.path.size(); ++i) {
        if (i > 0)
            path += ',';
        Object point(path);
        point.number("elevation", satellite.path[i].elevation, angleDecimals);
        point.number("azimuth", satellite.path[i].azimuth, angleDecimals);
    }
    path += ']';
}

// inSeconds counts from sentAt: an event at 1300 sent at 1000 gives 300.0, and a gap that has
// already begun gives a negative figure. An absent event is written as null, so both keys are
// there whenever a voyage is.
void writeVoyage(std::string &out, const VoyageState &voyage, double sentAt)
{
    Object o(out);
    if (const auto &handover = voyage.handover) {
        Object h(o.key("handover"));
        h.number("time", handover->time, timeDecimals);
        h.number("inSeconds", handover->time - sentAt, timeDecimals);
        h.text("from", handover->from);
        h.text("to", handover->to);
        h.text("where", handover->where);
    } else {
        o.null("handover");
    }
    if (const auto &gap = voyage.gap) {
        Object g(o.key("gap"));
        g.number("time", gap->time, timeDecimals);
        g.number("inSeconds", gap->time - sentAt, timeDecimals);
        g.number("durationSeconds", gap->durationSeconds, timeDecimals);
        g.text("where", gap->where);
        g.text("why", gap->why);
    } else {
        o.null("gap");
    }
}

void writeState(std::string &out, const BridgeState &state)
{
    Object o(out);
    o.text("language", language::code(state.language));
    o.text("separator", state.separator);
    o.number("sentAt", state.sentAt, timeDecimals);
    if (const auto &fix = state.fix) {
        Object f(o.key("fix"));
        f.number("latitude", fix->latitude, positionDecimals);
        f.number("longitude", fix->longitude, positionDecimals);
        f.text("text", fix->text);
        f.number("time", fix->time, timeDecimals);
        f.number("ageSeconds", fix->ageSeconds, timeDecimals);
        f.boolean("fresh", fix->fresh);
    } else {
        o.null("fix");
    }
    if (const auto &heading = state.heading) {
        Object h(o.key("heading"));
        h.number("true", heading->trueHeading, angleDecimals);
        h.boolean("fresh", heading->fresh);
    } else {
        o.null("heading");
    }
    o.boolean("bowUp", state.sky.bowUp);
    o.number("mask", state.sky.mask, angleDecimals);
    std::string &zones = o.key("zones");
    zones += '[';
    for (std::size_t i = 0; i < state.sky.zones.size(); ++i) {
        if (i > 0)
            zones += ',';
        const pointing::SkyZone &zone = state.sky.zones[i];
        Object z(zones);
        z.text("name", zone.name);
        z.number("from", zone.from, angleDecimals);
        z.number("to", zone.to, angleDecimals);
        z.number("elevation", zone.elevation, angleDecimals);
    }
    zones += ']';
    {
        // The extra block closes this object before the satellites key is written; without it that
        // key would land inside recommendation.
        Object r(o.key("recommendation"));
        if (state.recommended)
            r.text("satellite", *state.recommended);
        else
            r.null("satellite");
        r.text("text", state.recommendationText);
    }
    std::string &satellites = o.key("satellites");
    satellites += '[';
    for (std::size_t i = 0; i < state.sky.satellites.size(); ++i) {
        if (i > 0)
            satellites += ',';
        // Words are paired with satellites by index; where their list is shorter, the satellite
        // gets an empty text and fromElements false.
        writeSatellite(satellites, state.sky.satellites[i], i < state.words.size() ? state.words[i] : SatelliteWords{});
    }
    satellites += ']';
    if (state.voyage)
        writeVoyage(o.key("voyage"), *state.voyage, state.sentAt);
    else
        o.null("voyage");
    if (state.mode)
        o.text("mode", *state.mode);
    else
        o.null("mode");
}

} // namespace

std::string jsonString(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = utf8Length(text, i);
            if (length == 0) {
                // One byte is replaced and reading resumes at the next, so a three-byte sequence
                // cut short after e2 82 yields two replacement characters.
                out += "\xef\xbf\xbd";  // U+FFFD
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
    return out;
}

// std::to_chars ignores the locale, so the decimal sign is a point. A figure too long for the
// buffer gives null. Rounding can leave a bare minus: -0.04 to one decimal is -0.0, which then
// loses its sign.
std::string jsonNumber(double value, int decimals)
{
    if (!std::isfinite(value))
        return "null";
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "null";
    std::string text(buffer, end);
    // "-0.0" is 0.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string beatJson(double sentAt)
{
    std::string out;
    {
        // Must be destroyed before the return, or its closing brace could come too late for the
        // returned string.
        Object o(out);
        o.number("sentAt", sentAt, timeDecimals);
    }
    return out;
}

std::string stateJson(const BridgeState &state)
{
    std::string out;
    writeState(out, state);
    return out;
}

} // namespace bridgepage

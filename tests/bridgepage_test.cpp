// The bridge page's plain part: requests read strictly and within limits,
// the answers (Host, token, paths), the address to listen on, and the state
// as JSON.
#include "bridgepage/answer.h"
#include "bridgepage/listen.h"
#include "bridgepage/request.h"
#include "bridgepage/state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <string>

namespace {

using bridgepage::readRequest;
using bridgepage::RequestReader;
using State = RequestReader::State;

// The default Host is one of those served in the answer tests. Headers passed in must each end
// with CRLF, since the last one added here closes the head.
std::string get(std::string_view target, std::string_view headers = "Host: 127.0.0.1:8080\r\n")
{
    return "GET " + std::string(target) + " HTTP/1.1\r\n" + std::string(headers) + "\r\n";
}

struct Refused {
    const char *what;
    std::string request;
    int status;
};

TEST(BridgePageRequest, MalformedRequestsAreRefusedWithTheirStatus)
{
    // The statuses also fix the order of the checks. "OPTIONS *" gives 405, so the method is
    // judged before the target. Known methods other than GET and HEAD give 405, unknown ones 501,
    // and names are case-sensitive, so "get" is unknown; a method with a control character is
    // malformed, 400. Too long a request line is 414, too large a head 431.
    const Refused cases[] = {
        {"no version", "GET /\r\nHost: a\r\n\r\n", 400},
        {"an absolute URL", get("http://127.0.0.1:8080/"), 400},
        {"an asterisk", "OPTIONS * HTTP/1.1\r\nHost: a\r\n\r\n", 405},
        {"a dot-dot segment", get("/a/../state.json"), 400},
        {"a percent-encoded dot-dot", get("/%2e%2e/x"), 400},
        {"a lone dot", get("/./page.js"), 400},
        {"an encoded slash", get("/a%2Fb"), 400},
        {"an encoded backslash", get("/a%5cb"), 400},
        {"a backslash", get("/a\\b"), 400},
        {"an encoded NUL", get("/a%00"), 400},
        {"a bad percent", get("/a%4"), 400},
        {"a fragment", get("/#top"), 400},
        {"a huge header", get("/", "Host: a\r\nX-Big: " + std::string(9000, 'x') + "\r\n"), 431},
        {"a long request line", get("/" + std::string(3000, 'a')), 414},
        {"a header without a colon", get("/", "Host: a\r\nNoColon\r\n"), 400},
        {"a space before the colon", get("/", "Host : a\r\n"), 400},
        {"a folded header", get("/", "Host: a\r\nX-A: b\r\n  c\r\n"), 400},
        {"a bare LF", "GET / HTTP/1.1\nHost: a\n\n", 400},
        {"a bare LF in a header", "GET / HTTP/1.1\r\nHost: a\nX: b\r\n\r\n", 400},
        {"a bare CR", "GET / HTTP/1.1\rHost: a\r\n\r\n", 400},
        {"a control character in a value", get("/", "Host: a\r\nX: a\x01\r\n"), 400},
        {"a body on GET", get("/", "Host: a\r\nContent-Length: 5\r\n"), 400},
        {"a chunked upload", get("/", "Host: a\r\nTransfer-Encoding: chunked\r\n"), 400},
        {"POST", "POST / HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\n\r\n", 405},
        {"DELETE", "DELETE / HTTP/1.1\r\nHost: a\r\n\r\n", 405},
        {"an unknown method", "BREW / HTTP/1.1\r\nHost: a\r\n\r\n", 501},
        {"garbage for a method", "G\x01T / HTTP/1.1\r\nHost: a\r\n\r\n", 400},
        {"lower-case get", "get / HTTP/1.1\r\nHost: a\r\n\r\n", 501},
        {"HTTP/1.1 without Host", "GET / HTTP/1.1\r\n\r\n", 400},
        {"two Hosts", get("/", "Host: a\r\nHost: b\r\n"), 400},
        {"HTTP/2.0", "GET / HTTP/2.0\r\nHost: a\r\n\r\n", 505},
        {"a version that is none", "GET / HTTQ/1.1\r\nHost: a\r\n\r\n", 400},
        {"two spaces", "GET  / HTTP/1.1\r\nHost: a\r\n\r\n", 400},
        {"a blank line first", "\r\nGET / HTTP/1.1\r\nHost: a\r\n\r\n", 400},
    };
    for (const Refused &refused : cases) {
        const auto reading = readRequest(refused.request);
        EXPECT_EQ(reading.state, State::Error) << refused.what;
        EXPECT_EQ(reading.status, refused.status) << refused.what;
    }
}

TEST(BridgePageRequest, GoodRequestsAreRead)
{
    // Header names match in any case, and the spaces around a value are dropped. Content-Length: 0
    // announces no body, so it is accepted where 5 is refused.
    auto reading = readRequest(get("/events?token=ab%20c&x=1",
                                   "hOsT:  127.0.0.1:8080 \r\nCookie: a=1\r\nCookie: bridge_token=ff\r\nContent-Length: 0\r\n"));
    ASSERT_EQ(reading.state, State::Complete);
    EXPECT_FALSE(reading.request.head);
    EXPECT_EQ(reading.request.path, "/events");
    // The query keeps its percent-encoding, while the path is decoded, as "/page%2ejs" below
    // shows.
    EXPECT_EQ(reading.request.query, "token=ab%20c&x=1");
    EXPECT_EQ(reading.request.host, "127.0.0.1:8080");
    // The cookie sought is in the second Cookie header, so the two headers must have been joined.
    EXPECT_EQ(bridgepage::cookieValue(reading.request.cookie, "bridge_token"), "ff");
    EXPECT_EQ(bridgepage::queryValue(reading.request.query, "x"), "1");
    // HTTP/1.1 keeps the connection unless told to close it.
    EXPECT_TRUE(reading.request.keepAlive);

    reading = readRequest("HEAD /page%2ejs HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
    ASSERT_EQ(reading.state, State::Complete);
    EXPECT_TRUE(reading.request.head);
    EXPECT_EQ(reading.request.path, "/page.js");
    EXPECT_FALSE(reading.request.keepAlive);

    // HTTP/1.0 needs no Host (and the answer then refuses it as no address
    // served), and closes unless asked to keep alive.
    reading = readRequest("GET / HTTP/1.0\r\n\r\n");
    ASSERT_EQ(reading.state, State::Complete);
    EXPECT_EQ(reading.request.host, "");
    EXPECT_FALSE(reading.request.keepAlive);
    EXPECT_EQ(bridgepage::answer(reading.request, {"", {"127.0.0.1:8080"}}).status, 421);

    // At the limit exactly, still read.
    const std::string line = "GET /" + std::string(bridgepage::largestRequestLine - 14, 'a') + " HTTP/1.1";
    // "GET /" has 5 characters and " HTTP/1.1" has 9, which makes the 14 taken off above. The
    // line's CRLF is not counted.
    ASSERT_EQ(line.size(), bridgepage::largestRequestLine);
    const std::string head = line + "\r\nHost: a\r\nX: ";
    // The 4 is for the CRLF that ends the X header and the blank line after it, so the limit on
    // the head includes its final blank line.
    const std::string whole = head + std::string(bridgepage::largestHead - head.size() - 4, 'x') + "\r\n\r\n";
    ASSERT_EQ(whole.size(), bridgepage::largestHead);
    EXPECT_EQ(readRequest(whole).state, State::Complete);
    // One character more is too long. The length is judged before the version, which "HTTP/1.1a"
    // would fail, and without waiting for the rest of the head.
    EXPECT_EQ(readRequest(line + "a\r\n").status, 414);
}

// A connection may deliver a request in pieces of any size, so where the pieces are cut must not
// change the result.
TEST(BridgePageRequest, ByteByByteReadsAsAllAtOnce)
{
    const std::string requests[] = {
        get("/state.json", "Host: a\r\nCookie: bridge_token=0\r\n"),
        "GET / HTTP/1.1\nHost: a\n\n",
        "GET / HTTP/1.1\rHost: a\r\n\r\n",
        get("/", "Host: a\r\nX-Big: " + std::string(9000, 'x') + "\r\n"),
        "POST / HTTP/1.1\r\nHost: a\r\n\r\n",
        get("/a/../b"),
    };
    for (const std::string &request : requests) {
        const auto whole = readRequest(request);
        RequestReader reader;
        // Stops at the first state other than NeedMore, so an error may be found before the last
        // byte; it must still be the same error as for the whole text.
        for (std::size_t i = 0; i < request.size() && reader.state() == State::NeedMore; ++i)
            reader.feed(request.substr(i, 1));
        // Only the first 40 characters go into a failure message, as one request has 9,000 bytes
        // of filler.
        EXPECT_EQ(reader.state(), whole.state) << request.substr(0, 40);
        EXPECT_EQ(reader.status(), whole.status) << request.substr(0, 40);
        if (whole.state == State::Complete) {
            EXPECT_EQ(reader.request().path, whole.request.path);
            EXPECT_EQ(reader.request().cookie, whole.request.cookie);
        }
    }
}

TEST(BridgePageRequest, PipelinedRequestsAreReadOneAfterTheOther)
{
    RequestReader reader;
    // Two whole requests and the first six bytes of a third. The reader stops at the first and
    // keeps the rest.
    reader.feed(get("/page.js") + get("/page.css") + "GET /x");
    ASSERT_EQ(reader.state(), State::Complete);
    EXPECT_EQ(reader.request().path, "/page.js");
    // take() lets go of the request just read and goes on at once with the bytes kept, so the next
    // one is complete without another feed().
    reader.take();
    ASSERT_EQ(reader.state(), State::Complete);
    EXPECT_EQ(reader.request().path, "/page.css");
    reader.take();
    EXPECT_EQ(reader.state(), State::NeedMore);
    // The "GET /x" left over from the first feed() is still there, and these bytes complete it.
    reader.feed(" HTTP/1.1\r\nHost: a\r\n\r\n");
    ASSERT_EQ(reader.state(), State::Complete);
    EXPECT_EQ(reader.request().path, "/x");
}

TEST(BridgePageAnswer, HostThenTokenThenPath)
{
    const std::string token = "0123456789abcdef0123456789abcdef";
    const bridgepage::Access open{"", {"127.0.0.1:8080", "localhost:8080"}};
    // Same hosts as open, so a row's different result comes from the token alone.
    const bridgepage::Access guarded{token, open.hosts};
    struct Case {
        const char *what;
        // A reference, so both Access objects must outlive the table.
        const bridgepage::Access &access;
        std::string request;
        int status;
    };
    // The last row has the right token but a foreign Host and gets 421, so the Host is checked
    // first. It is compared with its port and in any letter case. The wrong cookie differs from
    // the token in its last digit only, and the wrong token in the address is the right one
    // without its first character.
    const Case cases[] = {
        {"the page", open, get("/"), 200},
        {"localhost, any case", open, get("/", "Host: LocalHost:8080\r\n"), 200},
        {"another name for this computer", open, get("/", "Host: evil.example:8080\r\n"), 421},
        {"the right address, another port", open, get("/", "Host: 127.0.0.1:80\r\n"), 421},
        {"no such file", open, get("/etc/passwd"), 404},
        {"no cookie", guarded, get("/state.json"), 401},
        {"a wrong cookie", guarded, get("/", "Host: 127.0.0.1:8080\r\nCookie: bridge_token=0123456789abcdef0123456789abcdee\r\n"), 401},
        {"the cookie", guarded, get("/events", "Host: 127.0.0.1:8080\r\nCookie: x=1; bridge_token=" + token + "\r\n"), 200},
        {"the token in the address", guarded, get("/?token=" + token), 303},
        {"a wrong token in the address", guarded, get("/?token=" + token.substr(1)), 401},
        {"the token, but a foreign Host", guarded, get("/?token=" + token, "Host: evil.example:8080\r\n"), 421},
    };
    for (const Case &c : cases) {
        const auto reading = readRequest(c.request);
        ASSERT_EQ(reading.state, State::Complete) << c.what;
        const bridgepage::Answer answer = bridgepage::answer(reading.request, c.access);
        EXPECT_EQ(answer.status, c.status) << c.what;
        // The new location leaves the query out, so the token does not stay in the address; the
        // cookie carries it from here.
        if (answer.status == 303) {
            EXPECT_TRUE(answer.setCookie);
            EXPECT_EQ(answer.location, "/");
        }
    }
    EXPECT_TRUE(bridgepage::sameSecret(token, token));
    // A longer text that begins with the secret is not a match.
    EXPECT_FALSE(bridgepage::sameSecret(token, token + "0"));
    EXPECT_FALSE(bridgepage::sameSecret("", token));
    EXPECT_TRUE(bridgepage::isToken(token));
    // The right length, but with upper-case letters, and only lower-case hex digits count.
    EXPECT_FALSE(bridgepage::isToken("0123456789ABCDEF0123456789abcdef"));
}

TEST(BridgePageAnswer, HeadsCarryThePagePolicy)
{
    const std::string head = bridgepage::responseHead(405, "text/html; charset=utf-8", 12, false);
    // rfind() with position 0 can match only at the start, so this tests how the head begins.
    EXPECT_EQ(head.rfind("HTTP/1.1 405 Method Not Allowed\r\n", 0), 0u);
    for (const char *line : {"Allow: GET, HEAD\r\n", "Content-Length: 12\r\n", "Connection: close\r\n",
                             "Content-Security-Policy: default-src 'self'; img-src 'self' data:; style-src 'self'\r\n"})
        EXPECT_NE(head.find(line), std::string::npos) << line;
    EXPECT_EQ(head.substr(head.size() - 4), "\r\n\r\n");
    // A length of -1 means that it is not known in advance, as with an event stream, and the
    // header is then left out.
    EXPECT_EQ(bridgepage::responseHead(200, "text/event-stream", -1, true).find("Content-Length"), std::string::npos);
}

TEST(BridgePageListen, AddressesAndPorts)
{
    using bridgepage::ListenAddress;
    using bridgepage::parseListen;
    EXPECT_EQ(std::get<ListenAddress>(parseListen("8080")), (ListenAddress{"127.0.0.1", 8080}));
    EXPECT_EQ(std::get<ListenAddress>(parseListen("0.0.0.0:80")), (ListenAddress{"0.0.0.0", 80}));
    EXPECT_EQ(std::get<ListenAddress>(parseListen("192.168.1.5:65535")), (ListenAddress{"192.168.1.5", 65535}));
    // The result holds either an address or a message, and here it must be the message. Ports run
    // from 1 to 65535, so 0 and 65536 both fail. Host names, IPv6 and an octet with a leading zero
    // are refused too.
    for (const char *bad : {"", "0", "65536", "80a", ":8080", "localhost:8080", "1.2.3:80", "1.2.3.256:80",
                            "01.2.3.4:80", "1.2.3.4:", "-1", "[::1]:80"})
        EXPECT_TRUE(std::holds_alternative<std::string>(parseListen(bad))) << bad;
    EXPECT_EQ(std::get<std::string>(parseListen("99999", language::Language::English)),
              "“99999” is not a port number (1–65535); possible form: [ADDRESS:]PORT, e.g. 8080 or 0.0.0.0:8080.");
    // Without a language the message is in Polish. It quotes only the part that is wrong, "host"
    // and not "host:1".
    EXPECT_EQ(std::get<std::string>(parseListen("host:1")),
              "„host” nie jest adresem IPv4 tego komputera (np. 127.0.0.1 albo 0.0.0.0); możliwa postać: [ADRES:]PORT, "
              "np. 8080 albo 0.0.0.0:8080.");
}

TEST(BridgePageState, JsonNumbersAndStrings)
{
    using bridgepage::jsonNumber;
    using bridgepage::jsonString;
    // Rounding is to the nearest, and an exact tie goes to the even digit: -12.25 becomes -12.2. A
    // result of zero loses its minus sign, and 359.96 becomes 360.0 without wrapping round to 0.
    // JSON has no infinity or NaN, so both become null.
    const std::pair<double, const char *> numbers[] = {
        {23.44, "23.4"}, {-0.04, "0.0"}, {359.96, "360.0"}, {std::numeric_limits<double>::infinity(), "null"}, {std::nan(""), "null"}, {-12.25, "-12.2"},
    };
    for (const auto &[value, text] : numbers)
        EXPECT_EQ(jsonNumber(value, 1), text) << value;
    // A large number keeps all its digits and is not written with an exponent.
    EXPECT_EQ(jsonNumber(1766059200.5, 1), "1766059200.5");
    const std::pair<std::string, std::string> strings[] = {
        {"w strefie „Maszt”", "\"w strefie „Maszt”\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line\nbreak\t\x01", "\"line\\u000abreak\\u0009\\u0001\""},
        {"bad \xff byte \xc3", "\"bad \xef\xbf\xbd byte \xef\xbf\xbd\""},
        {"overlong \xc0\xaf", "\"overlong \xef\xbf\xbd\xef\xbf\xbd\""},
    };
    for (const auto &[text, json] : strings)
        EXPECT_EQ(jsonString(text), json);
}

TEST(BridgePageState, TheWholeState)
{
    bridgepage::BridgeState state;
    state.sentAt = 1766059200.5;
    // What is not known is null, but every key is there: the recommendation stays an object whose
    // satellite is null, and the lists are empty.
    EXPECT_EQ(bridgepage::stateJson(state),
              R"({"language":"pl","separator":".","sentAt":1766059200.5,"fix":null,"heading":null,"bowUp":false,"mask":5.0,)"
              R"("zones":[],"recommendation":{"satellite":null,"text":""},"satellites":[],"voyage":null,"mode":null})");

    state.language = language::Language::English;
    // Does not touch the JSON's own numbers, which keep their decimal point; it is only passed on
    // as a value.
    state.separator = ",";
    // Coordinates are written with five decimals, so 18.666667 becomes 18.66667, while the age has
    // one and 1.54 becomes 1.5.
    state.fix = bridgepage::FixState{54.5, 18.666667, "54°30,0′ N  18°40,0′ E", 1766059199.0, 1.54, true};
    state.heading = bridgepage::HeadingState{123.44, false};
    state.sky.bowUp = true;
    state.sky.zones = {{"Maszt", 170, 190, 40}};
    // The flag after the zone name comes out reversed as "fromElements": false here gives true,
    // and true for AOR-E gives false. AOR-E also has no bearing and no path, which become null and
    // an empty list.
    pointing::SkySatellite ior{"IOR", 23.4, 135.2, 12.0, pointing::SkyState::Blocked, "Maszt", false, {{1, 2}}};
    pointing::SkySatellite aore{"AOR-E", 10, 250, std::nullopt, pointing::SkyState::Usable, "", true};
    state.sky.satellites = {ior, aore};
    // One entry for two satellites: the first gets this text, and the second, which has none, gets
    // an empty stateText.
    state.words = {{"in zone “Maszt”", true}};
    // Matched by name, which sets "recommended" to true on the AOR-E entry alone.
    state.recommended = "AOR-E";
    state.recommendationText = "Satellite to use: AOR-E";
    // inSeconds is counted from sentAt: 1766062800 - 1766059200.5 = 3599.5. The missing gap
    // becomes null.
    state.voyage = bridgepage::VoyageState{bridgepage::HandoverState{1766062800, "AOR-E", "IOR", "here"}, std::nullopt};
    state.mode = "night";
    EXPECT_EQ(bridgepage::stateJson(state),
              R"({"language":"en","separator":",","sentAt":1766059200.5,)"
              R"("fix":{"latitude":54.50000,"longitude":18.66667,"text":"54°30,0′ N  18°40,0′ E","time":1766059199.0,"ageSeconds":1.5,"fresh":true},)"
              R"("heading":{"true":123.4,"fresh":false},"bowUp":true,"mask":5.0,)"
              R"("zones":[{"name":"Maszt","from":170.0,"to":190.0,"elevation":40.0}],)"
              R"("recommendation":{"satellite":"AOR-E","text":"Satellite to use: AOR-E"},)"
              R"("satellites":[{"name":"IOR","elevation":23.4,"azimuth":135.2,"bearing":12.0,"state":"blocked","stateText":"in zone “Maszt”","blockedBy":"Maszt","recommended":false,"fromElements":true,"path":[{"elevation":1.0,"azimuth":2.0}]},)"
              R"({"name":"AOR-E","elevation":10.0,"azimuth":250.0,"bearing":null,"state":"usable","stateText":"","blockedBy":"","recommended":true,"fromElements":false,"path":[]}],)"
              R"("voyage":{"handover":{"time":1766062800.0,"inSeconds":3599.5,"from":"AOR-E","to":"IOR","where":"here"},"gap":null},)"
              R"("mode":"night"})");
    // One decimal again, and .25 is an exact tie, so it goes to the even digit, .2.
    EXPECT_EQ(bridgepage::beatJson(1766059200.25), R"({"sentAt":1766059200.2})");
}

} // namespace

// The XML settings reader: what it reports to its callbacks and how it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "zekmain/file_utility/fu_xml_parse.h"

namespace {

// Records the callbacks as short strings in the order they arrive, so a whole parse can be
// compared as one line. It travels as userData, and the five callbacks below cast it back.
struct Trace {
    std::vector<std::string> events;
    int fail_at = -1;  // event number whose callback answers -99
    int answer(const std::string &e)
    {
        // The event is stored before the failure check, so the refused callback still shows in the
        // trace. With fail_at 2 the third event is recorded and answers -99; the default -1
        // matches nothing, since the index starts at 0.
        events.push_back(e);
        return static_cast<int>(events.size()) - 1 == fail_at ? -99 : 0;
    }
};

int start_doc(void *u) { return static_cast<Trace *>(u)->answer("doc{"); }
int end_doc(void *u) { return static_cast<Trace *>(u)->answer("}doc"); }
// Names and text arrive with a length, and the string is built from that length, so no terminator
// is relied on.
int start_el(void *u, const char *n, uint16_t len) { return static_cast<Trace *>(u)->answer("<" + std::string(n, len)); }
int end_el(void *u, const char *n, uint16_t len) { return static_cast<Trace *>(u)->answer(std::string(n, len) + ">"); }
int chars(void *u, const char *t, uint16_t len) { return static_cast<Trace *>(u)->answer("'" + std::string(t, len) + "'"); }

const FU_HANDLER k_handler = {start_doc, end_doc, start_el, end_el, chars};

struct Result {
    int rc;
    std::string events;
    int depth;
};

// Feeds the text to the reader from memory and hands back its code, the events joined by single
// spaces and the tag depth left at the end.
Result parse(const std::string &text, int fail_at = -1)
{
    Trace trace;
    trace.fail_at = fail_at;
    std::string copy = text;
    // fmemopen takes a writable buffer, hence the copy, and may refuse a size of zero, so an empty
    // document is read from /dev/null instead.
    FILE *fp = text.empty() ? fopen("/dev/null", "r") : fmemopen(copy.data(), copy.size(), "r");
    FU_PARSER_CTXT ctxt;
    FU_PARSER_INPUT input;
    EXPECT_EQ(fu_initParser(&ctxt, fp, &input), 0);
    ctxt.handler = &k_handler;
    ctxt.userData = &trace;
    int rc = fu_parseDocument(&ctxt);
    fclose(fp);
    std::string joined;
    for (const std::string &e : trace.events)
        joined += (joined.empty() ? "" : " ") + e;
    return {rc, joined, ctxt.tagDepth};
}

// The rows show that an end name is not matched against its start name, that input may stop
// between tags or inside text with elements still open, and that attributes, comments, processing
// instructions, DOCTYPE, CDATA and white space between tags give no events. The rows with an error
// code stop without the closing document event.
TEST(XmlReader, ReportsElementsAndText)
{
    struct Row {
        const char *text;
        int rc;
        const char *events;
    } rows[] = {
        {"<a><b>x</b></a>\n", 0, "doc{ <a <b 'x' b> a> }doc"},
        {"<a>\n<b>ON </b>\n</a>\n", 0, "doc{ <a <b 'ON ' b> a> }doc"},
        {"<?xml version=\"1.0\"?>\n<a/>", 0, "doc{ <a a> }doc"},
        {"<a/>", 0, "doc{ <a a> }doc"},
        {"<a></a>", 0, "doc{ <a a> }doc"},
        {"<!-- note --><a><!-- in -- side --><b/></a><!-- after -->\n", 0, "doc{ <a <b b> a> }doc"},
        {"<?pi x?><a><?pi y?><b/></a><?pi z?>", 0, "doc{ <a <b b> a> }doc"},
        {"<!DOCTYPE a [ <!ELEMENT a ANY> ] >\n<a/>", 0, "doc{ <a a> }doc"},
        {"<!DOCTYPE a>\n<a/>", 0, "doc{ <a a> }doc"},
        {"<a><![CDATA[<b>hidden</b>]]></a>", 0, "doc{ <a a> }doc"},
        {"<a x=\"1\" y='2'>t</a>", 0, "doc{ <a 't' a> }doc"},
        {"<a></b>", 0, "doc{ <a b> }doc"},
        {"<a><b>x</b><c>y", 0, "doc{ <a <b 'x' b> <c 'y' }doc"},
        {"<a><b>x</b><c", FU_PARSE_ERR_START_TAG, "doc{ <a <b 'x' b>"},
        {"<a><b>x</b", FU_PARSE_ERR_END_TAG, "doc{ <a <b 'x'"},
        {"<a><b>x</b><", FU_PARSE_ERR_CONTENT, "doc{ <a <b 'x' b>"},
        {"<_x:y-z.1/>", 0, "doc{ <_x:y-z.1 _x:y-z.1> }doc"},
        {"<a><a><a></a></a></a>", 0, "doc{ <a <a <a a> a> a> }doc"},
    };
    for (const Row &r : rows) {
        Result res = parse(r.text);
        EXPECT_EQ(res.rc, r.rc) << r.text;
        EXPECT_EQ(res.events, r.events) << r.text;
    }
}

// The code tells where the input went wrong: a byte order mark or a stray letter before the root
// is a content error, while input that ends before a root element is a prolog error.
TEST(XmlReader, FailuresAndTheirCodes)
{
    struct Row {
        const char *text;
        int rc;
    } rows[] = {
        {"", FU_PARSE_ERR_PROLOG},
        {"<?xml version=\"1.0\"?>", FU_PARSE_ERR_PROLOG},
        {"<?xml version=\"1.0\"?>\n  \n", FU_PARSE_ERR_PROLOG},
        {"<?xml version", FU_PARSE_ERR_UNTERMINATED},
        {"\xEF\xBB\xBF<a/>", FU_PARSE_ERR_CONTENT},
        {"x<a/>", FU_PARSE_ERR_CONTENT},
        {"<a x='1/2'></a>", FU_PARSE_ERR_START_TAG},
        {"<1a/>", FU_PARSE_ERR_START_TAG},
        {"<a></1>", FU_PARSE_ERR_END_TAG},
        {"<a></a/>", FU_PARSE_ERR_END_TAG},
        {"<a x='1'", FU_PARSE_ERR_START_TAG},
        {"<a", FU_PARSE_ERR_START_TAG},
        {"<EditingControl></EditingControl>x", FU_PARSE_ERR_TRAILING},
        {"<a/><b/>", FU_PARSE_ERR_TRAILING},
        {"<![CDATA[x]]><a/>", FU_PARSE_ERR_CONTENT},
        {"<a><!x></a>", FU_PARSE_ERR_CONTENT},
        {"<a><!-- open", FU_PARSE_ERR_UNTERMINATED},
        {"<a><![CDATA[open", FU_PARSE_ERR_UNTERMINATED},
        {"<a><?pi open", FU_PARSE_ERR_UNTERMINATED},
        {"<!-- open", FU_PARSE_ERR_UNTERMINATED},
        {"<?pi open", FU_PARSE_ERR_UNTERMINATED},
        {"<!DOCTYPE a [ x ]", FU_PARSE_ERR_DOCTYPE},
        {"<!DOCTYPE a [ x ] y>", FU_PARSE_ERR_DOCTYPE},
        {"<!DOCTYPE a", FU_PARSE_ERR_DOCTYPE},
        {"<!DOCTYPE a>", FU_PARSE_ERR_PROLOG},
        {"<!DOCTYPE a>\n", FU_PARSE_ERR_PROLOG},
        {"<!-- only -->", FU_PARSE_ERR_PROLOG},
    };
    for (const Row &r : rows)
        EXPECT_EQ(parse(r.text).rc, r.rc) << r.text;
}

TEST(XmlReader, EmptyElementLeavesTheDepth)
{
    // The empty element reports a start and an end and gives back the level it added, so the depth
    // of 1 belongs to the outer element that is still open.
    Result res = parse("<a><b/>");
    EXPECT_EQ(res.rc, 0);
    EXPECT_EQ(res.depth, 1);
    EXPECT_EQ(res.events, "doc{ <a <b b> }doc");
}

TEST(XmlReader, CallbackCodesStopTheParse)
{
    const char *doc = "<a><b>x</b></a>";
    // doc{ <a <b 'x' b> a> }doc
    for (int i = 0; i < 7; i++) {
        Result res = parse(doc, i);
        EXPECT_EQ(res.rc, -99) << i;
        // Refusing event i leaves i + 1 events joined by i spaces: for i = 3 the trace ends with
        // the text event and holds three spaces. This works because the document's own text has no
        // space in it.
        EXPECT_EQ(static_cast<int>(std::count(res.events.begin(), res.events.end(), ' ')), i) << res.events;
    }
}

TEST(XmlReader, LongTextAndLongItems)
{
    // Character data that fills the window is refused.
    EXPECT_EQ(parse("<a>" + std::string(1024, 'x') + "</a>").rc, FU_PARSE_ERR_CHARS);
    EXPECT_EQ(parse("<a>" + std::string(1100, 'x') + "</a>").rc, FU_PARSE_ERR_CHARS);
    // A text that fits is reported whole even where it crosses a refill.
    std::string doc = "<a>" + std::string(900, ' ') + "<b>" + std::string(600, 'y') + "</b></a>";
    // The 600 letters start at offset 906 and run to 1505, so they lie across offset 1024.
    Result res = parse(doc);
    EXPECT_EQ(res.rc, 0);
    EXPECT_EQ(res.events, "doc{ <a <b '" + std::string(600, 'y') + "' b> a> }doc");
    // Comments, processing instructions and CDATA of any length.
    std::string big(5000, '-');
    // Each filler repeats the character its own terminator starts with, so the reader has to find
    // the end after 5000 near misses.
    EXPECT_EQ(parse("<!--" + big + "--><a><!--" + big + "--><![CDATA[" + std::string(5000, ']') + "]]>"
                    "<?p " + std::string(5000, '?') + "?></a><!--" + big + "-->")
                  .rc,
              0);
    // A name with attributes that fills the window.
    EXPECT_EQ(parse("<a " + std::string(1100, 'z') + "/>").rc, FU_PARSE_ERR_START_TAG);
    EXPECT_EQ(parse("<a></a " + std::string(1100, 'z') + ">").rc, FU_PARSE_ERR_END_TAG);
}

TEST(XmlReader, ManyRecordsAcrossManyWindows)
{
    // The 500 records make a document of about 20,900 characters, far more than one window holds.
    std::string doc = "<EditingControl>\n";
    std::string expect = "doc{ <EditingControl";
    for (int i = 0; i < 500; i++) {
        doc += "<record>\n<KeyCode>" + std::to_string(i) + "</KeyCode>\n</record>\n";
        expect += " <record <KeyCode '" + std::to_string(i) + "' KeyCode> record>";
    }
    doc += "</EditingControl>\n";
    expect += " EditingControl> }doc";
    Result res = parse(doc);
    EXPECT_EQ(res.rc, 0);
    EXPECT_EQ(res.events, expect);
    // A cut between tags ends with success; a cut inside a tag names the tag.
    for (size_t cut = 0; cut < 300; cut++) {
        // The cuts run through the opening tag and the first seven records. Cut 0 is the empty
        // document, which accounts for the prolog code in the accepted list.
        Result part = parse(doc.substr(0, cut));
        EXPECT_TRUE(part.rc == 0 || part.rc == FU_PARSE_ERR_PROLOG || part.rc == FU_PARSE_ERR_START_TAG ||
                    part.rc == FU_PARSE_ERR_END_TAG || part.rc == FU_PARSE_ERR_CONTENT)
            << cut << " " << part.rc;
        // The test for a cut above 0 keeps the index from wrapping below zero. A prefix ending in
        // a closing bracket stops right after a tag and must succeed, although outer elements may
        // still be open.
        if (cut > 0 && doc[cut - 1] == '>') {
            EXPECT_EQ(part.rc, 0) << cut;
        }
    }
}

TEST(XmlReader, MissingPieces)
{
    FU_PARSER_CTXT ctxt;
    FU_PARSER_INPUT input;
    EXPECT_EQ(fu_initParser(nullptr, nullptr, &input), FU_PARSE_ERR_ARGS);
    EXPECT_EQ(fu_parseDocument(nullptr), FU_PARSE_ERR_ARGS);
    std::string text = "<a/>";
    FILE *fp = fmemopen(text.data(), text.size(), "r");
    ASSERT_EQ(fu_initParser(&ctxt, fp, &input), 0);
    ctxt.handler = nullptr;
    EXPECT_EQ(fu_parseDocument(&ctxt), FU_PARSE_ERR_ARGS);
    // One missing callback is enough for the reader to refuse the whole handler.
    FU_HANDLER partial = k_handler;
    partial.characters = nullptr;
    ctxt.handler = &partial;
    EXPECT_EQ(fu_parseDocument(&ctxt), FU_PARSE_ERR_ARGS);
    // The init call accepts a null stream; it is the parse that reports it.
    ASSERT_EQ(fu_initParser(&ctxt, nullptr, &input), 0);
    ctxt.handler = &k_handler;
    EXPECT_EQ(fu_parseDocument(&ctxt), FU_PARSE_ERR_ARGS);
    fclose(fp);
}

}  // namespace

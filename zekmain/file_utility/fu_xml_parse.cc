// The XML settings reader: window refills, cursor moves and the grammar.
#include "zekmain/file_utility/fu_xml_parse.h"

#include <cstring>

namespace {

// Turns an XML settings document into handler calls while holding at most 1024 bytes of it.
// fu_initParser prepares context and window; fu_parseDocument then works through the prolog, the
// root element and what follows it. The functions share one window: cur is the byte being looked
// at, base the first byte a refill must keep, end the last loaded byte. Cursor moves and
// comparisons refill the window when they run short, and that may move the data, so names and
// texts are found through base. Handler results below zero stop the parse and reach the caller.
bool is_blank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

bool is_name_start(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool is_name_char(char c)
{
    return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Bytes available from the cursor to the end of the window's data.
long avail(const FU_PARSER_INPUT *in)
{
    // An empty window has end on the first buffer byte, just like a window holding one byte, so
    // use has to tell the two apart.
    if (in->use == 0 || in->cur > in->end)
        return 0;
    return in->end - in->cur + 1;
}

bool past_end(const FU_PARSER_INPUT *in) { return in->use == 0 || in->cur > in->end; }

// Drops the bytes before base, slides the rest to the front and fills the freed room from the
// file. base and cur move by the same amount, so a half-read name or text stays whole. With use
// 1024, base at 1000 and cur at 1010, 24 bytes are kept, cur lands at 10 and up to 1000 bytes are
// read.
int fu_fileRead(FU_PARSER_CTXT *ctxt)
{
    if (ctxt == nullptr || ctxt->input == nullptr)
        return FU_PARSE_ERR_CTXT_STEP;
    FU_PARSER_INPUT *in = ctxt->input;
    if (in->use > 0) {
        long base_off = in->base - in->buffer;
        long cur_off = in->cur - in->buffer;
        long keep = in->use - base_off;
        if (keep < 0)
            keep = 0;
        // With base still at the front of a full window nothing can be dropped: the token is too
        // long, and the data is left unmoved.
        if (keep >= FU_PARSER_WINDOW)
            return FU_PARSE_ERR_FULL;
        if (base_off > 0 && keep > 0)
            std::memmove(in->buffer, in->buffer + base_off, static_cast<size_t>(keep));
        long shift = base_off;
        in->base = in->buffer;
        in->cur = in->buffer + (cur_off - shift);
        in->use = static_cast<int>(keep);
        in->buffer[in->use] = 0;
        in->end = in->use > 0 ? in->buffer + in->use - 1 : in->buffer;
    }
    size_t want = static_cast<size_t>(FU_PARSER_WINDOW - in->use);
    size_t got = std::fread(in->buffer + in->use, 1, want, ctxt->fp);
    // The kept bytes are already in place, so they stay readable after the end is reported.
    if (got == 0) {
        in->isEOF = 1;
        return FU_PARSE_ERR_EOF;
    }
    in->use += static_cast<int>(got);
    in->end = in->buffer + in->use - 1;
    // The buffer has one byte more than the window, so the terminator fits even at use 1024.
    in->buffer[in->use] = 0;
    // fread gives less than asked for only at the end of the file or on an error; with isEOF set,
    // fu_stepFw does not read again.
    if (got < want)
        in->isEOF = 1;
    return 0;
}

// Moves the cursor one byte, refilling when it stands on the last loaded byte. When the input has
// run out, the cursor ends up just behind end, which is the state past_end tests for.
int fu_stepFw(FU_PARSER_CTXT *ctxt)
{
    if (ctxt == nullptr || ctxt->input == nullptr)
        return FU_PARSE_ERR_CTXT_STEP;
    FU_PARSER_INPUT *in = ctxt->input;
    if (past_end(in))
        return FU_PARSE_ERR_EOF;
    if (in->cur < in->end) {
        in->cur++;
        return 0;
    }
    if (in->isEOF) {
        in->cur++;
        return FU_PARSE_ERR_EOF;
    }
    int rc = fu_fileRead(ctxt);
    // After the refill the cursor still stands on the old last byte, so this step reaches the
    // first new byte, or the place behind end if the read failed.
    in->cur++;
    return rc;
}

// Jumps n bytes with one refill at most. Unlike repeated fu_stepFw calls it needs all n bytes in
// the window together, and a failure puts the cursor behind the data.
int fu_skipFw(FU_PARSER_CTXT *ctxt, int n)
{
    if (ctxt == nullptr || ctxt->input == nullptr)
        return FU_PARSE_ERR_CTXT_STEP;
    FU_PARSER_INPUT *in = ctxt->input;
    if (avail(in) < n) {
        int rc = fu_fileRead(ctxt);
        if (rc != 0) {
            in->cur = in->end + 1;
            return rc;
        }
        if (avail(in) < n) {
            in->cur = in->end + 1;
            return in->isEOF ? FU_PARSE_ERR_EOF : FU_PARSE_ERR_FULL;
        }
    }
    in->cur += n;
    return 0;
}

// 1 when the literal follows the cursor, 2 when something else does.
int fu_compare(FU_PARSER_CTXT *ctxt, const char *literal)
{
    if (ctxt == nullptr || ctxt->input == nullptr)
        return FU_PARSE_ERR_CTXT_STEP;
    FU_PARSER_INPUT *in = ctxt->input;
    long n = static_cast<long>(std::strlen(literal));
    // The literal may straddle the end of the window, so a refill brings in the rest. Too little
    // input gives a negative code, not 2, which is why callers test for exactly 1.
    if (avail(in) < n) {
        int rc = fu_fileRead(ctxt);
        if (rc != 0)
            return rc;
        if (avail(in) < n)
            return in->isEOF ? FU_PARSE_ERR_EOF : FU_PARSE_ERR_FULL;
    }
    return std::memcmp(in->cur, literal, static_cast<size_t>(n)) == 0 ? 1 : 2;
}

// Leaves the cursor on the first non-blank byte. Input that ends in blanks gives an error code,
// which fu_parseMisc and fu_parseElement take as a normal end.
int fu_skipBlanks(FU_PARSER_CTXT *ctxt)
{
    if (ctxt == nullptr || ctxt->input == nullptr)
        return FU_PARSE_ERR_CTXT_STEP;
    FU_PARSER_INPUT *in = ctxt->input;
    for (;;) {
        if (past_end(in))
            return FU_PARSE_ERR_BLANKS;
        if (!is_blank(*in->cur))
            return 0;
        // Moving base along gives up the blanks already passed, so a run longer than the window
        // can be skipped.
        in->base = in->cur;
        if (fu_stepFw(ctxt) != 0)
            return FU_PARSE_ERR_BLANKS;
        in->base = in->cur;
    }
}

// Steps until the literal follows the cursor (the cursor then stands on its
// first byte); any failure gives `code`.
int skip_until(FU_PARSER_CTXT *ctxt, const char *literal, int code)
{
    FU_PARSER_INPUT *in = ctxt->input;
    for (;;) {
        if (past_end(in))
            return code;
        // Skipped text is not needed again, so base follows the cursor and a comment may be longer
        // than the window.
        in->base = in->cur;
        if (*in->cur == literal[0]) {
            int rc = fu_compare(ctxt, literal);
            if (rc == 1)
                return 0;
            // Fewer bytes remain than the literal has, so it cannot follow any more.
            if (rc < 0)
                return code;
        }
        if (fu_stepFw(ctxt) != 0)
            return code;
    }
}

// Steps past n bytes one at a time, so that the window refills as needed.
int pass_bytes(FU_PARSER_CTXT *ctxt, int n)
{
    for (int i = 0; i < n; i++) {
        ctxt->input->base = ctxt->input->cur;
        int rc = fu_stepFw(ctxt);
        if (rc != 0)
            return rc;
    }
    return 0;
}

// Runs before the first read, so the grammar functions can call the five callbacks without testing
// them.
int fu_chkCtxt(const FU_PARSER_CTXT *ctxt)
{
    if (ctxt == nullptr || ctxt->fp == nullptr || ctxt->input == nullptr || ctxt->handler == nullptr)
        return FU_PARSE_ERR_ARGS;
    const FU_HANDLER *h = ctxt->handler;
    if (h->startDocument == nullptr || h->endDocument == nullptr || h->startElement == nullptr ||
        h->endElement == nullptr || h->characters == nullptr)
        return FU_PARSE_ERR_ARGS;
    return 0;
}

// Passes blanks, processing instructions and comments outside the root until something else
// appears. Reaching the end of the input is no error here; where more must follow, the caller
// tests past_end afterwards.
int fu_parseMisc(FU_PARSER_CTXT *ctxt)
{
    FU_PARSER_INPUT *in = ctxt->input;
    for (;;) {
        if (fu_skipBlanks(ctxt) != 0)
            return 0;
        if (*in->cur != '<')
            return 0;
        if (fu_compare(ctxt, "<?") == 1) {
            if (fu_skipFw(ctxt, 2) != 0)
                return FU_PARSE_ERR_MISC;
            if (skip_until(ctxt, "?>", FU_PARSE_ERR_UNTERMINATED) != 0)
                return FU_PARSE_ERR_UNTERMINATED;
        } else if (fu_compare(ctxt, "<!--") == 1) {
            if (fu_skipFw(ctxt, 4) != 0)
                return FU_PARSE_ERR_MISC;
            if (skip_until(ctxt, "-->", FU_PARSE_ERR_UNTERMINATED) != 0)
                return FU_PARSE_ERR_UNTERMINATED;
        } else {
            return 0;
        }
        // Past the closing literal; the end of the input ends the items.
        int n = *in->cur == '?' ? 2 : 3;
        if (pass_bytes(ctxt, n) != 0)
            return 0;
    }
}

// Scans a name at the cursor, then steps to the first "/" or ">".
int fu_parseName(FU_PARSER_CTXT *ctxt, uint16_t *len)
{
    // The caller has put base on the first byte of the name and it stays there, so name and
    // attributes together must fit in the window. A tag that does not begin with a name gives 0
    // with *len at 0, which the callers refuse.
    FU_PARSER_INPUT *in = ctxt->input;
    *len = 0;
    if (past_end(in) || !is_name_start(*in->cur))
        return 0;
    while (!past_end(in) && is_name_char(*in->cur)) {
        (*len)++;
        if (fu_stepFw(ctxt) != 0)
            return FU_PARSE_ERR_NAME;
    }
    // Attributes are passed without being counted: for "item id=5" *len stays 4.
    while (!past_end(in) && *in->cur != '/' && *in->cur != '>') {
        if (fu_stepFw(ctxt) != 0)
            return FU_PARSE_ERR_NAME;
    }
    return past_end(in) ? FU_PARSE_ERR_NAME : 0;
}

// Leaves the cursor on the ">" of the tag. A tag ending in "/>" is reported as start and end at
// once and leaves tagDepth alone, so an empty root element still finishes at depth 0.
int fu_parseStartTag(FU_PARSER_CTXT *ctxt)
{
    FU_PARSER_INPUT *in = ctxt->input;
    in->base = in->cur;
    uint16_t len = 0;
    if (fu_parseName(ctxt, &len) != 0 || len == 0)
        return FU_PARSE_ERR_START_TAG;
    const FU_HANDLER *h = ctxt->handler;
    if (*in->cur == '>') {
        // base is read only now, because a refill during the scan may have moved the name.
        int rc = h->startElement(ctxt->userData, in->base, len);
        if (rc < 0)
            return rc;
        ctxt->tagDepth++;
        return 0;
    }
    if (fu_stepFw(ctxt) != 0 || *in->cur != '>')
        return FU_PARSE_ERR_START_TAG;
    int rc = h->startElement(ctxt->userData, in->base, len);
    if (rc < 0)
        return rc;
    rc = h->endElement(ctxt->userData, in->base, len);
    return rc < 0 ? rc : 0;
}

// The name has to be closed by ">" without a "/" before it. tagDepth goes down only once the
// handler has accepted the end.
int fu_parseEndTag(FU_PARSER_CTXT *ctxt)
{
    FU_PARSER_INPUT *in = ctxt->input;
    in->base = in->cur;
    uint16_t len = 0;
    if (fu_parseName(ctxt, &len) != 0 || len == 0 || *in->cur != '>')
        return FU_PARSE_ERR_END_TAG;
    int rc = ctxt->handler->endElement(ctxt->userData, in->base, len);
    if (rc < 0)
        return rc;
    ctxt->tagDepth--;
    return 0;
}

// Hands over the text up to the next "<" in one call. base stays on its first byte, so text and
// "<" must fit in the window together: 1023 bytes pass, 1024 give FU_PARSE_ERR_CHARS.
int fu_parseChars(FU_PARSER_CTXT *ctxt)
{
    FU_PARSER_INPUT *in = ctxt->input;
    in->base = in->cur;
    uint16_t count = 0;
    for (;;) {
        if (*in->cur == '<')
            break;
        count++;
        int rc = fu_stepFw(ctxt);
        if (rc != 0) {
            if (rc == FU_PARSE_ERR_EOF && in->isEOF) {
                rc = ctxt->handler->characters(ctxt->userData, in->base, count);
                return rc < 0 ? rc : 0;
            }
            return FU_PARSE_ERR_CHARS;
        }
    }
    // fu_parseElement steps once after each item, so the cursor goes back onto the last text byte
    // and that step lands on "<" again.
    in->cur--;
    int rc = ctxt->handler->characters(ctxt->userData, in->base, count);
    return rc < 0 ? rc : 0;
}

// Takes one item per round: a tag, comment, processing instruction, CDATA section or text. Each
// branch leaves the cursor on the item's last byte, and the step at the bottom moves on. Nesting
// is counted in tagDepth, without recursion, so deep documents need no extra stack.
int fu_parseElement(FU_PARSER_CTXT *ctxt)
{
    FU_PARSER_INPUT *in = ctxt->input;
    for (;;) {
        if (past_end(in))
            return 0;
        in->base = in->cur;
        // Indentation is therefore never reported, and text loses its leading blanks but keeps its
        // trailing ones.
        if (fu_skipBlanks(ctxt) != 0)
            return 0;
        if (*in->cur == '<') {
            if (fu_stepFw(ctxt) != 0)
                return FU_PARSE_ERR_CONTENT;
            int rc = 0;
            bool tag = false;
            if (*in->cur == '?') {
                if (fu_stepFw(ctxt) != 0)
                    return FU_PARSE_ERR_CONTENT;
                if (skip_until(ctxt, "?>", FU_PARSE_ERR_UNTERMINATED) != 0)
                    return FU_PARSE_ERR_UNTERMINATED;
                rc = fu_skipFw(ctxt, 1);
            } else if (*in->cur == '!') {
                if (fu_stepFw(ctxt) != 0)
                    return FU_PARSE_ERR_CONTENT;
                // CDATA is accepted only inside an element; at depth 0 it ends in
                // FU_PARSE_ERR_CONTENT.
                if (ctxt->tagDepth != 0 && fu_compare(ctxt, "[CDATA[") == 1) {
                    fu_skipFw(ctxt, 7);
                    if (skip_until(ctxt, "]]>", FU_PARSE_ERR_UNTERMINATED) != 0)
                        return FU_PARSE_ERR_UNTERMINATED;
                    rc = fu_skipFw(ctxt, 2);
                } else if (fu_compare(ctxt, "--") == 1) {
                    fu_skipFw(ctxt, 2);
                    if (skip_until(ctxt, "-->", FU_PARSE_ERR_UNTERMINATED) != 0)
                        return FU_PARSE_ERR_UNTERMINATED;
                    rc = fu_skipFw(ctxt, 2);
                } else {
                    return FU_PARSE_ERR_CONTENT;
                }
            } else if (*in->cur == '/') {
                if (fu_stepFw(ctxt) != 0)
                    return FU_PARSE_ERR_CONTENT;
                rc = fu_parseEndTag(ctxt);
                tag = true;
            } else {
                rc = fu_parseStartTag(ctxt);
                tag = true;
            }
            if (rc != 0)
                return rc;
            // The tag that brings the depth back to 0 closes the root. The cursor stays on its
            // ">", and fu_parseDocument continues from there.
            if (tag && ctxt->tagDepth == 0)
                return 0;
        } else {
            int rc = fu_parseChars(ctxt);
            if (rc != 0)
                return rc;
        }
        in->base = in->cur;
        int rc = fu_stepFw(ctxt);
        if (rc != 0)
            return in->isEOF ? 0 : FU_PARSE_ERR_CONTENT;
    }
}

}  // namespace

// Empties the window and sets its three pointers to the buffer start. handler and userData are not
// touched, so the caller sets them; a null input is accepted here but refused later by fu_chkCtxt.
int fu_initParser(FU_PARSER_CTXT *ctxt, FILE *fp, FU_PARSER_INPUT *input)
{
    if (ctxt == nullptr)
        return FU_PARSE_ERR_ARGS;
    ctxt->fp = fp;
    ctxt->input = input;
    ctxt->tagDepth = 0;
    if (input != nullptr) {
        std::memset(input, 0, sizeof *input);
        input->use = 0;
        input->isEOF = 0;
        input->base = input->cur = input->end = input->buffer;
    }
    return 0;
}

// Calls startDocument once any declaration has been passed, and endDocument only after the root
// and all that follows were read without error. The result of endDocument is returned as it is.
int fu_parseDocument(FU_PARSER_CTXT *ctxt)
{
    int rc = fu_chkCtxt(ctxt);
    if (rc != 0)
        return rc;
    FU_PARSER_INPUT *in = ctxt->input;
    const FU_HANDLER *h = ctxt->handler;
    if (fu_fileRead(ctxt) != 0)
        return FU_PARSE_ERR_PROLOG;

    if (fu_compare(ctxt, "<?xml") == 1) {
        if (fu_skipFw(ctxt, 5) != 0)
            return FU_PARSE_ERR_XMLDECL;
        if (skip_until(ctxt, "?>", FU_PARSE_ERR_UNTERMINATED) != 0)
            return FU_PARSE_ERR_UNTERMINATED;
        if (fu_stepFw(ctxt) != 0)
            return FU_PARSE_ERR_XMLDECL;
        in->base = in->cur;
        rc = fu_stepFw(ctxt);
        if (rc != 0)
            return in->isEOF ? FU_PARSE_ERR_PROLOG : rc;
    }

    rc = h->startDocument(ctxt->userData);
    if (rc < 0)
        return rc;

    rc = fu_parseMisc(ctxt);
    if (rc != 0)
        return rc;
    // fu_parseMisc returns 0 at the end of the input, so a document without a root is caught here.
    if (past_end(in))
        return FU_PARSE_ERR_PROLOG;

    if (fu_compare(ctxt, "<!DOCTYPE") == 1) {
        if (fu_skipFw(ctxt, 9) != 0)
            return FU_PARSE_ERR_DOCTYPE;
        for (;;) {
            if (past_end(in))
                return FU_PARSE_ERR_DOCTYPE;
            if (*in->cur == '[' || *in->cur == '>')
                break;
            in->base = in->cur;
            if (fu_stepFw(ctxt) != 0)
                return FU_PARSE_ERR_DOCTYPE;
        }
        if (*in->cur == '[') {
            if (fu_stepFw(ctxt) != 0)
                return FU_PARSE_ERR_DOCTYPE;
            if (skip_until(ctxt, "]", FU_PARSE_ERR_DOCTYPE) != 0)
                return FU_PARSE_ERR_DOCTYPE;
            // Only blanks may stand between the "]" and the closing ">".
            if (fu_stepFw(ctxt) != 0 || fu_skipBlanks(ctxt) != 0 || *in->cur != '>')
                return FU_PARSE_ERR_DOCTYPE;
        }
        in->base = in->cur;
        if (fu_stepFw(ctxt) != 0)
            return FU_PARSE_ERR_PROLOG;
        rc = fu_parseMisc(ctxt);
        if (rc != 0)
            return rc;
        if (past_end(in))
            return FU_PARSE_ERR_PROLOG;
    }

    if (*in->cur != '<')
        return FU_PARSE_ERR_CONTENT;
    rc = fu_parseElement(ctxt);
    if (rc != 0)
        return rc;

    // If the root's ">" is the last byte of an input known to have ended, nothing is left to
    // check. A file of exactly 1024 bytes fills the first read without setting isEOF, so the step
    // below may be what finds its end.
    if (!past_end(in) && !(in->cur >= in->end && in->isEOF)) {
        in->base = in->cur;
        // The result can be ignored: at the end of the input the cursor is now behind the data,
        // which both fu_parseMisc and the test below see.
        fu_stepFw(ctxt);
        rc = fu_parseMisc(ctxt);
        if (rc != 0)
            return rc;
        if (!in->isEOF || !past_end(in))
            return FU_PARSE_ERR_TRAILING;
    }
    return h->endDocument(ctxt->userData);
}

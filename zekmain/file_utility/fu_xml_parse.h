// A small callback-driven reader for the XML settings documents. It reads an
// open file through a fixed 1024-byte window, skips what the documents do not
// use (declaration, DOCTYPE, processing instructions, comments, CDATA,
// attributes) and reports elements and character data to five callbacks.
// Names and texts handed to the callbacks point into the window, are not
// terminated and are valid only during the call.
#pragma once

#include <cstdint>
#include <cstdio>

enum : int {
    FU_PARSER_WINDOW = 1024,
};

// Results of fu_parseDocument (the callbacks' own codes are passed through).
enum : int {
    FU_PARSE_ERR_CTXT_STEP = -1,     // a null context reached an internal step
    FU_PARSE_ERR_FULL = -2,          // internal: one token fills the window
    FU_PARSE_ERR_EOF = -3,           // internal: end of the input
    FU_PARSE_ERR_PROLOG = -5,        // empty input, or it ends in the prolog
    FU_PARSE_ERR_TRAILING = -6,      // something follows the root element
    FU_PARSE_ERR_XMLDECL = -7,       // declaration cannot be passed
    FU_PARSE_ERR_DOCTYPE = -8,       // malformed or unterminated DOCTYPE
    FU_PARSE_ERR_MISC = -9,          // PI or comment outside the root cannot be entered
    FU_PARSE_ERR_UNTERMINATED = -10, // declaration, PI, comment or CDATA runs out
    FU_PARSE_ERR_CONTENT = -11,      // no root "<", bad "<!", step failure in the root
    FU_PARSE_ERR_START_TAG = -12,
    FU_PARSE_ERR_END_TAG = -13,
    FU_PARSE_ERR_NAME = -14,         // a tag's name or attributes run out
    FU_PARSE_ERR_CHARS = -15,        // character data longer than the window
    FU_PARSE_ERR_BLANKS = -16,       // internal: input ends in blanks
    FU_PARSE_ERR_ARGS = -17,         // missing context, file, window or callback
};

typedef struct _fu_parser_input {
    char buffer[FU_PARSER_WINDOW + 1];
    int use;
    int isEOF;
    char *base;
    char *cur;
    char *end;
} FU_PARSER_INPUT;

typedef int (*startDocumentFunc)(void *userData);
typedef int (*endDocumentFunc)(void *userData);
typedef int (*startElementFunc)(void *userData, const char *name, uint16_t len);
typedef int (*endElementFunc)(void *userData, const char *name, uint16_t len);
typedef int (*charactersFunc)(void *userData, const char *text, uint16_t len);

typedef struct _fu_handler {
    startDocumentFunc startDocument;
    endDocumentFunc endDocument;
    startElementFunc startElement;
    endElementFunc endElement;
    charactersFunc characters;
} FU_HANDLER;

typedef struct _fu_parser_ctxt {
    FILE *fp;
    FU_PARSER_INPUT *input;
    const FU_HANDLER *handler;
    void *userData;
    int tagDepth;
} FU_PARSER_CTXT;

int fu_initParser(FU_PARSER_CTXT *ctxt, FILE *fp, FU_PARSER_INPUT *input);
int fu_parseDocument(FU_PARSER_CTXT *ctxt);

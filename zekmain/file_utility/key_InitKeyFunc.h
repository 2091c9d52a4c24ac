// Names of the editor's keyboard functions and of the physical keys of the
// two editor keyboard layouts, as the settings files carry them.
//
// Function ids are 16 bits: 0x1000 to 0x12FF the logical functions (0x1000
// is the empty function), 0 to 255 text codes (a character typed by a
// function key) and 0xFFFF unassigned.
#pragma once

#include <cstdint>

enum : int {
    FU_FUNC_ROWS = 769,       // 0x1000..0x12FF and the unassigned id
    FU_TEXT_CODE_ROWS = 256,
    FU_KEY_NAME_ROWS = 128,
};

enum : uint16_t {
    FU_FUNC_ID_FIRST = 0x1000,
    FU_FUNC_ID_END = 0x1300,  // first id past the function rows
    FU_FUNC_ID_UNASSIGNED = 0xFFFF,
};

struct LOGICAL_FUNCTION {
    uint16_t funcid;
    char str[16];
};

struct FU_KEY_PHYSICAL_NAME {
    uint16_t id;
    char name[9];
};

extern const LOGICAL_FUNCTION mFunc[FU_FUNC_ROWS];
extern const LOGICAL_FUNCTION textCode[FU_TEXT_CODE_ROWS];
extern const FU_KEY_PHYSICAL_NAME WDQ6434[FU_KEY_NAME_ROWS];
extern const FU_KEY_PHYSICAL_NAME WDQ9434[FU_KEY_NAME_ROWS];

// Function or text-code id of a name; 4096 when null or unknown.
uint16_t fu_getFuncIDFromName(const char *p_funcName);
// Name of a function or text-code id; null for no row or an unnamed row.
const char *fu_getNameFromFuncID(uint16_t funcID);
// Key-table forms: 0xFFFF for "(UNDEFINED)"/"UNDEFINED", 0 when unknown;
// "UNDEFINED" for 0xFFFF, the empty text for ids without a key-assign name.
uint16_t fu_getFuncIDFromKeyAssignName(const char *p_funcName);
const char *fu_getKeyAssignNameFromFuncID(uint16_t funcID);
// Stores funcID at keyID unless the row is null or funcID is 0.
uint16_t fu_setFunctionID(uint16_t *p_keyboardTable, uint16_t keyID, uint16_t funcID);
// Physical key names: keyboard 1 is the dedicated layout, any other the
// second one. Unknown keys give the empty text / key id 0.
const char *fu_getNameFromKeyID(uint16_t keyID, int keyboard);
uint16_t fu_getKeyIDFromName(const char *p_keyName);

// The Effect@Effect rows of the panel's effect registers and the one-row
// tables the Effect tree and the Macro tree share (Lock, Copy, Delete,
// Rename).
#include "varnix/menutree/panel/effect_reg.h"

#include "varnix/menutree/switcher/roots/oproots.h"

namespace {

constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
constexpr CmdString_t op(const char *name, uint16_t cmd1, EncFunc enc)
{
    return {name, 0, cmd1, 0, nullptr, enc, nullptr, -1, 0, 0, 0};
}

} // namespace

const CmdString_t EffectV01H02_tbl[] = {op("Lock", EFFECT_CMD_LOCK, effect_enc_lock), End};
const CmdString_t EffectV01H03_tbl[] = {op("Copy", EFFECT_CMD_COPY, effect_enc_copymove), End};
const CmdString_t EffectV01H06_tbl[] = {op("Delete", EFFECT_CMD_DELETE, effect_enc_delete), End};
const CmdString_t EffectV01H07_tbl[] = {op("Rename", EFFECT_CMD_RENAME, effect_enc_rename), End};

// The effect registers of the panel below Effect@Effect.
const CmdString_t EffectV02_tbl[] = {End};

// Messages of the menu program and their dispatcher.
//
// A message is five values: msg (the kind) and ax, bx, cx, dx. The
// arguments are pointer-sized so that texts and records travel in them on
// this 64-bit machine.
#pragma once

#include <cstdint>

enum : int {
    MSG_TICK = 1,
    MSG_TOUCHDOWN = 2,
    MSG_TOUCHUP = 4,
    MSG_COMMAND = 8,
    MSG_DRAG = 16,
    MSG_KEY = 32,
    MSG_KEYFRAMEDATA = 128,
    MSG_PANEDONE = 256,
    MSG_WHEELUP = 512,
    MSG_WHEELDOWN = 1024,
};

enum : int {
    LMSG_LISTSEL = 0x10000001,
    LMSG_BTNSEL = 0x10000002,
    LMSG_KNOBVAR = 0x10000003,
    LMSG_KNOBFVAR = 0x10000004,
    LMSG_PULLDOWNSEL = 0x10000005,
    LMSG_SBSEL = 0x10000006,
    LMSG_LISTAREASEL = 0x10000007,
    LMSG_REGIONSTATUS = 0x10000008,
    LMSG_REGSELCHANGE = 0x10000009,
    LMSG_SELECTBOX = 0x1000000A,
    LMSG_PATHSELSEL = 0x1000000B,
    LMSG_LISTFLASH = 0x1000000C,
    LMSG_KNOBUPPER = 0x1000000D,
    LMSG_KNOBLOWER = 0x1000000E,
    LMSG_KNOBCREATE = 0x1000000F,
    LMSG_KNOBDEFAULT = 0x10000010,
    LMSG_FMPAIRCHANGE = 0x10000011,
    LMSG_FMSELCHANGE = 0x10000012,
    LMSG_FMOUTCHANGE = 0x10000013,
    LMSG_FMREGSEL = 0x10000014,
    LMSG_FMCTRLCHANGE = 0x10000015,
    LMSG_PANEBTNSEL = 0x10000016,
    LMSG_PANEQUIT = 0x10000017,
    LMSG_PANEREGION = 0x10000018,
    LMSG_FILESTATUS = 0x10000019,
    LMSG_REGISTER = 0x1000001A,
    LMSG_VQEREFCHANGE = 0x1000001B,
    LMSG_KNOBDIFF = 0x1000001C,
    LMSG_FINDEND = 0x1000001E,
    LMSG_FMFOLDERCHANGE = 0x10000020,
};

// The log names of the local messages 1 to 28 (index 0 unused).
extern const char *const LMsgStr[29];

// One message procedure of a handler or page object kind.
using MsgProc = int (*)(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

extern uint32_t MsgMask[17];

int SendMessage(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int HackMessage(int kind, uint32_t bits);
int UnHackMessage(int kind);
int ReceiveCommand_Management();
// The main loop's receive step with other limits: up to `lines` text lines
// (each shown to peek, when given, before it is dispatched) and `frames`
// timeline frames.
int ReceiveCommand_Some(int lines, int frames, void (*peek)(const char *path, const char *value));

// Text copies of a received line: path (up to "#") and value.
inline const char *MsgText(intptr_t v) { return reinterpret_cast<const char *>(v); }
inline intptr_t MsgArg(const void *p) { return reinterpret_cast<intptr_t>(p); }

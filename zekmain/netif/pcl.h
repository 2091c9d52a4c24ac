// The editor link to Varnix: PCL units carrying PIP, SSP and SSP3 messages,
// the internal pipe, connecting, sending, receiving and decoding.
#pragma once

#include <cstddef>
#include <cstdint>

enum : int {
    ZEK_IF_PORT = 10003,       // editor link on Varnix
    ZEK_IF_TOLM_PORT = 10004,  // file-request link on tolm
    PCL_FRAME_MAX = 1024,      // a frame, count included
    PCL_SEND_DATA_MAX = 1016,  // data bytes of one sent PIP message
    PCL_INTPIP_MAX = 1024,     // an internal pipe message
    PCL_INTPIP_DATA_MAX = 1020,
};

enum : uint8_t { PCL_PID_SSP = 3, PCL_PID_PIP = 4, PCL_PID_SSP3 = 10 };

enum : uint16_t {
    PIP_AID_IP = 0x0009,
    PIP_AID_PNLSETUP = 0x000A,
    PIP_AID_PNLOPERATION = 0x000B,
    PIP_AID_DCUSETUP = 0x000C,
    PIP_AID_KBD_RUNCOND = 0x2000,
    PIP_AID_KBD_KEYCODE = 0x2001,
    PIP_AID_KBD_DIALPOS = 0x2002,
    PIP_AID_KBD_CTRL = 0x2003,
    PIP_AID_SRCSEL = 0x2004,
    PIP_AID_DEVSTAT = 0x2005,
    PIP_AID_AUTOEDIT = 0x2006,
    PIP_AID_INITDATA = 0x2007,
    PIP_AID_DEVCTRL = 0x2008,
    PIP_AID_SWREG = 0x2009,
    PIP_AID_SWVP = 0x200A,
    PIP_AID_FILE = 0x200B,
    PIP_AID_PFMC = 0x20FF,
    PIP_AID_CONTAINER0 = 0xF000,
    PIP_AID_CONTAINER1 = 0xF001,
};

#pragma pack(push, 1)
// PCL unit header.
struct PclCpu {
    uint8_t usBc[2]; // big-endian: 2 + payload length
    uint8_t hid;
    uint8_t pid;
};
static_assert(sizeof(PclCpu) == 4);

// PIP message header.
struct PclPip {
    uint8_t usBc[2]; // big-endian: 2 + data length
    uint8_t usAid[2];
};
static_assert(sizeof(PclPip) == 4);

// Key-code record (AID 0x2001).
struct _ZEK_PIP_KBD_KEYCODE {
    uint8_t keycode[2]; // big-endian on the wire
    uint8_t device;
    uint8_t status;
    uint8_t keynum;
};
static_assert(sizeof(_ZEK_PIP_KBD_KEYCODE) == 5);

// Dial record (AID 0x2002).
struct _ZEK_PIP_KBD_DIALPOS {
    uint8_t mode;
    uint8_t position[2]; // signed, big-endian
};
static_assert(sizeof(_ZEK_PIP_KBD_DIALPOS) == 3);

// SSP and SSP3 message headers.
struct _tag_SspType1 {
    uint8_t bc;
    uint8_t ea;
    uint8_t cmd1;
};
static_assert(sizeof(_tag_SspType1) == 3);

struct _tag_Ssp3Type1 {
    uint8_t bc[2];
    uint8_t ea;
    uint8_t cmd1;
};
static_assert(sizeof(_tag_Ssp3Type1) == 4);
#pragma pack(pop)

// State of the link.
extern int g_zek_if_fd;
extern int g_zek_if_tolm_fd;
extern int g_zek_intpip_fd[2];

int zekNetIfInit();
int zekNetIfSend(const uint8_t *buffer, int length);
int zekNetIfReceive();
int zekNetIfStdin();
void zekNetIfClose();

int pclPipSend(int length, uint16_t aid, const uint8_t *data);

int zekIntIfInit();
int zekIntIfSend(const uint8_t *buffer, int length);
int zekIntIfReceive();
int pclIntPipSend(int length, uint16_t aid, const uint8_t *data);
int pclIntPipSendKeyCode(uint16_t code);

int pclDecode(const uint8_t *frame, int size);
int pclRecursiveDecode(const uint8_t *units, int size);
int pclCpuProcess(const uint8_t *unit, int available);
int pclPipProcess(const uint8_t *message, int available);
int pclSspProcess(const uint8_t *message, int available);
int pclSsp3Process(const uint8_t *message, int available);

void pclDumpCommon(const uint8_t *data, int length);
void pclDumpSsp(const char *text, const uint8_t *data, int length, int bc, int ec);
void pclDumpSsp3(const char *text, const uint8_t *data, int length, int bc, int ec);
void pclDumpPip(const char *text, const uint8_t *data, int length, int bc, int aid);

// Waits between connection attempts and after a pipe failure, 5 s on the
// board; PANEL_TIME_SCALE_PCT shortens them for tests.
long zekNetIfRetryWaitMs();

// The key-frame region table and the reset of every kind's state.
#include "qx2/objects/objects.h"

#include "qx2/draw/gfx.h"
#include "qx2/runtime/net.h"

#include <cstring>
#include <initializer_list>

int GL_FillSourceAssignMode = 0;

namespace {
uint8_t RegionAssigned[48];
uint8_t RegionDisplay[64];
uint8_t RegionPriority[64];
} // namespace

const uint8_t RegionCodeTable[64] = {
    1, 2, 3, 0, 8, 9, 10, 11, 12, 13, 14, 15, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
    0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37,
    0x38, 0x39, 0x3A, 0x3B, 0x40, 0x41, 0x42, 5, 6, 7, 4, 0x45, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0,
    0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xFE,
};


void NB_ResetState();
void LS_ResetState();
void BA_ResetState();
void ST_ResetState();

void Objects_Reset()
{
    BT_Create(nullptr, 0);
    NB_ResetState();
    LS_ResetState();
    BA_ResetState();
    ST_ResetState();
    SB_Reset();
    Window_Reset();
    HF_Create(nullptr, 0);
    VF_Create(nullptr, 0);
    PC_Create(nullptr, 0);
}

int KF_Init()
{
    std::memset(RegionDisplay, 0, sizeof RegionDisplay);
    for (int i = 0; i < 64; i++)
        RegionPriority[i] = 255;
    return 0;
}

int KF_InitCommand()
{
    for (int i = 0; i < 64; i++) {
        uint8_t code = RegionCodeTable[i];
        if (code >= 240 || (code >= 4 && code <= 7))
            continue;
        const uint8_t data[4] = {1, code, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, data, 4);
    }
    Net_SendBinCommand(4, 0x008100AA, nullptr, 0);
    return 0;
}

int KF_InitCommand_MP2()
{
    for (int i = 0; i < 64; i++) {
        uint8_t code = RegionCodeTable[i];
        if (code < 4 || code > 7)
            continue;
        const uint8_t data[4] = {1, code, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, data, 4);
    }
    for (uint8_t b : {5, 6, 7, 4})
        Net_SendBinCommand(4, 0x008100AA, &b, 1);
    return 0;
}

int KF_SetRegionAssigned(int region, int flag)
{
    if (region < 0 || region >= 48)
        return -1;
    RegionAssigned[region] = flag ? 1 : 0;
    return 0;
}

int KF_GetRegionAssigned(int region) { return (region >= 0 && region < 48) ? RegionAssigned[region] : -1; }

int KF_SetRegionDisplay(int index, int state)
{
    if (index < 0 || index > 63)
        return -1;
    RegionDisplay[index] = static_cast<uint8_t>(state);
    return 0;
}

int KF_SetRegionPriority(int position, int region)
{
    if (position < 0 || position > 63)
        return -1;
    RegionPriority[position] = static_cast<uint8_t>(region);
    return 0;
}

int KF_GetRegionDisplay(int index) { return (index >= 0 && index < 64) ? RegionDisplay[index] : -1; }
int KF_GetRegionPriority(int position) { return (position >= 0 && position < 64) ? RegionPriority[position] : -1; }

// The pictures of the on-screen keyboard, stored in the program as PNG
// images (8-bit RGB). Their bytes are made at build time by the keyboard
// picture generator (tools/kbdpic) into a source of the build tree.
#pragma once

#include <cstdint>

// One stored PNG image: its bytes and the size of the picture it holds.
// A null `data` means the picture does not exist.
struct KBD_PIC_IMAGE {
    const uint8_t *data;
    uint32_t size;
    int w, h;
};

constexpr int KBD_PIC_KINDS = 26;
constexpr int KBD_PIC_STATES = 4;

// Keyboard base (721 x 294, both models) and the jog dial (84 x 84).
extern const KBD_PIC_IMAGE kbd_pic_base;
extern const KBD_PIC_IMAGE kbd_pic_dial;
// Key caps by kind (index kind - 1) and state 0..3.
extern const KBD_PIC_IMAGE kbd_pic_cap[KBD_PIC_KINDS][KBD_PIC_STATES];

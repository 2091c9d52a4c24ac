#include "tests/procsim/plays.h"

#include <cstdint>
#include <initializer_list>

namespace procsim {

namespace {

void item(std::vector<SwrItem> *items, uint8_t region, uint8_t cmd1, uint8_t cmd2, int width, int index = 0)
{
    items->push_back(SwrItem{Bytes{region, cmd1, cmd2}, width, index});
}

// The transition, wipe and key-transition items of one bank (cmd1 without
// the write bit; the absolute forms of 16-bit items are items of their own
// address).
void add_bank_wipe_items(std::vector<SwrItem> *items, uint8_t region)
{
    // Transition type (one byte) and rate (four BCD digits) of the common
    // transition, keys 1-4 and fade to black: an index byte (side) first.
    for (uint8_t c2 = 0x00; c2 <= 0x06; c2++) {
        item(items, region, 0x11, c2, 1, 1);
        item(items, region, 0x18, c2, 2, 1);
        item(items, region, 0x16, c2, 2); // auto transition
    }
    // Wipe switches: the pattern numbers are 16-bit, the rest bytes.
    for (uint8_t c2 : {0x00, 0x80})
        item(items, region, 0x1B, c2, 2);
    for (uint8_t c2 : {0x03, 0x04, 0x05, 0x06, 0x10, 0x11, 0x15, 0x16, 0x17, 0x19, 0x1A, 0x1B, 0x1C, 0x1F, 0x20, 0x22,
                       0x23, 0x26, 0x28, 0x29, 0x2A, 0x31, 0x32, 0x33, 0x34, 0x37, 0x38, 0x3B, 0x45, 0x49, 0x83, 0x86,
                       0x90, 0x91, 0x95, 0x96, 0x97, 0x9C, 0x9F, 0xA0, 0xA2, 0xA3, 0xA6, 0xA8, 0xA9, 0xAA, 0xB1, 0xB2,
                       0xB3, 0xB4, 0xBB})
        item(items, region, 0x1B, c2, 1);
    // Wipe adjustments: 16-bit, the position pairs 32-bit.
    for (uint8_t c1 : {0x23, 0x2B}) {
        for (int c2 = 0; c2 < 256; c2++) {
            bool pair = c2 == 0x21 || c2 == 0x2D || c2 == 0xA1 || c2 == 0xAD;
            item(items, region, c1, static_cast<uint8_t>(c2), pair ? 4 : 2);
        }
    }
    // Pattern limits, transition analog values.
    for (uint8_t c1 : {0x25, 0x2D})
        for (uint8_t c2 : {0x04, 0x20})
            item(items, region, c1, c2, 2);
    for (uint8_t c1 : {0x27, 0x2F})
        for (uint8_t c2 = 0x01; c2 <= 0x05; c2++)
            item(items, region, c1, c2, 2);
    // Effects-processor wipe of the bank (0x00) and of keys 1-4 (0x10-0x40).
    for (uint8_t nib = 0x00; nib <= 0x40; nib += 0x10) {
        item(items, region, 0x1C, nib, 2);
        for (uint8_t n = 1; n <= 6; n++)
            item(items, region, 0x1C, static_cast<uint8_t>(nib + n), 1);
        for (uint8_t c1 : {0x26, 0x2E})
            for (uint8_t n = 0; n <= 7; n++)
                item(items, region, c1, static_cast<uint8_t>(nib + n), 2);
        for (uint8_t ch = 0; ch <= 3; ch++) {
            uint8_t c2 = static_cast<uint8_t>(nib + ch);
            item(items, region, 0x1D, c2, 1, 1);
            item(items, region, 0x24, c2, 2, 1);
            item(items, region, 0x2C, c2, 2, 1);
            // Pattern modifiers: pattern number, 0 and the parameter first.
            item(items, region, 0x57, c2, 2, 4);
            item(items, region, 0x5F, c2, 2, 4);
        }
    }
    // Key transition direction and key on (the key as index), key priority
    // (its item as index), pattern limit release, preset colour mix fill.
    item(items, region, 0x1E, 0x00, 1, 1);
    item(items, region, 0x1E, 0x03, 1, 1);
    item(items, region, 0x1E, 0x04, 1, 1);
    for (uint8_t c2 : {0x02, 0x09, 0x0B})
        item(items, region, 0x1E, c2, 1);
    // Clip transition.
    for (uint8_t c2 : {0x00, 0x01, 0x11, 0x12, 0x13})
        item(items, region, 0x1A, c2, 1);
    for (uint8_t c2 = 0x90; c2 <= 0x94; c2++)
        item(items, region, 0x1A, c2, 2);
    // The wipe groups of keys 1-4 (their transition wipes) and the edge
    // matte of the bank's wipe.
    for (uint8_t c1 : {0x33, 0x3B, 0x43, 0x4B, 0x37}) {
        for (uint8_t c2 : {0x00})
            item(items, region, c1, c2, 2);
        for (uint8_t c2 : {0x03, 0x04, 0x06, 0x08, 0x0C, 0x15, 0x16, 0x17, 0x1A, 0x22, 0x23})
            item(items, region, c1, c2, 1);
        for (uint8_t c2 : {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x91, 0x99, 0xA0,
                           0xA8, 0xA7, 0xAF, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB9, 0xBA, 0xBB, 0xBC, 0xBD})
            item(items, region, c1, c2, 2);
        for (uint8_t c2 : {0x86, 0x8E})
            item(items, region, c1, c2, 4);
    }
    // Key blink, blink rate and duty of keys 1-4.
    for (uint8_t key = 0; key < 4; key++) {
        uint8_t c1 = static_cast<uint8_t>(0x62 + 4 * key);
        item(items, region, c1, 0x3B, 1);
        item(items, region, c1, 0x3C, 1);
        item(items, region, c1, 0xB7, 2);
        item(items, region, c1, 0xBF, 2);
    }
}

} // namespace

void add_wipe_items(std::vector<SwrItem> *items)
{
    for (uint8_t region = 0; region < 8; region++)
        add_bank_wipe_items(items, region);
    // What the transition items of several programs read of the setup: the
    // independent key transitions and the program output mode of a bank.
    items->push_back(SwrItem{Bytes{0x20, 0x12, 0x04}, 1, 1});
    items->push_back(SwrItem{Bytes{0x20, 0x12, 0x0A}, 1, 1});
}

} // namespace procsim

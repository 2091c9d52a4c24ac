// Helpers of the device-control codec tests: records with the index
// numbers a path would set, panel messages with a name field, and the
// fixture that starts every case from a clean daemon and panel mirror.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/framing.h"
#include "tests/varnix/support/nb_kit.h"
#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/menu_panel.h"

namespace devctl_kit {

using nb_kit::Bytes;

// A record on row r with the verb, the value text, the aid and the two
// index numbers the rows of the path set.
inline ClientCmdData_t dev_record(const CmdString_t *r, int cmdid, const std::string &value, uint16_t aid,
                                  uint16_t n1 = 0, uint16_t n2 = 0)
{
    ClientCmdData_t c = nb_kit::record(r, cmdid, "", aid);
    snprintf(c.value, sizeof c.value, "%s", value.c_str());
    c.num_arg1 = n1;
    c.num_arg2 = n2;
    return c;
}

// The hex text of a name field of `field` bytes: the name's bytes, then
// zeros.
inline std::string name_hex(const std::string &name, size_t field)
{
    std::string s;
    char t[4];
    for (size_t i = 0; i < field; i++) {
        snprintf(t, sizeof t, " %02X", i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
        s += t;
    }
    return s;
}

// A panel message of group aid and command cmd with the data bytes; the
// count follows from them.
inline Bytes panel_msg(uint16_t aid, uint16_t cmd, const Bytes &data)
{
    Bytes m = {0x00, 0x04, static_cast<uint8_t>((4 + data.size()) >> 8), static_cast<uint8_t>(4 + data.size()),
               static_cast<uint8_t>(aid >> 8), static_cast<uint8_t>(aid), static_cast<uint8_t>(cmd >> 8),
               static_cast<uint8_t>(cmd)};
    for (size_t i = 0; i < data.size(); i++)
        m.push_back(data[i]);
    return m;
}

// Data bytes: the index bytes followed by a name of `field` bytes.
inline Bytes with_name(Bytes index, const std::string &name, size_t field)
{
    for (size_t i = 0; i < field; i++)
        index.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    return index;
}

// The panel's video format item: the second byte picks the frame rate
// (2 or 5: 25, 6 or 7: 24, else 30).
inline int set_video_format(uint8_t second)
{
    return nb_kit::panel_write(panel_msg(10, 0x0006, {0, second, 0}));
}

class DevFixture : public ::testing::Test {
protected:
    void SetUp() override { nb_kit::reset(); }
    void TearDown() override { nb_kit::reset(); }
};

} // namespace devctl_kit

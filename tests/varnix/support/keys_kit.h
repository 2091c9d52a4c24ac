// Helpers of the key-branch tests: menu paths walked from the root as the
// daemon walks them, their messages as hex texts, subscriptions holding
// every query of a path's read verb, mirror notes of the switchers, and the
// daemon log of the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/varnix/support/swr_kit.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"

namespace keys_kit {

using swr_kit::Bytes;
using swr_kit::decode;
using swr_kit::hex;
using swr_kit::scale_text;
using swr_kit::subscribe;
using swr_kit::Subscription;
using swr_kit::walk;
using swr_kit::Walked;
using Texts = std::vector<std::string>;

// Switcher notifications into the mirror: [host][3][count][address and data].
inline int note(uint8_t host, Bytes address_and_data)
{
    Bytes msg = {host, 3, static_cast<uint8_t>(address_and_data.size())};
    msg.insert(msg.end(), address_and_data.begin(), address_and_data.end());
    return swr_kit::mirror_write(msg);
}

// The type of key (0-3) of region ea on switcher host.
inline int set_keytype(uint8_t ea, int key, uint8_t type, uint8_t host = 1)
{
    return note(host, {ea, static_cast<uint8_t>(0x62 + 4 * key), 0x05, type});
}

// The code a text gives through a scale type.
inline uint16_t scale_code(const char *text, int scv)
{
    uint16_t code = 0;
    scv_asc2para(&code, text, static_cast<unsigned>(scv));
    return code;
}

inline std::string hex16(uint16_t v)
{
    char t[8];
    snprintf(t, sizeof t, "%02X %02X", v >> 8, v & 0xFF);
    return t;
}

// A fixture with clean mirrors and a log file of its own at level 3.
class KeyFixture : public ::testing::Test {
protected:
    testsupport::TempRoot root;
    std::string logpath;
    void SetUp() override
    {
        swr_kit::reset_state();
        logpath = root.at("/var/log2/keys.log");
        root.write("/var/log2/keys.log", "");
        Log_Init(logpath.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
    }
    void TearDown() override
    {
        Log_SetLevel(10);
        swr_kit::reset_state();
    }
    std::string log() const
    {
        std::ifstream f(logpath);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    bool logged(const std::string &text) const { return log().find(text) != std::string::npos; }
};

} // namespace keys_kit

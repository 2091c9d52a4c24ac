#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"

namespace {

struct CpyCase {
    const char *src;
    size_t size;
    const char *want;
};

TEST(StrUtil, StrncpyCutsAndTerminates)
{
    const CpyCase cases[] = {
        {"ABCDEFGHIJKLMNOPQRST", 16, "ABCDEFGHIJKLMNO"},
        {"abc", 16, "abc"},
        {"", 4, ""},
        {"xy", 1, ""},
    };
    for (const auto &c : cases) {
        char buf[32];
        memset(buf, 'Z', sizeof buf);
        tlm_strncpy(buf, c.src, c.size);
        EXPECT_STREQ(buf, c.want) << c.src;
    }
}

TEST(StrUtil, StrncatKeepsWithinSize)
{
    struct {
        const char *dst, *src;
        size_t size;
        const char *want;
    } cases[] = {
        {"xyz", "abcdef", 8, "xyzabcd"},
        {"xyz", "ab", 8, "xyzab"},
        {"1234567", "ab", 8, "1234567"},
    };
    for (const auto &c : cases) {
        char buf[16] = {};
        strcpy(buf, c.dst);
        tlm_strncat(buf, c.src, c.size);
        EXPECT_STREQ(buf, c.want);
    }
}

TEST(StrUtil, WordAbstraction)
{
    struct {
        const char *sep, *text;
        int result;
        const char *field, *rest;
    } cases[] = {
        {",:", "MYHOST:/a,b", 0, "MYHOST", "/a,b"},
        {",", "plain", -1, "plain", ""},
        {",", "12,,34", 1, "12", "34"},
        {",:", "7,MYHOST", 1, "7", "MYHOST"},
        {":", "::x", 1, "", "x"},
    };
    for (const auto &c : cases) {
        char buf[64];
        strcpy(buf, c.text);
        char *rest = nullptr;
        EXPECT_EQ(word_abstraction(c.sep, buf, &rest), c.result) << c.text;
        EXPECT_STREQ(buf, c.field) << c.text;
        EXPECT_STREQ(rest, c.rest) << c.text;
    }
}

TEST(StrUtil, RemoveCrlf)
{
    struct {
        const char *in;
        size_t size;
        const char *want;
    } cases[] = {{"abc\r\n", 16, "abc"}, {"abc\n", 16, "abc"}, {"abc", 16, "abc"}, {"abcdef", 4, "abc"}};
    for (const auto &c : cases) {
        char buf[16] = {};
        memcpy(buf, c.in, strlen(c.in));
        remove_crlf(buf, c.size);
        EXPECT_STREQ(buf, c.want);
    }
}

TEST(StrUtil, StrICmp)
{
    struct {
        const char *a, *b;
        int want;
    } cases[] = {{"clf", "CLF", 0}, {"CL", "CLF", 1}, {"Sfm", "sFM", 0}, {"", "", 0}, {"a", "b", 1}, {"[", "{", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(StrICmp(c.a, c.b), c.want) << c.a << " " << c.b;
}

TEST(StrUtil, CloseHelpersRefuseReservedDescriptors)
{
    tolm_kit::RootScope rs;
    EXPECT_EQ(main_close(1), -1);
    EXPECT_EQ(main_close(0), -1);
    EXPECT_EQ(tlm_close(0), -1);
    EXPECT_EQ(tlm_fclose(nullptr), -1);
    EXPECT_EQ(main_fclose(nullptr), -1);
    EXPECT_EQ(tlm_unlink(nullptr), -1);
    EXPECT_EQ(tlm_sync(), 0);
    EXPECT_EQ(tlm_toupper('q'), 'Q');
}

TEST(Log, BannerWrittenBeforeLevelRaised)
{
    tolm_kit::RootScope rs;
    unsetenv("LOGLEVEL");
    log_set_process_level(2);
    log_initialize("tolm");
    EXPECT_EQ(Log_Output(0, 9, "trace"), 1);
    EXPECT_EQ(Log_Output(1, 9, "info"), 1);
    EXPECT_EQ(Log_Output(2, 9, "notable %d", 7), 0);
    std::string text = rs.root.read("/var/log2/lqpmain.log.tolm");
    EXPECT_NE(text.find("=== <<< START LOG >>> =================================="), std::string::npos);
    EXPECT_EQ(text.find("trace"), std::string::npos);
    EXPECT_EQ(text.find("info"), std::string::npos);
    EXPECT_NE(text.find("][  9] notable 7\n"), std::string::npos);
    EXPECT_EQ(text[0], '[');
    EXPECT_EQ(text[4], ' ');
}

TEST(Log, ModuleSwitchAndWorkerName)
{
    tolm_kit::RootScope rs;
    log_set_process_level(0);
    log_initialize("tolm_3");
    EXPECT_TRUE(rs.root.exists("/var/log2/lqpmain.log.tolm_3"));
    Log_SetAllModule(0);
    EXPECT_EQ(Log_Output(3, 5, "off"), 2);
    EXPECT_EQ(Log_Output(3, -1, "outside the switches"), 0);
    Log_SetAllModule(1);
    EXPECT_EQ(Log_Output(3, 5, "on"), 0);
}

TEST(Log, RotatesAtSizeLimit)
{
    tolm_kit::RootScope rs;
    log_set_process_level(0);
    log_initialize("tolm");
    std::string path = rs.root.at("/var/log2/lqpmain.log.tolm");
    rs.root.write("/var/log2/lqpmain.log.tolm.0", "older");
    rs.root.write("/var/log2/lqpmain.log.tolm", std::string(204800, 'x'));
    EXPECT_EQ(Log_Output(3, 1, "after"), 0);
    EXPECT_EQ(rs.root.read("/var/log2/lqpmain.log.tolm.0").size(), 204800u);
    std::string now = rs.root.read("/var/log2/lqpmain.log.tolm");
    EXPECT_NE(now.find("after"), std::string::npos);
    EXPECT_LT(now.size(), 200u);
    // One byte short of the limit: no rotation.
    rs.root.write("/var/log2/lqpmain.log.tolm", std::string(204799, 'y'));
    EXPECT_EQ(Log_Output(3, 1, "again"), 0);
    EXPECT_GT(rs.root.read("/var/log2/lqpmain.log.tolm").size(), 204799u);
}

TEST(Log, TooLongFormat)
{
    tolm_kit::RootScope rs;
    log_set_process_level(0);
    log_initialize("tolm");
    std::string fmt(16320, 'a');
    EXPECT_EQ(Log_Output(3, 1, fmt.c_str(), 0), 0);
    EXPECT_NE(rs.root.read("/var/log2/lqpmain.log.tolm").find("<<< TOO LONG OUTPUT!!! >>>"), std::string::npos);
    std::string big(20000, 'b');
    EXPECT_EQ(Log_Output(3, 1, "%s", big.c_str()), 0);
}

TEST(Log, SetLogCmdData)
{
    char out[64];
    const uint8_t b[] = {0x00, 0x05, 0xAB};
    EXPECT_EQ(set_LogCmdData("T", out, b, 2), 0);
    EXPECT_STREQ(out, "T[00 05 ].");
    EXPECT_EQ(set_LogCmdData("T", out, b, 3), 0);
    EXPECT_STREQ(out, "T[00 05 AB ].");
    strcpy(out, "unchanged");
    EXPECT_EQ(set_LogCmdData("T", out, b, 0), -1);
    EXPECT_STREQ(out, "unchanged");
    EXPECT_EQ(set_LogCmdData("T", nullptr, b, 1), -1);
    EXPECT_EQ(set_LogCmdData("T", out, nullptr, 1), -1);
    char small[8];
    EXPECT_EQ(set_LogCmdData_n("T", small, sizeof small, b, 3), 0);
    EXPECT_LT(strlen(small), sizeof small);
}

TEST(Log, CountedAllocation)
{
    long before = lqp_alloc_count;
    EXPECT_EQ(lqp_malloc(0), nullptr);
    EXPECT_EQ(lqp_alloc_count, before);
    auto *p = static_cast<unsigned char *>(lqp_malloc(32));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(lqp_alloc_count, before + 1);
    for (int i = 0; i < 32; i++)
        EXPECT_EQ(p[i], 0);
    lqp_free(p);
    lqp_free(nullptr);
    EXPECT_EQ(lqp_alloc_count, before);
    void *q = lqp_calloc(4, 8);
    EXPECT_EQ(lqp_alloc_count, before + 1);
    lqp_free(q);
}

TEST(Log, ConnectionLookup)
{
    tolm_kit::RootScope rs;
    _com_shm_t area;
    memset(&area, 0, sizeof area);
    area.SysConfcount = 2;
    area.syscnfarea[0].conn_id = 4;
    area.syscnfarea[1].conn_id = 1;
    area.syscnfarea[1].hostid_swr2 = 2;
    EXPECT_EQ(sys_search_conn_id_connection(nullptr, 1), nullptr);
    EXPECT_EQ(sys_search_conn_id_connection(&area, 0x101), &area.syscnfarea[1]);
    EXPECT_EQ(sys_search_conn_id_connection(&area, 9), nullptr);
    area.SysConfcount = 99; // out of range: only the four records are looked at
    EXPECT_EQ(sys_search_conn_id_connection(&area, 9), nullptr);
}

} // namespace

// Bounded copies, counted allocation, closes and hex rendering.
#include "varnix/core/cmdparse.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/util.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

// Checks the utility functions by calling them directly, without the daemon running. The string
// and hex cases are tables of inputs and expected results, with pre-filled buffers that reveal
// stray writes. The allocation cases share the process-wide counter gIfd_alloc_count, so they
// compare against a value read at the start or put the old one back. The last case follows a
// client command through to the reply left on that client's send queue.
TEST(Util, StrncpyBounds)
{
    struct Row {
        unsigned size;
        const char *result;
    } rows[] = {{4, "abc"}, {3, "ab"}, {1, ""}, {10, "abc"}};
    for (const Row &r : rows) {
        char dst[16];
        memset(dst, 'Z', sizeof dst);
        ifd_strncpy(dst, "abc", r.size);
        EXPECT_STREQ(dst, r.result) << r.size;
        size_t n = strlen(r.result);
        // For size 10 the text ends at dst[3] and dst[4] must still be 'Z', so the rest of the
        // destination is not zero-filled as plain strncpy would do.
        EXPECT_EQ(dst[n + 1], 'Z') << "byte after the NUL keeps its value, size " << r.size;
    }
}

TEST(Util, StrncatBounds)
{
    // The size bounds the whole result including its NUL, not the number of bytes appended: with
    // size 6, "abc" takes only "de" from "defg". Text already too long is cut, so "abcdef" with
    // size 4 becomes "abc".
    struct Row {
        const char *dst;
        unsigned size;
        const char *src;
        const char *result;
    } rows[] = {
        {"abc", 6, "defg", "abcde"},
        {"abc", 8, "defg", "abcdefg"},
        {"abcdef", 4, "xyz", "abc"},
        {"", 3, "xyz", "xy"},
        {"ab", 3, "xyz", "ab"},
    };
    for (const Row &r : rows) {
        char dst[32];
        memset(dst, 0, sizeof dst);
        strcpy(dst, r.dst);
        EXPECT_STREQ(ifd_strncat(dst, r.src, r.size), r.result) << r.dst << "+" << r.src << "/" << r.size;
    }
}

TEST(Util, CountedAllocation)
{
    // Other code in the process may hold counted blocks, so the checks are relative to this value.
    int32_t before = ifd_get_memalloccnt();
    // A request for zero bytes yields null and leaves the count alone, as does freeing null.
    EXPECT_EQ(ifd_malloc(0), nullptr);
    EXPECT_EQ(ifd_get_memalloccnt(), before);
    ifd_free(nullptr);
    EXPECT_EQ(ifd_get_memalloccnt(), before);
    auto *p = static_cast<unsigned char *>(ifd_malloc(64));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64; i++)
        EXPECT_EQ(p[i], 0);
    EXPECT_EQ(ifd_get_memalloccnt(), before + 1);
    auto *q = static_cast<unsigned char *>(ifd_calloc(4, 8));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(ifd_get_memalloccnt(), before + 2);
    EXPECT_EQ(ifd_calloc(4, 0), nullptr);
    EXPECT_EQ(ifd_get_memalloccnt(), before + 2);
    ifd_free(p);
    ifd_free(q);
    EXPECT_EQ(ifd_get_memalloccnt(), before);
}

TEST(Util, PrintAllocationCount)
{
    testing::internal::CaptureStdout();
    ifd_print_memalloccnt();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "[" + std::to_string(getpid()) + "]ifd_print_memalloccnt : gIfd_alloc_count = " +
                       std::to_string(ifd_get_memalloccnt()) + "\n");
}

TEST(Util, CloseOfNoDescriptor)
{
    testing::internal::CaptureStdout();
    // Descriptor 0 counts as no descriptor here, so standard input cannot be closed through this
    // call.
    EXPECT_EQ(ifd_close(0), -1);
    EXPECT_EQ(ifd_fclose(nullptr), -1);
    std::string out = testing::internal::GetCapturedStdout();
    std::string pid = std::to_string(getpid());
    EXPECT_EQ(out, "[" + pid + "] ifd_close: ERROR, fd is NULL.\n[" + pid + "] ifd_fclose: ERROR, filep is NULL.\n");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    EXPECT_EQ(ifd_close(fds[0]), 0);
    EXPECT_EQ(ifd_close(fds[1]), 0);
    EXPECT_EQ(ifd_close(fds[1]), 0); // close fails, the result is still 0
    EXPECT_EQ(ifd_close(-7), 0);
}

TEST(Util, WaitReturnsZero) { EXPECT_EQ(ifd_wait_msec(1), 0); }

TEST(Util, LogCmdDataRendering)
{
    // A negative len still succeeds and renders empty brackets, whereas a len of 0 is refused with
    // -1 below.
    struct Row {
        const char *caption;
        std::vector<unsigned char> data;
        int len;
        const char *result;
    } rows[] = {
        {"x: ", {0x0F}, 1, "x: [0F ]."},
        {"recv_proc_command: data == ", {0x01, 0xAB}, 2, "recv_proc_command: data == [01 AB ]."},
        {nullptr, {0xFF, 0x00}, 2, "[FF 00 ]."},
        {"neg", {0x01}, -3, "neg[]."},
    };
    for (const Row &r : rows) {
        char buf[128];
        EXPECT_EQ(set_LogCmdData(r.caption, buf, r.data.data(), r.len, sizeof buf), 0);
        EXPECT_STREQ(buf, r.result);
    }
    // A refused call must leave the caller's buffer as it was.
    char keep[16] = "unchanged";
    unsigned char one = 1;
    EXPECT_EQ(set_LogCmdData("x: ", keep, &one, 0, sizeof keep), -1);
    EXPECT_STREQ(keep, "unchanged");
    EXPECT_EQ(set_LogCmdData("x: ", nullptr, &one, 1, 16), -1);
    EXPECT_EQ(set_LogCmdData("x: ", keep, nullptr, 1, sizeof keep), -1);
}

TEST(Util, LogCmdDataNeverWritesPastTheBuffer)
{
    unsigned char data[100];
    memset(data, 0xAA, sizeof data);
    char buf[32];
    memset(buf, 0x55, sizeof buf);
    char guard[8];
    memset(guard, 0x77, sizeof guard);
    // The full text would need 4 + 1 + 300 + 2 = 307 characters. The stated size of 24 is smaller
    // than the real array, so an overrun shows up in buf[24], while the closing "]." must survive
    // the cut.
    EXPECT_EQ(set_LogCmdData("cap ", buf, data, 100, 24), 0);
    EXPECT_LE(strlen(buf), 23u);
    EXPECT_EQ(std::string(buf).substr(0, 5), "cap [");
    EXPECT_EQ(std::string(buf).substr(strlen(buf) - 2), "].");
    EXPECT_EQ(static_cast<unsigned char>(buf[24]), 0x55);
}

TEST(Util, MemoryCountReply)
{
    // The queues outlive a single test, so both clients start empty; otherwise the head could be
    // an older entry.
    remove_all_client_sendqueue(3);
    remove_all_client_sendqueue(4);
    int32_t saved = gIfd_alloc_count;
    gIfd_alloc_count = 25;
    static ClientCmdData_t rec;
    memset(&rec, 0, sizeof rec);
    strcpy(rec.arg, "Option@Debug@Memory count#");
    rec.cid = 3;
    rec.cmdid = CMDID_PUT;
    EXPECT_EQ(memory_count_info(&rec), 0);
    SendQueue_t *q = client_sendqueue_head(3);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(q->buf), q->length), "Option@Debug@Memory count#25\r\n");
    // The length leaves out the terminating NUL: 26 characters of item, 2 digits and CR LF make
    // 30, and buf[30] is 0.
    EXPECT_EQ(q->buf[q->length], 0);
    EXPECT_EQ(q->next, nullptr);
    EXPECT_EQ(client_sendqueue_head(4), nullptr);
    rec.cmdid = CMDID_GET;
    // Switching to client 4, whose queue is still empty, shows that the refused get queues
    // nothing.
    rec.cid = 4;
    EXPECT_EQ(memory_count_info(&rec), -1);
    EXPECT_EQ(client_sendqueue_head(4), nullptr);
    remove_all_client_sendqueue(3);
    // Restored after the queue is emptied, so this assignment has the last word on the count.
    gIfd_alloc_count = saved;
}

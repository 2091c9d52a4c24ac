#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/requests/queue.h"

namespace {

using tolm_kit::make_record;

std::vector<uint32_t> ids()
{
    std::vector<uint32_t> v;
    for (TlmQueueNode *p = tlmqueue; p; p = p->next)
        v.push_back(rec_uid(&p->rec));
    return v;
}

void add(int kind, uint32_t id, const char *path, uint32_t index = INDX_FILE_TRANSFER)
{
    TlmQueueRecord r = make_record(index, id, path);
    tlmqueue_insert_copy(kind, &r);
}

TEST(Queue, SftTransfersStayAtTheTail)
{
    tolm_kit::RootScope rs;
    add(0, 'A', "/mnt/data/a.SFM");
    add(2, 'B', "/mnt/data/b.SFT");
    add(2, 'C', "/mnt/data/c.SFT");
    add(0, 'D', "/mnt/data/d.SFM");
    EXPECT_EQ(ids(), (std::vector<uint32_t>{'A', 'D', 'B', 'C'}));
    add(2, 'E', "/mnt/data/e.sft");
    EXPECT_EQ(ids(), (std::vector<uint32_t>{'A', 'D', 'B', 'C', 'E'}));
    add(1, 'F', "STATUS.DAT");
    EXPECT_EQ(ids().front(), uint32_t('F'));
}

TEST(Queue, KindZeroBeforeLoneSft)
{
    tolm_kit::RootScope rs;
    add(2, 'B', "/x/b.Sft");
    add(0, 'A', "/x/a.txt");
    EXPECT_EQ(ids(), (std::vector<uint32_t>{'A', 'B'}));
}

TEST(Queue, WhatCountsAsSft)
{
    struct {
        const char *path;
        uint32_t index;
        bool sft;
    } cases[] = {
        {"/dir.sft/file.bin", INDX_FILE_TRANSFER, true},
        {"/a/b.SFT", INDX_FILE_FMEM_PUT, true},
        {"/a/b.Sft", INDX_FILE_FMEM_GET, true},
        {"/a/b.sFt", INDX_FILE_TRANSFER, false},
        {"/a/b.SFt", INDX_FILE_TRANSFER, false},
        {"/a/b.SFT", INDX_FILE_COPY, false},
    };
    for (const auto &c : cases) {
        TlmQueueRecord r = make_record(c.index, 1, c.path);
        EXPECT_EQ(is_sft_transfer(&r), c.sft) << c.path;
    }
}

TEST(Queue, RemoveTakesTheOneNearerTheHead)
{
    tolm_kit::RootScope rs;
    add(0, 7, "/first");
    add(0, 7, "/second");
    TlmQueueRecord key = make_record(0, 7);
    EXPECT_EQ(remove_tlmqueue(&key), 0);
    ASSERT_NE(tlmqueue, nullptr);
    EXPECT_STREQ(tlmqueue->rec.srcpath, "/second");
    TlmQueueRecord other = make_record(0, 99);
    EXPECT_EQ(remove_tlmqueue(&other), -1);
    EXPECT_EQ(remove_tlmqueue(&key), 0);
    EXPECT_EQ(remove_tlmqueue(&key), -1);
    EXPECT_EQ(tlmqueue, nullptr);
    EXPECT_EQ(tlmqueue_last, nullptr);
}

TEST(Queue, RemoveAllFinishesEveryRecord)
{
    tolm_kit::RootScope rs;
    EXPECT_EQ(remove_tlmqueue_all(-1, 26), -1);
    EXPECT_EQ(tlmsendqueue[0], nullptr);
    add(0, 1, "/a");
    add(0, 2, "/b");
    add(0, 3, "/c");
    EXPECT_EQ(remove_tlmqueue_all(-1, 26), 0);
    EXPECT_EQ(tlmqueue, nullptr);
    ASSERT_EQ(tlm_sendqueue_count(0), 3);
    for (TlmSendNode *n = tlmsendqueue[0]; n; n = n->next) {
        ASSERT_EQ(n->length, 452);
        TlmQueueRecord r;
        memcpy(&r, n->data, sizeof r);
        EXPECT_EQ(r.status, FILEXFER_ERROR);
        EXPECT_EQ(r.reply_status, 26);
    }
}

TEST(Queue, RemoveAllByStateAndZeroStatus)
{
    tolm_kit::RootScope rs;
    add(0, 1, "/a");
    TlmQueueRecord r2 = make_record(INDX_FILE_TRANSFER, 2, "/b", FILEXFER_STARTED);
    tlmqueue_insert_copy(0, &r2);
    EXPECT_EQ(remove_tlmqueue_all(FILEXFER_STARTED, 0), 0);
    EXPECT_EQ(ids(), (std::vector<uint32_t>{1}));
    TlmQueueRecord sent;
    memcpy(&sent, tlmsendqueue[0]->data, sizeof sent);
    EXPECT_EQ(sent.status, FILEXFER_END);
    EXPECT_EQ(sent.reply_status, 0);
}

TEST(Queue, Searches)
{
    tolm_kit::RootScope rs;
    EXPECT_EQ(read_tlmqueue_byorder(tlmqueue, 0), nullptr);
    add(0, 10, "/a");
    TlmQueueRecord r = make_record(0, 11, "/b", FILEXFER_CANCELED);
    tlmqueue_insert_copy(0, &r);
    EXPECT_EQ(rec_uid(read_tlmqueue_byorder(tlmqueue, 1)), 11u);
    EXPECT_EQ(read_tlmqueue_byorder(tlmqueue, 2), nullptr);
    EXPECT_EQ(rec_uid(read_tlmqueue_bystatus(tlmqueue, FILEXFER_CANCELED)), 11u);
    EXPECT_EQ(read_tlmqueue_bystatus(tlmqueue, FILEXFER_ERROR), nullptr);
    EXPECT_STREQ(tlmmain_search_tlmqueue(tlmqueue, 10)->srcpath, "/a");
    EXPECT_EQ(tlmmain_search_tlmqueue(tlmqueue, 12), nullptr);
}

TEST(Queue, SendListsAndDeadSlot)
{
    tolm_kit::RootScope rs;
    TlmQueueRecord r = make_record(INDX_FILE_LIST, 5, "/mnt/data");
    tlm_sendqueue_add_record(7, &r);
    tlm_sendqueue_add_record(7, &r);
    EXPECT_EQ(tlm_sendqueue_count(7), 2);
    EXPECT_EQ(memcmp(tlmsendqueue[7]->data, &r, 452), 0);
    tlmmain_remove_childsendqueue(7);
    EXPECT_EQ(tlmsendqueue[7], nullptr);
    EXPECT_EQ(tlmsendqueue_last[7], nullptr);
    EXPECT_EQ(alloc_tlm_sendqueue(10), nullptr);
}

TEST(Queue, RecordLayout)
{
    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    rec_set_index(&r, 0xF0000003u);
    rec_set_uid(&r, 0x12345678u);
    auto *b = reinterpret_cast<const uint8_t *>(&r);
    EXPECT_EQ(sizeof r, 452u);
    EXPECT_EQ(b[436], 0xF0);
    EXPECT_EQ(b[439], 0x03);
    EXPECT_EQ(b[440], 0x12);
    EXPECT_EQ(b[443], 0x78);
}

} // namespace

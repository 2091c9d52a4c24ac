// Register store, recall and delete through the panel: one record per kind
// of request, the register-control message, the panel's answer and the key
// code that lets the waiting console continue, and the key-frame register
// numbers the panel reports.
#include <cstdio>
#include <cstring>

#include "zekmain/file_utility/file_reg_int.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"

namespace {

// Each kind of request keeps one record, so a second request of the same kind overwrites the ids,
// number and key of the one before it, answered or not.
REG_CTL_DTB ss_reg_store, ss_reg_recall, ss_reg_delete;
REG_CTL_DTB kf_reg_store, kf_reg_recall, kf_reg_delete;

// Key-frame register numbers of the logical ids 42 to 61.
uint16_t kf_reg_num[20];

enum : int { REG_CMD_STORE = 0, REG_CMD_RECALL = 1, REG_CMD_DELETE = 2 };

// Clears ret_lid along with the new request, so until the panel answers, the check functions
// report an empty set and not the ids of an earlier request. Null ids stand for the empty set.
void set_reg_snd_dtb(REG_CTL_DTB *rec, const uint32_t *ids, int reg, int key)
{
    for (int i = 0; i < 3; ++i) {
        rec->req_lid[i] = ids != nullptr ? ids[i] : 0;
        rec->ret_lid[i] = 0;
    }
    rec->num = static_cast<uint16_t>(reg);
    rec->key = static_cast<uint16_t>(key);
}

int send(REG_CTL_DTB *rec, int command, uint8_t type, const uint32_t *ids, int reg, int key)
{
    // The record is filled before the message goes out, because the answer is matched against
    // rec->num and releases the console with rec->key.
    set_reg_snd_dtb(rec, ids, reg, key);
    int r = -1;
    if (command == REG_CMD_STORE)
        r = pclPipSendRegStore(type, rec->req_lid, rec->num);
    else if (command == REG_CMD_RECALL)
        r = pclPipSendRegRecall(type, rec->req_lid, rec->num);
    else
        r = pclPipSendRegDelete(type, rec->req_lid, rec->num);
    // Turns the pipe's 0 for success into 1, so callers of the control functions test for 1 and
    // get 0 on failure.
    return r == 0 ? 1 : 0;
}

void set_reg_rcv_dtb(REG_CTL_DTB *rec, const REG_RCV_REC *reply)
{
    // An answer for another register number is dropped whole: ret_lid stays as it was and no key
    // code is sent, so the console goes on waiting.
    if (reply->regnum != rec->num)
        return;
    // The ids are stored before the key code is sent, since the step that handles the key reads
    // them through the check functions.
    std::memcpy(rec->ret_lid, reply->sel, sizeof rec->ret_lid);
    pclIntPipSendKeyCode(rec->key);
}

void copy_ret(const REG_CTL_DTB &rec, uint32_t *ids)
{
    if (ids != nullptr)
        std::memcpy(ids, rec.ret_lid, sizeof rec.ret_lid);
}

} // namespace

// Gives a pointer to the live record, not a copy; a type or command out of range gives null.
REG_CTL_DTB *reg_ctl_record(int type, int command)
{
    static REG_CTL_DTB *const rows[2][3] = {{&ss_reg_store, &ss_reg_recall, &ss_reg_delete},
                                            {&kf_reg_store, &kf_reg_recall, &kf_reg_delete}};
    if (type < 0 || type > 1 || command < 0 || command > 2)
        return nullptr;
    return rows[type][command];
}

int ss_reg_ctl_store(const uint32_t *ids, int reg, int key) { return send(&ss_reg_store, REG_CMD_STORE, 0, ids, reg, key); }
int ss_reg_ctl_recall(const uint32_t *ids, int reg, int key)
{
    return send(&ss_reg_recall, REG_CMD_RECALL, 0, ids, reg, key);
}
int ss_reg_ctl_delete(const uint32_t *ids, int reg, int key)
{
    return send(&ss_reg_delete, REG_CMD_DELETE, 0, ids, reg, key);
}
int kf_reg_ctl_store(const uint32_t *ids, int reg, int key) { return send(&kf_reg_store, REG_CMD_STORE, 1, ids, reg, key); }
int kf_reg_ctl_recall(const uint32_t *ids, int reg, int key)
{
    return send(&kf_reg_recall, REG_CMD_RECALL, 1, ids, reg, key);
}
int kf_reg_ctl_delete(const uint32_t *ids, int reg, int key)
{
    return send(&kf_reg_delete, REG_CMD_DELETE, 1, ids, reg, key);
}

void ss_reg_chk_store(uint32_t *ids) { copy_ret(ss_reg_store, ids); }
void ss_reg_chk_recall(uint32_t *ids) { copy_ret(ss_reg_recall, ids); }
void ss_reg_chk_delete(uint32_t *ids) { copy_ret(ss_reg_delete, ids); }
void kf_reg_chk_store(uint32_t *ids) { copy_ret(kf_reg_store, ids); }
void kf_reg_chk_recall(uint32_t *ids) { copy_ret(kf_reg_recall, ids); }
void kf_reg_chk_delete(uint32_t *ids) { copy_ret(kf_reg_delete, ids); }

void reg_rcv_store(const void *record)
{
    if (record == nullptr)
        return;
    // Type 0 selects the switcher record and any other value the key-frame record.
    const auto *r = static_cast<const REG_RCV_REC *>(record);
    set_reg_rcv_dtb(r->type != 0 ? &kf_reg_store : &ss_reg_store, r);
}

void reg_rcv_recall(const void *record)
{
    if (record == nullptr)
        return;
    const auto *r = static_cast<const REG_RCV_REC *>(record);
    set_reg_rcv_dtb(r->type != 0 ? &kf_reg_recall : &ss_reg_recall, r);
}

void reg_rcv_delete(const void *record)
{
    if (record == nullptr)
        return;
    const auto *r = static_cast<const REG_RCV_REC *>(record);
    set_reg_rcv_dtb(r->type != 0 ? &kf_reg_delete : &ss_reg_delete, r);
}

// Three-byte entries: a logical id and a big-endian register number. Only
// whole entries are read; a remainder of one or two bytes is logged and
// left alone.
void reg_rcv_regnum(int length, const unsigned char *data)
{
    if (data == nullptr || length <= 0)
        return;
    const int whole = length - length % 3;
    if (whole != length)
        std::fprintf(stderr, "[reg_rcv_regnum] %d bytes, %d left over\n", length, length - whole);
    for (int used = 0; used + 3 <= whole; used += 3) {
        const unsigned id = data[used];
        // An id outside 42 to 61 ends the reading, since it would index past kf_reg_num; entries
        // before it keep their effect and those after it are not looked at.
        if (id < 42 || id > 61)
            break;
        // The bytes 42, 0, 99 give register 0 * 256 + 99 = 99 in slot 0.
        kf_reg_num[id - 42] = static_cast<uint16_t>(data[used + 1] << 8 | data[used + 2]);
    }
}

// Answers 0 for an id outside the range and equally for one the panel has not reported yet.
int kf_reg_get_regnum(int id)
{
    if (id < 42 || id > 61)
        return 0;
    return kf_reg_num[id - 42];
}

// The panel's side of the editor link as procsim plays it, through the real
// Varnix to the editor code of this process: messages to the editor,
// editor messages read back byte for byte, taught answers with and without
// the request's rest, and forgotten answers.
#include "tests/zekmain/support/editor_stack.h"

#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/init_read.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/netif/pip_send.h"

namespace {

using editor_stack::Bytes;
using editor_stack::EditorMsg;

class EditorPlay : public editor_stack::Road {};

// The editor messages of aid, oldest first.
std::vector<Bytes> of_aid(const std::vector<EditorMsg> &msgs, uint16_t aid)
{
    std::vector<Bytes> out;
    for (const EditorMsg &m : msgs)
        if (m.aid == aid)
            out.push_back(m.data);
    return out;
}

// How often the editor sent exactly aid and data (the editor also sends
// reads of its own, which are skipped).
size_t times(const std::vector<EditorMsg> &msgs, uint16_t aid, const Bytes &data)
{
    size_t n = 0;
    for (const EditorMsg &m : msgs)
        n += m.aid == aid && m.data == data ? 1 : 0;
    return n;
}

TEST_F(EditorPlay, PanelMessageReachesTheEditor)
{
    ASSERT_TRUE(send(0x2005, {0x80, 0x03, 5, 9}));
    EXPECT_TRUE(pump([] { return get_dev_status(5) == 9; })) << vlog();
}

TEST_F(EditorPlay, EditorMessagesArriveWholeAndInOrder)
{
    const uint8_t pairs[] = {3, 2, 4, 3};
    ASSERT_EQ(pclPipSendDevCtrlTmpTcSrc(4, pairs), 0);
    ASSERT_EQ(pclPipSendSyncJogBs(73), 0);
    const std::vector<Bytes> want = {{0x80, 0x08, 3, 2, 4, 3}, {0x80, 0x09, 73}};
    EXPECT_TRUE(wait_editor([&](const std::vector<EditorMsg> &m) { return of_aid(m, 0x2008) == want; }))
        << vlog();
}

TEST_F(EditorPlay, TaughtAnswerCarriesTheRestOfTheRequest)
{
    // The request's pairs after "80 08" follow the taught bytes, here as a
    // device-status answer: id 6, status 12.
    procsim::teach_editor_answer(*sim, 0x2008, {0x80, 0x08}, 0x2005, {0x80, 0x03}, true);
    const uint8_t pair[] = {6, 12};
    ASSERT_EQ(pclPipSendDevCtrlTmpTcSrc(2, pair), 0);
    EXPECT_TRUE(pump([] { return get_dev_status(6) == 12; })) << vlog();
}

TEST_F(EditorPlay, AnswerOnlyToItsPrefixAndNotOnceForgotten)
{
    procsim::teach_editor_answer(*sim, 0x2005, {0x00, 0x03}, 0x2005, {0x80, 0x03, 7, 14}, false);
    const uint32_t map[3] = {0x80, 0, 0};
    const Bytes time_read = {0x00, 0x02, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes status_read = {0x00, 0x03, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0};
    // A read of another sub-code is not answered: a message sent after
    // procsim took the read reaches the editor after any answer would.
    ASSERT_EQ(pclPipSendCurTimeRead(map), 0);
    ASSERT_TRUE(wait_editor([&](const std::vector<EditorMsg> &m) { return times(m, 0x2005, time_read) == 1; }));
    ASSERT_TRUE(send(0x2005, {0x80, 0x03, 8, 1}));
    ASSERT_TRUE(pump([] { return get_dev_status(8) == 1; })) << vlog();
    EXPECT_NE(get_dev_status(7), 14);
    // The status read is answered.
    ASSERT_EQ(pclPipSendStatusRead(map), 0);
    ASSERT_TRUE(pump([] { return get_dev_status(7) == 14; })) << vlog();
    EXPECT_EQ(times(editor_msgs(), 0x2005, status_read), 1u);
    // Forgotten: the same read goes unanswered.
    procsim::forget_editor_answers(*sim);
    set_dev_status(7, 0);
    ASSERT_EQ(pclPipSendStatusRead(map), 0);
    ASSERT_TRUE(wait_editor([&](const std::vector<EditorMsg> &m) { return times(m, 0x2005, status_read) == 2; }));
    ASSERT_TRUE(send(0x2005, {0x80, 0x03, 9, 1}));
    ASSERT_TRUE(pump([] { return get_dev_status(9) == 1; })) << vlog();
    EXPECT_EQ(get_dev_status(7), 0);
}

// The editor's start-up reads of the switcher side's editor enable and
// preview-bus enable are answered with what the panel holds: by default
// the editor may control the switcher and its preview bus is off.
TEST_F(EditorPlay, EditorEnableReadsAreAnsweredWithThePanelsSwitches)
{
    struct Row {
        bool set;
        uint8_t editor, pvw_bus;
    } rows[] = {{false, 1, 0}, {true, 0, 1}, {true, 1, 1}};
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.editor) << " " << int(r.pvw_bus));
        if (r.set)
            procsim::set_panel_editor_enables(*sim, r.editor, r.pvw_bus);
        g_zek_ktr_editor_enable = r.editor ? 0 : 1;
        g_zek_ktr_editor_pvwbus_enable = r.pvw_bus ? 0 : 1;
        init_read_editor_enable();
        init_read_pvw_enable();
        EXPECT_TRUE(pump([&] {
            return zekKtrGetEditorEnable() == r.editor && zekKtrGetEditorPvwBusEnable() == r.pvw_bus;
        })) << vlog();
    }
    g_zek_ktr_editor_enable = 0;
    g_zek_ktr_editor_pvwbus_enable = 0;
}

} // namespace

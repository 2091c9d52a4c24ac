// Panel notifications of items an editor asked for: relayed to the editors
// by the Setup, Operation and Tally Setup groups only.
#include "tests/varnix/support/mirror_kit.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/editorlink.h"
#include "varnix/core/sendqueue.h"

#include <gtest/gtest.h>

namespace pnl_editor_relay {

using mirror_kit::Bytes;
using mirror_kit::pnl;

int editor_frames() {
  int n = 0;
  for (SendQueue_t *q = zek_sendqueue_head(0); q != nullptr; q = q->next)
    n++;
  return n;
}

class PanelEditorRelay : public testing::Test {
protected:
  void SetUp() override {
    mirror_kit::reset_daemon();
    remove_all_zek_sendqueue(0);
    ZEKbitmap = 1; // editor 0 connected
  }
  void TearDown() override {
    remove_all_zek_sendqueue(0);
    ZEKbitmap = 0;
  }
};

TEST_F(PanelEditorRelay, OnlySetupOperationAndTallySetupRelay) {
  struct Case {
    uint16_t group, cmd;
    Bytes data;
    bool relayed;
  };
  const Case cases[] = {
      {10, 0x104D, {1}, true},           // Setup, unchanged-value byte
      {11, 0x000E, {1}, true},           // Operation
      {12, 0x0100, {1}, true},           // Tally Setup byte
      {14, 0x2200, {0, 0, 0, 1}, false}, // Device long
      {13, 0x0003, {1}, false},          // Shotbox byte
      {17, 0x0004, {1}, false},          // Macro operation byte
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "group " << c.group << " command 0x" << std::hex << c.cmd);
    remove_all_zek_sendqueue(0);
    Bytes m = pnl(c.group, c.cmd, c.data);
    const PanelCmdTable *t = c.group == 10   ? &Pnltbl_Setup
                             : c.group == 11 ? &Pnltbl_Operation
                             : c.group == 12 ? &Pnltbl_TallySetup
                             : c.group == 13 ? &Pnltbl_Shotbox
                             : c.group == 14 ? &Pnltbl_Device
                                             : &Pnltbl_MacroOpe;
    int32_t offset = -1;
    for (int k = 0; k < t->count; k++)
      if (t->rows[k].cmd == c.cmd)
        offset = t->rows[k].offset;
    ASSERT_GE(offset, 0);
    // The item's editor-inquiry bit, as an editor's request leaves it.
    PnlBuf[offset + 2] |= MIF_ZEKINQUIRY;
    int flags = panel_bridgefunc_bufaccess(WR_DATA, m.data());
    ASSERT_GE(flags, 0);
    EXPECT_TRUE(flags & MIF_ZEKINQUIRY);
    EXPECT_EQ(editor_frames(), c.relayed ? 1 : 0);
  }
}

} // namespace pnl_editor_relay

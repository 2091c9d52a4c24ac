// The editor's code in the test process on a real link: procsim playing the
// panel (its echo of editor messages off, the editor play on), the real
// Varnix between them, and the editor link a loopback TCP connection to
// Varnix's editor port. pump() runs the editor's receiver until what the
// test waits for holds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/procsim/plays_editor.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/zekmain/support/auto_ex_kit.h"

namespace editor_stack {

using procsim::Bytes;
using procsim::EditorMsg;

class Road : public auto_ex_kit::Env {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the editor's receivers (link, internal pipe and, when it is up, the
    // file daemon's link) until pred holds or ms pass; answers pred's last value.
    bool pump(const std::function<bool()> &pred, int ms = testsupport::kWaitMs);
    // The editor messages procsim received, oldest first, and a wait for them.
    std::vector<EditorMsg> editor_msgs() const;
    bool wait_editor(const std::function<bool(const std::vector<EditorMsg> &)> &pred,
                     int ms = testsupport::kWaitMs) const;
    // A message of the panel to the editor; a key of the editing keyboard.
    bool send(uint16_t aid, const Bytes &data);
    bool key(uint16_t code);
    // Varnix's log, for failure messages.
    std::string vlog() const;

    int off = 0;
    std::unique_ptr<procsim::Sim> sim;
    testsupport::Child varnix;
};

} // namespace editor_stack

// What the master snapshot and shotbox page tests share: the list lines as
// the daemon sends them, the page fixture and a model of the shotbox
// registers that takes the store and rename commands the pages send.
#pragma once

#include "qx2/pages/registers/masterss.h"
#include "qx2/pages/registers/shotbox.h"
#include "tests/qx2/support/pages_kit.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace master_kit {

// "number,name,empty,lock," and the 25 values (0 written as "0").
std::string master_value(int n, const std::string &name, const std::string &empty, const std::string &lock,
                         const std::map<int, int> &values = {});
// "number,name,mark,autorun," and the 40 entries.
std::string shotbox_value(int n, const std::string &name, const std::string &mark, const std::string &autorun,
                          const std::map<int, std::string> &entries = {});

// One shotbox register of the model: autorun flag, name, 40 entries.
struct ModelReg {
    bool autorun = false;
    std::string name;
    std::array<std::string, 40> entry{};
    bool operator==(const ModelReg &o) const = default;
    bool empty() const;
};
// The panel processor's shotbox registers as the commands leave them.
struct ShotboxModel {
    std::array<ModelReg, 100> reg{}; // index = register number
    // Applies one store or rename line; false for any other line or a
    // malformed one.
    bool apply(const std::string &line);
    // The list line of register n as the daemon would report it.
    std::string list_line(int n) const;
};

class PageFixture : public pages_kit::PageTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void open_page(const PageTable &row);
    std::vector<std::string> puts();
    static void touch(int x, int y);
    static void knob(int k, int v);
    static void window_key(int code);
    static int disabled(int id);
    PageTable row_{};
};

} // namespace master_kit

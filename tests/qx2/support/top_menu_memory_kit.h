// Opening pages through the page table moves the top menu's memory of the
// last page of each menu; a fixture that holds one of these puts it back
// when the test ends, so the next tests start from it as it was.
#pragma once

#include "qx2/runtime/page.h"

#include <cstdint>
#include <vector>

namespace top_menu_memory_kit {

class Memory {
public:
    Memory()
    {
        for (int i = 0; TopMenu[i].name; i++)
            last_.push_back(TopMenu[i].last);
    }
    ~Memory()
    {
        for (size_t i = 0; i < last_.size(); i++)
            TopMenu[i].last = last_[i];
    }
    Memory(const Memory &) = delete;
    Memory &operator=(const Memory &) = delete;

private:
    std::vector<uint32_t> last_;
};

} // namespace top_menu_memory_kit

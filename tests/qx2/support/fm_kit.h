// What the tests of the first generation's FM object and pages share: the
// FM2 tests' runtime, peer and model, with the newer frame-memory mode off
// and a page row that carries an FM object (and, for page tests, the
// page's own buttons, list, knobs and procedure).
#pragma once

#include "qx2/framemem/a_fm.h"
#include "tests/qx2/support/fm2_kit.h"

#include <string>
#include <vector>

namespace fm_kit {

class FmTest : public fm2_kit::Fm2Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts page `id` in place with `def` in its FM slot and the recorder of
    // local messages; buttons, list, knobs (the kit's when null) and the
    // page procedure are optional. Creates it in the page table's order,
    // draws it once, and returns the lines the creation sent.
    std::vector<std::string> show_fm(const FmemDef *def, uint32_t id, const ButtonDef *buttons = nullptr,
                                     const ListDef *list = nullptr, const KnobDef *knobs = nullptr,
                                     const PageProcDef *proc = nullptr);
    static void leave_fm();

    const PageProcDef *proc_ = nullptr;
    const ListDef *list_ = nullptr;
};

} // namespace fm_kit

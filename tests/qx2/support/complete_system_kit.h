// The system the page checks open pages on: SWR1 with the newer frame
// memory as the panel's switcher and four effects processors of the model
// with channels, channel 1 selected and the reference. undo() puts the
// effects-processor state back as the runtime starts.
#pragma once

#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"

#include <string>

namespace complete_system_kit {

template <typename Notify> void apply(Notify notify)
{
    for (const std::string &line : pages_kit::switcher_config("SWR1", "10.129.2.1"))
        notify(line);
    for (int i = 0; i < 4; i++)
        DEV_MyVqe[i] = &DEV_Vqe[i];
    SYS_MyVqeMax = 4;
    GL_VqeModel[0] = 2;
    SYS_VQEChannel = 1;
    SYS_VQEReference = 1;
}

inline void undo()
{
    SYS_MyVqeMax = 0;
    for (auto &p : DEV_MyVqe)
        p = nullptr;
    GL_VqeModel[0] = 0;
    SYS_VQEChannel = SYS_VQEReference = 0;
}

} // namespace complete_system_kit

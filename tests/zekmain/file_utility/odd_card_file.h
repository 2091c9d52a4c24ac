// The initial-condition file the card load tests put on a card: values
// within the writer's reach but outside the limits of a load, and the
// checks of what the editor takes over from it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/support.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"

namespace odd_card_file {

// From the current record: a reaction time of 12 frames (more than the
// writer writes), a second logical id 5, R2 and R4 without R1 and R3, the
// reel names "AB 12", "REEL1" and "REEL1", AutoRenumber turned over. file
// gets the record written; false when the file could not be made.
inline bool write(const std::string &real_path, _ZEK_INIT_DATA *file, const _ZEK_INIT_DATA *cur,
                  const _ZEK_AUXSETUP_DATA *aux)
{
    zek_init_cpy_init_data(file, cur);
    file->Sys_Data.ReactionTime = 9; // written as 0:09, made 0:12 below
    file->Edl_Data.AutoRenumber = cur->Edl_Data.AutoRenumber ? 0 : 1;
    for (auto &id : file->Dev_Data.LogicalID)
        id = 78;
    file->Dev_Data.LogicalID[0] = 5;
    file->Dev_Data.LogicalID[1] = 5;
    file->Dev_Data.LogicalID[2] = 74; // R2
    file->Dev_Data.LogicalID[3] = 76; // R4
    std::memset(file->Dev_Data.XjlReel, 0, sizeof(file->Dev_Data.XjlReel));
    std::memcpy(file->Dev_Data.XjlReel[0], "AB 12", 5);
    std::memcpy(file->Dev_Data.XjlReel[1], "REEL1", 5);
    std::memcpy(file->Dev_Data.XjlReel[2], "REEL1", 5);
    if (fu_saveInitAuxSetupFile(real_path.c_str(), file, aux, nullptr, "Mon Jan  5 10:00:00 2026", "MODEL", "V1.00",
                                FU_SEG_INIT_ALL) != 0)
        return false;
    std::string text = testsupport::read_text(real_path);
    const size_t at = text.find("<ReactionTime>");
    const size_t end = text.find("</ReactionTime>", at);
    if (at == std::string::npos || end == std::string::npos)
        return false;
    text.replace(at, end - at, "<ReactionTime>0:12");
    FILE *f = std::fopen(real_path.c_str(), "w");
    if (f == nullptr)
        return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// What a load of that file leaves in the current record (reaction time
// before the load: reaction).
inline void expect_taken_over(const _ZEK_INIT_DATA *cur, const _ZEK_INIT_DATA &file, uint8_t reaction)
{
    EXPECT_EQ(cur->Sys_Data.ReactionTime, reaction) << "12 frames keep the current reaction time";
    EXPECT_EQ(cur->Edl_Data.AutoRenumber, file.Edl_Data.AutoRenumber);
    EXPECT_EQ(cur->Dev_Data.LogicalID[0], 5u);
    EXPECT_EQ(cur->Dev_Data.LogicalID[1], 78u) << "a second logical id 5";
    EXPECT_EQ(cur->Dev_Data.LogicalID[2], 73u) << "R2 closes up to R1";
    EXPECT_EQ(cur->Dev_Data.LogicalID[3], 74u) << "R4 closes up to R2";
    EXPECT_EQ(cur->Dev_Data.XjlReel[0][0], 0) << "a reel name with a blank";
    EXPECT_NE(cur->Dev_Data.XjlReel[1][0], 0);
    EXPECT_EQ(cur->Dev_Data.XjlReel[2][0], 0) << "the same name again";
}

} // namespace odd_card_file

// Helpers of the backup ring and register store tests: a data directory of
// its own, edits stored straight into the internal EDL, whole files read
// back, and the state the tests change put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_int_local.h"
#include "zekmain/lm/lm.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/system/zek_sys.h"

namespace ring_kit {

namespace fs = std::filesystem;

inline std::string read_file(const std::string &path)
{
    std::string out;
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
            out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

inline void write_file(const std::string &path, const std::string &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline std::string le32(int32_t v)
{
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

// Every file below a directory with its bytes (directories as "<dir>/").
inline std::map<std::string, std::string> tree(const std::string &dir)
{
    std::map<std::string, std::string> out;
    std::error_code ec;
    if (!fs::exists(dir, ec))
        return out;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), dir).string();
        if (it->is_directory())
            out[rel + "/"] = "";
        else
            out[rel] = read_file(it->path().string());
    }
    return out;
}

inline std::vector<std::string> names_in(const std::string &dir)
{
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        out.push_back(it->path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The edit numbers of the internal EDL in list order.
inline std::vector<uint16_t> edits() { return lo_intGetEdl() ? lm_kit::numbers(lo_intGetEdl()) : std::vector<uint16_t>{}; }

// A data directory of its own (PANEL_ROOT unset, the data directory an
// absolute path), the ring's and register store's globals put back.
class RingEnv : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_dir_ = g_zek_data_dir;
        saved_err_ = g_zek_system_error;
        saved_disp_ = g_zek_system_error_disp;
        unsetenv("PANEL_ROOT");
        data_ = root_.path() + "/data/";
        root_.mkdirs("/data/ZEKWORK/REG_NEW");
        root_.mkdirs("/data/ZEKWORK/REG_CUR");
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", data_.c_str());
        g_zek_system_error = 0;
        g_zek_system_error_disp = 0;
        lo_intSetAllocator(nullptr);
        lo_intUseEdl(nullptr);
        dm_init_dmdata(dm_get_cur_dmdata());
        dm_init_dmdata(dm_get_new_page_dmdata());
    }
    void TearDown() override
    {
        lo_intDisableHDD();
        lo_intRegClearJob();
        lo_intSetAllocator(nullptr);
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", saved_dir_.c_str());
        g_zek_system_error = saved_err_;
        g_zek_system_error_disp = saved_disp_;
    }

    std::string slot(int k) const { return data_ + "/internal_edl." + std::to_string(k); }
    std::string num_file() const { return data_ + "/internal_edl_no"; }
    int32_t number_in_file() const
    {
        const std::string s = read_file(num_file());
        int32_t v = -99;
        if (s.size() == 4)
            std::memcpy(&v, s.data(), 4);
        return v;
    }

    // An edit stored at the end of the internal EDL, with a register name.
    int store(uint16_t number, const char *reg = nullptr)
    {
        lm_kit::make_cut(dc_.get(), number);
        if (reg != nullptr)
            std::snprintf(reinterpret_cast<char *>(dc_->event.reg), sizeof(dc_->event.reg), "%s", reg);
        return lm_storeEdit(lo_intGetEdl(), dc_.get(), LM_EDITNO_LAST);
    }
    // One changing key: a stored edit, the mark and the work after the key.
    int change(uint16_t number)
    {
        if (store(number) != 0)
            return -100;
        lo_intBackupTrigger();
        const int r = lo_intBackup();
        lo_intRegBackup();
        return r;
    }

    testsupport::TempRoot root_;
    std::string data_;
    std::unique_ptr<DC_DATA> dc_ = lm_kit::new_dc();
    std::string saved_dir_;
    uint32_t saved_err_ = 0, saved_disp_ = 0;
};

} // namespace ring_kit

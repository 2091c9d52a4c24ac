// The page walk in shards: each suite walks the pages of one part of the
// page table with a stack of its own, so the shards run side by side. A
// page that joins the page table is walked by the shard of its group; the
// last shard takes every page the others do not.
#include "tests/qx2/walk/walk.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using pagewalk::PageWalk;

uint32_t top(uint32_t id) { return id >> 24; }

// Home, the M/E snapshot panes and the snapshot and shotbox registers.
bool registers(uint32_t id) { return id == 0x00110000 || (top(id) >= 0x11 && top(id) <= 0x18) || top(id) == 0x63 || top(id) == 0x64; }
// The effects processor's pages, in two halves.
bool vqe_first(uint32_t id) { return top(id) == 0x41 && ((id >> 16) & 0xFF) < 0x40; }
bool vqe_second(uint32_t id) { return top(id) == 0x41 && ((id >> 16) & 0xFF) >= 0x40; }
bool global_effect(uint32_t id) { return top(id) == 0x42; }
bool rest(uint32_t id) { return !registers(id) && top(id) != 0x41 && !global_effect(id); }

// One suite a shard: each is a CTest test of its own.
class RegisterPageWalk : public PageWalk {};
class EffectsProcessorPageWalkFirstHalf : public PageWalk {};
class EffectsProcessorPageWalkSecondHalf : public PageWalk {};
class GlobalEffectPageWalk : public PageWalk {};
class OtherPageWalk : public PageWalk {};

TEST_F(RegisterPageWalk, ReachesEachPage) { walk("registers", registers); }
TEST_F(EffectsProcessorPageWalkFirstHalf, ReachesEachPage) { walk("vqe-1", vqe_first); }
TEST_F(EffectsProcessorPageWalkSecondHalf, ReachesEachPage) { walk("vqe-2", vqe_second); }
TEST_F(GlobalEffectPageWalk, ReachesEachPage) { walk("global-effect", global_effect); }
TEST_F(OtherPageWalk, ReachesEachPage) { walk("other", rest); }

} // namespace

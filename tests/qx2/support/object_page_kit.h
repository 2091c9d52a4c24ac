// The test page of the object kinds: the base frame, a button array, a knob
// column, a list, a tab row and a page procedure, put in the place of the
// Home page's row while a test runs.
#pragma once

namespace object_page_kit {

// The paths the page's objects use: its own "Info@ObjectTest@..." paths, which a
// stand-in daemon answers, or menu paths the real daemon serves (the
// crosspoint assignments of the first M/E bank).
enum class Paths { Test, Daemon };

// Replaces the Home row's objects with the test page's; restore() puts the
// original row back.
void install_test_page(Paths paths = Paths::Test);
void restore_home_page();

// The id of the page that the top menu's "M/E-1" key opens; while the binary
// runs as the menu program the test page is installed there as well.
constexpr unsigned MeOnePage = 0x11110000;

} // namespace object_page_kit

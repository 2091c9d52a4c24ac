// The test page of the object kinds: the base frame, a button array, a knob
// column, a list, a tab row and a page procedure, put in the place of the
// Home page's row while a test runs.
#pragma once

namespace q2 {

// Replaces the Home row's objects with the test page's; restore() puts the
// original row back.
void install_test_page();
void restore_home_page();

} // namespace q2
